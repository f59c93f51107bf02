/*
 * Turns result codes into tips and passes them to the presenter, which shows them. Handle,
 * PopupCodeText and PopGoToRecharge share one opening: they stop if the reply answers no request,
 * then dispatch event_request_refused, then build a tip. PopupTip and SureTip dispatch nothing and
 * only fill in missing texts.
 */
#include "app/logic/ErrHandle.h"

#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "base/Log.h"

namespace lantern::ErrHandle {
namespace {

void offerRecharge(Tip& tip) {
    tip.btnTitle = i18n("tip_error_recharge_title");
    tip.callback = [] { presenter().openRecharge(); };
}

/// A peace shield was refused: during a war frenzy, the tip counts down to its end.
void explainRefusedBuff(Tip& tip) {
    const Buff* frenzy = sharedMgr<BuffMgr>().GetBuff(PropertyAdditionID::WarFrenzy);
    if (!frenzy) {
        tip.content = i18n("tip_err_mianzhan");
        return;
    }
    // Read once and used for both the tip's time and its text, so the two start from the same
    // value.
    tip.time = frenzy->timeInfo->remaining();
    tip.content =
        i18n("tip_errdefine_150", {{"time", getTimeStringBySeconds(static_cast<double>(tip.time))}});
}

/// A reply that answers no request and is taken as a push refuses nothing.
bool isNobodysRefusal(int code) {
    if (!gModuleMgr().svrconn().handsOutUnaskedReply()) return false;
    logInfo("ErrHandle: errcode={} answers no request", code);
    return true;
}

}  // namespace

// Code 150 looks up "tip_errdefine_150"; without such a text the result is "errcode=150".
std::string textOf(int code) {
    return findText(fmt::format("tip_errdefine_{}", code)).value_or(fmt::format("errcode={}", code));
}

void Handle(int code, std::optional<std::string> text) {
    if (isNobodysRefusal(code)) return;
    logInfo("ErrHandle.Handle errcode={}", code);
    // Dispatched before the silent codes return, so listeners learn of the refusal even when no
    // tip appears.
    gViewEvent().dispatch(ViewEventEnum::event_request_refused{});
    if (code == Task_Status_Error || code == Err_Building_Tag_Engaged) return;

    Tip tip{.title = i18n("tip_error_title"), .errcode = code};
    tip.content = text ? std::move(*text) : textOf(code);
    if (code == Err_Shop_Cond) offerRecharge(tip);
    // Must follow the assignment of the content, since it replaces it, even a text that the caller
    // passed in.
    if (code == Err_Buff_Use) explainRefusedBuff(tip);
    PopupTip(std::move(tip));
}

void PopupTip(Tip tip) {
    // Only an absent title or content gets the default; an empty string that was set stays.
    if (!tip.title) tip.title = i18n("tip_default_title");
    if (!tip.content) tip.content = i18n("tip_default_content");
    presenter().popupTip(tip);
}

void PopupCodeText(int code) {
    if (isNobodysRefusal(code)) return;
    gViewEvent().dispatch(ViewEventEnum::event_request_refused{});
    PopupTip({.content = textOf(code)});
}

void SureTip(Question question) {
    if (!question.title) question.title = i18n("tip_default_title");
    if (!question.content) question.content = i18n("tip_default_content");
    presenter().sureTip(question);
}

void PopGoToRecharge() {
    // There is no code parameter here, so Err_Gold stands in for it, both in the log line and in
    // the text below.
    if (isNobodysRefusal(Err_Gold)) return;
    gViewEvent().dispatch(ViewEventEnum::event_request_refused{});
    Tip tip{.title = i18n("tip_error_title"), .content = textOf(Err_Gold)};
    offerRecharge(tip);
    PopupTip(std::move(tip));
}

}  // namespace lantern::ErrHandle
