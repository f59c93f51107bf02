#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/views/equipment/GridRow.h"
#include "engine/Node.h"
#include "framework/ui/RecycledRows.h"
#include "protocol/IdPair.h"

namespace lantern {

class EquipCell;
class UIListViewEx;

/// Up to four cards of a grid side by side. Its cells serve other cards when the row is used again.
class CardRow : public Node {
public:
    /// Held by value, so that a grid of hundreds of rows is laid out again without a copy of each row's cards
    /// on the heap.
    struct Data {
        std::array<IdPair, GridRow::Columns> cards{};
        std::size_t count = 0;
        std::optional<IdPair> chosen;
    };

    explicit CardRow(std::function<void(IdPair)> tapped);
    void setData(const Data& data);

private:
    EquipCell& cell(std::size_t place);

    std::function<void(IdPair)> tapped_;
    std::vector<EquipCell*> cells_;
    std::vector<IdPair> cards_;
};

/// Cards four to a row in a recycling list: only the rows near the view have cells, so a long list opens,
/// scrolls and changes at the cost of a short one. The chosen card wears the selection frame.
class CardGrid {
public:
    void bind(UIListViewEx& list, std::function<void(IdPair)> tapped);
    /// Keeps the place that the player has scrolled to.
    void show(std::vector<IdPair> cards);
    void choose(std::optional<IdPair> card);

private:
    void update();

    std::vector<IdPair> cards_;
    std::optional<IdPair> chosen_;
    RecycledRows<CardRow, CardRow::Data> rows_;
};

/// The name of a card's cell in a grid.
std::string cardCellName(IdPair card);

}  // namespace lantern
