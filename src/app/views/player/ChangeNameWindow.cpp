/*
 * Takes a typed name, trims it and passes it through a chain of checks. The first objection opens
 * a message window; a name without one goes to the city manager or the player manager, depending
 * on whether a city was given. The window then closes in either case.
 */
#include "app/views/player/ChangeNameWindow.h"

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "framework/ui/UIInput.h"

namespace lantern {

namespace {

/// What to tell the player about a name that will not do. Its length counts characters, as the edit box and
/// the server count them.
std::optional<std::string> objectionTo(const TrimmedText& name) {
    // The order decides which message the player sees when several apply: a name that is both too
    // long and wrongly styled is reported as too long.
    if (lookup<PlayerLT>().CheckLeachKeyWord(name.text).masked) return i18n("reenter_because_of_shielded");
    if (name.text.empty()) return i18n("content_nil");
    if (calcCharCount(name.text) > LongestName) return i18n("content_too_long");
    if (!name.acceptable) return i18n("content_wrong_style");
    if (!isSoundName(name.text)) return i18n("name_needs_letters");
    return std::nullopt;
}

}  // namespace

ChangeNameWindow::ChangeNameWindow(std::optional<IdPair> city)
    : WindowBase({.title = i18n("title_change_name"),
                  .wType = WindowType::MostSmall,
                  .layout = "change_name_window.json"}),
      city_(city) {
    UIInput& input = field("field_name");
    input.setMaxLength(LongestName);
    // Each change takes at most one percent sign off the end, so that "Ann%" becomes "Ann". Other
    // text is left as typed, and the remaining checks wait for the button.
    input.onChanged([&input](const std::string& text) {
        if (text.ends_with('%')) input.setText(text.substr(0, text.size() - 1));
    });
    onClick(button("btn_certain"), [this, &input] {
        rename(input.getText());
        close();
    });
}

void ChangeNameWindow::rename(const std::string& typed) const {
    const TrimmedText name = trimStr(typed);
    if (const auto objection = objectionTo(name))
        openWindow<SimpleWindow>({.title = i18n("tip_error_title"), .content = *objection});
    else if (city_)
        sharedMgr<CityMgr>().ChangeCityName(*city_, name.text);
    else
        sharedMgr<PlayerMgr>().ChangeName(name.text);
}

}  // namespace lantern
