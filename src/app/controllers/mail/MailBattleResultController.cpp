/*
 * Turns a battle mail into rows: a head with both sides, the resources and then the armies. The
 * battle data is stored by attacker and defender, while the screen shows the reader and the enemy,
 * so readerSide and enemySide translate between the two. The result flag is used as it comes, as
 * the reader's own win or loss. Taps on the head lead to the enemy's place on the map or, for a
 * player shown by a city, to the profile.
 */
#include "app/controllers/mail/MailBattleResultController.h"

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/mail/MailItem.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/util/view/sounds.h"
#include "app/views/mail/MailArmyLayer.h"
#include "app/views/main/MainEvents.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

constexpr double FanfareDelay = 1;
constexpr const char* UnknownCity = "30000_1.png";

bool readerAttacked(const tutorial::BattleResultPB& battle) {
    // An armycate of 0 marks the reader as the attacker; every other value makes the reader the
    // defender. All choices of side in this report rest on this test.
    return battle.armycate() == 0;
}

const tutorial::BattleSidePB& readerSide(const tutorial::BattleResultPB& battle) {
    return readerAttacked(battle) ? battle.atkinfo() : battle.definfo();
}

const tutorial::BattleSidePB& enemySide(const tutorial::BattleResultPB& battle) {
    return readerAttacked(battle) ? battle.definfo() : battle.atkinfo();
}

std::string heroAvatar(const tutorial::BattleSidePB& side) {
    return objectIcon(side.heroid().objectid(), {.prefix = "avatar_"});
}

/// A player's city as the world map draws it, by the cached record of its level.
std::string cityPicture(const tutorial::BattleSidePB& side) {
    // The level comes from the cached record, not from the mail, and nothing is requested if it is
    // absent. A missing record and a level without a model both end in the same stand-by picture.
    const auto* record = sharedMgr<OtherMgr>().GetCityData(side.id(), idPair(side.cityid()));
    if (!record) return UnknownCity;
    const auto model = lookup<BuildLT>().GetModelID(record->cityid().objectid(), record->citylv());
    return model ? *model + ".png" : UnknownCity;
}

}  // namespace

// The order of the calls is the order of the rows, since each one appends to the same list.
void MailBattleResultController::showReport(const MailItem& mail) {
    const tutorial::BattleResultPB& battle = mail.record().battleresult();
    addHead(battle);
    addResources(battle);
    addArmies(battle);
    // The result is copied into the delayed call, which then does not depend on the mail still
    // being there a second later.
    performWithDelay(FanfareDelay,
                     [won = battle.win()] { playSoundDeffect(won ? Sound::Victory : Sound::Lose); });
}

void MailBattleResultController::addHead(const tutorial::BattleResultPB& battle) {
    auto& head = list("list_rows").addRow<LayoutView>("sheng_li_shibai.json");
    head.image("img_win").setVisible(battle.win());
    head.image("img_fail").setVisible(!battle.win());
    setSide(head, readerSide(battle), "my");
    setSide(head, enemySide(battle), "other");
    head.label("lab_point_other").setColor(palette::green);
    // Without a hero the picture set in the layout stays. The enemy's side is handled apart,
    // because it can also be a lord or a city.
    if (readerSide(battle).heroid().objectid() > 0)
        head.image("img_head_my").setImage(heroAvatar(readerSide(battle)));
    setEnemyPortrait(head, battle);

    // The point is copied, so the button works without the battle data that was passed in.
    const tutorial::PointPB target = enemySide(battle).pos();
    onClick(head.button("btn_tiaozhuan"), [target] {
        // The map is told where to go first, and then the screens above it are closed.
        gViewEvent().dispatch(ViewEventEnum::event_tiaozhuang_world_change{worldPoint(target)});
        popToMain();
    });
}

// The suffix, "my" or "other", completes the label names, so one routine serves both halves. For
// the reader it fills lab_name_my, lab_power_my and so on; the layout must hold each label under
// both endings.
void MailBattleResultController::setSide(LayoutView& head, const tutorial::BattleSidePB& side,
                                         const std::string& suffix) {
    head.label("lab_name_" + suffix).setText(side.name());
    setShortenedText(head.label("lab_city_name_" + suffix), side.cityname());
    const tutorial::PointPB& point = side.pos();
    head.label("lab_point_" + suffix)
        .setText(i18n("mail_point", {{"k", point.kingdom()}, {"x", point.x()}, {"y", point.y()}}));
    head.label("lab_power_" + suffix).setText(i18n("mail_power", {{"power", amountText(side.power())}}));
}

/// A lord who is no player shows its own picture, a hero its face, and a player without a hero the city,
/// which opens the player's profile.
void MailBattleResultController::setEnemyPortrait(LayoutView& head, const tutorial::BattleResultPB& battle) {
    const tutorial::BattleSidePB& enemy = enemySide(battle);
    Sprite& portrait = head.image("img_head_other");
    // This test has to come first, because the id of such a lord names an object with an icon,
    // whereas for a player the same field is the player id used below.
    if (battle.isnpc()) return portrait.setImage(objectIcon(enemy.id()));
    if (enemy.heroid().objectid() > 0) return portrait.setImage(heroAvatar(enemy));

    portrait.setImage(cityPicture(enemy));
    head.image("img_head_other_").setVisible(false);
    // Only a city picture gets this listener, since the two cases above have already returned. The
    // hero list is requested before the profile opens.
    addWidgetTouchEventListener(portrait, [playerID = enemy.id()] {
        sharedMgr<HeroMgr>().ReqOtherHeroList(playerID);
        openScreen(PlayerInfoRoute{.playerID = playerID});
    });
}

void MailBattleResultController::addResources(const tutorial::BattleResultPB& battle) {
    if (battle.resourcelist().empty()) return;
    addHeader({.left = i18n("mail_getitem"), .right = i18n("mail_resourcecount")});
    for (const auto& resource : battle.resourcelist()) {
        if (resource.value() == 0) continue;
        // The mail stores the amount without regard to the outcome, so a loss is negated for
        // display and coloured red. Entries of 0 were skipped above.
        const double amount = battle.win() ? resource.value() : -resource.value();
        MailResourceCell& row = addResource(resource.key(), amountText(amount));
        if (!battle.win()) row.setCountLabColor(palette::red);
    }
}

void MailBattleResultController::addArmies(const tutorial::BattleResultPB& battle) {
    // The army lists are split by attacker and defender as well and need the same swap as the
    // sides, or the reader's troops would appear on the right.
    const auto& mine = readerAttacked(battle) ? battle.atkarmylist() : battle.defarmylist();
    const auto& theirs = readerAttacked(battle) ? battle.defarmylist() : battle.atkarmylist();
    // The longer list sets the number of rows. With 5 armies against 3, the last two rows fill
    // just the left panel.
    const int rows = std::max(mine.size(), theirs.size());
    for (int index = 0; index < rows; ++index) {
        auto& row = list("list_rows").addRow<LayoutView>("mail_army_row.json");
        if (index < mine.size()) row.widget("panel_left").add<MailArmyLayer>(mine[index], false);
        // The flag is false for the reader's armies, as the reader is a player, and follows the
        // battle for the enemy's.
        if (index < theirs.size())
            row.widget("panel_right").add<MailArmyLayer>(theirs[index], battle.isnpc());
    }
}

}  // namespace lantern
