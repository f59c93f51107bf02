#pragma once

#include <cstddef>
#include <iosfwd>

namespace lantern::driver {

class Session;

/// What would pile up if a screen left something behind.
struct Census {
    std::size_t nodes = 0;
    /// Whatever the scene's nodes have subscribed to.
    std::size_t listeners = 0;
    std::size_t timers = 0;
};

Census takeCensus();
/// The most memory that the process has held.
long peakMegabytes();

/// One line of JSON for each visible node that has a name or a text, from back to front.
void printTree(Session& session, std::ostream& out);
/// One line of JSON: frame times, memory, and counts of nodes, listeners and timers. It draws the screen.
void printStats(Session& session, std::ostream& out);

}  // namespace lantern::driver
