#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "framework/ui/UIListView.h"

namespace lantern {

/// A list that holds only the rows in view and about one view's length either side. It asks its source for
/// the neighbours of its outermost rows, so the source may grow at both ends and rows may differ in size.
///
/// Rows that leave are destroyed. An empty list keeps asking, and fills when there is something to show. For
/// a plain vector of records, `RecycledRows` is simpler.
class AsyncLoadListView : public UIListView {
public:
    /// The owner's name for an entry: a player's id, a rank. Any value will do.
    using Tag = std::int64_t;

    struct Entry {
        NodePtr node;
        Tag tag = 0;
    };

    struct Request {
        /// From 1; it goes below that for what a vertical list finds above its first entry.
        int index = 0;
        /// The row next to the one wanted; none during the first fill.
        std::optional<Tag> neighbour{};
        bool before = false;
    };

    /// A source in one piece, in place of the four listeners.
    struct Delegate {
        std::function<int()> count{};
        std::function<std::optional<Entry>(const Request&)> cell{};
        /// Hears of a destroyed row; without an index when the owner removed it.
        std::function<void(std::optional<int> index)> unloadCell{};
    };

    using InitListener = std::function<std::optional<Entry>(int index)>;
    using NeighbourListener = std::function<std::optional<Entry>(Tag)>;

    explicit AsyncLoadListView(const Rect& viewRect, Direction direction = DIRECTION_VERTICAL);

    void setCountListener(std::function<int()> listener) { count_ = std::move(listener); }
    void setInitListener(InitListener listener) { init_ = std::move(listener); }
    void setBeforeListener(NeighbourListener listener) { before_ = std::move(listener); }
    void setBehindListener(NeighbourListener listener) { behind_ = std::move(listener); }
    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }

    /// Starts again from the first entry.
    void reload() override;
    void removeItem(Tag tag);
    void removeItem(UIListViewItem& item, bool animated = false) override;
    void removeAllItems() override;
    /// Null unless the row is loaded.
    UIListViewItem* getItemByTag(Tag tag) const;
    /// Of the source's entries.
    int getItemCount() const;

protected:
    void advance(double dt) override;
    bool advancesOnlyInSight() const override { return false; }
    void notify(const ScrollEvent& event) override;

private:
    enum class End { Front, Back };

    struct Loaded {
        int index;
        Tag tag;
    };

    // Rows come from the source alone.
    using UIListView::addItem;
    using UIListView::addRow;
    using UIListView::insertRowView;

    std::optional<Entry> ask(const Request& request) const;
    bool load(const Request& request);
    void unload(End end);
    /// Loads or unloads one row there if need be, and says whether it did.
    bool adjust(End end);

    std::function<int()> count_;
    InitListener init_;
    NeighbourListener before_;
    NeighbourListener behind_;
    Delegate delegate_;
    /// In step with the rows.
    std::deque<Loaded> loaded_;
    int frames_ = 0;
};

}  // namespace lantern
