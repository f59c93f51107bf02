#pragma once

#include <string>

#include "base/Files.h"

namespace lantern {

/// Where the source tree keeps the test publisher's private key, which signs the updates that the tests
/// publish and which every build but a release trusts. The game's package holds no private key; a sandbox
/// signs only with one that its home is given.
extern const char* const publisherKeyFile;
/// The public key that a release trusts, unless its distributor builds with another. Its private half is in
/// no file of the source tree.
extern const char* const releasePublisherKeyFile;
extern const char* const sourceTree;

/// The key in PEM text. Throws if the file is missing or damaged.
std::string publisherKey();
/// Gives a sandbox's home the publisher's key, as a publisher gives its own update server.
void givePublisherKey(const Path& sandboxHome);

}  // namespace lantern
