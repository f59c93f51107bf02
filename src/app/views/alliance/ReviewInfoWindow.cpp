/*
 * Offers actions on the author of a board message, using a general player layout whose buttons are
 * given new captions. The alliance id of the board and the author's id are kept from construction,
 * and the button callbacks work from the author's id. Each action starts its request or screen and
 * then closes the window. The block button's state is worked out once, as the window opens.
 */
#include "app/views/alliance/ReviewInfoWindow.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

ReviewInfoWindow::ReviewInfoWindow(int aid, const tutorial::BoardMessagePB& message)
    : WindowBase({.title = message.playername(), .wType = WindowType::Small, .layout = "player_info.json"}),
      aid_(aid),
      author_(message.playerid()) {
    // The layout is the one of a player met elsewhere; a message's author has these four.
    button("btn_info").setButtonLabelString(i18n("review_info_detail"));
    // The captions differ from the button names: the one named for inviting opens a mail to the
    // author here.
    button("btn_invite").setButtonLabelString(i18n("review_info_reply"));
    button("btn_mail").setButtonLabelString(i18n("review_info_delete"));
    button("btn_mail").setButtonEnabled(false);
    button("btn_goto").setVisible(false);
    onClick(button("btn_info"), [this] {
        openScreen(PlayerInfoRoute{.playerID = author_});
        // The profile screen is opened first, then the author's heroes are requested for it.
        sharedMgr<HeroMgr>().ReqOtherHeroList(author_);
        close();
    });
    onClick(button("btn_invite"), [this] {
        openScreen(MailSendRoute{.receivers = {author_}});
        close();
    });
    onClick(button("btn_shield"), [this] {
        sharedMgr<AllianceBaseMgr>().AddToBlackList(author_);
        close();
    });
    showBlockButton();
}

/// Only the own alliance's board blocks, and only for a rank that may.
void ReviewInfoWindow::showBlockButton() {
    AllianceBaseMgr& alliances = sharedMgr<AllianceBaseMgr>();
    UIPushButton& block = button("btn_shield");
    // A player without an alliance counts as 0, and the test for own <= 0 refuses that even if the
    // board's id were 0 too.
    const int own = alliances.GetAllianceID().value_or(0);
    if (own <= 0 || own != aid_) return block.setButtonEnabled(false);
    // An author already blocked gets a caption saying so and a disabled button, whatever the
    // player's rank; the rank is asked about only after this.
    if (AllianceLogic::CheckAllianceBlockList(aid_, author_)) {
        block.setButtonLabelString(i18n("btn_title_shielde_already"));
        return block.setButtonEnabled(false);
    }
    block.setButtonLabelString(i18n("review_info_shield"));
    block.setButtonEnabled(alliances.CheckPositionAuthority(AllianceLogic::Operation::AddToBlackList));
}

}  // namespace lantern
