/*
 * Turns a property id into the translation keys of a buff's name and description, and asks before
 * a running buff is replaced. isBuffCover decides whether to ask, and askToReplaceBuff does the
 * asking.
 */
#include "app/views/item/buffPrompts.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <utility>

#include "app/constant/PropertyAdditionID.h"
#include "app/models/buff/BuffMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/SimpleWindow.h"

namespace lantern {

namespace {

std::string nameKey(int propertyID) {
    return fmt::format("buff_name_{}", propertyID);
}

}  // namespace

std::string buffName(int propertyID) {
    return i18n(nameKey(propertyID));
}

std::string buffDescription(int propertyID) {
    return i18n(fmt::format("buff_desc_{}", propertyID));
}

bool isBuffCover(int propertyID) {
    using namespace PropertyAdditionID;
    // These kinds get no prompt even while one of them is running; the other kinds depend on what
    // GetBuff finds.
    constexpr std::array neverAsked{VipActiveBuff, WarFreeBuff, StopInvestigateBuff, ShowMoreTroop};
    return std::ranges::count(neverAsked, propertyID) == 0 && sharedMgr<BuffMgr>().GetBuff(propertyID);
}

void askToReplaceBuff(int propertyID, int itemID, std::function<void()> replace) {
    // findText can report a missing text, which is what lets the item's name step in here.
    const std::string name = findText(nameKey(propertyID)).value_or(objectName(itemID));
    openWindow<SimpleWindow>({.title = i18n("buff_cover_title"),
                              .content = i18n("buff_cover_content", {{"name", name}}),
                              .lBtnCallback = std::move(replace)});
}

}  // namespace lantern
