/*
 * Checks how CSV text becomes typed rows, and how the lookups for names, pictures and tips use the
 * result. The first cases feed short texts to a sample row type and need no game files; they fix
 * which cells may be blank and how a fault is worded. The later ones load the shipped tables, put
 * a broken copy of one in the way, and ask for texts in several languages.
 */
#include "app/config/Tables.h"

#include <set>

#include "app/config/general/DescriptionLT.h"
#include "app/config/general/TipLT.h"
#include "tests/config/ShippedTables.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Stands in for a table's row, with the kinds of column that the reader has to tell apart. A blank
// cell is a fault for the plain int, nullopt for an optional one, and an empty list or text for
// the rest.
struct SampleRow {
    int Id = 0;
    std::optional<int> Power;
    std::optional<Amounts> Cond;
    Yields Result;
    std::string Name;
    std::optional<Colors> Color;

    LANTERN_COLUMNS(Id, Power, Cond, Result, Name, Color)
};

std::vector<SampleRow> sampleRows(std::string_view text) {
    return readRows<SampleRow>(CsvTable("L_Sample.csv", text));
}

TEST(TableReading, KeepsAbsentZeroAndEmptyApartWhateverTheOrderOfColumns) {
    // The heading is in another order than the fields and has a column that no field reads. Line
    // ends are mixed, the last row has none, and the quoted name holds a comma, doubled quotes and
    // a line break.
    const auto rows = sampleRows(
        "Name,Unread,Id,Power,Cond,Result,Color\r\n"
        "\"a, \"\"b\"\"\nc\",x,1,0,[],70000:2:0.04 342:5000000000:1,PURPLE\r\n"
        ",x,2,,,,\n"
        ",x,3,-4,357:100 357:50,,");

    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Name, "a, \"b\"\nc");
    EXPECT_EQ(rows[0].Power, 0);
    EXPECT_EQ(rows[0].Cond, Amounts{});
    // The second amount does not fit into 32 bits, so the middle part of a yield has to be a
    // 64-bit number.
    EXPECT_THAT(rows[0].Result, ElementsAre(Yield{70000, 2, 0.04}, Yield{342, 5'000'000'000, 1}));
    EXPECT_EQ(qualityLevel(rows[0].Color.value()), 4);
    EXPECT_EQ(rows[1].Power, std::nullopt);
    EXPECT_EQ(rows[1].Cond, std::nullopt);
    // The key 357 comes twice in the cell, and the later amount, 50, replaces the 100.
    EXPECT_EQ(rows[2].Cond, (Amounts{{357, 50}}));
    EXPECT_TRUE(sampleRows("Id,Result,Name\n").empty());
}

TEST(TableReading, NamesTheFileRowAndColumnOfAFault) {
    // Pairs a faulty row with the end of its message. Columns are named by the heading, except for
    // a surplus cell, which has no name and is given by its number, counted from 1.
    const std::pair<std::string, std::string> faults[] = {
        {"x,,,", "column Id: \"x\" is not a whole number"},
        {"1.5,,,", "column Id: \"1.5\" is not a whole number"},
        {"9999999999,,,", "column Id: \"9999999999\" is not a whole number"},
        {",,,", "column Id: a value is missing"},
        {"1 2,,,", "column Id: more than one value"},
        {"1,357:100 358,,", "column Cond: a value is missing"},
        {"1,,357:1:1 358,", "column Result: a value is missing"},
        {"1,,,\"open", "column Name: a quote is never closed"},
        {"1,", "column Result: the row ends early"},
        {"1,,,,", "column 5: more cells than columns"},
    };
    for (const auto& fault : faults) {
        // The heading is row 1 and the good row with Id 7 is row 2, so the fault is reported in
        // row 3. Power and Color are left out of the heading without complaint, since their fields
        // are optional.
        EXPECT_THAT([&] { sampleRows("Id,Cond,Result,Name\n7,,,\n" + fault.first); },
                    ThrowsMessage<TableError>(StrEq("L_Sample.csv, row 3, " + fault.second)));
    }
    EXPECT_THAT(
        [] { sampleRows("Id,Name\n1,\n"); },
        ThrowsMessage<TableError>(StrEq("L_Sample.csv, row 2, column Result: the table has no such column")));
    // Garbage with no line break is a heading without rows, and would otherwise pass as an empty table.
    EXPECT_THAT([] { sampleRows("\x89PNG\x1a\xff"); },
                ThrowsMessage<TableError>(
                    StrEq("L_Sample.csv, row 1, column Id: the heading names none of the columns")));
}

TEST_F(ShippedTables, LoadInEveryLanguageAndABrokenUpdateStopsTheStart) {
    for (const LanguageInfo& info : languages)
        EXPECT_NO_THROW(loadAllLookups(Tables(files, info.language))) << info.code;

    // The count "many" is not a number, so the copy can be found but not read.
    ASSERT_TRUE(writeFile(home.path() / "tables/L_ReplaceCond.csv", "Index,Count,Replace\n357,many,15\n"));
    // The folder has to be added before the fixture's tables read this file for the first time in
    // loadAllLookups below.
    files.addSearchPath(home.path(), true);
    EXPECT_THAT(
        [&] { loadAllLookups(tables); },
        ThrowsMessage<TableError>(testing::StartsWith("tables/L_ReplaceCond.csv, row 2, column Count")));
    EXPECT_THROW(tables.rows<SampleRow>("L_Nowhere"), TableError);
}

TEST_F(ShippedTables, DescribeObjectsInTheChosenLanguage) {
    // Builds a separate set of tables for the language, because the language is fixed when the
    // tables are made.
    const auto silverIn = [&](Language language) {
        return Tables(files, language).get<DescriptionLT>().GetName(341);
    };
    EXPECT_EQ(silverIn(Language::Chinese), "银币");
    EXPECT_EQ(silverIn(Language::German), "Silber");
    EXPECT_EQ(silverIn(Language::Thai), "เหรียญเงิน");

    const auto& descriptions = tables.get<DescriptionLT>();
    EXPECT_EQ(descriptions.GetName(124004), descriptions.GetName(SpecialItem::TOWN_PORTIAL));
    EXPECT_EQ(descriptions.GetName(1), "");
}

TEST_F(ShippedTables, NameThePicturesOfAnObject) {
    const auto& descriptions = tables.get<DescriptionLT>();
    EXPECT_EQ(descriptions.GetIcon(341), "silver.png");
    // The parts are joined as prefix, name, "_hd" for the big picture, and ending.
    EXPECT_EQ(descriptions.GetIcon(10000, {.isBig = true, .prefix = "avatar_"}), "avatar_10000_hd.png");
    EXPECT_EQ(descriptions.GetIcon(10000, {.exttype = IconOptions::Ending::noext}), "10000");
    EXPECT_EQ(descriptions.GetJson(10000), "10000.json");

    const int withoutPicture = 2500;
    EXPECT_EQ(descriptions.GetIcon(withoutPicture, {.isBig = true}), "na.png");
    EXPECT_EQ(descriptions.GetJson(1), "30331.json");
    EXPECT_EQ(log.count("图片不存在"), 2);
}

TEST_F(ShippedTables, DrawEachOfTheTwentyTips) {
    Random random(1);
    std::set<std::string> drawn;
    // With even draws, 500 of them miss a given tip with a chance of 0.95 to the power of 500,
    // below one in a billion. The fixed seed also makes the outcome the same at each run.
    for (int draw = 0; draw < 500; ++draw)
        drawn.insert(tables.get<TipLT>().drawTip(random));
    EXPECT_EQ(drawn.size(), 20);
}

}  // namespace
}  // namespace lantern
