/*
 * Covers settings files, the search through content folders, and the parsing and arithmetic of
 * numbers. The file tests work in temporary folders; the number tests are lists of inputs at the
 * edges, where a value is refused, rounded down or held at the end of its range.
 */
#include <gtest/gtest.h>

#include "base/Deployment.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Settings.h"

namespace lantern {
namespace {

TEST(Settings, SurviveARestartAndADamagedFileIsKept) {
    const TemporaryFolder home;
    const Path file = home.path() / "user.json";
    // A new Settings object for each step stands for a restart: the value can reach the next one
    // only through the file.
    Settings(file).setNumber("city_located_x", -942.5);
    EXPECT_EQ(Settings(file).getNumber("city_located_x"), -942.5);

    const LogCapture log;
    ASSERT_TRUE(writeFile(file, "{\"half"));
    // The damaged file yields the caller's default, and its content is kept under a second name.
    EXPECT_EQ(Settings(file).getNumber("city_located_x", 7), 7);
    EXPECT_EQ(log.count("user.json is damaged"), 1);
    EXPECT_EQ(readFile(home.path() / "user.json.damaged"), "{\"half");
}

TEST(Files, AnEarlierSearchPathWinsAndTheHomeOverridesTheDeployment) {
    const TemporaryFolder root;
    Files files(root.path() / "home", root.path() / "content");
    ASSERT_TRUE(writeFile(files.content() / "settings.json", R"({"a": "1", "b": "2"})"));
    ASSERT_TRUE(writeFile(files.home() / "settings.json", R"({"b": "3"})"));
    // The values are joined as strings: "1" comes from the content folder, and "3" from the home,
    // which overrides the "2".
    EXPECT_EQ(Deployment(files).get("a") + Deployment(files).get("b"), "13");

    files.addSearchPath(files.home(), true);
    EXPECT_EQ(files.find("settings.json"), files.home() / "settings.json");
    EXPECT_FALSE(files.read("absent.json"));
}

TEST(Files, NamesThatLeaveTheirFolderAreTold) {
    // Two dots inside a name are no step to the parent folder.
    EXPECT_TRUE(staysInside("ui/a..b.png"));
    for (const char* name : {"", "/etc/passwd", "..", "ui/../../x"})
        EXPECT_FALSE(staysInside(name)) << name;
}

TEST(Numbers, PrintParseAndRoundDown) {
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(12'000'000), "12000000");
    EXPECT_EQ(parseNumber(" 1.5 "), 1.5);
    for (const char* text : {"", "1x", "nan", "1 2"})
        EXPECT_FALSE(parseNumber(text)) << text;
    // Rounding goes down and not towards zero: -5 is -1 * 60 + 55, whereas plain C++ division
    // would give 0 and -5.
    EXPECT_EQ(floorDiv(-5, 60), -1);
    EXPECT_EQ(floorMod(-5, 60), 55);
}

TEST(Numbers, NumbersFromOutsideHaveOneSpelling) {
    EXPECT_EQ(parseDigits("0"), 0);
    EXPECT_EQ(parseDigits("123001"), 123001);
    // Leading zeros, signs, blanks and separators are refused, so no two texts give the same
    // number. The last one is too large for 64 bits.
    for (const char* text : {"", "0123001", "00", " 123001", "123001 ", "\t123001", "\n123001", "123001\r",
                             "+1", "-1", "1e3", "12,3", "99999999999999999999"})
        EXPECT_FALSE(parseDigits(text)) << text;
}

TEST(Numbers, AmountsThatWouldPassTheRangeAreToldApart) {
    constexpr Amount Most = std::numeric_limits<Amount>::max();
    EXPECT_EQ(addAmounts(Most - 1, 1), Most);
    EXPECT_FALSE(addAmounts(Most, 1));
    // 2^32 * 2^31 is 2^63, one more than the largest Amount.
    EXPECT_FALSE(multiplyAmounts(Amount{1} << 32, Amount{1} << 31));
    EXPECT_EQ(clampedSum(Most, 1), Most);
    // -Most - 1 is still the smallest Amount, so adding -2 passes it by one and is held there.
    EXPECT_EQ(clampedSum(-Most, -2), std::numeric_limits<Amount>::min());
    EXPECT_EQ(clampedProduct(-Most, 2), std::numeric_limits<Amount>::min());
    EXPECT_EQ(clampedProduct(-Most, -2), Most);
}

#if LANTERN_CATCH_OVERFLOW
TEST(Numbers, AnUncheckedOverflowIsCaught) {
    // volatile keeps the compiler from working out or dropping the sum, so the overflow happens at
    // run time.
    volatile Amount most = std::numeric_limits<Amount>::max();
    EXPECT_DEATH(most = most + 1, "signed integer overflow");
}
#endif

}  // namespace
}  // namespace lantern
