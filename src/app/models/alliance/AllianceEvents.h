#pragma once

#include <optional>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "app/models/alliance/DeclareBattleRecord.h"
#include "protocol/IdPair.h"
#include "protocol/proto/AllianceBasePB.pb.h"

namespace lantern {

/// From AllianceBaseMgr: an alliance's record, its lists or the own application to it has changed.
struct AllianceEvent {
    OperateType type = OperateType::CHANGE;
    int aid = 0;
    /// The cause was a lookup by alliance id.
    bool allianceRankList = false;
};

/// From AllianceExtMgr: the fund shop's marks or the loyalty shop's stock have been replaced.
struct AllianceShopEvent {
    OperateType type = OperateType::CHANGE;
    /// `ALLIANCE_FUND_SHOP_ITME` or `ALLIANCE_LOYALTY_SHOP_ITEM`.
    int managerID = 0;
};

/// From AllianceExtMgr: the list of the members' cities has been replaced.
struct MemberCityListEvent {};

/// From EmbassyMgr: a city's reinforcements have been replaced.
struct EmbassyEvent {
    OperateType type = OperateType::CHANGE;
    IdPair cityid;
};

namespace ViewEventEnum {

// Sent by AllianceBaseMgr.

struct event_get_alliance_by_name {
    bool isOK = false;
    int aid = 0;
    tutorial::AllianceInfoPB ainfo;
};

struct event_get_alliance_by_sign {
    bool isOK = false;
};

struct event_refresh_alliancemember_list {};

/// Any alliance's block list has arrived.
struct event_add_blacklist_success {
    int aid = 0;
    std::vector<int> blacklist;
};

/// A request for a block list was refused.
struct event_blacklist_refused {
    int code = 0;
};

struct event_enter_alliance {
    /// Given when the player has founded it.
    std::optional<int> AllianceID;
};

struct event_dismiss_alliance {};
struct event_alliance_quit_success {};
struct event_refresh_applylist {};
struct event_refresh_invitelist {};
struct event_bedismiss_alliance {};
struct event_beremove_alliance {};

// Sent by the alliance screens.

/// The search box of an alliance list may be typed into.
struct event_editbox_enable_change {};

// Sent by AllianceExtMgr.

struct event_refresh_alliance_helplist {};
struct event_refresh_alliance_giftlist {};
struct event_set_alliancebadge_success {};
/// The server kept the badge as it was.
struct event_set_alliancebadge_refused {};

struct event_refresh_message_board {
    /// The ids of the messages that were deleted; absent when a page has been answered.
    std::optional<std::vector<int>> deleted;
};

struct event_leave_message_board_success {};
struct event_refresh_neighbor_list {};

struct event_declaredata_change {
    DeclareBattleRecord data;
};

struct event_declaredata_back {};
struct event_alliance_res_need_receive {
    /// The list was refused, and the one held is as it was.
    bool refused = false;
};
struct event_player_res_need_receive {};

struct event_refresh_alliance_battle_info {
    int aid = 0;
};

}  // namespace ViewEventEnum

}  // namespace lantern
