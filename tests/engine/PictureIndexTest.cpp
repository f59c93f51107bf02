/*
 * Feeds JSON texts to readPictureIndex and checks the entries it returns, their order and optional
 * fields, and that incomplete texts throw.
 */
#include <gmock/gmock.h>

#include "engine/PictureIndexReader.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// Joins name and sheet, since the same picture name can stand in the index twice.
std::vector<std::string> namesOf(const PictureIndex& index) {
    std::vector<std::string> names;
    for (const auto& [name, picture] : index.pictures)
        names.push_back(name + "@" + picture.sheet);
    return names;
}

TEST(PictureIndex, ItsPartsMayComeInAnyOrderAndTheLanguagesCaptionsComeLast) {
    const PictureIndex index = readPictureIndex(R"({
        "captions": {"de": {"title.png": {"sheet": "de", "rect": [0, 0, 8, 8], "size": [8, 8]}},
                     "en": {"title.png": {"sheet": "en", "rect": [0, 0, 9, 9], "size": [9, 9]}}},
        "pictures": {"title.png": {"sheet": "ui", "rect": [1, 2, 30, 40], "size": [15, 20],
                                   "insets": [2, 3, 4, 5.5], "spare": {"rect": [9]}},
                     "icon.png": {"size": [4, 4], "rect": [0, 0, 4, 4], "sheet": "ui"}},
        "sheets": {"ui": {"file": "spriteSheet/ui.sheet.qoi", "opaque": true}, "en": {"file": "en.qoi"}}
    })",
                                                "en");
    // The captions come first in the text but last in the result, and the German ones are left
    // out. A reader that lets later entries replace earlier ones thus ends with the English title.
    EXPECT_THAT(namesOf(index), ElementsAre("title.png@ui", "icon.png@ui", "title.png@en"));
    EXPECT_EQ(index.sheets.size(), 2);
    EXPECT_EQ(index.sheets[0].second.file, "spriteSheet/ui.sheet.qoi");
    EXPECT_TRUE(index.sheets[0].second.opaque);
    // A sheet that doesn't mention "opaque" counts as not opaque.
    EXPECT_FALSE(index.sheets[1].second.opaque);
    const PictureIndex::Picture& title = index.pictures[0].second;
    // The unknown "spare" key holds a "rect" of its own, which must neither disturb this one nor
    // be refused.
    EXPECT_THAT(title.rect, ElementsAre(1, 2, 30, 40));
    EXPECT_THAT(title.size, ElementsAre(15, 20));
    // An assertion, because the next line dereferences the optional.
    ASSERT_TRUE(title.insets);
    EXPECT_THAT(*title.insets, ElementsAre(2, 3, 4, 5.5));
    EXPECT_FALSE(index.pictures[1].second.insets);
}

TEST(PictureIndex, WhatIsNotAnIndexIsRefused) {
    // In turn: text cut short, no pictures, no sheets, a sheet without a file, a picture without a
    // rect, a rect of three numbers and a picture without a sheet.
    const char* const faulty[] = {
        R"({"sheets": {}, "pictures": {)",
        R"({"sheets": {}})",
        R"({"pictures": {}})",
        R"({"sheets": {"ui": {"opaque": true}}, "pictures": {}})",
        R"({"sheets": {}, "pictures": {"a.png": {"sheet": "ui", "size": [1, 1]}}})",
        R"({"sheets": {}, "pictures": {"a.png": {"sheet": "ui", "rect": [0, 0, 1], "size": [1, 1]}}})",
        R"({"sheets": {}, "pictures": {"a.png": {"rect": [0, 0, 1, 1], "size": [1, 1]}}})",
    };
    for (const char* text : faulty)
        EXPECT_THROW(readPictureIndex(text, "en"), std::runtime_error) << text;
}

}  // namespace
}  // namespace lantern
