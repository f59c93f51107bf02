#pragma once

namespace lantern::sandbox {
class Sandbox;
}

namespace lantern::driver {

class Words;

/// Does what the words after `sandbox` say. Throws a `Failure` if that cannot be done.
void commandSandbox(sandbox::Sandbox& server, Words& words);

}  // namespace lantern::driver
