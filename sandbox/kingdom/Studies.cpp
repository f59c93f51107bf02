/*
 * Chooses by a single pass over the technology table, keeping the best-ranked study that passes
 * every check. Nothing is started or paid for here; the caller gets just an id.
 */
#include "sandbox/kingdom/Studies.h"

#include <array>

#include "app/config/research/TechnologyLT.h"
#include "app/constant/WholeDefine.h"
#include "sandbox/item/Goods.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/research/Research.h"
#include "sandbox/research/ResearchState.pb.h"

namespace lantern::sandbox::kingdom {
namespace {

constexpr int Combat = 2606;
constexpr int WallAndTraps = 2607;
constexpr int Economics = 2608;
/// Of each temper, in the order of `Temper`: a builder, a warlord, a gatherer, a guardian.
constexpr std::array favourites{Economics, Combat, Economics, WallAndTraps};

}  // namespace

std::optional<int> nextStudy(Player& lord, int temper) {
    if (!jobs::running(lord, QueueType::TechProQue).empty()) return std::nullopt;
    // The remainder keeps the index within the array: a temper of 5 reads entry 1, Combat.
    const int favourite = favourites[static_cast<std::size_t>(temper) % favourites.size()];
    const auto& table = lord.lookup<TechnologyLT>();
    std::optional<int> chosen;
    std::pair<bool, int> best{};
    const auto& opened = lord.read<ResearchState>().levels();
    for (const int id : table.TechnologyIDList()) {
        // A technology without an entry in the levels is skipped. One at level 2 is judged by its
        // row for level 3, and is skipped if there is no such row.
        const TechnologyRow* next = opened.contains(id) ? table.find(id, opened.at(id) + 1) : nullptr;
        if (!next || !research::meets(lord, next->UnlockCond) || !goods::has(lord, next->ResearchCond))
            continue;
        // False sorts before true, so a favoured study of 600 beats another of 60; time decides
        // only between equals, and a full tie keeps the earlier id.
        const std::pair<bool, int> rank{next->Cate != favourite, next->ResearchTime};
        if (!chosen || rank < best) std::tie(best, chosen) = std::pair(rank, id);
    }
    return chosen;
}

}  // namespace lantern::sandbox::kingdom
