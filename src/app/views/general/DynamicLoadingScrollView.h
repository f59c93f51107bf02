#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/ui/UIListView.h"

namespace lantern {

/// A list that its owner fills a page at a time, at either end. It keeps `saveCount` rows at the most,
/// dropping those at the other end, and tells the owner when the player pulls it past its first or last row.
/// Rows are known by their nodes' tags.
class DynamicLoadingScrollView : public Node {
public:
    /// Hears the tag of the row at that end, if there is a row.
    using EndListener = std::function<void(std::optional<int> tag)>;
    using Page = std::vector<NodePtr>;

    struct Options {
        Rect viewRect{};
        UIScrollView::Direction direction = UIScrollView::DIRECTION_VERTICAL;
        std::size_t countPerPage = 6;
        /// Two pages unless given.
        std::optional<std::size_t> saveCount{};
    };

    struct Info {
        std::size_t count = 0;
        std::optional<int> firstTag{};
        std::optional<int> lastTag{};
    };

    explicit DynamicLoadingScrollView(const Options& options);

    void addDynamicScrollViewEvent(EndListener top, EndListener bottom);
    void addTopEventListener(EndListener listener) { topListener_ = std::move(listener); }
    void addBottomEventListener(EndListener listener) { bottomListener_ = std::move(listener); }

    void initWithItem(const Page& page);
    /// Each node goes above the one before. With `update`, the row that was pulled past stays in view.
    void insertItemToTop(const Page& page, bool update = true);
    void insertItemToBottom(const Page& page, bool update = true, bool trim = true);

    void removeItemFromTop() { removeFromTop(1); }
    void removeItemFromBottom() { removeFromBottom(1); }
    /// Without a count, these remove the rows beyond `saveCount`.
    void removeFromTop(std::optional<std::size_t> count = {});
    void removeFromBottom(std::optional<std::size_t> count = {});
    void removeItemByTag(int tag);
    void removeAllItems() { list_.removeAllItems(); }
    void reload() { list_.reload(); }

    UIListViewItem* getItemByTag(int tag) const;
    std::size_t getItemCount() const { return getAllItems().size(); }
    const std::vector<UIListView::ItemPtr>& getAllItems() const { return list_.getItems(); }
    Info getScrollViewInfo() const;
    UIListView& list() const { return list_; }

private:
    void insert(const NodePtr& node, std::optional<std::size_t> pos);
    std::size_t rowsToRemove(std::optional<std::size_t> count) const;
    /// Scrolls the row to the start of the view or to its end; without such a row, scrolls to the list's
    /// start.
    void keepInView(std::optional<int> tag, bool atEnd);
    void scrolled(const ScrollEvent& event);

    UIListView& list_;
    std::size_t saveCount_;
    EndListener topListener_;
    EndListener bottomListener_;
    std::optional<int> pendingTop_;
    std::optional<int> pendingBottom_;
};

}  // namespace lantern
