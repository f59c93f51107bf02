#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "framework/ui/UIListViewItem.h"
#include "framework/ui/UIScrollViewEx.h"

namespace lantern {

/// What happened to a row of a list. The list's other events come through `onScroll`.
struct ListEvent {
    enum class Type {
        Clicked,
        /// During a drag the row has come wholly into view, partly into view, or out of view.
        ItemAppear,
        ItemAppearChange,
        ItemDisappear,
    };

    Type type = Type::Clicked;
    UIListViewItem* item = nullptr;  ///< Null for a click that hit no row.
    std::optional<std::size_t> itemPos{};
    Vec2 point{};  ///< Of a click, in the row's space.
};

/// Rows end to end, from the top or from the left, all of which exist. For many rows, see `UIListViewEx`.
///
///     for (const Member& member : members) list.addRow<MemberRow>(member);
///
/// Rows are in place as soon as they are added or removed, and places count from 0. The content node's origin
/// is the list's top left corner.
class UIListView : public UIScrollViewEx {
public:
    enum Alignment {
        ALIGNMENT_LEFT,
        ALIGNMENT_RIGHT,
        ALIGNMENT_VCENTER,
        ALIGNMENT_TOP,
        ALIGNMENT_BOTTOM,
        ALIGNMENT_HCENTER,
    };
    using ItemPtr = std::shared_ptr<UIListViewItem>;
    using ListListener = std::function<void(const ListEvent&)>;

    explicit UIListView(const Rect& viewRect = {}, Direction direction = DIRECTION_VERTICAL);
    ~UIListView() override;

    /// Makes a node and appends it as a row of its own size.
    template <std::derived_from<Node> Row, class... Args>
    Row& addRow(Args&&... args) {
        const auto row = make<Row>(std::forward<Args>(args)...);
        insertRowView(row);
        return *row;
    }
    /// Without a place, or with one past the last row, these append.
    UIListViewItem& insertRowView(NodePtr content, std::optional<std::size_t> pos = {});
    virtual UIListViewItem& addItem(ItemPtr item, std::optional<std::size_t> pos = {});
    static ItemPtr newItem(NodePtr content = nullptr) { return make<UIListViewItem>(std::move(content)); }

    /// The rows after it close the gap.
    virtual void removeItem(UIListViewItem& item, bool animated = false);
    /// Also scrolls back to the start.
    virtual void removeAllItems();
    /// Lays the rows out again and scrolls back to the start.
    virtual void reload();

    const std::vector<ItemPtr>& getItems() const { return items_; }
    std::optional<std::size_t> getItemPos(const UIListViewItem& item) const;
    /// The content of the row at that place; null when there is none or it is no `Row`.
    template <std::derived_from<Node> Row = Node>
    Row* getItemByIndex(std::size_t pos) const {
        return pos < items_.size() ? items_[pos]->getContent<Row>() : nullptr;
    }
    /// The contents that are of this type, in order.
    template <std::derived_from<Node> Row>
    std::vector<Row*> rows() const {
        std::vector<Row*> found;
        for (const ItemPtr& item : items_) {
            if (Row* row = item->getContent<Row>()) found.push_back(row);
        }
        return found;
    }

    /// Where a content that is narrower than the list stands; in the middle at first.
    void setAlignment(Alignment alignment);
    void setItemGap(double gap);
    /// The rows keep their distance from the view's start.
    void setViewRect(const Rect& rect) override;

    /// How far the list is scrolled from its start. Setting it stops at the list's ends, so it can restore
    /// the place after the rows were made anew.
    double scrollOffset() const;
    void setScrollOffset(double offset);
    /// The rows and the gaps between them, end to end.
    double rowsLength() const;
    /// Brings the row to the view's start, or as near to it as the list's end allows.
    void scrollToItem(const UIListViewItem& item);

    /// Replaces the one listener.
    void onTouch(ListListener listener) { listener_ = std::move(listener); }

    /// Stands in the upper middle of the view whenever the list has no rows: the line that says it is empty.
    void setEmptyNotice(NodePtr notice);

protected:
    using UIScrollViewEx::onTouch;

    void notify(const ScrollEvent& event) override;
    virtual void notifyRow(const ListEvent& event);

    bool isVertical() const { return getDirection() != DIRECTION_HORIZONTAL; }
    double viewLength() const;
    double lengthOf(const UIListViewItem& item) const;
    double itemGap() const { return gap_; }
    /// How far the rows reach beyond the view's start, and beyond its end; negative where they fall short.
    double lengthBeforeView() const;
    double lengthAfterView() const;

    // For lists that hold only some of their rows: these leave the other rows where they are.
    void pushFront(ItemPtr item);
    void pushBack(ItemPtr item);
    /// These take the row out without cleaning it up.
    ItemPtr popFront();
    ItemPtr popBack();

    void swapItems(std::size_t first, std::size_t second);
    void layOut();
    void rewind();

private:
    friend class UIListViewItem;

    UIListViewItem& adopt(ItemPtr item, std::size_t pos);
    ItemPtr release(std::size_t pos);
    /// Sizes the row and gives the position it has at this distance from the list's start.
    Vec2 arrange(UIListViewItem& item, double offset) const;
    void place(UIListViewItem& item, double offset) const;
    void slideRows();
    void itemResized();
    Vec2 contentPositionAt(double offset) const;
    void sendClick(Vec2 screenPoint);
    void sendVisibilityChanges();
    void showWhetherEmpty();

    std::vector<ItemPtr> items_;
    /// The distances from the list's start to the first row, and to where a next row would begin.
    double headOffset_ = 0;
    double tailOffset_ = 0;
    double gap_ = 0;
    Alignment alignment_ = ALIGNMENT_VCENTER;
    ActionId settle_{};
    ListListener listener_;
    NodePtr emptyNotice_;
};

}  // namespace lantern
