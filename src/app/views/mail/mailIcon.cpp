/*
 * Maps a message type to the file name of its picture; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "app/views/mail/mailIcon.h"

namespace lantern {

std::string_view mailIcon(MessageType type) {
    using enum MessageType;
    // There is no default case, so a compiler with switch warnings on can name an enumerator that
    // is not listed. A number outside the enumeration matches no case and falls out of the switch
    // to the last return.
    switch (type) {
        case MAIL_CHAT: return "mail_letter.png";
        case MAIL_ITEM:
        case MAIL_ADD_EQUIPMENT:
        case MAIL_GETGOLD_GIFT:
        case MAIL_SEND_DEFAULT_ITEM: return "mail_gift.png";
        case MAIL_INVESTIGATE:
        case MAIL_INVESTIGATE_EARLYWAPEN: return "mail_scout.png";
        case MAIL_EARLYWARN: return "mail_warning.png";
        case MAIL_THRONE_WAR: return "mail_throne.png";
        case MAIL_SOLO_EVENT_RANK:
        case MAIL_ALLIANCE_EVENT_RANK:
        case MAIL_SOLO_EVENT_GOAL:
        case MAIL_ALLIANCE_EVENT_GOAL: return "mail_event.png";
        case MAIL_ALLIANCE_EVENT_MSG: return "mail_alliance.png";
        case MAIL_BATTLE_RESULT: return "mail_battle.png";
        case MAIL_HERO_RELEASE:
        case MAIL_HERO_RESCUE:
        case MAIL_HERO_FLEE:
        case MAIL_HERO_BECAPTURED:
        case MAIL_HERO_CAPTURED: return "mail_hero.png";
        case MAIL_HERO_DEATH:
        case MAIL_TROOP_DEATH: return "mail_fallen.png";
        case MAIL_ALLIANCE_REVENUE: return "mail_revenue.png";
        case MAIL_GATHER: return "mail_gather.png";
        case MAIL_ALLIANCE_DECLARE:
        case MAIL_CANCEL_ALLIANCE_DECLARE: return "mail_war.png";
        case MAIL_ALLIANCE_HELP:
        case MAIL_CANCEL_ALLIANCE_HELP:
        case MAIL_SYN_BATTLE: return "mail_help.png";
        // These kinds have no picture of their own: they leave the switch and get mail_notice.png.
        case NOT_MESSAGE:
        case MAIL_SYSTEM:
        case MAIL_VERSION: break;
    }
    return "mail_notice.png";
}

}  // namespace lantern
