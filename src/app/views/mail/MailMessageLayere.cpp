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
#include "framework/ui/UIScrollView.h"

namespace lantern {
namespace {

constexpr int AdvisorPortrait = 10004;

bool tellsOfAPlace(std::optional<MessageType> messageType) {
    return messageType == MessageType::MAIL_HERO_BECAPTURED ||
           messageType == MessageType::MAIL_INVESTIGATE_EARLYWAPEN;
}

/// Makes a panel of the layout taller, with the layers that the layout laid behind it at its first size.
void growPanel(Node& panel, double extra) {
    const Size grown{panel.size().width, panel.size().height + extra};
    for (const NodePtr& layer : panel.children()) {
        if (layer->zOrder() != UIScrollView::BG_ZORDER) continue;
        layer->setSize(grown);
        layer->setPosition(grown.center());
    }
    panel.setSize(grown);
}

}  // namespace

MailMessageLayere::MailMessageLayere(const Message& message) : LayoutView("shou_jian_xiang.json") {
    image("img_head").setImage(objectIcon(AdvisorPortrait, {.prefix = "avatar_"}));
    label("lab_tittle").setText(message.title);
    label("lab_content").setText(message.content);
    growWithText();
    if (tellsOfAPlace(message.messageType) && message.point) {
        addWidgetTouchEventListener(label("lab_content"),
                                    [this, point = *message.point] { offerJump(point); });
    }
}

/// The text keeps its size: beyond the lines that the layout gives it, its panel and the block grow, and what
/// stands above moves up.
void MailMessageLayere::growWithText() {
    Label& content = label("lab_content");
    const Size box = content.size();
    content.setBox({box.width, 0});
    const double extra = content.size().height - box.height;
    if (extra <= 0) return content.setBox(box);
    content.setBox({box.width, box.height + extra});
    Node& panel = widget("panl_content");
    growPanel(panel, extra);
    content.setY(content.position().y + extra / 2);
    for (Node* above : {image("img_head").parent(), static_cast<Node*>(&image("img_bk"))})
        above->setY(above->position().y + extra);
    growPanel(*panel.parent(), extra);
    setSize({size().width, size().height + extra});
}

void MailMessageLayere::offerJump(WorldPoint point) {
    askToJumpTo(point);
}

}  // namespace lantern
