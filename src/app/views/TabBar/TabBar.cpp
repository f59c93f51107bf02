/*
 * Keeps one tab of a strip selected. A tap or a call of choose first shows the selection and then
 * announces its tag, while showSelected alone stays silent. Tabs are looked up by tag through
 * tabOf, which falls back on the first, so the list must not be empty.
 */
#include "app/views/TabBar/TabBar.h"

#include <utility>

#include "app/util/view/input.h"
#include "app/views/general/BadgeLayer.h"

namespace lantern {

namespace {

constexpr std::string_view defaultTitle = "未设置";
constexpr Color restingTitle = Color::hex(0xb4c0cc);
constexpr Vec2 badgeInset{16, 10};

}  // namespace

TabBar::TabBar(std::string_view layoutFile, std::initializer_list<Tab> tabs)
    : LayoutView(layoutFile), tabs_(tabs) {
    for (const Tab& tab : tabs_)
        onClick(button(tab.button), [this, tag = button(tab.button).tag()] { choose(tag); });
    showSelected(button(tabs_.front().button).tag());
}

void TabBar::setTitle(Titles titles) {
    for (const Tab& tab : tabs_)
        button(tab.button).setButtonLabelString((titles.*tab.title).value_or(std::string(defaultTitle)));
    // Replaces the earlier listener even when the new titles bring none.
    listener_ = std::move(titles.listener);
}

void TabBar::showSelected(int tag) {
    const UIPushButton& selected = tabOf(tag);
    Node* marker = findWidget("img_select");
    if (marker) marker->setX(selected.position().x);
    for (const Tab& tab : tabs_) {
        UIPushButton& each = button(tab.button);
        each.setButtonEnabled(marker || &each != &selected);
        each.setTitleColor(&each == &selected ? colors::white : restingTitle);
    }
}

void TabBar::choose(int tag) {
    showSelected(tag);
    // Announces the tag of the tab found, not the one asked for: with tabs tagged 1 to 5,
    // choose(9) selects and announces 1.
    announce(tabOf(tag).tag());
}

void TabBar::announce(int tag) {
    if (const Listener listener = listener_) listener(tag);
}

void TabBar::setNotice(std::string_view tabButton, int count) {
    BadgeLayer::showOn(button(tabButton), count, badgeInset);
}

UIPushButton& TabBar::tabOf(int tag) {
    for (const Tab& tab : tabs_)
        if (button(tab.button).tag() == tag) return button(tab.button);
    return button(tabs_.front().button);
}

}  // namespace lantern
