/*
 * Builds a fixed list of entries, one for each picture, with texts found by the entry's number.
 */
#include "app/views/world/WorldIntroducedWindow.h"

#include <fmt/core.h>

#include <array>

#include "app/util/rules/i18n.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

// The order ties pictures to texts: entry 2 shows "attacks_monster.png" beside
// "worldintroduced_name_2" and "worldintroduced_desc_2". A picture added here adds a row, which
// needs both texts under its number.
constexpr std::array pictures{"collection_resources.png", "attacks_monster.png", "town_introduced.png"};

/// One entry, numbered from 1.
class WorldIntroducedCell : public LayoutView {
public:
    explicit WorldIntroducedCell(int number) : LayoutView("word_introduced_cell.json") {
        label("lab_title").setText(i18n(fmt::format("worldintroduced_name_{}", number)));
        label("lab_desc").setText(i18n(fmt::format("worldintroduced_desc_{}", number)));
        // Numbers start at 1 and the array at 0; at() throws on a number outside the pictures.
        image("img_tupian").setImage(pictures.at(number - 1));
    }
};

}  // namespace

WorldIntroducedWindow::WorldIntroducedWindow(std::string title)
    : WindowBase({.title = std::move(title), .wType = WindowType::Large, .layout = "world_introduced.json"}) {
    setName("WorldIntroducedWindow");
    for (int number = 1; number <= static_cast<int>(pictures.size()); ++number)
        list("list_cells").addRow<WorldIntroducedCell>(number);
}

}  // namespace lantern
