/*
 * Runs the form that founds an alliance from a name, a short sign, a badge and a language.
 * Finishing a text runs the local checks and then asks AllianceBaseMgr about it; the answer comes
 * back as a view event and is matched to its question through a queue. Each box has a Lookup with
 * its open questions and whether its text was accepted, and the create button is enabled only
 * while both are accepted. An edit takes the acceptance back.
 */
#include "app/views/alliance/CreateAllianceView.h"

#include <algorithm>

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/views/alliance/AllianceChangeBadgeWidget.h"
#include "engine/Label.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIScrollView.h"

namespace lantern {

namespace {

constexpr std::size_t nameLimit = 16;
constexpr std::size_t signLimit = 3;
constexpr std::string_view accepted = "√";

// Compares ASCII ranges, so the locale plays no part and the bytes of a multibyte UTF-8 character
// fail.
bool isPlainLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void show(Label& notice, std::string text, Color color) {
    notice.setText(std::move(text));
    notice.setColor(color);
}

std::string nameHint() {
    return i18n("alliance_input_name_tip", {{"count", nameLimit}});
}

std::string signHint() {
    return i18n("alliance_input_sign_tip", {{"count", signLimit}});
}

FilteredText filtered(const std::string& text) {
    return lookup<PlayerLT>().CheckLeachKeyWord(text);
}

}  // namespace

CreateAllianceView::CreateAllianceView(Size viewSize) : LayoutView("lian_meng_huadong.json") {
    scrollView("scroll_form").setSize(viewSize);
    Node& room = widget("panel_icon");
    badge_ = &room.add<AllianceChangeBadgeWidget>();
    // Centres the badge across the panel: 200 wide in a panel of 300 puts it at 50.
    badge_->setPosition({(room.size().width - badge_->size().width) / 2, 0});
    bindForm();
    showLanguage();
    refreshCreateButton();
    enter();
}

void CreateAllianceView::bindForm() {
    label("lab_name_notice").setText(nameHint());
    label("lab_name_desc").setText(i18n("alliance_create_name_desc", {{"count", nameLimit}}));
    label("lab_sign_notice").setText(signHint());
    label("lab_sign_desc").setText(i18n("alliance_create_sign_desc", {{"count", signLimit}}));
    UIInput& nameBox = field("panel_input_name");
    UIInput& signBox = field("panel_input_sign");
    nameBox.onReturn([this](const std::string&) { checkName(); });
    signBox.onReturn([this](const std::string&) { checkSign(); });
    nameBox.onChanged([this](const std::string&) { withdraw(name_, label("lab_name_notice"), nameHint()); });
    signBox.onChanged([this](const std::string&) { withdraw(sign_, label("lab_sign_notice"), signHint()); });
    onClick(button("btn_select_language_left"), [this] { stepLanguage(-1); });
    onClick(button("btn_select_language_right"), [this] { stepLanguage(1); });
    onClick(button("btn_create"), [this] { create(); });
}

// Calling this again while the listeners are active keeps the ones it has.
void CreateAllianceView::enter() {
    using ViewEventEnum::event_get_alliance_by_name;
    using ViewEventEnum::event_get_alliance_by_sign;
    if (!nameAnswers_.active())
        nameAnswers_ = listen(
            gViewEvent(), [this](const event_get_alliance_by_name& answer) { onNameAnswer(answer.isOK); });
    if (!signAnswers_.active())
        signAnswers_ = listen(
            gViewEvent(), [this](const event_get_alliance_by_sign& answer) { onSignAnswer(answer.isOK); });
}

void CreateAllianceView::exit() {
    nameAnswers_.cancel();
    signAnswers_.cancel();
    // Answers that come while the listeners are off take nothing from the queues, so texts left
    // there would be paired with later answers.
    name_.asked.clear();
    sign_.asked.clear();
}

void CreateAllianceView::checkName() {
    UIInput& box = field("panel_input_name");
    Label& notice = label("lab_name_notice");
    const std::string text = box.getText();
    // Withdrawn before the checks, so that no early return leaves the create button enabled for a
    // text that has not been judged.
    name_.accepted = false;
    refreshCreateButton();
    // An empty box is not treated as an error and gets the plain hint back.
    if (text.empty()) return show(notice, nameHint(), palette::text);
    if (hasWhiteSpace(text)) return show(notice, i18n("tip_error_alliance_name"), palette::red);
    if (!isSoundName(text)) return show(notice, i18n("name_needs_letters"), palette::red);
    if (maskedInBox(box, notice)) return;
    show(notice, nameHint(), palette::text);
    // The handler receives only a yes or no, so the queue is what tells which text an answer is
    // about.
    name_.asked.push_back(text);
    sharedMgr<AllianceBaseMgr>().ReqAllianceInfoByAName(text);
}

void CreateAllianceView::checkSign() {
    UIInput& box = field("panel_input_sign");
    Label& notice = label("lab_sign_notice");
    const std::string text = box.getText();
    sign_.accepted = false;
    refreshCreateButton();
    // The size counts bytes, so a single three-byte character passes here; the next check refuses
    // it, and after both, bytes and characters agree.
    if (text.size() != signLimit)
        return show(notice, i18n("tip_error_alliance_sign_len", {{"count", signLimit}}), palette::red);
    if (!std::ranges::all_of(text, isPlainLetterOrDigit))
        return show(notice, i18n("tip_error_alliance_sign"), palette::red);
    if (maskedInBox(box, notice)) return;
    show(notice, signHint(), palette::text);
    sign_.asked.push_back(text);
    sharedMgr<AllianceBaseMgr>().ReqAllianceInfoByASign(text);
}

/// A banned word is masked in the box, and the player asked to type again.
bool CreateAllianceView::maskedInBox(UIInput& box, Label& notice) {
    const FilteredText masked = filtered(box.getText());
    if (!masked.masked) return false;
    box.setText(masked.text);
    show(notice, i18n("reenter_because_of_shielded"), palette::red);
    return true;
}

void CreateAllianceView::onNameAnswer(bool taken) {
    UIInput& box = field("panel_input_name");
    if (!answersCurrentText(name_, box)) return;
    judge(name_, label("lab_name_notice"), taken, "alliance_name_repeat", nameLimit, box.getText());
}

void CreateAllianceView::onSignAnswer(bool taken) {
    UIInput& box = field("panel_input_sign");
    if (!answersCurrentText(sign_, box)) return;
    judge(sign_, label("lab_sign_notice"), taken, "alliance_tag_repeat", signLimit, box.getText());
}

// Each answer takes the oldest question off the queue, even when its text is out of date, which
// keeps the two in step. If "abc" and then "abd" were asked, the first answer is dropped because
// the box now holds "abd", and the second is judged. This relies on answers coming in the order of
// the questions.
bool CreateAllianceView::answersCurrentText(Lookup& lookup, const UIInput& box) {
    if (lookup.asked.empty()) return false;
    // Moved out before pop_front destroys the element.
    const std::string asked = std::move(lookup.asked.front());
    lookup.asked.pop_front();
    return asked == box.getText();
}

// Being taken is reported ahead of being too long. The length matters for names, which checkName
// does not measure; a sign that gets this far already has exactly signLimit bytes.
void CreateAllianceView::judge(Lookup& lookup, Label& notice, bool taken, std::string_view takenText,
                               std::size_t limit, const std::string& text) {
    lookup.accepted = false;
    if (taken)
        show(notice, i18n(takenText), palette::red);
    else if (text.size() > limit)
        show(notice, i18n("tip_errdefine_2203"), palette::red);
    else {
        lookup.accepted = true;
        show(notice, std::string(accepted), palette::text);
    }
    refreshCreateButton();
}

void CreateAllianceView::withdraw(Lookup& lookup, Label& notice, std::string hint) {
    // A text that was not accepted keeps its notice, so an error stays readable while the player
    // types a correction.
    if (!lookup.accepted) return;
    lookup.accepted = false;
    show(notice, std::move(hint), palette::text);
    refreshCreateButton();
}

void CreateAllianceView::stepLanguage(int step) {
    const auto count = static_cast<int>(languageType.size());
    // Adding count keeps the remainder from going negative: with 5 languages, a step back from 0
    // gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives 0. The sum is done in int because
    // language_ is unsigned.
    language_ = static_cast<std::size_t>((static_cast<int>(language_) + step + count) % count);
    showLanguage();
}

void CreateAllianceView::showLanguage() {
    label("lab_language").setText(std::string(getAllianceLanguage(languageType[language_])));
}

void CreateAllianceView::refreshCreateButton() {
    button("btn_create").setButtonEnabled(name_.accepted && sign_.accepted);
}

void CreateAllianceView::create() {
    // The boxes are read and filtered again here, so the request carries the filter's text and not
    // the raw input.
    const std::string name = filtered(field("panel_input_name").getText()).text;
    const std::string sign = filtered(field("panel_input_sign").getText()).text;
    sharedMgr<AllianceBaseMgr>().CreateAlliance(name, sign, badge_->getCurBadgeID(), badge_->getCurFlagID(),
                                                static_cast<int>(languageType[language_]));
}

}  // namespace lantern
