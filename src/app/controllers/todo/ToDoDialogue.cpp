/*
 * Builds the reminder dialogue in two forms over one private constructor, which takes the text,
 * the way to go and what to do on closing. The limited challenge is silenced when the dialogue
 * opens and may speak again on either way out, the dialogue's own closing or the go button.
 */
#include "app/controllers/todo/ToDoDialogue.h"

#include "app/constant/Build_Cate.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/todo/jumpTo.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowEvents.h"

namespace lantern {
namespace {

constexpr int reminderOrder = DrawOrder::windowOverWindow + 2;

void letChallengeSpeak(bool allowed) {
    gViewEvent().dispatch(ViewEventEnum::event_limit_challenge_stop_chat{.state = allowed});
}

/// The shop's replies to the same opening do not bring the pop back.
void rememberDismissal(RevengeCate cate) {
    // The revenge shops are listed in the order of the enum from `pvplost` on, so the distance
    // from it is the index: `pvplost` itself gives 0, the next value 1. A value outside the list
    // makes `at` throw.
    const auto place = static_cast<std::size_t>(cate) - static_cast<std::size_t>(RevengeCate::pvplost);
    const int shopID = ShopMgr::getRevengeShopidList().at(place);
    sharedMgr<ToDoMgr>().dismissRevenge(cate, sharedMgr<ShopMgr>().openingOf(shopID));
}

}  // namespace

ToDoDialogue::ToDoDialogue(todoCate cate)
    : ToDoDialogue(
          i18n("todo_pop_layer_describe", {{"title", ToDoMgr::getToDoTitle(cate)}}), [cate] { jumpTo(cate); },
          [] {}) {
    showAdvisor();
}

ToDoDialogue::ToDoDialogue(RevengeCate cate)
    : ToDoDialogue(
          ToDoMgr::getToDoTitle(cate), [] { openBuildingLayerByObjID(Build_Cate::Build_GoblinShop); },
          [cate] { rememberDismissal(cate); }) {
    showGoblin();
}

// `closed` is copied into the base's handler and moved only later, into the button's. Moving it in
// the first place would leave the button an empty function, and calling that throws.
ToDoDialogue::ToDoDialogue(std::string text, std::function<void()> go, std::function<void()> closed)
    : DialogueLayer(std::move(text), [closed] {
          closed();
          letChallengeSpeak(true);
      }) {
    setName("ToDoDialogue");
    setZOrder(reminderOrder);
    letTapsBesideThrough();
    addGoButton(i18n("todo_pop_layer_btn_goto"), [go = std::move(go), closed = std::move(closed)] {
        // The closing work comes before the jump, so the dismissal is noted and the challenge
        // released before another screen opens.
        closed();
        letChallengeSpeak(true);
        go();
    });
    letChallengeSpeak(false);
}

}  // namespace lantern
