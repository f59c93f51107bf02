/*
 * Cuts a flat list of cards into rows of four and hands them to a recycling list. `show` and
 * `choose` each store their part of the state, then `update` builds the row data anew from both,
 * so they may come in either order. A row keeps its cells and gives them new cards.
 */
#include "app/views/equipment/CardGrid.h"

#include <algorithm>
#include <string>

#include "app/views/equipment/ObjectCells.h"

namespace lantern {

CardRow::CardRow(std::function<void(IdPair)> tapped) : tapped_(std::move(tapped)) {}

EquipCell& CardRow::cell(std::size_t place) {
    while (cells_.size() <= place) {
        const std::size_t made = cells_.size();
        // The handler holds the place, not the card, and looks the card up when tapped, so a
        // reused cell reports the card it shows now.
        auto& added = add<EquipCell>(IdPair{}, [this, made] { tapped_(cards_[made]); });
        added.setPosition({GridRow::cellX(made, added.size().width), 0});
        setSize({GridRow::Width, added.size().height + GridRow::FrameOverhang});
        cells_.push_back(&added);
    }
    return *cells_[place];
}

void CardRow::setData(const Data& data) {
    cards_.assign(data.cards.begin(), data.cards.begin() + std::ptrdiff_t(data.count));
    // Runs to the larger of the two counts: a row with four cells that now gets two cards hides
    // places 2 and 3.
    for (std::size_t place = 0; place < std::max(cards_.size(), cells_.size()); ++place) {
        EquipCell& shown = cell(place);
        const bool used = place < cards_.size();
        shown.setVisible(used);
        if (!used) continue;
        shown.resetData(cards_[place]);
        shown.setName(cardCellName(cards_[place]));
        frameCell(shown, data.chosen == cards_[place]);
    }
}

void CardGrid::bind(UIListViewEx& list, std::function<void(IdPair)> tapped) {
    rows_.bind(list, std::move(tapped));
}

void CardGrid::show(std::vector<IdPair> cards) {
    cards_ = std::move(cards);
    update();
}

void CardGrid::choose(std::optional<IdPair> card) {
    chosen_ = card;
    update();
}

void CardGrid::update() {
    std::vector<CardRow::Data> rows;
    rows.reserve(cards_.size() / GridRow::Columns + 1);
    // Ten cards give rows that start at 0, 4 and 8 and hold 4, 4 and 2 cards.
    for (std::size_t first = 0; first < cards_.size(); first += GridRow::Columns) {
        CardRow::Data& row = rows.emplace_back(CardRow::Data{.chosen = chosen_});
        row.count = std::min<std::size_t>(GridRow::Columns, cards_.size() - first);
        std::copy_n(cards_.begin() + std::ptrdiff_t(first), row.count, row.cards.begin());
    }
    rows_.update(std::move(rows));
}

std::string cardCellName(IdPair card) {
    return "card_" + std::to_string(card.ObjectID) + "_" + std::to_string(card.PrivateID);
}

}  // namespace lantern
