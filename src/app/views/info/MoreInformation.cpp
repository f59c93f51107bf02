/*
 * Turns the sections into rows of one list: a description, a table, or both. The window is fitted
 * last, since the height it needs is the sum of the finished rows.
 */
#include "app/views/info/MoreInformation.h"

#include "app/util/rules/i18n.h"
#include "app/util/view/palette.h"
#include "app/views/info/Form.h"
#include "framework/ui/UIListView.h"

namespace lantern {

namespace {

constexpr double sectionGap = 14;
constexpr double descriptionMargin = 8;
constexpr double titleFontSize = 22;

// Later sections overwrite earlier ones: levels 3, none, 5 give 5. Empty when no section names
// one.
std::optional<int> markedLevel(const MoreInfoData& info) {
    std::optional<int> level;
    for (const MoreInfoSection& section : info) {
        if (section.currLv) level = section.currLv;
    }
    return level;
}

}  // namespace

MoreInformation::MoreInformation(std::string title, const MoreInfoData& info, WindowType wType)
    : WindowBase({.title = std::move(title), .wType = wType}),
      sections_(addToWindow(make<UIListView>(Rect({}, getViewSize())))) {
    sections_.setName("list_sections");
    sections_.setItemGap(sectionGap);
    for (const MoreInfoSection& section : info)
        addSection(section, markedLevel(info));
    fitToSections();
}

// Counts a gap for every row, the last included: rows of 40 and 100 give 168. The list takes its
// rectangle afterwards, from the view size as it is after shrinking.
void MoreInformation::fitToSections() {
    double height = 0;
    for (const Node* row : sections_.rows<Node>())
        height += row->size().height + sectionGap;
    shrinkViewTo(height);
    sections_.setViewRect(Rect({}, getViewSize()));
}

void MoreInformation::addSection(const MoreInfoSection& section, std::optional<int> level) {
    const double width = getViewSize().width;
    if (!section.desc.empty())
        sections_.addRow<MoreInfoCell>(
            MoreInfoCell::Options{.text = section.desc, .width = width - 2 * descriptionMargin});
    // A section with only a description ends here. One with a subtitle or heads but no data goes
    // on and gets the substitute row below.
    if (section.subTitle.empty() && section.tbHead.empty() && section.tbData.empty()) return;

    Form::Options table{
        .heads = section.tbHead, .data = section.tbData, .f_width = width, .curLv = level, .scaleline = true};
    if (!section.subTitle.empty())
        table.formtitle = {
            {.text = section.subTitle, .fontsize = titleFontSize, .bold = true, .color = palette::title}};
    // A row of a single cell, which the table centres over its whole width.
    if (table.data.empty()) table.data = {{i18n("troop_lab_no_strongvs")}};
    sections_.addRow<Form>(table);
}

}  // namespace lantern
