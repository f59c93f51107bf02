#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "framework/ui/UIListView.h"

namespace lantern {

/// A list of any length: only the rows around the view exist, and a row that leaves serves another later.
/// Screens use it through `RecycledRows`.
///
/// A waiting row is detached, not cleaned up, so its listeners stay. The tag of an item is its row's index,
/// from 0. Without a data source this is a plain list.
class UIListViewEx : public UIListView {
public:
    struct DataSource {
        std::function<std::size_t()> GetDataArrCount{};
        /// A new cell; asked only when none is waiting.
        std::function<NodePtr()> GetItem{};
        /// Redraws the whole cell for that row. The row takes the size that the cell then has.
        std::function<void(Node& cell, std::size_t index)> setData{};
        /// A tap on the row, at a point of the row's space. May be left out.
        std::function<void(Node& cell, std::size_t index, Vec2 point)> clicked{};
    };

    explicit UIListViewEx(const Rect& viewRect = {}, Direction direction = DIRECTION_VERTICAL);

    /// Drops the rows and cells of any earlier source. The list stays empty until it is filled.
    void setDelegateClass(DataSource source);

    /// These fill the list from its first row: `refresh` uses the present cells again, `reload` does not.
    void refresh();
    void reload() override;
    /// Redraws the rows where they stand. Their number may have changed.
    void refreshData();
    void UpdateOneItemByIndex(std::size_t index);
    /// Null when that row is not loaded.
    UIListViewItem* FindOneItembyIndex(std::size_t index) const;

    /// Empties the list and keeps the cells for later rows.
    void removeAllItemsWithoutGC();
    /// Only for a list without a data source.
    void removeItem(UIListViewItem& item, bool animated = false) override;
    /// From then on rows are kept for one view length beyond either end of the view.
    void setViewRect(const Rect& rect) override;

protected:
    void contentMoved() override;
    void notifyRow(const ListEvent& event) override;
    void advance(double dt) override;
    bool advancesOnlyInSight() const override { return false; }
    void onCleanup() override;

private:
    bool hasSource() const { return bool(source_.setData); }
    std::size_t firstIndex() const { return std::size_t(getItems().front()->tag()); }
    std::size_t endIndex() const { return getItems().empty() ? 0 : firstIndex() + getItems().size(); }

    void fillFromStart();
    void adjustRows();
    bool canSpare(const UIListViewItem& item, double lengthBeyondView) const;
    ItemPtr load(std::size_t index);
    void redraw(UIListViewItem& item) const;
    void recycle(ItemPtr item);
    void dropPool();

    DataSource source_;
    std::deque<ItemPtr> pool_;
    /// How far beyond the view the loaded rows may reach.
    double slack_ = 0;
    double adjustedOffset_ = 0;
};

}  // namespace lantern
