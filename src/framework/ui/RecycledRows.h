#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/UIListViewEx.h"

namespace lantern {

/// Shows records in a recycling list, each in a `Row`: a node whose `setData(const Record&)` redraws all of
/// it.
///
///     RecycledRows<ItemRow, Item> items_;                         // a member of the screen
///
///     items_.bind(recycler("list_items"));                        // once; further arguments go to each row
///     items_.onClicked([this](const Item& item) { use(item); });
///     items_.show(bag.items());
///
/// The list keeps the records, so it may outlive this object, and the other way round.
template <std::derived_from<Node> Row, class Record>
class RecycledRows {
public:
    /// Each row is made from copies of `args`.
    template <class... Args>
    void bind(UIListViewEx& list, Args... args) {
        list_ = weak(list);
        list.setDelegateClass({
            .GetDataArrCount = [state = state_] { return state->records.size(); },
            .GetItem = [args...] { return make<Row>(args...); },
            .setData = [state = state_](
                           Node& cell,
                           std::size_t index) { static_cast<Row&>(cell).setData(state->records[index]); },
            .clicked =
                [state = state_](Node&, std::size_t index, Vec2) {
                    // Copies, since the listener may show other records.
                    if (const auto clicked = state->clicked) clicked(Record(state->records[index]));
                },
        });
    }

    /// Shows the records from the first one.
    void show(std::vector<Record> records) {
        state_->records = std::move(records);
        if (const auto list = list_.lock()) list->refresh();
    }
    /// Shows the records and keeps the place that the player has scrolled to.
    void update(std::vector<Record> records) {
        state_->records = std::move(records);
        if (const auto list = list_.lock()) list->refreshData();
    }
    const std::vector<Record>& records() const { return state_->records; }

    /// Hears taps on a row that no button of the row takes.
    void onClicked(std::function<void(const Record&)> listener) { state_->clicked = std::move(listener); }

private:
    struct State {
        std::vector<Record> records;
        std::function<void(const Record&)> clicked;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::weak_ptr<UIListViewEx> list_;
};

}  // namespace lantern
