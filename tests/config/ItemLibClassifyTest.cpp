/*
 * Checks how an object id alone leads to its category, store and quality, and how the categories
 * are listed by store and by pile size. The ids chosen include the edges of ranges and values
 * outside them.
 */
#include "app/config/ItemLibClassify.h"

#include <gmock/gmock.h>

namespace lantern::ItemLibClassify {
namespace {

using testing::ElementsAre;

TEST(ItemLibClassify, AnIdTellsCategoryStoreAndQuality) {
    const struct {
        int id;
        int category;
        int store;
        std::optional<Colors> color;
    } objects[] = {
        {10999, 1000, 1, Colors::WHITE},   {11000, 1000, 1, Colors::GREEN},
        {75010, 1003, 3, Colors::WHITE},   {100000, 1004, 4, Colors::WHITE},
        {100800, 1004, 4, Colors::RED},    {109999, 1004, 4, Colors::RED},
        {1209999, 1001, 2, Colors::WHITE}, {1250000, 1001, 2, Colors::RED},
        {47400, 2619, 4, Colors::GREEN},   {110000, 1005, 0, std::nullopt},
        {357, 357, 0, std::nullopt},       {1000, 1000, 1, std::nullopt},
        {600, 600, 0, std::nullopt},       {9'000'000, 9'000'000, 0, std::nullopt},
    };
    // An id outside the known ranges is its own category, as 357 is. Quality changes at fixed
    // steps, such as white at 10999 and green at 11000, and the highest one lasts to the end:
    // 100800 and 109999 are both red.
    for (const auto& object : objects) {
        SCOPED_TRACE(object.id);
        EXPECT_EQ(GetCateIDOID(object.id), object.category);
        EXPECT_EQ(GetLibraryOID(object.id), object.store);
        EXPECT_EQ(GetPropertyColor(object.id), object.color);
    }
    EXPECT_EQ(GetCateTypeOID(357), objectCateID::FOOD);
    EXPECT_EQ(GetCateTypeOID(600), std::nullopt);
    EXPECT_EQ(getQualityFrame(13000), "frame_purple.png");
    // An object without a quality still gets a frame, the gray one.
    EXPECT_EQ(getQualityFrame(110000), "frame_gray.png");
}

TEST(ItemLibClassify, StoresAndPilesListTheirCategories) {
    EXPECT_THAT(GetCateIDListOfStore(0), ElementsAre(341, 342, 343, 345, 348, 349, 355, 356, 365, 366));
    EXPECT_EQ(GetCateIDListOfStore(4).size(), 13);
    EXPECT_EQ(GetLibraryCID(357), std::nullopt);
    EXPECT_THAT(GetCateIDListByPileNum(1),
                ElementsAre(364, 1000, 1001, 2601, 2602, 2603, 2606, 2607, 2608, 2614));
    EXPECT_EQ(GetCateIDListByPileNum(9999).size(), 34);
    // A category without a pile size gives nullopt, not 0.
    EXPECT_EQ(GetPileNumByCID(objectCateID::SILVER), std::nullopt);
}

}  // namespace
}  // namespace lantern::ItemLibClassify
