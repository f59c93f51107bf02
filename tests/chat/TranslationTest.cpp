/*
 * Checks requestTranslation against the sandbox's translation service, and against an address that
 * cannot be reached. The fixture enters the game before each test, and translate turns the
 * callback into a return value by settling until an answer arrives. Tests compare that value,
 * which keeps silence apart from an answer that brings no translation.
 */
#include "app/util/rules/translation.h"

#include <chrono>
#include <thread>

#include "app/constant/Language.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

class TranslationTest : public SandboxTest {
protected:
    TranslationTest() { enterGame(); }

    /// What came back, once the answer is in.
    std::optional<std::optional<std::string>> translate(const std::string& text) {
        // The outer optional stays empty until the callback runs; an empty inner one means the
        // wait ended without a translation.
        std::optional<std::optional<std::string>> answer;
        keep(requestTranslation(text, {},
                                [&](std::optional<std::string> translation) { answer = translation; }));
        // A refused link is told in real time, however still the game's clock stands.
        for (int round = 0; round < 200 && !answer; ++round) {
            settle();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return answer;
    }
};

TEST_F(TranslationTest, TheGamesOwnWordsComeBackInThePlayersLanguageAndOthersAsTheyCame) {
    EXPECT_EQ(translate("邮件"), std::optional<std::string>("Mail"));
    EXPECT_EQ(translate("Mysterious words"), std::optional<std::string>("Mysterious words"));
    // A lord's line with its own names in it keeps them.
    EXPECT_EQ(translate("顾远山，说得好！王国需要你这样的人。"),
              std::optional<std::string>("顾远山, well spoken. The realm needs more like you."));
    EXPECT_EQ(
        translate("多谢林惊鸿送来的木材，竹影堡的新大厅正在盖起来。"),
        std::optional<std::string>("Thanks to 林惊鸿 for the timber. The new hall in 竹影堡 is rising."));
}

TEST_F(TranslationTest, EveryLanguageWithTextsOfItsOwnIsUnderstoodByTheService) {
    for (const LanguageInfo& info : languages) {
        const bool readsEnglish = info.suffix == languageInfo(Language::English).suffix;
        // A language that shares English's suffix shows the English texts, so only English itself
        // is tried for that suffix.
        if (readsEnglish && info.language != Language::English) continue;
        enterGame(sandbox::Start::New, DevicePlatform::Desktop, info.language);
        EXPECT_EQ(translate("世界"), std::optional<std::string>(i18n("main_world"))) << info.code;
    }
}

TEST_F(TranslationTest, AServiceThatIsAwayEndsTheWaitWithNoTranslation) {
    runtime().deployment.set("translation_host", "127.0.0.1:1");
    const auto answer = translate("邮件");
    // The callback must still run when the link fails, or a caller would wait on; the two checks
    // tell that apart from a translation.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());
}

}  // namespace
}  // namespace lantern
