/*
 * Reports the state of the running scene as JSON, one record to a line. `printTree` writes a
 * record for each seen node that has a name or a text, from back to front, and `printStats` writes
 * a single one with times, memory and counts. Both write through `printLine`.
 */
#include "tools/driver/reports.h"

#include <sys/resource.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>

#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "tools/driver/Session.h"

namespace lantern::driver {
namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps the record on one line, and `replace` puts a substitute for invalid UTF-8
// instead of throwing. `std::endl` flushes, so a program reading from a pipe gets each record at
// once.
void printLine(const Json& record, std::ostream& out) {
    out << record.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

std::size_t listenersBelow(const Node& node) {
    std::size_t count = node.subscriptionCount();
    for (const NodePtr& child : node.children())
        count += listenersBelow(*child);
    return count;
}

/// The second of two whole draws, when pictures and texts are ready.
double drawMilliseconds() {
    // This draw takes the pending changes and first-time loading, and stays outside the clock.
    engine().draw();
    const auto start = std::chrono::steady_clock::now();
    engine().redrawAll();
    engine().draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double toThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

}  // namespace

Census takeCensus() {
    const Scene* scene = engine().runningScene();
    return {engine().nodeCount(), scene ? listenersBelow(*scene) : 0, engine().runtime().timers.count()};
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes: 204800 becomes 200. It never falls during a run.
    return usage.ru_maxrss / 1024;
}

void printTree(Session& session, std::ostream& out) {
    const Survey survey = session.survey();
    for (const Sighting& sighting : survey.sightings()) {
        const Node& node = *sighting.node;
        const auto text = node.shownText();
        if (node.name().empty() && text.value_or("").empty()) continue;

        const Rect box = sighting.shownBox();
        Json record{{"name", node.name()}};
        if (text) record["text"] = *text;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) record["image"] = sprite->image();
        record["box"] = {std::lround(box.x), std::lround(box.y), std::lround(box.width),
                         std::lround(box.height)};
        record["depth"] = sighting.depth;
        // The key is left out, not false, when a finger can reach the node.
        if (!survey.reachablePoint(sighting)) record["covered"] = true;
        printLine(record, out);
    }
}

void printStats(Session& session, std::ostream& out) {
    const Census census = takeCensus();
    // Braced values are evaluated in order, so the frame time is taken before `drawMilliseconds`
    // draws twice more. The shift by 20 rounds down to whole megabytes: 3500000 bytes give 3.
    printLine({{"frameMs", toThousandths(session.takeFrameMilliseconds())},
               {"drawMs", toThousandths(drawMilliseconds())},
               {"peakMemoryMB", peakMegabytes()},
               {"picturesMB", engine().pictures().decodedBytes() >> 20},
               {"nodes", census.nodes},
               {"listeners", census.listeners},
               {"timers", census.timers}},
              out);
}

}  // namespace lantern::driver
