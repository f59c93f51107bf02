#pragma once

#include <ostream>

namespace lantern::sandbox {
class Sandbox;
}

namespace lantern::driver {

class Words;

/// Does what the words after `sandbox` say, and prints what it tells. Throws a `Failure` if that cannot be
/// done.
void commandSandbox(sandbox::Sandbox& server, Words& words, std::ostream& out);

}  // namespace lantern::driver
