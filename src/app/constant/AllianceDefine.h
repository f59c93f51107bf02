#pragma once

namespace lantern {

/// A player's position in an alliance. A larger number outranks a smaller one; each is also an object id,
/// with a name and an icon.
enum PositionNum : int {
    AORG_APOS_NONE = 2508,
    AORG_APOS_MEMBER = 2509,
    AORG_APOS_ELITE = 2510,
    AORG_APOS_VICEPRESIDENT = 2511,
    AORG_APOS_PRESIDENT = 2512,
};

/// What the server's alliance notice says has happened.
enum class AllianceNotifyEnum {
    Notify_None = 0,
    Notify_Join = 1,
    Notify_Demise = 2,
    Notify_AppointVice = 3,
    Notify_AppointElite = 4,
    Notify_AppointMember = 5,
    Notify_PlayerBeRemoved = 6,
    Notify_Dismiss = 7,
    Notify_PlayerQuit = 8,
    Notify_Fund = 9,
    Notify_Badge = 10,
    Notify_NameAndSign = 11,
    Notify_DeclareBattle = 12,
    Notify_Gift = 13,
    Notify_Invited = 14,
    Notify_CancelInvite = 15,
    Notify_RejectApply = 16,
    Notify_BeApply = 17,
    Notify_CancelApply = 18,
    Notify_RejectInvite = 19,
};

}  // namespace lantern
