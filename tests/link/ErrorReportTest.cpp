/*
 * Posts encrypted error reports to the sandbox's web service and checks what reaches the log and
 * error-reports.log. The single test is one sequence: the report numbers, the allowance for a
 * minute and the file carry over from step to step, so moving a step changes the numbers expected
 * later.
 */
#include "platform/Device.h"
#include "sandbox/Sandbox.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::Not;

class ErrorReportTest : public SandboxTest {
protected:
    void SetUp() override { enterGame(); }

    void report(const std::string& player, const std::string& text) {
        const std::string message = server->world().cipher().Encrypt(text);
        // The handle lives to the end of the method, and so through the settling in which the
        // request is answered.
        const Subscription request =
            device().http.start({.url = fmt::format("http://{}/support/upload/getbug.php", webHost),
                                 .post = true,
                                 .fields = {{"v", "899"}, {"p", player}, {"m", message}}},
                                [](const HttpAnswer&) {});
        settle();
    }

    std::string kept() const { return readFile(home.path() / "error-reports.log").value_or(""); }
};

TEST_F(ErrorReportTest, AReportIsKeptApartWithItsControlBytesWrittenOutAndTheirSizeAndRateAreBounded) {
    // The text holds terminal escapes, a line that imitates the sandbox's own log and U+009B as
    // its two UTF-8 bytes. The literal is split before "2J" because the digit 2 would otherwise be
    // read as part of the hex escape.
    const std::string forged =
        "----\nscript error: \x1b[31mboom\x1b]0;owned\x07\n"
        "sandbox: link 3 has more waiting than a client may; it is closed\n\xc2\x9b"
        "2J";
    const std::size_t lines = log.lines().size();
    for (int time = 0; time < 100; ++time)
        report("7\nsandbox: forged", forged + std::string(400'000, 'x'));

    const std::vector<std::string> problems = log.takeProblems();
    EXPECT_EQ(problems.size(), 20U);
    std::size_t logged = 0;
    for (std::size_t at = lines; at < log.lines().size(); ++at) {
        const std::string& line = log.lines()[at];
        logged += line.size();
        EXPECT_THAT(line, Not(testing::ContainsRegex("[\x01-\x1f\x7f]"))) << line;
        EXPECT_FALSE(line.starts_with("sandbox: link")) << line;
    }
    EXPECT_LT(logged, 20'000U);
    EXPECT_EQ(log.count("error reports come faster"), 1);

    const std::string file = kept();
    EXPECT_LT(file.size(), 20 * 17'000U);
    // A player's name with a line break in it is replaced as a whole; its leading 7 is not kept.
    EXPECT_THAT(file, HasSubstr("=== report 1 of player unknown\n"));
    EXPECT_THAT(file, HasSubstr("script error: \\x1b[31mboom\\x1b]0;owned\\x07\n"));
    EXPECT_THAT(file, HasSubstr("\\u009b2J"));
    // Each text is a little over 400,000 bytes, so a remainder that starts with 383 fits a cut
    // near 16,000 or 17,000, in line with the bound on the file.
    EXPECT_THAT(file, HasSubstr("(and 383"));
    EXPECT_THAT(file, Not(HasSubstr("\x1b")));

    // A minute on, the game's own report is taken whole.
    clock.advance(60);
    report("7", "----\nscript error: nil value\ntrace\n----");
    EXPECT_THAT(log.takeProblems(), testing::ElementsAre(HasSubstr("of player 7, kept in error-reports.log: "
                                                                   "script error: nil value")));
    // The number 21 follows the twenty reports kept before, so the eighty turned away took no
    // number.
    EXPECT_THAT(kept(), HasSubstr("=== report 21 of player 7\n----\nscript error: nil value\ntrace\n----\n"));
    report("8", "not UTF-8: \xc2\x9b\xff");
    EXPECT_EQ(log.takeProblems().size(), 1U);
    EXPECT_THAT(kept(), HasSubstr("not UTF-8: \\xc2\\x9b\\xff\n"));

    // A full file is moved aside, and the one before it dropped.
    ASSERT_TRUE(writeFile(home.path() / "error-reports.log", std::string(4 << 20, 'o')));
    report("9", "after a full file");
    EXPECT_EQ(log.takeProblems().size(), 1U);
    EXPECT_EQ(kept(), "=== report 23 of player 9\nafter a full file\n");
    EXPECT_EQ(readFile(home.path() / "error-reports.old.log").value_or("").size(), 4U << 20);
}

}  // namespace
}  // namespace lantern
