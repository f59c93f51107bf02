/*
 * Shows one player's profile, either the user's own or another's, with isOwn deciding what the
 * buttons do and whether a badge appears. For another player the constructor asks the server for
 * the record, and the page fills when the manager reports a change. Each refresh redraws
 * everything from the record then held, so it can run any number of times. A failed search closes
 * the page only if there is no record to show.
 */
#include "app/controllers/player/PlayerInfoController.h"

#include <cmath>

#include "app/config/general/PlayerLT.h"
#include "app/constant/ErrDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ViewEvents.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/allianceBadge.h"
#include "app/views/general/BadgeLayer.h"
#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIScrollView.h"

namespace lantern {
namespace {

// Used both for the height of the scrolled content and for the step between rows, which must agree
// or rows would overlap or be cut off.
constexpr double rowHeight = 30;
constexpr int lastFlaggedBadge = 2056;
constexpr int firstRank = 2508;

// Pairs a text key with a function that reads the number from a record. It is a plain function
// pointer, so the lambdas in the table must not capture anything.
struct Statistic {
    const char* name;
    double (*value)(const tutorial::NotityPlayerPB&);
};

// Makes an entry for a field that is shown as it is; the cast brings fields of different number
// types to the one return type. It is undefined again after the table.
#define LANTERN_STATISTIC(key, field)                                                                   \
    {                                                                                                   \
        key, [](const tutorial::NotityPlayerPB& record) { return static_cast<double>(record.field()); } \
    }

// The order here is the order on screen, and the layout below takes its row count from the array,
// so a new entry needs no other change.
const Statistic statistics[] = {
    LANTERN_STATISTIC("player_info_battle_win", battlewin),
    LANTERN_STATISTIC("player_info_battle_lost", battlelost),
    LANTERN_STATISTIC("player_info_attack_win", attackwin),
    LANTERN_STATISTIC("player_info_attack_lost", attacklost),
    LANTERN_STATISTIC("player_info_defense_win", defensewin),
    LANTERN_STATISTIC("player_info_defense_lost", defenselost),
    {"player_info_battle_ratio",
     [](const tutorial::NotityPlayerPB& record) {
         // Rounds to two decimals: 1.236 becomes 123.6, then 124.1 with the half added, 124 after
         // the floor and 1.24 in the end.
         return std::floor(record.battleratio() * 100 + 0.5) / 100;
     }},
    LANTERN_STATISTIC("player_info_troops_skilled", troopskilled),
    LANTERN_STATISTIC("player_info_troops_lost", troopslost),
    LANTERN_STATISTIC("player_info_city_destroy", citydestroy),
    LANTERN_STATISTIC("player_info_city_lost", citylost),
    LANTERN_STATISTIC("player_info_kill_monster", killmonster),
};

#undef LANTERN_STATISTIC

/// One statistic; every second one lies on a band.
class PlayerInfoCell : public LayoutView {
public:
    PlayerInfoCell(const std::string& name, double value, bool shaded) : LayoutView("zhi_liao_huadong.json") {
        label("lab_name").setText(name);
        label("lab_value").setText(numberText(value));
        image("img_back").setVisible(shaded);
    }
};

}  // namespace

PlayerInfoController::PlayerInfoController(int playerID)
    : UIViewController("common_bk.json"), playerID_(playerID) {
    loadLayout("zhi_liao.json");
    // The request goes out before the view loads; viewDidLoad then shows whatever record is
    // already held.
    if (!isOwn()) sharedMgr<OtherMgr>().reqPlayerByID(playerID_);
}

bool PlayerInfoController::isOwn() const {
    return playerID_ == sharedMgr<PlayerMgr>().GetPlayerid();
}

void PlayerInfoController::viewDidLoad() {
    setTitle(i18n("player_info_title"));
    button("btn_gift").setVisible(false);
    // One button serves two ends: on the own page it opens the gains, on another's it writes a
    // mail to that player. The label here and the handler in bindButtons both ask isOwn and must
    // stay in step.
    button("btn_mail").setButtonLabelString(i18n(isOwn() ? "boost" : "player_info_btn_mail"));
    bindButtons();
    showNewComments();
    refreshView();
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == playerID_) refreshView();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_new_comment&) { showNewComments(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_search_playerinfo_success& found) {
        // Only errors are handled here; a record that arrives is shown through the CHANGE event
        // above.
        if (found.playerID == playerID_ && found.err != Err_None) giveUp(found.err);
    });
}

/// A player the server cannot find leaves nothing to show: the player is told why, rather than left before an
/// empty page.
void PlayerInfoController::giveUp(int err) {
    // An older record is still worth showing, so an error is passed over when one is held.
    if (sharedMgr<OtherMgr>().GetPlayerDataEx(playerID_)) return;
    ErrHandle::Handle(err);
    close();
}

void PlayerInfoController::bindButtons() {
    onClick(button("btn_hero"), [this] {
        if (isOwn())
            openScreen(HeroViewRoute{});
        else
            openScreen(OtherHeroRoute{.playerID = playerID_});
    });
    onClick(button("btn_mail"), [this] {
        if (isOwn())
            openScreen(GainRoute{});
        else
            openScreen(MailSendRoute{.receivers = {playerID_}});
    });
    onClick(button("btn_review"), [this] { openScreen(PlayerReviewRoute{playerID_}); });
    onClick(button("btn_alliance"), [this] {
        // The alliance is read at the tap, so it is the current one; without a record the tap does
        // nothing.
        if (const auto* record = sharedMgr<OtherMgr>().GetPlayerDataEx(playerID_))
            openScreen(AllianceInfoRoute{record->aid()});
    });
}

void PlayerInfoController::refreshView() {
    OtherMgr& others = sharedMgr<OtherMgr>();
    const OtherMgr::PlayerRecord* record = others.GetPlayerData(playerID_);
    others.GetPlayerData();
    // Until a record comes, the widgets stay as they are, and the CHANGE event calls this again.
    if (!record) return;

    showAlliance(*record);
    label("lab_vip_value")
        .setText(record->vipbuff() == 1 ? "VIP" + std::to_string(record->viplv())
                                        : i18n("player_info_no_vip"));
    label("lab_playerID").setText(i18n("player_ID", {{"ID", std::to_string(record->playerid())}}));
    label("lab_player_name").setText(record->playername());
    label("lab_power_value").setText(numberText(static_cast<double>(record->power())));
    label("lab_kill_value").setText(numberText(static_cast<double>(record->kills())));
    showStatistics(*record);
}

void PlayerInfoController::showAlliance(const tutorial::NotityPlayerPB& record) {
    // Both the flag and a name are needed; a record marked as in an alliance but without its name
    // is shown as having none.
    const bool inAlliance = record.inalliance() && !record.alliancename().empty();
    for (const char* name : {"img_alliance_rank", "lab_alliance_name", "btn_alliance", "panel_heraldry"})
        widget<Node>(name).setVisible(inAlliance);
    // Without a badge the place shows who the player is.
    image("img_avatar").setVisible(!inAlliance);
    image("img_avatar").setImage(lookup<PlayerLT>().GetIcon(record.icon()));
    if (!inAlliance) return label("lab_loyalty_value").setText("0");

    Node& badge = widget<Node>("panel_heraldry");
    // The panel is filled again on each refresh, so the former badge must go first or they would
    // pile up.
    badge.removeAllChildren();
    // A top of 2056 or less is drawn together with its bottom; from 2057 on the bottom is left out
    // and the top stands alone.
    const bool flagged = record.allheraldrytop() <= lastFlaggedBadge;
    auto drawn = AllianceLogic::getAllianceBadgeImage(
        flagged ? std::optional(record.allheraldrybottom()) : std::nullopt, record.allheraldrytop());
    // Half the panel's size places the badge at its middle: a panel of 80 by 60 gives the position
    // 40, 30.
    drawn.node->setPosition({badge.size().width / 2, badge.size().height / 2});
    badge.addChild(drawn.node);

    label("lab_alliance_name").setText("(" + record.alliancetay() + ")" + record.alliancename());
    // The picture's number is the post less 2508, so post 2510 gives "roma_2.png". Only posts 2509
    // to 2512 lead to a picture, which keeps other numbers from naming an image that is not meant.
    const int rank = record.alliancepost() - firstRank;
    if (rank >= 1 && rank <= 4) image("img_alliance_rank").setImage("roma_" + std::to_string(rank) + ".png");
    label("lab_loyalty_value").setText(numberText(static_cast<double>(record.allianceloyalty())));
}

void PlayerInfoController::showStatistics(const tutorial::NotityPlayerPB& record) {
    UIScrollView& scroll = scrollView("scroll_record");
    Node& content = scroll.getScrollNode();
    content.removeAllChildren();
    const double width = scroll.getViewRect().width;
    // Twelve rows of 30 need 360. A view 300 high gets content of 360 and scrolls; one 500 high
    // gets 500, so that the rows still begin at its upper edge.
    const double height = std::max(rowHeight * std::size(statistics), scroll.getViewRect().height);
    scroll.setInnerContainerSize({width, height});
    double top = height;
    for (std::size_t row = 0; row < std::size(statistics); ++row) {
        const Statistic& statistic = statistics[row];
        auto& cell = content.addChild(
            make<PlayerInfoCell>(i18n(statistic.name), statistic.value(record), row % 2 == 1));
        // Positions count upwards from the bottom, so the step is taken before placing: in a
        // height of 500 the first row lies at 470 and the twelfth at 140.
        top -= rowHeight;
        cell.setPosition({(width - cell.size().width) / 2, top});
    }
    // A refresh rebuilds the rows and so also brings the reader back to the first one.
    scroll.jumpToTop();
}

void PlayerInfoController::showNewComments() {
    // The comment count is the user's own, so another player's page shows no badge even though it
    // hears the event.
    if (isOwn()) BadgeLayer::showOn(button("btn_review"), sharedMgr<CommentMgr>().getNewComment());
}

}  // namespace lantern
