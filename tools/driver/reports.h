#pragma once

#include <iosfwd>

namespace lantern::driver {

class Session;

/// One line of JSON for each visible node that has a name or a text, from back to front.
void printTree(Session& session, std::ostream& out);
/// One line of JSON: frame times, memory, and counts of nodes, listeners and timers. It draws the screen.
void printStats(Session& session, std::ostream& out);

}  // namespace lantern::driver
