/*
 * Reads the test signing key from a text map and hands it to a sandbox through its home's
 * sandbox.json.
 */
#include "tools/driver/PublisherKey.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/TextMap.h"

namespace lantern {

std::string publisherKey() {
    // A file that cannot be read counts as empty text and ends in the exception below.
    const auto values = parseTextMap(readFile(publisherKeyFile).value_or(""));
    if (!values || !values->contains("update_signing_key"))
        throw std::runtime_error(fmt::format("{} holds no signing key", publisherKeyFile));
    return values->at("update_signing_key");
}

void givePublisherKey(const Path& sandboxHome) {
    if (!writeFile(sandboxHome / "sandbox.json", toJson({{"update_signing_key", publisherKey()}})))
        throw std::runtime_error("the sandbox's home cannot be written");
}

}  // namespace lantern
