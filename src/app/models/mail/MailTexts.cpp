#include "app/models/mail/MailTexts.h"

#include "app/constant/WholeDefine.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"

namespace lantern {
namespace {

using tutorial::Mail;
using tutorial::PointPB;
using PlayerRecord = OtherMgr::PlayerRecord;

/// Stands for a name or a coordinate that has not arrived yet.
constexpr const char* NotKnownYet = "???";

// Appends the second list to a copy of the first, so the operands stay as they were. Nothing looks
// for a name that is in both lists, so the two sides should use different names.
TextArgs operator+(TextArgs first, const TextArgs& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The kingdom's argument name has to be the one the text uses: most callers keep K, some subtitles
// take Z. Kingdom 3 at 120, 45 gives K=3, X=120, Y=45, or Z=3 with the same X and Y.
TextArgs place(const PointPB& point, std::string_view kingdomArg = "K") {
    return {{kingdomArg, point.kingdom()}, {"X", point.x()}, {"Y", point.y()}};
}

// Supplies the same three names either way, so a text gets all its arguments even without a point.
// It has no Z form.
TextArgs placeIfKnown(const std::optional<PointPB>& point) {
    return point ? place(*point) : TextArgs{{"K", NotKnownYet}, {"X", NotKnownYet}, {"Y", NotKnownYet}};
}

/// Null while the server is being asked, and for the id 0 of a field that was not sent.
const PlayerRecord* player(int playerID) {
    // The 0 has to be caught before the lookup, because the lookup is also what asks the server
    // for a player who is not cached.
    return playerID == 0 ? nullptr : sharedMgr<OtherMgr>().GetPlayerData(playerID);
}

std::string nameOf(const PlayerRecord* record) {
    return record ? record->playername() : NotKnownYet;
}

// Looks the player up by itself. A builder that needs more than the name fetches the record once
// with player() and passes that on.
std::string nameOf(int playerID) {
    return nameOf(player(playerID));
}

// Also false for a player who is not known yet, so until the record arrives the wording without an
// alliance is chosen.
bool inAlliance(const PlayerRecord* record) {
    return record && record->inalliance();
}

// The placeholder stands for a missing record, not for a missing alliance: a known player without
// one passes on whatever the record holds. Which text is right for such a player is decided by the
// caller through inAlliance.
TextArgs nameArgs(const PlayerRecord* record) {
    return {{"name", nameOf(record)},
            {"alltag", record ? record->alliancetay() : NotKnownYet},
            {"allname", record ? record->alliancename() : NotKnownYet}};
}

std::string fullName(const PlayerRecord* record) {
    return inAlliance(record) ? i18n("text_player_all_name", nameArgs(record))
                              : i18n("text_player_name", nameArgs(record));
}

std::string fullNameAt(const PlayerRecord* record, const PointPB& point) {
    const TextArgs args = nameArgs(record) + place(point);
    return inAlliance(record) ? i18n("text_player_all_name_pos", args) : i18n("text_player_name_pos", args);
}

// The scouting texts call their arguments pName and aName, so nameArgs cannot serve them.
TextArgs scoutingArgs(const PlayerRecord* record) {
    return {{"pName", nameOf(record)}, {"aName", record ? record->alliancename() : NotKnownYet}};
}

// Leaves `point` empty, so a tap on the body leads nowhere unless the caller sets it afterwards,
// as heroCaptured does.
MailTexts fromSystem(std::string subtitle, std::string content) {
    return {i18n("text_email_system"), std::move(subtitle), std::move(content)};
}

MailTexts personal(const Mail& mail) {
    return {nameOf(mail.sender()), mail.title().empty() ? i18n("text_email_no_title") : mail.title(),
            mail.content()};
}

std::string scoutingContent(const tutorial::InvestigatePB& report) {
    const PlayerRecord* target = player(report.invplayerid());
    // Without data the protection text is the whole body, and neither the target nor the place is
    // named in it.
    if (!report.invdata()) return i18n("text_mail_investigate_protection");
    const TextArgs args = scoutingArgs(target) + place(report.point());
    return inAlliance(target) ? i18n("text_email_investigate1", args) : i18n("text_email_investigate2", args);
}

// The subtitle takes the kingdom as Z while the body, built in scoutingContent, takes it as K, so
// the two calls of place differ on purpose of their texts.
MailTexts SetInvestigateExt(const tutorial::InvestigatePB& report) {
    return {i18n("text_email_investigate_success"),
            i18n("text_email_investigate_pos_report", place(report.point(), "Z")), scoutingContent(report),
            report.point()};
}

// Needs two records, the scout's and that of the scout's city, which are looked up separately and
// may not both be there. The whole mail is passed in because the send time is not part of the
// notice.
MailTexts SetInvestigateEarlywapenExt(const Mail& mail) {
    const tutorial::InvestigatePB& notice = mail.investigate();
    const PlayerRecord* scout = player(notice.playerid());
    const OtherMgr::CityRecord* city =
        sharedMgr<OtherMgr>().GetCityData(notice.playerid(), idPair(notice.city()));
    // The scout is named together with the city, or not at all.
    if (!city) scout = nullptr;
    const std::optional<PointPB> point = scout ? std::optional(city->point()) : std::nullopt;

    const TextArgs args = scoutingArgs(scout) + placeIfKnown(point) + TextArgs{{"time", mail.sendtime()}};
    // A null scout counts as having no alliance, so the mail reads as
    // text_email_investigate_earlywapen2 with placeholders and has no point to tap.
    return {i18n("text_email_investigate_report"), i18n("text_email_investigate_notice"),
            inAlliance(scout) ? i18n("text_email_investigate_earlywapen1", args)
                              : i18n("text_email_investigate_earlywapen2", args),
            point};
}

MailTexts SetEarlyaWarnExt(const tutorial::SightedMarchPB& march) {
    const PlayerRecord* enemy = player(march.playerid());
    const std::string name = enemy ? fullNameAt(enemy, march.outpoint())
                                   : i18n("text_player_all_name_pos", nameArgs(nullptr) + placeIfKnown({}));
    return fromSystem(i18n("text_email_earlywarn_title", place(march.targetpoint())),
                      i18n("text_email_earlywarn_content", {{"name", name}}));
}

TextArgs helperArgs(const tutorial::SightedMarchPB& march) {
    return {{"name", fullNameAt(player(march.playerid()), march.outpoint())}};
}

MailTexts SetHelpMailExt(const tutorial::SightedMarchPB& march) {
    return fromSystem(i18n("text_email_help_title"), i18n("text_email_help_content", helperArgs(march)));
}

// Shares its title with SetHelpMailExt; only the body differs.
MailTexts SetSynBattle(const tutorial::SightedMarchPB& march) {
    return fromSystem(i18n("text_email_help_title"),
                      i18n("text_email_syn_battle_content", helperArgs(march)));
}

// Both names come with the report, so no player is looked up and no placeholder can appear. A is
// the attacker and B the defender whichever side won; win() affects the heading alone.
MailTexts SetBattleResultExt(const Mail& mail) {
    const tutorial::BattleResultPB& battle = mail.battleresult();
    const TextArgs sides{{"A", battle.atkinfo().name()}, {"B", battle.definfo().name()}};
    return {battle.win() ? i18n("text_email_battle_win") : i18n("text_email_battle_fail"),
            i18n("text_email_battle_subtitle", place(battle.pos(), "Z") + sides), mail.content()};
}

MailTexts SetGatherExt(const tutorial::GatherReportPB& report) {
    return fromSystem(i18n("text_email_gather_title", {{"name", objectName(report.blockid())}}),
                      i18n("text_email_gather_content", place(report.pos())));
}

// Two players can take part: `actor` is playerid, `other` is playeridt. Both are looked up before
// the switch, and each kind of event then uses one, both or neither.
MailTexts SetAllianceNoticeExt(const Mail& mail) {
    const tutorial::AllianceEventMailPB& notice = mail.alliancemessage();
    const TextArgs actor{{"name", nameOf(notice.playerid())}};
    const std::string other = nameOf(notice.playeridt());
    // The rank goes through objectName, so the text receives a name for `lv` and not the number.
    const TextArgs rank{{"lv", objectName(notice.lv())}};
    switch (OpType{notice.optype()}) {
        // Names playeridt alone, whereas opType_Demise passes playerid as `name` and playeridt as
        // `demise`.
        case OpType::opType_Demise_BE:
            return fromSystem(i18n("text_email_all_be_demise_title"),
                              i18n("text_email_all_be_demise_content", {{"name", other}}));
        case OpType::opType_Demise:
            return fromSystem(i18n("text_email_all_demise_title", actor),
                              i18n("text_email_all_demise_content", actor + TextArgs{{"demise", other}}));
        case OpType::opType_UpLv:
            return fromSystem(i18n("text_email_all_uplv_title"), i18n("text_email_all_uplv_content", rank));
        case OpType::opType_DownLv:
            return fromSystem(i18n("text_email_all_downlv_tittle"),
                              i18n("text_email_all_downlv_content", rank));
        case OpType::opType_Join:
            return fromSystem(i18n("text_email_all_join_title"), i18n("text_email_all_join_content", actor));
        case OpType::opType_Quit:
            return fromSystem(i18n("text_email_all_quit_title"), i18n("text_email_all_quit_content", actor));
        case OpType::opType_Out:
            return fromSystem(i18n("text_email_all_out_title"), i18n("text_email_all_out_content", actor));
        // Names playeridt, where opType_Out names playerid.
        case OpType::opType_BeOut:
            return fromSystem(i18n("text_email_all_be_out_title"),
                              i18n("text_email_all_be_out_content", {{"name", other}}));
        case OpType::opType_Dismiss_Alliance:
            return fromSystem(i18n("text_email_all_dismiss_title"), i18n("text_email_all_dismiss_content"));
        case OpType::opType_ShopItem:
            return fromSystem(i18n("text_email_all_newitem_title"), i18n("text_email_all_newitem_content"));
    }
    // Reached when optype matches no case: the second line stays empty and the server's own
    // content becomes the body.
    return fromSystem("", mail.content());
}

// The attacker's record is fetched once for both texts; the title gives the name alone, the body
// adds the place.
MailTexts SetAllianceDeclareExt(const tutorial::WarDeclarationPB& war) {
    const PlayerRecord* attacker = player(war.atkplayerid());
    return fromSystem(i18n("text_email_alldec_title", {{"name", fullName(attacker)}}),
                      i18n("text_email_alldec_content", {{"name", fullNameAt(attacker, war.atkpos())}}));
}

MailTexts SetCancelAllDeclareExt(const tutorial::WarDeclarationPB& war) {
    const PlayerRecord* attacker = player(war.atkplayerid());
    const TextArgs title{{"name", fullName(attacker)}};
    const TextArgs body{{"name", fullNameAt(attacker, war.atkpos())}};
    const int targetID = war.defplayerid();
    // Has to be tested before the target is named: the reader gets a wording without a target,
    // everyone else one that says whose war was called off.
    if (targetID == sharedMgr<PlayerMgr>().GetPlayerid())
        return fromSystem(i18n("text_email_cancel_alldec_title1", title),
                          i18n("text_email_cancel_alldec_content1", body));

    // The target may be a player or an object of the world. An id of 1,000,001 is looked up as a
    // player and shown with defpos; 1,000,000 is still an object and gets its name without a
    // place.
    const std::string target =
        isPlayerID(targetID) ? fullNameAt(player(targetID), war.defpos()) : objectName(targetID);
    return fromSystem(i18n("text_email_cancel_alldec_title2", title),
                      i18n("text_email_cancel_alldec_content2", body + TextArgs{{"target", target}}));
}

// The record holds two players, and `namedPlayerID` says which of them fills pName. Passing the
// wrong one still builds a text, but about the other side.
TextArgs heroArgs(const tutorial::HeroReleasePB& news, int namedPlayerID) {
    return {{"hero", objectName(news.heroid().objectid())}, {"pName", nameOf(namedPlayerID)}};
}

// The text keys do not run parallel to the function names: this one uses the rescued texts, while
// heroRescued uses the escape texts.
MailTexts heroReleased(const tutorial::HeroReleasePB& news) {
    return fromSystem(i18n("text_email_hero_rescued"),
                      i18n("text_email_hero_rescued_details", heroArgs(news, news.playerid())));
}

MailTexts heroRescued(const tutorial::HeroReleasePB& news) {
    return fromSystem(i18n("text_email_hero_escape"),
                      i18n("text_email_myhero_escape_details", heroArgs(news, news.playerid())));
}

// The one hero mail that names both players: beplayerid as pName and playerid as bName. Its title
// is the same as in heroRescued.
MailTexts captiveFled(const tutorial::HeroReleasePB& news) {
    const TextArgs args = heroArgs(news, news.beplayerid()) + TextArgs{{"bName", nameOf(news.playerid())}};
    return fromSystem(i18n("text_email_hero_escape"), i18n("text_email_hero_escape_details", args));
}

MailTexts heroExecuted(const tutorial::HeroReleasePB& news) {
    return fromSystem(i18n("text_emial_hero_death"),
                      i18n("text_emial_hero_death_details", heroArgs(news, news.playerid())));
}

MailTexts heroCaptured(const tutorial::HeroReleasePB& news) {
    std::optional<PointPB> prison;
    if (const auto city = sharedMgr<OtherMgr>().getCityPoint(news.playerid())) prison = city->point;
    MailTexts texts = fromSystem(
        i18n("text_emial_hero_be_captured"),
        i18n("text_emial_hero_be_captured_details", heroArgs(news, news.playerid()) + placeIfKnown(prison)));
    // Text and tap target come from the same lookup, so the mail either shows a place and leads to
    // it, or does neither.
    texts.point = prison;
    return texts;
}

MailTexts captiveTaken(const tutorial::HeroReleasePB& news) {
    return fromSystem(i18n("text_emial_hero_captured"),
                      i18n("text_emial_hero_captured_details", heroArgs(news, news.beplayerid())));
}

// Reads playerid from the notice itself, while the other help mails read it from the march inside,
// armydata().
MailTexts helpCancelled(const tutorial::EarlyWarningPB& notice) {
    return fromSystem(i18n("text_email_cancelhelp_title"),
                      i18n("text_email_cancelhelp_content", {{"name", nameOf(notice.playerid())}}));
}

// Here `lv` is passed as the plain value, unlike the rank in an alliance notice.
MailTexts goldGift(const tutorial::GoldGiftMailPB& gift) {
    return fromSystem(i18n("text_mail_getgold_title"),
                      i18n("text_mail_getgold_content", {{"lv", gift.lv()}}));
}

/// The server names the text, and may name one that this content does not have.
MailTexts defaultItems(const Mail& mail) {
    // The mail's title is not shown but ends a key: a title of `gift` looks for
    // mail_send_item_title_gift. If there is no such text, the second line reads mail_unknown and
    // the content is still shown.
    const std::optional<std::string> subtitle = findText("mail_send_item_title_" + mail.title());
    return fromSystem(subtitle.value_or(i18n("mail_unknown")), mail.content());
}

}  // namespace

// The type alone decides which part of the mail is read. Protobuf hands out a default message for
// a part that was not sent, so the builders meet ids of 0 and empty strings there, not nulls.
MailTexts buildMailTexts(const Mail& mail) {
    using enum MessageType;
    // There is no default label, so a compiler that checks enum switches can point out a new type
    // without a case. A number that matches no case runs on to the unknown texts at the end.
    switch (MessageType{mail.messagetype()}) {
        case MAIL_CHAT: return personal(mail);
        case MAIL_SYSTEM:
        case MAIL_ITEM:
        case MAIL_VERSION: return fromSystem(mail.title(), mail.content());
        case MAIL_SEND_DEFAULT_ITEM: return defaultItems(mail);
        case MAIL_ADD_EQUIPMENT:
            return fromSystem(i18n("text_mail_equip_title"), i18n("text_mail_equip_content"));
        case MAIL_GETGOLD_GIFT: return goldGift(mail.getgoldgift());

        case MAIL_INVESTIGATE: return SetInvestigateExt(mail.investigate());
        case MAIL_INVESTIGATE_EARLYWAPEN: return SetInvestigateEarlywapenExt(mail);
        // The early warning, the two help mails and the cancelled help share the earlywarn part,
        // so only the type tells them apart.
        case MAIL_EARLYWARN: return SetEarlyaWarnExt(mail.earlywarn().armydata());
        case MAIL_BATTLE_RESULT: return SetBattleResultExt(mail);
        case MAIL_GATHER: return SetGatherExt(mail.gatherdata());
        case MAIL_TROOP_DEATH:
            return fromSystem(i18n("text_email_death_title"), i18n("text_email_death_content"));

        case MAIL_THRONE_WAR: return fromSystem(i18n("text_email_throne_war"), mail.content());
        case MAIL_SOLO_EVENT_RANK: return fromSystem(i18n("text_email_soloevent_title"), mail.content());
        case MAIL_ALLIANCE_EVENT_RANK: return fromSystem(i18n("text_email_allevent_title"), mail.content());
        case MAIL_SOLO_EVENT_GOAL:
            return fromSystem(i18n("text_email_soloevent_goal_title"),
                              i18n("text_email_soloevent_goal_content"));
        case MAIL_ALLIANCE_EVENT_GOAL:
            return fromSystem(i18n("text_email_allevent_goal_title"),
                              i18n("text_email_allevent_goal_content"));

        case MAIL_ALLIANCE_EVENT_MSG: return SetAllianceNoticeExt(mail);
        case MAIL_ALLIANCE_REVENUE:
            return fromSystem(i18n("text_email_kingdom_tax"), i18n("text_email_kingdom_details"));
        case MAIL_ALLIANCE_DECLARE: return SetAllianceDeclareExt(mail.alliancedec());
        case MAIL_CANCEL_ALLIANCE_DECLARE: return SetCancelAllDeclareExt(mail.alliancedec());
        case MAIL_ALLIANCE_HELP: return SetHelpMailExt(mail.earlywarn().armydata());
        case MAIL_SYN_BATTLE: return SetSynBattle(mail.earlywarn().armydata());
        case MAIL_CANCEL_ALLIANCE_HELP: return helpCancelled(mail.earlywarn());

        // All six hero mails carry the same herorelease part; a wrong pairing here would compile
        // and tell the wrong story.
        case MAIL_HERO_RELEASE: return heroReleased(mail.herorelease());
        case MAIL_HERO_RESCUE: return heroRescued(mail.herorelease());
        case MAIL_HERO_FLEE: return captiveFled(mail.herorelease());
        case MAIL_HERO_DEATH: return heroExecuted(mail.herorelease());
        case MAIL_HERO_BECAPTURED: return heroCaptured(mail.herorelease());
        case MAIL_HERO_CAPTURED: return captiveTaken(mail.herorelease());

        case NOT_MESSAGE: break;
    }
    // For NOT_MESSAGE and for numbers without a case. The mail still gets a readable row, with the
    // same text in all three places and no point.
    const std::string unknown = i18n("mail_unknown");
    return {unknown, unknown, unknown};
}

}  // namespace lantern
