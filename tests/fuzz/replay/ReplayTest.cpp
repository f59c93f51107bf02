#include <gmock/gmock.h>

#include <set>

#include "app/models/general/Svrconn.h"
#include "base/Files.h"
#include "base/Log.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "tests/fuzz/targets/serverCommands.h"

namespace lantern {
namespace {

/// An input in found/ is named after its target and its fault: "replies-empty-city".
TEST(Fuzzing, NothingThatWasEverFoundHasComeBack) {
    for (const std::string name : FuzzTargetNames) {
        const auto target = makeFuzzTarget(name);
        target->run(target->seeds().at(0));
        for (const auto& file : std::filesystem::directory_iterator("found")) {
            if (!file.path().filename().string().starts_with(name + '-')) continue;
            EXPECT_NO_THROW(target->run(readFile(file).value())) << file;
        }
    }
}

TEST(Fuzzing, EveryReplyAndPushHasAHandler) {
    // These have a code and nothing else: no request leads to them and no server sends them.
    const std::set<std::string_view> reserved{"STC_BUILDING_DATA_BACK", "STC_UPDATA_MILITARY_POWER",
                                              "STC_ADD_ROLE_CARD_STORE_HOUSE_MAX_COUNT_BACK"};
    const auto target = makeRepliesTarget();
    target->run("");
    for (const ServerCommand& command : serverCommands()) {
        const LogCapture log;
        CommandMessage empty = makeMessage(Command<NoBody>{command.code, ""});
        gModuleMgr().svrconn().dispatchcmd(empty);
        EXPECT_EQ(log.count("is ignored") > 0, reserved.contains(command.name)) << command.name;
    }
}

}  // namespace
}  // namespace lantern
