/*
 * Holds each score twice, in a map by id and in a set sorted by rank, and changes both together so
 * that they agree.
 */
#include "sandbox/ranking/Ladder.h"

#include <iterator>

namespace lantern::sandbox::ranking {

void Ladder::put(int id, double score) {
    const auto [found, isNew] = scores_.try_emplace(id, score);
    if (!isNew) {
        if (found->second == score) return;
        // The set finds a rung by score as well as id, so the old score is needed here and is
        // overwritten only afterwards.
        order_.erase({id, found->second});
        found->second = score;
    }
    order_.insert({id, score});
}

void Ladder::remove(int id) {
    const auto found = scores_.find(id);
    if (found == scores_.end()) return;
    order_.erase({id, found->second});
    scores_.erase(found);
}

int Ladder::placeOf(int id) const {
    const auto found = scores_.find(id);
    if (found == scores_.end()) return 0;
    // Walks the set from the best, so a place costs more the lower it is.
    return static_cast<int>(std::distance(order_.begin(), order_.find({id, found->second}))) + 1;
}

std::vector<Rung> Ladder::range(int start, int stop) const {
    std::vector<Rung> rungs;
    if (start < 0 || start >= size() || stop < start) return rungs;
    auto rung = std::next(order_.begin(), start);
    for (int place = start; place <= stop && rung != order_.end(); ++place, ++rung)
        rungs.push_back(*rung);
    return rungs;
}

}  // namespace lantern::sandbox::ranking
