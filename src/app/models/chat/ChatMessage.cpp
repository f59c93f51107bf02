/*
 * Turns a received chat line into one that can be shown. The constructor copies the line, works
 * out its time and filters its name; for a system line it then splits the content into fields and
 * replaces it with a translated sentence chosen by the message id. Other lines keep their content
 * as it came.
 */
#include "app/models/chat/ChatMessage.h"

#include <utility>

#include "app/config/TextRules.h"
#include "app/config/general/DescriptionLT.h"
#include "app/config/general/GeneralLogic.h"
#include "app/logic/equipment/EquipGemLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"
#include "base/Runtime.h"

namespace lantern {
namespace {

constexpr int SystemAvatar = 5;

/// The first field of a system line is not used.
enum Field : std::size_t { Subject = 1, Detail = 2 };

// A line with too few fields yields an empty view instead of a read past the end. The view points
// into the line's own table_content, so it must not outlive it.
std::string_view field(const ChatMessage& line, Field index) {
    return index < line.table_content.size() ? line.table_content[index] : std::string_view();
}

std::string objectName(std::string_view objectID) {
    const std::optional<std::int64_t> number = parseInteger(objectID);
    // The id arrives as 64 bits and is looked up as int, so one that does not fit gives an empty
    // name rather than a wrong one.
    if (!number || !std::in_range<int>(*number)) return {};
    return lookup<DescriptionLT>().GetName(static_cast<int>(*number));
}

/// Only blue and purple finds are worth a line.
std::string byColor(const ChatMessage& line, std::string blue, std::string purple) {
    switch (EquipGemLogic::GetColor(field(line, Subject))) {
        case Colors::BLUE: return blue;
        case Colors::PURPLE: return purple;
        default: return {};
    }
}

std::string sentence(const ChatMessage& line) {
    const ChatCate cate{line.messageId};
    // For "x,1200,3" Subject is "1200" and Detail is "3". A KillMonster line names the monster in
    // the first of these, so monName has to be read from there.
    const Field monster = cate == ChatCate::KillMonster ? Subject : Detail;
    const TextArgs args{{"pName", line.name},
                        {"itemName", objectName(field(line, Subject))},
                        {"itemNum", field(line, Detail)},
                        {"monName", objectName(field(line, monster))}};
    switch (cate) {
        case ChatCate::MergeGemstone: return i18n("chat_show_merge_gem", args);
        case ChatCate::MergeMaterial: return i18n("chat_show_merge_mat", args);
        case ChatCate::MergeEquipment:
            return byColor(line, i18n("chat_show_merge_equ1", args), i18n("chat_show_merge_equ2", args));
        case ChatCate::GatherMaterial:
            return byColor(line, i18n("chat_show_gather_mat1", args), i18n("chat_show_gather_mat2", args));
        case ChatCate::KillSaveGem:
            return byColor(line, i18n("chat_show_get_gem1", args), i18n("chat_show_get_gem2", args));
        case ChatCate::OpenMaterial: return i18n("chat_show_open_mat", args);
        case ChatCate::OpenGem: return i18n("chat_show_open_gem", args);
        case ChatCate::CompleteQuest: return i18n("chat_show_task", args);
        case ChatCate::KillMonster: return i18n("chat_show_kill_monster", args);
        case ChatCate::BlessingGift: return i18n("chat_show_blessing_gift", args);
        case ChatCate::Roulette_NoColor: return i18n("chat_show_roulette_noColor", args);
    }
    // Reached for a message id outside the cases above; the line then has empty content.
    return {};
}

}  // namespace

ChatMessage::ChatMessage(const ChatLine& line)
    : ChatLine(line), beginTimestamp(convertToSecondByTimeStr(sendTime).value_or(runtime().clock.seconds())) {
    // Must precede InitSystemChat, which puts the name into the sentence.
    name = filterEmoji(name);
    if (isSystem()) InitSystemChat();
}

void ChatMessage::InitSystemChat() {
    // The split has to come first: the sentence is built from these fields, and the next step
    // overwrites the raw content.
    table_content = GeneralLogic::Split(content, ",");
    content = sentence(*this);
    icon = SystemAvatar;
}

}  // namespace lantern
