/*
 * Pins down how a catalogue turns a key into text: the lookup with its fallback to English, the
 * choice of a plural form, the filling of placeholders and the spelling of numbers. Tables are
 * loaded from short JSON strings, a locale is set, and translate is compared with the expected
 * text. The plural form follows the language of the table that supplied the text, which need not
 * be the player's. Malformed tables must fail on loading, with a message that leads to the fault.
 */
#include "framework/Catalogue.h"

#include <tuple>

#include <gmock/gmock.h>

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Catalogue, FillsPlaceholdersInOnePass) {
    // The value of "name" itself looks like placeholders, so a second pass over the result would
    // show. 0.1 + 0.2 is not exactly 0.3 in binary and tests the rounding.
    const TextArgs args{
        {"index", 3}, {"rate", 0.1 + 0.2}, {"doubled", "5%%"}, {"name", "%{index}%<index>.d%"}};
    // An absent argument gives "nil", and a doubled percent sign becomes one, also when it comes
    // from a value. An unknown format such as .n and a brace that is not closed stay as they are.
    const std::pair<std::string, std::string> texts[] = {
        {"#%{ index }", "#3"},
        {"%{rate}", "0.3"},
        {"%{absent}", "nil"},
        {"%{index}%%", "3%"},
        {"%%{index}", "%{index}"},
        {"%{doubled}", "5%"},
        {"%{name}", "%{index}%<index>.d%"},
        {"%<rate>.f %<index>.x", "0.300000 3"},
        {"%<doubled>.d", "5%"},
        {"%<index>.n %{open", "%<index>.n %{open"},
    };
    for (const auto& [text, filled] : texts)
        EXPECT_EQ(fillText(text, args), filled);
}

TEST(Catalogue, FallsBackToEnglishAndChoosesThePluralByTheRulesOfTheTextsLanguage) {
    Catalogue catalogue;
    // Before the table come the locale's name for setLocale, the language whose plural rules apply
    // and the name that error messages cite.
    catalogue.load("en_us", "en", "en",
                   R"({"hi": "Hello", "bye": "Bye", "days": {"one": "day", "other": "days"}})");
    catalogue.load("tr", "tr", "tr", R"({"hi": "Merhaba"})");
    catalogue.load("en_RU", "ru", "ru", R"({"hi": "Привет"})");

    // Without a count the singular is taken. A count of -1 is singular as well, while 0 is plural
    // in English.
    EXPECT_EQ(catalogue.translate("days"), "day");
    EXPECT_EQ(catalogue.translate("days", {{"count", -1}}), "day");
    EXPECT_EQ(catalogue.translate("days", {{"count", 0}}), "days");

    catalogue.setLocale("tr");
    EXPECT_EQ(catalogue.translate("hi"), "Merhaba");
    EXPECT_EQ(catalogue.translate("bye"), "Bye");
    EXPECT_EQ(catalogue.translate("days", {{"count", 1}}), "day");
    EXPECT_EQ(catalogue.translate("nowhere"), std::nullopt);

    // An English text is counted as English is, whatever the player's language.
    catalogue.setLocale("en_RU");
    // By Russian rules 21 would take the "one" form; the text comes from the English table, so it
    // is "days".
    EXPECT_EQ(catalogue.translate("days", {{"count", 21}}), "days");

    catalogue.load("en_FR", "fr", "fr", R"({"days": {"one": "jour", "other": "jours"}})");
    catalogue.setLocale("en_FR");
    // French keeps the singular for amounts below 2, signs aside, so 0 and 1.5 belong here.
    for (const double count : {0.0, 1.0, 1.5, -1.0})
        EXPECT_EQ(catalogue.translate("days", {{"count", count}}), "jour") << count;
    EXPECT_EQ(catalogue.translate("days", {{"count", 2}}), "jours");
}

TEST(Catalogue, ChoosesAmongTheFormsOfRussianAndArabic) {
    Catalogue catalogue;
    // "hours" leaves out "few" and "many"; counts that call for them must fall back to "other".
    catalogue.load("en_RU", "ru", "ru",
                   R"({"days": {"one": "день", "few": "дня", "many": "дней", "other": "дня*"},)"
                   R"( "hours": {"one": "час", "other": "часов"}})");
    catalogue.load("arab", "ar", "ar",
                   R"({"gifts": {"zero": "0", "one": "1", "two": "2", "few": "3-10", "many": "11-99",)"
                   R"( "other": "100"}})");
    catalogue.setLocale("en_RU");
    // The last digits decide: 21 ends in 1 and takes "one", 24 ends in 4 and takes "few", but 11,
    // 12 and 111 take "many". A fraction takes "other", and -3 counts like 3.
    const std::tuple<double, std::string, std::string> russian[] = {
        {1, "день", "час"},     {21, "день", "час"},   {11, "дней", "часов"},  {2, "дня", "часов"},
        {24, "дня", "часов"},   {12, "дней", "часов"}, {5, "дней", "часов"},   {0, "дней", "часов"},
        {111, "дней", "часов"}, {-3, "дня", "часов"},  {1.5, "дня*", "часов"},
    };
    for (const auto& [count, days, hours] : russian) {
        EXPECT_EQ(catalogue.translate("days", {{"count", count}}), days) << count;
        EXPECT_EQ(catalogue.translate("hours", {{"count", count}}), hours) << count;
    }

    catalogue.setLocale("arab");
    // From 3 upwards the last two digits decide: 103 leaves 3 and takes "few", while 100 and 102
    // leave 0 and 2 and take "other", as a fraction does.
    const std::pair<double, std::string> arabic[] = {
        {0, "0"},      {1, "1"},      {2, "2"},     {3, "3-10"},  {10, "3-10"}, {103, "3-10"},
        {11, "11-99"}, {99, "11-99"}, {100, "100"}, {102, "100"}, {1.5, "100"},
    };
    for (const auto& [count, form] : arabic)
        EXPECT_EQ(catalogue.translate("gifts", {{"count", count}}), form) << count;
}

TEST(Catalogue, WritesTheNumbersItIsGivenAsTheLanguageDoes) {
    Catalogue catalogue;
    catalogue.load("en_de", "de", "de",
                   R"({"power": "Macht: %{power}", "id": "ID: %{id}", "plain": "%<power>.d",)"
                   R"( "gifts": {"one": "%{count} Geschenk", "other": "%{count} Geschenke"}})");
    catalogue.setLocale("en_de");
    // Until figure marks are set, numbers are written without grouping.
    EXPECT_EQ(catalogue.translate("power", {{"power", 22509}}), "Macht: 22509");

    catalogue.setFigureMarks({.group = ".", .decimal = ','});
    EXPECT_EQ(catalogue.translate("power", {{"power", 22509}}), "Macht: 22.509");
    EXPECT_EQ(catalogue.translate("power", {{"power", -1234567.5}}), "Macht: -1.234.567,5");
    EXPECT_EQ(catalogue.translate("power", {{"power", 999}}), "Macht: 999");
    // An id passed as a string is not grouped, and neither is a number written through %<power>.d
    // below.
    EXPECT_EQ(catalogue.translate("id", {{"id", "10000023"}}), "ID: 10000023");
    EXPECT_EQ(catalogue.translate("plain", {{"power", 22509}}), "22509");
    EXPECT_EQ(catalogue.translate("gifts", {{"count", 1}}), "1 Geschenk");
    // The count first chooses the plural form and is then written with the marks.
    EXPECT_EQ(catalogue.translate("gifts", {{"count", 1500}}), "1.500 Geschenke");
}

TEST(Catalogue, NamesWhatIsWrongWithATable) {
    // In turn: an empty text, a text that is a number, a plural without "other", a list instead of
    // a table, and broken JSON. In the last, column 12 is the closing quote of "Hallo", the string
    // that stands where a colon was due.
    const std::pair<std::string, std::string> faults[] = {
        {R"({"hi": ""})", "de.json: the key \"hi\""},
        {R"({"hi": 3})", "de.json: the key \"hi\""},
        {R"({"days": {"one": "Tag"}})", "de.json: the key \"days\""},
        {"[]", "de.json: not a table"},
        {"{\n\"hi\" \"Hallo\"}", "line 2, column 12"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Catalogue().load("en_de", "de", "de.json", fault.first); },
                    ThrowsMessage<CatalogueError>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace lantern
