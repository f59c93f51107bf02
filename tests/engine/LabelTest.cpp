/*
 * Checks how labels lay out, shape, measure and draw text. Most tests build a label that stands in
 * no scene and read its measures straight away, without drawing a frame. The last one puts a label
 * into the scene and compares the drawn pixels with the rectangle the label reports. Widths and
 * edges are compared with tolerances or inequalities, since they depend on the fonts.
 */
#include "engine/Label.h"
#include "engine/TextBlock.h"
#include "engine/Typesetter.h"

#include "tests/engine/EngineTest.h"

namespace lantern {
namespace {

class Labels : public EngineTest {
protected:
    static double widthOf(const std::string& text) { return make<Label>(text, 40)->size().width; }

    /// The screen rectangle around the drawn pixels that `wanted` picks.
    Rect drawnArea(const std::function<bool(Color)>& wanted) {
        // Each call draws afresh, so changes made to the scene since the last call are included.
        engine_.draw();
        Rect area;
        // Only the lower left 400 by 200 of the screen is searched; what is drawn beyond it would
        // be missed.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (wanted(colorAt(x, y))) area = area.united({x, y, 1, 1});
        // Stays an empty Rect if no pixel matches. A tight result relies on united() ignoring the
        // empty start.
        return area;
    }
};

TEST_F(Labels, TextWrapsThenShrinksThenOverflows) {
    // A box side of 0 sets no limit. "Reinforcements" is one word, so it shrinks where a phrase
    // would wrap, and the German text must do both. Chinese and Thai wrap without spaces.
    const struct {
        const char* text;
        Size box;
        bool wraps;
        int lines;
        bool shrunk;
        bool overflows;
    } cases[] = {
        {"Train more troops", {}, true, 1, false, false},
        {"Train more troops", {300, 20}, true, 1, false, false},
        {"Train more troops", {120, 0}, true, 2, false, false},
        {"Train more troops", {140, 25}, true, 1, true, false},
        {"Train more troops", {140, 0}, false, 1, true, false},
        {"Train more troops", {40, 0}, false, 1, true, true},
        {"Reinforcements", {120, 60}, true, 1, true, false},
        {"Reinforcements", {120, 0}, true, 1, true, false},
        {"Die Truppenausbildung", {150, 0}, true, 2, true, false},
        {"训练更多的部队来保卫城市", {130, 60}, true, 2, false, false},
        {"ฝึกทหารเพิ่มเพื่อปกป้องเมือง", {160, 60}, true, 2, false, false},
        {"ค่ายทหาร", {55, 60}, true, 1, true, false},
        {"ค่ายทหาร ระดับ 5", {90, 60}, true, 2, false, false},
        {"one\ntwo\nthree", {100, 20}, true, 3, true, true},
    };
    for (const auto& [text, box, wraps, lines, shrunk, overflows] : cases) {
        SCOPED_TRACE(fmt::format("{} in {}x{}", text, box.width, box.height));
        const auto label = make<Label>(text, TextStyle{.fontSize = 20, .box = box, .wraps = wraps});
        EXPECT_EQ(label->lineCount(), lines);
        // At font size 20 a full-size line is at least 25 high, so two lines that measure less
        // than 50 must have shrunk.
        EXPECT_EQ(label->textSize().height < 25 * lines, shrunk);
        EXPECT_EQ(label->overflows(), overflows);
        // Holds in the overflowing rows too, so overflow can't be detected by comparing these two
        // widths.
        EXPECT_LE(label->textSize().width, label->size().width + 0.5);
    }
}

TEST_F(Labels, ScriptsAreShaped) {
    // Four letters at font size 40 make 160.
    EXPECT_NEAR(widthOf("城市迁移"), 160, 1) << "Chinese letters are square";
    EXPECT_LT(widthOf("ببب"), 0.7 * 3 * widthOf("ب")) << "Arabic letters join";
    EXPECT_NEAR(widthOf("ที่"), widthOf("ท"), 1) << "Thai marks stack";
    // A letter with two combining accents must be as wide as the single precomposed letter.
    EXPECT_NEAR(widthOf("e\u0302\u0301"), widthOf("ế"), 1) << "Vietnamese accents combine";

    const auto bottomOf = [](const char* text) { return make<Label>(text, 40)->textBounds().y; };
    EXPECT_NEAR(bottomOf("木 ي"), bottomOf("ي"), 0.5) << "mixed scripts share a baseline";

    const auto arabic = make<Label>("مدينة");
    // In Arabic the caret before the first letter stands to the right of the one after the last.
    EXPECT_GT(arabic->caretRect(0).x, arabic->caretRect(arabic->text().size()).x);
}

/// Texts are set among the game's own fonts; a letter that they lack, as a player may write, comes from
/// another.
TEST_F(Labels, EveryLetterFindsAFontThoughTheGamesOwnLackIt) {
    Typesetter typesetter;
    for (const char* text : {"Train 训练 ฝึก مدينة", "שלום", "Train नमस्ते", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(typesetter.set(text, TextStyle{.fontSize = 20})->missingLetters(), 0);
    }
}

TEST_F(Labels, RightToLeftTextReadsFromTheRightOfItsBox) {
    const struct {
        const char* text;
        TextAlign align;
        bool atRight;
    } cases[] = {
        {"Train", TextAlign::Left, false}, {"50,000", TextAlign::Left, false},
        {"مدينة", TextAlign::Left, true},  {"VIP (24 س)", TextAlign::Left, true},
        {"مدينة", TextAlign::Right, true}, {"مدينة\nالمملكة", TextAlign::Left, true},
    };
    for (const auto& [text, align, atRight] : cases) {
        SCOPED_TRACE(text);
        const auto label = make<Label>(text, TextStyle{.fontSize = 20, .align = align, .box = {300, 60}});
        const Rect ink = label->textBounds();
        // Right-hand rows compare the ink's right edge with the box width of 300, the others its
        // left edge with 0. One Arabic letter is enough to move a line to the right, but digits
        // alone are not.
        EXPECT_NEAR(atRight ? ink.right() : ink.x, atRight ? 300 : 0, 3);
    }

    // A Latin name that begins an Arabic line stands at its right end, where the line begins.
    const auto mixed = make<Label>("VIP (24 س)", TextStyle{.fontSize = 20, .box = {300, 30}});
    EXPECT_GT(mixed->caretRect(0).x, mixed->textBounds().center().x);
    const auto latin = make<Label>("VIP 24", TextStyle{.fontSize = 20, .box = {300, 30}});
    EXPECT_LT(latin->caretRect(0).x, latin->textBounds().center().x);
}

TEST_F(Labels, CaretsAndPointsAgreeEvenOnBrokenText) {
    const auto label = make<Label>("a城\nb");
    // Indices count UTF-8 bytes: the Chinese letter fills 1 to 3, the line break is 4 and the end
    // is 6. Indices 2 and 3 are left out because they fall inside a letter.
    for (const std::size_t index : {0, 1, 4, 5, 6})
        EXPECT_EQ(label->indexAt(label->caretRect(index).center()), index);

    // The length is given because the text holds a zero byte. The last byte begins a three-byte
    // letter that is cut short.
    label->setText(std::string("a\xff\0\xe5", 4));
    EXPECT_GT(label->size().width, 0);
    EXPECT_LE(label->indexAt({1000, 0}), 4);
}

TEST_F(Labels, LettersAndOutlineAreDrawnWhereTheLabelSays) {
    auto& label = scene().add<Label>("Hg", 40);
    label.align(anchor::bottomLeft, {20, 20}).setSize({300, 150});
    label.setAlignment(TextAlign::Right);
    label.setVerticalAlignment(VerticalAlign::Top);
    label.setColor({255, 0, 0});
    label.setOutline({0, 0, 255}, 4);

    const Rect ink = label.transformToScreen().apply(label.textBounds());
    const Rect letters = drawnArea([](Color color) { return color.r > 128; });
    const Rect outline = drawnArea([](Color color) { return color.b > 128; });
    EXPECT_NEAR(ink.right(), 320, 5);
    // The label's top is at 20 + 150 = 170; the capital's ink starts about 10 below it.
    EXPECT_NEAR(ink.top(), 160, 5);
    EXPECT_LT((letters.center() - ink.center()).length(), 1.5);
    EXPECT_NEAR(letters.width, ink.width, 2);
    // An outline of 4 adds 4 on both sides, hence 8. The label's own textBounds() leaves it out.
    EXPECT_NEAR(outline.width, letters.width + 8, 2);
}

}  // namespace
}  // namespace lantern
