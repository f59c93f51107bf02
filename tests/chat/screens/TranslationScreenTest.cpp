#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/mail/MailMgr.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/globalcmd/Mail.h"
#include "sandbox/Sandbox.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A lord's chat line and letter, translated by a service that the test stands in for: it marks what it
/// was given, so that a translation of a translation shows, and it can be held back so that its answer
/// comes late.
class TranslationScreenTest : public SandboxScreenTest {
protected:
    TranslationScreenTest() {
        enterGame();
        sharedMgr<ChatMgr>();
        sharedMgr<MailMgr>();
        server->serve("/translate_a/t", [this](const sandbox::WebRequest& request) {
            asked.push_back(request.field("text"));
            const nlohmann::json sentence{{"trans", "[" + request.field("text") + "]"}};
            return sandbox::WebAnswer{.body = nlohmann::json{{"sentences", {sentence}}}.dump()};
        });
        lord = server->addAccount("Rowan", sandbox::Start::New).value();
    }

    /// The sandbox answers nothing while held, the translation service included.
    void beforeFrame(double seconds) override {
        if (held)
            WithScreens<SandboxTest>::beforeFrame(seconds);
        else
            SandboxScreenTest::beforeFrame(seconds);
    }

    /// Lets go of the sandbox and gives an answer on its way time to arrive.
    void release() {
        held = false;
        for (int round = 0; round < 50; ++round) {
            play(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// Asks for a translation of `text` and goes back to it before the answer comes, which then changes
    /// nothing. The next tap translates again.
    void expectALateAnswerDropped(const std::string& text) {
        held = true;
        tap("btn_translate");
        tap("btn_translate");
        release();
        EXPECT_THAT(asked, Contains(text));
        EXPECT_TRUE(shows("\"" + text + "\""));
        EXPECT_FALSE(shows("\"[" + text + "]\""));
        EXPECT_FALSE(shows("@chat_translate"));
        tap("btn_translate");
        play(1);
        EXPECT_TRUE(shows("\"[" + text + "]\""));
    }

    void say(const std::string& text) {
        ChatRequest request;
        request.chatType = static_cast<std::uint8_t>(ChatType::COUNTRY_CHAT);
        request.name = "Rowan";
        request.content = text;
        EXPECT_EQ(server->act(lord, makeMessage(CTS_USER_CHAT, request)), std::nullopt);
        settle();
    }

    void write(const std::string& text) {
        tutorial::Mail letter;
        letter.set_title("Greetings");
        letter.set_content(text);
        letter.add_receiver(player().id());
        EXPECT_EQ(server->act(lord, makeMessage(CTS_MAIL_SEND_MAIL, letter)), std::nullopt);
        settle();
    }

    int lord = 0;
    bool held = false;
    std::vector<std::string> asked;
};

TEST_F(TranslationScreenTest, AChatLineIsTranslatedFromTheLineAsItCameEveryTime) {
    say("Well met");
    openScreen(ChatRoute{});
    play(1);
    tap("btn_translate");
    play(1);
    EXPECT_TRUE(shows("\"[Well met]\""));
    tap("btn_translate");
    EXPECT_TRUE(shows("\"Well met\""));
    tap("btn_translate");
    play(1);
    EXPECT_TRUE(shows("\"[Well met]\""));
    EXPECT_THAT(asked, ElementsAre("Well met", "Well met"));
}

TEST_F(TranslationScreenTest, AChatLineShownAsItCameAgainKeepsItAgainstALateAnswer) {
    say("Well met");
    openScreen(ChatRoute{});
    play(1);
    expectALateAnswerDropped("Well met");
}

TEST_F(TranslationScreenTest, ALetterShownAsItCameAgainKeepsItAgainstALateAnswer) {
    write("Shall we trade?");
    openScreen(MailRoute{});
    play(1);
    tap("@btn_title_message");
    tap("\"Greetings\"");
    play(1);
    expectALateAnswerDropped("Shall we trade?");
    // Its title is translated with it.
    EXPECT_TRUE(shows("\"[Greetings]\""));
    EXPECT_TRUE(untidyLabels().empty());
}

}  // namespace
}  // namespace lantern
