/*
 * Decides what the button beside a running job offers, dresses the button and its bar to match,
 * and carries out each of the three offers. The caller asks actionFor, passes the answer to
 * showJobAction, and on a tap calls the function for that action.
 */
#include "app/views/LoadingBar/JobAction.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/LoadingBar/LoadingBarBase.h"

namespace lantern {
namespace {

// Holds views of string literals, so it can be returned by value and owns nothing.
struct Trim {
    std::string_view captionKey;
    std::string_view light;
    std::string_view effect;
};

Trim trimOf(JobAction action) {
    if (action == JobAction::Free)
        return {"btn_title_free", "progress_light_purple.png", "jindutiaolizi_purple.plist"};
    if (action == JobAction::Help)
        return {"btn_title_help", "progress_light_yellow.png", "jindutiaolizi_yellow.plist"};
    return {"btn_title_speedup", "progress_light.png", "jindutiaolizi_blue.plist"};
}

}  // namespace

JobAction actionFor(const tutorial::TimeInfoPB& job) {
    // The first match wins: a job that could be finished for free and also be helped gives Free.
    if (QueueLogic::CheckQueueIsFree(job)) return JobAction::Free;
    return QueueLogic::CheckQueueIsHelp(job) ? JobAction::Help : JobAction::SpeedUp;
}

void showJobAction(JobAction action, const JobLook& look, UIPushButton& button, LoadingBarBase& bar) {
    const Trim trim = trimOf(action);
    // One picture serves all three states of the button.
    button.loadTextureNormal(look.button);
    button.loadTexturePressed(look.button);
    button.loadTextureDisabled(look.button);
    button.setButtonLabelString(i18n(trim.captionKey));
    bar.setLBTexture(look.bar);
    // The bar drops its old sparks and adds new ones, because addLightEffect ignores a call while
    // an effect exists.
    bar.resetLightEffect(trim.effect, trim.light);
}

void finishForFree(IdPair building, const Node& tapped) {
    // The wait begins before the request is made, so the button is already covered when it goes
    // out.
    WaitingView::startWaiting(tapped);
    sharedMgr<CityMgr>().SpeedUpUpgradeByVip(building);
}

void askForHelp(const tutorial::TimeInfoPB& job, const Node& tapped) {
    WaitingView::startWaiting(tapped);
    sharedMgr<AllianceExtMgr>().GetAllianceRequestHelp(job.timeid(), QueueType{job.queuecate()});
}

void openSpeedUp(const TimeInfo& job) {
    // A null job opens nothing.
    if (!job) return;
    const QueueType queueType{job->queuecate()};
    // Marches are sped up with a different category of items from all other queues.
    const bool isMarch = queueType == QueueType::MarchQue;
    openScreen(SpeedUpRoute{.cateid = isMarch ? objectCateID::EXPEDITION_ITEM : objectCateID::SEEP_UP_ITEM,
                            .title = QueueLogic::speedTitle(queueType),
                            .timeInfo = job});
}

}  // namespace lantern
