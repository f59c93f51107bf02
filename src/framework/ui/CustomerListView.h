#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIListView.h"

namespace lantern {

/// A list whose rows live on and are put in a new order, found by their ids, when the data changes:
///
///     for (std::size_t pos = 0; pos < ids.size(); ++pos) {
///         if (list.CheckItemNeedCreate(ids[pos], pos)) list.appendRowView(make<TaskRow>(), ids[pos], pos);
///         list.getItemByIndex<TaskRow>(pos)->setData(tasks[pos]);
///     }
///     list.RemoveItems(ids);
class CustomerListView : public UIListView {
public:
    explicit CustomerListView(const Rect& viewRect = {}, Direction direction = DIRECTION_VERTICAL);

    UIListViewItem& appendRowView(NodePtr content, std::string id = {}, std::optional<std::size_t> pos = {});
    UIListViewItem& addItem(ItemPtr item, std::optional<std::size_t> pos = {}) override;

    /// True when no row has the id. Otherwise that row changes places with the one at `pos`.
    bool CheckItemNeedCreate(const std::string& id, std::size_t pos);
    /// Removes the rows whose ids are not among these.
    void RemoveItems(const std::vector<std::string>& idsToKeep);
    /// Gives every row the size that its content has now, as after a row has opened its details.
    void finishLoadIfNeedModifContainerSize();

    /// The row that was last clicked, unless an `onTouch` listener has taken the clicks over.
    UIListViewItem* selectedItem() const;
    void removeSelectedOneItem();

    /// Whether every new row scrolls the list back to its top.
    void setNeedResetContainerPos(bool resets) { resetsOnInsert_ = resets; }
    void resetContainerPos() { rewind(); }

private:
    std::weak_ptr<UIListViewItem> selected_;
    bool resetsOnInsert_ = false;
};

}  // namespace lantern
