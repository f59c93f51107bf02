#include "app/controllers/guide/GuideDirector.h"

#include <fmt/format.h>

#include "app/config/guide/GuideLT.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/ErrHandle.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/generalUtil.h"
#include "app/util/view/palette.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/WindowView/WindowEvents.h"
#include "app/views/guide/DialogueLayer.h"
#include "app/views/guide/GuidePointer.h"
#include "app/views/guide/GuideShade.h"
#include "app/views/main/MainEvents.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "base/Settings.h"
#include "engine/Audio.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UIScrollViewExForMap.h"
#include "platform/Device.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

constexpr int pointTag = 73;
constexpr int pointerOrder = DrawOrder::tutorial + 100;
constexpr double musicUnderSpeech = 0.8;
/// A little longer than the busy blocker waits for a reply.
constexpr double longestWait = 20;
/// With this dialogue the first tutorial leaves the player to the tasks and the limited challenge.
constexpr GuideStep lastWords{guideID::op_Gather, 13};
constexpr double glideSeconds = 0.4;

GuideMgr& progress() {
    return sharedMgr<GuideMgr>();
}

/// Only there must the player be asked whether notifications may be sent.
bool isOnIOS() {
    return device().native.platform() == DevicePlatform::IOS;
}

void releaseChallenge() {
    gViewEvent().dispatch(event_limit_challenge_stop_chat{.state = true, .mark = "guideover"});
}

void BtnLimitedCallback() {
    device().native.initNeedPush();
    releaseChallenge();
    gViewEvent().dispatch(event_limit_challenge_close_button{.state = true});
}

void showTip() {
    addWidgetToCurWindow(make<SimpleTipWindow>(SimpleTipWindow::Options{
                             .title = i18n("tip_default_title"),
                             .content = i18n("push_tip"),
                             .callback = BtnLimitedCallback,
                             .mark = SimpleTipWindow::Mark::limittask,
                         }),
                         DrawOrder::tip);
}

std::shared_ptr<DialogueLayer> advisorDialogue(GuideStep step, std::function<void()> dismissed) {
    const std::string key = fmt::format("guide_dialogue_step_{}_{}", static_cast<int>(step.guide), step.step);
    auto dialogue = make<DialogueLayer>(i18n(key), std::move(dismissed));
    dialogue->showAdvisor();
    if (step.guide == guideID::op_JoinAlliance)
        dialogue->addGoButton(i18n("guide_go_to"), generalUtil::jumpToAlliance);
    return dialogue;
}

/// Scrolls the list that holds the node, if it lies beyond the list's view, until its row starts the view.
void scrollIntoView(Node& node) {
    UIListViewItem* row = nullptr;
    for (Node* above = &node; above; above = above->parent()) {
        if (!row) row = dynamic_cast<UIListViewItem*>(above);
        auto* list = dynamic_cast<UIListView*>(above);
        if (!list || !row) continue;
        const Rect view = list->getViewRectInWorldSpace();
        const Rect box = row->screenBox();
        if (!view.containsPoint(box.origin()) || !view.containsPoint({box.right(), box.top()}))
            list->scrollToItem(*row);
        return;
    }
}

/// A map's target that reaches beyond the middle half of the view glides toward its middle, clear of the
/// panels along the screen's edges, as far as the map's edges let it.
void glideIntoMiddle(Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* map = dynamic_cast<UIScrollViewExForMap*>(above);
        if (!map) continue;
        const Rect view = map->getViewRectInWorldSpace();
        const Rect box = node.screenBox();
        const Rect middleHalf(view.x + view.width / 4, view.y + view.height / 4, view.width / 2,
                              view.height / 2);
        if (middleHalf.containsPoint(box.origin()) && middleHalf.containsPoint({box.right(), box.top()}))
            return;
        const Vec2 step = map->fromScreen(view.center()) - map->fromScreen(box.center());
        map->scrollBy(step, glideSeconds);
        return;
    }
}

/// The advisor's voice, over every other effect; a dialogue without one leaves the effects playing.
void speak(GuideStep step) {
    const std::string sound = lookup<GuideLT>().GetSound(static_cast<int>(step.guide), step.step);
    if (sound.empty()) return;
    stopAllDeffect();
    playSoundDeffect(sound);
}

std::string heardKey(GuideStep step) {
    return fmt::format("guide_heard_{}_{}", static_cast<int>(step.guide), step.step);
}

}  // namespace

GuideDirector::GuideDirector() : script_(readGuideScript(lookup<GuideLT>())) {
    listen(gViewEvent(), [this](const event_request_refused&) {
        if (progress().InGuide()) ExitGuide();
    });
}

void GuideDirector::StartGuide() {
    // Whatever ran on an earlier main scene has gone with it.
    progress().setRunningStep(std::nullopt);
    if (progress().GuideIsFinish(guideID::op_Gather)) return askForPushSoon();
    engine().audio().setMusicVolume(musicUnderSpeech);
    startChain(guideID::op_BuildFarm);
}

void GuideDirector::StartHeroGuide() {
    if (!progress().GuideIsFinish(guideID::op_ChangeHero)) startChain(guideID::op_EquipCard);
}

void GuideDirector::startChain(guideID first) {
    if (progress().GuideIsFinish(first))
        doNextGuide(first);
    else
        doGuide({first});
}

void GuideDirector::doNextGuide(guideID after) {
    const auto guide = script_.find(after);
    if (guide == script_.end() || !guide->second.nextGuide) return ExitGuide();
    startChain(*guide->second.nextGuide);
}

const GuideStepRecord* GuideDirector::find(GuideStep step) const {
    const auto guide = script_.find(step.guide);
    if (guide == script_.end() || step.step < 1 || step.step > std::ssize(guide->second.steps))
        return nullptr;
    return &guide->second.steps[static_cast<std::size_t>(step.step - 1)];
}

void GuideDirector::doGuide(GuideStep step) {
    const GuideStepRecord* record = find(step);
    if (!record) logInfo("===========guide======not found local list=={}", static_cast<int>(step.guide));
    if (!record || !gNavigationController()) return ExitGuide();

    clearLayer();
    progress().setRunningStep(step);
    std::visit(Overloaded{
                   [&](const GuideStepType::type_dialogue&) { PopDialogue(step); },
                   [&](const GuideStepType::type_shade& shade) { AddShade(step, shade); },
                   [&](const GuideStepType::type_delay& delay) { DelayGuide(delay); },
                   [&](const GuideStepType::type_wait&) { WaitGuide(step.guide); },
                   [&](const GuideStepType::type_sendCmd&) { FinishGuide(step.guide); },
                   [&](const GuideStepType::type_showhero& hero) { ShowHero(hero.heroid); },
               },
               record->type);
}

void GuideDirector::doNextStep() {
    const auto step = progress().runningStep();
    if (!step) return;
    if (const GuideStepRecord* record = find(*step); record && !record->event_tokenID.empty())
        sharedMgr<DataAnalysisMgr>().DoGuideStep(step->guide, step->step, record->event_tokenID);

    if (const GuideStep next{step->guide, step->step + 1}; find(next))
        doGuide(next);
    else
        doNextGuide(step->guide);
}

void GuideDirector::ExitGuide() {
    clearLayer();
    progress().setRunningStep(std::nullopt);
    gViewEvent().dispatch(event_finish_guide_reset_task{});
    askForPushSoon();
    engine().audio().setMusicVolume(1);
}

void GuideDirector::PopDialogue(GuideStep step) {
    if (step == lastWords || step.guide == guideID::op_Recommended)
        gViewEvent().dispatch(event_limit_challenge_stop_chat{.state = false});
    if (step == lastWords && isOnIOS())
        gViewEvent().dispatch(event_limit_challenge_close_button{.state = false});

    showLayer(advisorDialogue(step, [this, step] {
        if (step == lastWords) handOverToTasks();
        doNextStep();
    }));
    speak(step);
}

void GuideDirector::AddShade(GuideStep step, const GuideStepType::type_shade& shade) {
    const GuideTargetRoute target = guideButtons_[{step.guide, step.step}];
    const auto widget = target.widget.lock();
    if (!widget || !widget->isShown()) {
        logWarning("guide {} has nothing to point at in step {}", static_cast<int>(step.guide), step.step);
        return ExitGuide();
    }

    // Once its screen has been laid out, what is pointed at comes out from under the panels round it.
    widget->after(0, [target = widget.get()] {
        scrollIntoView(*target);
        glideIntoMiddle(*target);
    });
    // The control acts first, so that a screen which it opens can register the target of the next step.
    const auto tapped = [this, step, target] {
        if (target.widget.expired()) return ExitGuide();
        target.onTap();
        if (progress().runningStep() == step) doNextStep();
    };
    showLayer(make<GuideShade>(*widget, shade, GuideShade::Listeners{tapped, [this] { ExitGuide(); }}));
}

void GuideDirector::DelayGuide(const GuideStepType::type_delay& delay) {
    const auto layer = make<ColorLayer>(palette::dimming);
    layer->after(delay.time, [this] { doNextStep(); });
    showLayer(layer);
}

void GuideDirector::WaitGuide(guideID guide) {
    const auto layer = make<ColorLayer>(palette::dimming);
    layer->listen(progress(), [this, guide](const GuideFinishEvent& event) {
        if (event.guide == guide) doNextStep();
    });
    layer->after(longestWait, [this] { ExitGuide(); });
    showLayer(layer);
}

void GuideDirector::FinishGuide(guideID guide) {
    progress().FinishGuideStep(guide);
    doNextStep();
}

void GuideDirector::ShowHero(int heroid) {
    const std::string text = findText(fmt::format("guide_hero_dialogue_{}", heroid)).value_or("");
    const auto dialogue = make<DialogueLayer>(text, [this] { doNextStep(); });
    dialogue->showHero(heroid);
    showLayer(dialogue);
    playSoundDeffect(heroid);
}

void GuideDirector::showLayer(const NodePtr& layer) {
    layer->setTouchEnabled(true);
    // The player follows the city through the guide's shade as it glides to what the next step points at.
    layer->setSeenThrough(true);
    // The back key would close the screen under the guide, so the guide takes it, without a sound: it does
    // nothing.
    layer->setKeyHandler([&shown = *layer](Key key) { return key == Key::Back && shown.isShown(); });
    addWidgetToCurWindow(layer, DrawOrder::tutorial);
    layer_ = layer;
}

void GuideDirector::clearLayer() {
    if (const auto layer = std::exchange(layer_, {}).lock()) layer->removeSelf();
}

void GuideDirector::handOverToTasks() {
    gViewEvent().dispatch(event_point_at_recommended_task{});
    if (isOnIOS())
        after(1, showTip);
    else
        releaseChallenge();
}

void GuideDirector::askForPushSoon() {
    if (isOnIOS()) after(3, [] { device().native.initNeedPush(); });
}

void GuideDirector::SetGuideWidget(const GuideTargetRoute& target) {
    guideButtons_[{target.guide, target.step}] = target;
}

void GuideDirector::CheckGuide(const GuidePointerRoute& wanted) {
    const auto widget = wanted.widget.lock();
    Node* host = widget && wanted.addToParent ? widget->parent() : widget.get();
    if (!host || progress().GuideIsFinish(wanted.guide)) return;

    Node* pointer = host->childByTag(pointTag);
    if (!pointer) {
        const auto kind = wanted.inOrder ? PointingHands::Kind::NextLesson : PointingHands::Kind::Pointer;
        pointer = &host->addChild(make<GuidePointer>(wanted.guide, kind), pointerOrder);
        pointer->setTag(pointTag);
        const Rect onto = wanted.addToParent ? widget->boundingBox() : Rect(widget->size());
        if (const auto words = GuidePointer::wordsOf(*widget))
            static_cast<GuidePointer*>(pointer)->restBeside(*widget, onto, *words);
        else
            pointer->setPosition(onto.center());
        if (wanted.addToParent) pointer->setScale(widget->scale().x, widget->scale().y);
    }
    pointer->setVisible(wanted.inOrder ? progress().CanStartGuide(wanted.guide) : !wanted.needHide);
    sharedMgr<PointingHands>().settle();
    // Once its list has been laid out, a row that is pointed at is brought into view.
    if (!pointer->isVisible()) return;
    widget->after(0, [target = widget.get(), hand = weak(*pointer)] {
        scrollIntoView(*target);
        if (auto* shown = dynamic_cast<GuidePointer*>(hand.lock().get())) shown->faceInward();
    });
}

void GuideDirector::ShowGuideDialogue(GuideStep step) {
    if (progress().GuideIsFinish(step.guide) || !gNavigationController()) return;
    // A screen's words are said once: a player who has heard them is not taught them again on each visit.
    Settings& settings = runtime().settings;
    if (settings.getBool(heardKey(step))) return;
    settings.setBool(heardKey(step), true);
    auto dialogue = advisorDialogue(step, [this] { doNextStep(); });
    // The words that a screen says as it opens lie over the scene, not the screen: the back key dismisses
    // them as a tap does, and the screen stays, so that they are not left over the city behind it.
    dialogue->setKeyHandler([&shown = *dialogue](Key key) {
        if (key != Key::Back || !shown.isShown()) return false;
        shown.dismiss();
        return true;
    });
    addWidgetToCurWindow(dialogue, DrawOrder::tutorial);
    speak(step);
}

}  // namespace lantern
