#pragma once

#include <map>
#include <set>
#include <vector>

/// One ranking kept in order as its scores change, so that a page is read off and never sorted: best first,
/// equal scores in ascending id.
namespace lantern::sandbox::ranking {

struct Rung {
    int id = 0;
    double score = 0;
};

class Ladder {
public:
    void put(int id, double score);
    void remove(int id);
    /// From 1; 0 for an id that is not on it.
    int placeOf(int id) const;
    /// Places `start` to `stop`, counted from 0 and both included.
    std::vector<Rung> range(int start, int stop) const;
    int size() const { return static_cast<int>(scores_.size()); }

private:
    struct Better {
        bool operator()(const Rung& a, const Rung& b) const {
            return a.score != b.score ? a.score > b.score : a.id < b.id;
        }
    };

    std::map<int, double> scores_;
    std::set<Rung, Better> order_;
};

}  // namespace lantern::sandbox::ranking
