#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/views/research/TechCell.h"
#include "app/views/research/TechConfig.h"

namespace lantern {

class TechLines;

/// A scrolling tree of researches, or of one hero's skills, which keeps itself current.
///
/// The layout places the cells. The lines between them come from the tables, so they cannot disagree with
/// what really unlocks what.
class TechContentView : public Node {
public:
    struct Options {
        TechTree tree{};
        /// Whose skills a skill tree shows.
        std::optional<IdPair> hero{};
        Size size{};
        TechCell::Progress progress = TechCell::Progress::bracketed;
    };

    explicit TechContentView(const Options& options);

    /// Of the button beside the tip, which only skill trees have.
    void setMoreBtnCallBack(std::function<void()> callback, std::optional<std::string> text = {});

private:
    TechEntry entryOf(int id) const;
    void addCells(TechCell::Progress progress);
    void followChanges();
    void refreshView();
    void drawLines();
    void addGuide();

    TechTree tree_;
    std::optional<IdPair> hero_;
    LayoutView* page_ = nullptr;
    TechLines* lines_ = nullptr;
    std::map<int, TechCell*> cells_;
};

}  // namespace lantern
