/*
 * Saves a map, starts the game again and reads it back, then checks that a damaged file reads as
 * an empty map.
 */
#include "app/models/general/gameState.h"

#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::IsEmpty;

using GameStateTest = ScriptedTest;

TEST_F(GameStateTest, OutlivesTheRunUnlessItWasTamperedWith) {
    const TextMap state{{"username", "rowan"}};
    EXPECT_THAT(getGameState(), IsEmpty());
    saveGameState(state);
    startGame(net);
    EXPECT_EQ(getGameState(), state);

    const Path file = home.path() / "localdata.sav";
    const std::string saved = readFile(file).value();
    // The name lies readable in the file, and its replacement is equally long, so only the content
    // differs.
    const std::string forged = std::string(saved).replace(saved.find("rowan"), 5, "queen");
    for (const std::string& damaged : {forged, saved.substr(0, saved.size() / 2), std::string()}) {
        ASSERT_TRUE(writeFile(file, damaged));
        EXPECT_THAT(getGameState(), IsEmpty()) << damaged;
    }
}

}  // namespace
}  // namespace lantern
