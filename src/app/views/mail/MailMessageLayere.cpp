#include "app/views/mail/MailMessageLayere.h"

#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/util/view/worldJump.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/main/MainEvents.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr int AdvisorPortrait = 10004;

bool tellsOfAPlace(std::optional<MessageType> messageType) {
    return messageType == MessageType::MAIL_HERO_BECAPTURED ||
           messageType == MessageType::MAIL_INVESTIGATE_EARLYWAPEN;
}

}  // namespace

MailMessageLayere::MailMessageLayere(const Message& message) : LayoutView("shou_jian_xiang.json") {
    image("img_head").setImage(objectIcon(AdvisorPortrait, {.prefix = "avatar_"}));
    label("lab_tittle").setText(message.title);
    label("lab_content").setText(message.content);
    if (tellsOfAPlace(message.messageType) && message.point) {
        addWidgetTouchEventListener(label("lab_content"),
                                    [this, point = *message.point] { offerJump(point); });
    }
}

void MailMessageLayere::offerJump(WorldPoint point) {
    askToJumpTo(point);
}

}  // namespace lantern
