/*
 * Keeps the choice in two forms: an index into the offered languages, which the arrows move, and a
 * language number, which the label shows and the confirm button sends. Filling the widgets sets
 * both from the alliance record. After that each arrow press moves the index and derives the
 * number from it.
 */
#include "app/controllers/alliance/AllianceLanguageController.h"

#include <algorithm>

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

namespace {

constexpr int lastLanguage = static_cast<int>(LanguageType::THAILAND);

/// The alliance's language, or the first on offer before its record has come.
int currentLanguage() {
    const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo();
    // The number is bounded before it is cast to the enum: anything outside 0 to lastLanguage is
    // treated like a missing record.
    if (!alliance || alliance->info.language() < 0 || alliance->info.language() > lastLanguage)
        return static_cast<int>(languageType.front());
    return alliance->info.language();
}

}  // namespace

void AllianceLanguageController::translateWidget() {
    shown_ = currentLanguage();
    const auto* offered = std::ranges::find(languageType, static_cast<LanguageType>(shown_));
    // A language that is not on offer leaves the index at 0, so the first arrow press counts from
    // the front of the list.
    selected_ = offered == languageType.end() ? 0 : static_cast<std::size_t>(offered - languageType.begin());
    label("lab_language").setText(std::string(getAllianceLanguage(static_cast<LanguageType>(shown_))));
}

void AllianceLanguageController::viewDidLoad() {
    setTitle(i18n("alliance_right_12"));
    onClick(button("btn_select_language_left"), [this] { step(-1); });
    onClick(button("btn_select_language_right"), [this] { step(1); });
    onClick(button("btn_ok"), [this] { update(); });
}

void AllianceLanguageController::step(int by) {
    const auto count = static_cast<int>(languageType.size());
    // In C++ the remainder of a negative number is not positive, so count is added first: with 5
    // languages, stepping left from 0 gives (0 - 1 + 5) % 5 = 4.
    selected_ = static_cast<std::size_t>((static_cast<int>(selected_) + by + count) % count);
    shown_ = static_cast<int>(languageType[selected_]);
    label("lab_language").setText(std::string(getAllianceLanguage(languageType[selected_])));
}

/// The language that the label shows, as the player sees it.
void AllianceLanguageController::update() {
    sharedMgr<AllianceBaseMgr>().setAllianceLanguage(shown_);
}

}  // namespace lantern
