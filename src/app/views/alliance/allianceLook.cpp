/*
 * Holds small drawing and wording helpers that alliance screens share: a badge placed in a panel,
 * a language line and a player's name with tag. They keep no state and read the record passed in
 * or the shared player records.
 */
#include "app/views/alliance/allianceLook.h"

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/allianceBadge.h"
#include "engine/Node.h"
#include "protocol/proto/AllianceBasePB.pb.h"

namespace lantern::allianceLook {

void showBadge(Node& panel, const tutorial::AllianceInfoPB& info) {
    // Old children go first, so drawing again replaces the badge instead of stacking a second one.
    panel.removeAllChildren();
    AllianceLogic::BadgeImage drawn = AllianceLogic::getAllianceBadgeImage(info.bottomurl(), info.topurl());
    // The middle of a 100 by 80 panel is (50, 40). The node must be placed before it is moved into
    // the panel.
    drawn.node->setPosition({panel.size().width / 2, panel.size().height / 2});
    panel.addChild(std::move(drawn.node));
}

std::optional<std::string> languageLine(const tutorial::AllianceInfoPB& info) {
    constexpr int lastLanguage = static_cast<int>(LanguageType::THAILAND);
    // The range is checked before the cast, so a number outside the enum never reaches the name
    // lookup. THAILAND is the upper bound; a language numbered after it gives no line until the
    // bound moves.
    if (!info.has_language() || info.language() < 0 || info.language() > lastLanguage) return std::nullopt;
    const auto language = static_cast<LanguageType>(info.language());
    return i18n("alliance_language", {{"name", std::string(getAllianceLanguage(language))}});
}

std::string playerWithTag(int playerID) {
    const auto* record = sharedMgr<OtherMgr>().GetPlayerData(playerID);
    if (!record) return std::to_string(playerID);
    return i18n("alliance_player_tag", {{"tag", record->alliancetay()}, {"name", record->playername()}});
}

}  // namespace lantern::allianceLook
