#include "framework/Catalogue.h"

#include <tuple>

#include <gmock/gmock.h>

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Catalogue, FillsPlaceholdersInOnePass) {
    const TextArgs args{
        {"index", 3}, {"rate", 0.1 + 0.2}, {"doubled", "5%%"}, {"name", "%{index}%<index>.d%"}};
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

TEST(Catalogue, FallsBackToEnglishAndChoosesThePluralOfTheLocale) {
    Catalogue catalogue;
    catalogue.load("en_us", "en",
                   R"({"hi": "Hello", "bye": "Bye", "days": {"one": "day", "other": "days"}})");
    catalogue.load("tr", "tr", R"({"hi": "Merhaba"})");

    EXPECT_EQ(catalogue.translate("days"), "day");
    EXPECT_EQ(catalogue.translate("days", {{"count", -1}}), "day");
    EXPECT_EQ(catalogue.translate("days", {{"count", 0}}), "days");

    catalogue.setLocale("tr");
    EXPECT_EQ(catalogue.translate("hi"), "Merhaba");
    EXPECT_EQ(catalogue.translate("bye"), "Bye");
    EXPECT_EQ(catalogue.translate("days", {{"count", 1}}), "days");
    EXPECT_EQ(catalogue.translate("nowhere"), std::nullopt);

    catalogue.load("en_FR", "fr", R"({"days": {"one": "jour", "other": "jours"}})");
    catalogue.setLocale("en_FR");
    for (const double count : {0.0, 1.0, 1.5, -1.0})
        EXPECT_EQ(catalogue.translate("days", {{"count", count}}), "jour") << count;
    EXPECT_EQ(catalogue.translate("days", {{"count", 2}}), "jours");
}

TEST(Catalogue, ChoosesAmongTheFourRussianForms) {
    Catalogue catalogue;
    catalogue.load("en_RU", "ru",
                   R"({"days": {"one": "день", "few": "дня", "many": "дней", "other": "дня*"},)"
                   R"( "hours": {"one": "час", "other": "часов"}})");
    catalogue.setLocale("en_RU");
    const std::tuple<double, std::string, std::string> cases[] = {
        {1, "день", "час"},     {21, "день", "час"},   {11, "дней", "часов"},  {2, "дня", "часов"},
        {24, "дня", "часов"},   {12, "дней", "часов"}, {5, "дней", "часов"},   {0, "дней", "часов"},
        {111, "дней", "часов"}, {-3, "дня", "часов"},  {1.5, "дня*", "часов"},
    };
    for (const auto& [count, days, hours] : cases) {
        EXPECT_EQ(catalogue.translate("days", {{"count", count}}), days) << count;
        EXPECT_EQ(catalogue.translate("hours", {{"count", count}}), hours) << count;
    }
}

TEST(Catalogue, NamesWhatIsWrongWithATable) {
    const std::pair<std::string, std::string> faults[] = {
        {R"({"hi": ""})", "de.json: the key \"hi\""},
        {R"({"hi": 3})", "de.json: the key \"hi\""},
        {R"({"days": {"one": "Tag"}})", "de.json: the key \"days\""},
        {"[]", "de.json: not a table"},
        {"{\n\"hi\" \"Hallo\"}", "line 2, column 12"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Catalogue().load("en_de", "de.json", fault.first); },
                    ThrowsMessage<CatalogueError>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace lantern
