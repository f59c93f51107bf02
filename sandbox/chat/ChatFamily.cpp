#include "app/config/TextRules.h"
#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Chat.h"
#include "sandbox/Sandbox.h"
#include "sandbox/chat/ChatLog.pb.h"

namespace lantern::sandbox {
namespace {

void addSystemLine(World& world, ChatCate cate, const std::string& name, const std::string& fields) {
    ChatLog::SystemLine& line = *world.shared<ChatLog>().add_lines();
    line.set_cate(static_cast<int>(cate));
    line.set_name(name);
    line.set_fields(fields);
    line.set_time(world.now());
}

/// The first player does not come into a silent kingdom. System lines read well in every language.
void spreadFirstNews(Player& player, Start) {
    constexpr int FineRuby = 76002;
    World& world = player.world();
    if (!world.shared<ChatLog>().lines().empty()) return;
    addSystemLine(world, ChatCate::OpenGem, "Bramble", "0," + std::to_string(FineRuby));
    addSystemLine(world, ChatCate::CompleteQuest, "Elowen", "0");
}

ChatCache chatCache(Player& player, const NoBody&) {
    ChatCache cache;
    for (const ChatLog::SystemLine& saved : player.world().shared<ChatLog>().lines()) {
        ChatLine& line = cache.cacheList.emplace_back();
        line.chatType = static_cast<std::uint8_t>(ChatType::SYSTEM_MESSAGE_CHAT);
        line.messageId = saved.cate();
        line.name = saved.name();
        line.content = saved.fields();
        line.sendTime = dateTimeText(saved.time());
    }
    return cache;
}

}  // namespace

void addChatFamily(Sandbox& sandbox) {
    sandbox.onNewPlayer(Stage::Last, spreadFirstNews);
    sandbox.on(CTS_CHAT_CACHE, STC_CHAT_CACHE_BACK, chatCache);
}

}  // namespace lantern::sandbox
