/*
 * Writes small layouts as JSON into a temporary folder, loads them through the layout loader and
 * checks the node trees that come out: positions, sizes, mirroring, lookups and the problems
 * logged. The helper functions build the JSON, and the fixture's load stores it under one fixed
 * file name before reading it back. The loader remembers files it has read, so that name must be
 * forgotten before new content can show up. Other tests open gallery.json through a LayoutView and
 * use its widgets. Taking the logged problems also empties the log, so each check covers just what
 * happened since the one before.
 */
#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "framework/layoutloader/LayoutLoader.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UILoadingBar.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UISlider.h"

namespace lantern {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// An object is built here because each inner pair starts with a string; the JSON library would
// turn other nested braces into an array. Options given as {} arrive as null, not as an empty
// object.
json node(const std::string& classname, json options, std::vector<json> children = {}) {
    return {{"classname", classname}, {"options", options}, {"children", children}};
}

/// 20 by 10, which the editor left at (1, 2).
json ruled(const std::string& name, json rule) {
    return node(
        "Node",
        {{"name", name}, {"x", 1}, {"y", 2}, {"width", 20}, {"height", 10}, {"layoutParameter", rule}});
}

// Only the left and top margins are set, so a rule that leans on the right or bottom edge gets no
// margin. An empty sibling name relates the node to its parent.
json beside(const std::string& sibling, int align) {
    return {{"type", 2}, {"align", align}, {"relativeToName", sibling}, {"marginLeft", 3}, {"marginTop", 4}};
}

// The anchor point at the lower left corner makes the children's positions count from there, which
// keeps the expected numbers simple.
json panel(std::vector<json> children) {
    return node("Panel", {{"width", 200}, {"height", 100}, {"anchorPointX", 0}, {"anchorPointY", 0}},
                children);
}

class LayoutLoaderTest : public UiTest {
protected:
    LayoutLoaderTest() {
        runtime.files.addSearchPath(home.path(), true);
        // The brackets make a translated text recognisable: the key "hello" comes out as
        // "<hello>".
        layoutloader().setTranslator([](std::string_view key) { return "<" + std::string(key) + ">"; });
    }

    // A failed ASSERT_TRUE leaves only this function, not the test that called it.
    void write(const std::string& text) { ASSERT_TRUE(writeFile(home.path() / "ui/test.json", text)); }
    NodePtr load(const json& root) {
        // Without the purge a second load in the same test would return the tree of the first one,
        // since the file name is always the same.
        layoutloader().PurgeFileNodePool();
        write(json{{"widgetTree", root}}.dump());
        return layoutloader().load("test.json");
    }
};

TEST_F(LayoutLoaderTest, ReadsAFileOnceAndBuildsIndependentTrees) {
    const NodePtr first = load(panel({node("Label", {{"name", "lab"}, {"textKey", "hello"}})}));
    first->find<Label>("lab")->setText("changed");
    // The file is now unreadable as JSON, so the second load can succeed only from what was
    // remembered. That it shows "<hello>" and not "changed" proves that the trees share no nodes.
    write("no longer a layout");
    EXPECT_EQ(layoutloader().load("test.json")->find<Label>("lab")->text(), "<hello>");
}

TEST_F(LayoutLoaderTest, ABrokenFileGivesOneLineAndIsTriedAgain) {
    EXPECT_EQ(layoutloader().load("test.json"), nullptr);
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("load file fail:test.json")));

    // This is well-formed JSON with 10,001 brackets open at its deepest point, so unlimited
    // recursion on it could exhaust the stack.
    std::string deep = R"({"widgetTree":)";
    for (int level = 0; level < 5000; ++level)
        deep += R"({"children":[)";
    for (int level = 0; level < 5000; ++level)
        deep += "]}";
    for (const std::string& text :
         std::vector<std::string>{"", R"({"widgetTree": {"classn)", "[1]", "{}", "\xff\xfe",
                                  R"({"widgetTree": 3})", R"({"widgetTree": {}})", deep + "}"}) {
        layoutloader().DeljsonFileByFileName("test.json");
        write(text);
        EXPECT_EQ(layoutloader().load("test.json"), nullptr);
        // The excerpt keeps a failure message short, as the deep text alone has about 75,000
        // characters.
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("test.json"))) << text.substr(0, 40);
    }

    // The name is not deleted from the loader this time: a failed load must leave nothing
    // remembered that would hide the repaired file.
    write(json{{"widgetTree", panel({})}}.dump());
    EXPECT_NE(layoutloader().load("test.json"), nullptr);
}

TEST_F(LayoutLoaderTest, ValuesOfAnyTypeDoNoHarmAndUnknownClassesAreLeftOut) {
    // Each value is put under all the keys at once, so numbers turn up as strings, arrays,
    // booleans or sizes far beyond any screen.
    for (const json& wild : {json("x"), json(-1e300), json(1e300), json::array({1}), json(true)}) {
        json options;
        for (const char* key :
             {"x", "width", "height", "fontSize", "hAlignment", "direction", "percent", "tag", "normalData",
              "maxLength", "gravity", "innerHeight", "outline", "areaWidth"}) {
            options[key] = wild;
        }
        // The unknown class is left out together with its child and gives one line in the log. The
        // eleven known classes below remain, which is why one less than the number of children is
        // expected.
        std::vector<json> children{node("Teapot", {}, {node("Node", {{"name", "below"}})})};
        for (const char* classname : {"Panel", "Label", "Button", "ImageView", "CheckBox", "LoadingBar",
                                      "Slider", "TextField", "ScrollView", "ListView", "PageView"}) {
            children.push_back(node(classname, options, {node("Node", options)}));
        }
        const Node& root = scene().addChild(load(panel(children)));
        // Drawing puts the odd sizes to use, which loading alone might not do.
        game.draw();
        EXPECT_THAT(root.children(), SizeIs(children.size() - 1));
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("not support node:Teapot")));
    }
}

TEST_F(LayoutLoaderTest, PlacesChildrenByTheirRules) {
    // The child is 20 by 10 and placed by its middle. With no sibling, align 1 gives x 3 + 10 = 13
    // and y 100 - 4 - 5 = 91. The node called middle stands at (100, 50), so align 16 gives x 100
    // + 10 + 3 + 10 = 123 and y 50 - 4 = 46, and align 21 gives y 50 - 5 - 4 - 5 = 36.
    const struct {
        json rule;
        Vec2 expected;
    } cases[] = {
        {{{"type", 0}}, {1, 2}},
        {{{"type", 1}, {"gravity", 3}}, {190, 2}},
        {{{"type", 1}, {"gravity", 2}}, {1, 95}},
        {beside("", 1), {13, 91}},
        {beside("", 8), {100, 5}},
        {beside("middle", 10), {103, 60}},
        {beside("middle", 14), {80, 50}},
        {beside("middle", 16), {123, 46}},
        {beside("middle", 21), {100, 36}},
    };
    for (const auto& [rule, expected] : cases) {
        // The child is listed before the sibling it refers to, so the loader has to place middle
        // first whatever the order in the file.
        const NodePtr root = load(panel({ruled("child", rule), ruled("middle", beside("", 5))}));
        EXPECT_THAT(root->find("child")->position(), IsAt(expected.x, expected.y)) << rule;
    }
}

TEST_F(LayoutLoaderTest, WhereLinesReadFromTheRightARowStandsTheOtherWayRound) {
    const json arrow = {{"name", "arrow"},
                        {"x", 180},
                        {"mirroredX", 20},
                        {"width", 32},
                        {"height", 32},
                        {"mirror", true},
                        {"fileNameData", {{"path", "arrow_right.png"}}}};
    // Unlike the other two this node has no mirroredX, so it separates turning the picture from
    // moving the node.
    const json pointer = {{"name", "pointer"}, {"x", 100},
                          {"width", 60},       {"height", 52},
                          {"mirror", true},    {"normalData", {{"path", "arrow_right.png"}}}};
    const json caption = {{"name", "caption"}, {"x", 40}, {"mirroredX", 160}, {"y", 30}};
    const json layout = panel({node("ImageView", arrow), node("Button", pointer), node("Label", caption)});

    const NodePtr leftToRight = load(layout);
    EXPECT_THAT(leftToRight->find("caption")->position(), IsAt(40, 30));
    EXPECT_FALSE(leftToRight->find<Sprite>("arrow")->isFlippedX());

    layoutloader().setReadsFromRight(true);
    const NodePtr rightToLeft = load(layout);
    // The setting is put back before the checks, which shows that the direction is fixed while
    // loading and does not depend on the setting afterwards.
    layoutloader().setReadsFromRight(false);
    EXPECT_THAT(rightToLeft->find("caption")->position(), IsAt(160, 30));
    EXPECT_THAT(rightToLeft->find("arrow")->position(), IsAt(20, 0));
    EXPECT_TRUE(rightToLeft->find<Sprite>("arrow")->isFlippedX());
    // What stands in no row keeps its place, though it turns round.
    EXPECT_THAT(rightToLeft->find("pointer")->position(), IsAt(100, 0));
    const auto* face = dynamic_cast<const Sprite*>(rightToLeft->find("pointer")->children().front().get());
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->isFlippedX());
}

/// The small picture on a button's face.
const Sprite& iconOf(const Node& button) {
    // Only direct children are looked at. A reference cannot say that nothing was found, so a
    // missing icon throws, which fails the test.
    for (const NodePtr& child : button.children()) {
        if (const auto* icon = dynamic_cast<const Sprite*>(child.get()); icon && icon->image() == "gold.png")
            return *icon;
    }
    throw std::runtime_error("the button has no icon");
}

TEST_F(LayoutLoaderTest, WhereLinesReadFromTheRightAButtonsIconComesFirstAndABarFillsFromTheRight) {
    const json pay = {{"name", "pay"},
                      {"x", 100},
                      {"y", 50},
                      {"width", 160},
                      {"height", 50},
                      {"text", "1,500"},
                      {"iconData", {{"path", "gold.png"}}}};
    const json bar = {{"name", "bar"}, {"x", 100},     {"y", 20},
                      {"width", 160},  {"height", 20}, {"percent", 25}};
    const json layout = panel({node("Button", pay), node("LoadingBar", bar)});
    for (const bool fromRight : {false, true}) {
        layoutloader().setReadsFromRight(fromRight);
        const NodePtr root = load(layout);
        layoutloader().setReadsFromRight(false);
        auto& button = *root->find<UIButton>("pay");
        const double icon = iconOf(button).boundingBox().center().x;
        const double title = button.getButtonLabel().boundingBox().center().x;
        // Read from the left the icon lies left of the title, so the comparison is false; read
        // from the right it lies on the other side. Comparing the result with fromRight covers
        // both directions.
        EXPECT_EQ(icon > title, fromRight) << "icon at " << icon << ", title at " << title;
        EXPECT_EQ(root->find<UILoadingBar>("bar")->fillsFromRight(), fromRight);
    }
}

TEST_F(LayoutLoaderTest, WhereLinesReadFromTheRightASliderGrowsTowardTheLeft) {
    const json count = {{"name", "count"}, {"x", 100}, {"y", 50}, {"width", 200}, {"height", 20}};
    layoutloader().setReadsFromRight(true);
    const NodePtr root = load(panel({node("Slider", count)}));
    layoutloader().setReadsFromRight(false);
    // The slider needs a place in the scene before it can be touched and has a box on the screen.
    scene().addChild(root);
    auto& slider = *root->find<UISlider>("count");
    const Rect box = slider.screenBox();
    // A quarter of the width from the left is three quarters from the right, where the slider now
    // begins, hence 75.
    tap({box.x + box.width / 4, box.center().y});
    EXPECT_NEAR(slider.getSliderValue(), 75, 0.01) << "a finger near the left end gives much";
    slider.setSliderValue(100);
    // The thumb is the last child. At 100 its middle stands on the left end of the slider.
    const Node& thumb = *slider.children().back();
    EXPECT_NEAR(thumb.screenBox().center().x, box.x, 0.01);
}

TEST_F(LayoutLoaderTest, RulesThatCannotBeFollowedKeepTheEditorsPlace) {
    // The nodes a and b wait for each other, c names a sibling that does not exist, and d has an
    // align the loader does not know. The circle of two nodes gives one line in the log, not two.
    const NodePtr root = load(panel({ruled("a", beside("b", 17)), ruled("b", beside("a", 17)),
                                     ruled("c", beside("nobody", 17)), ruled("d", beside("a", 99))}));
    for (const NodePtr& child : root->children())
        EXPECT_THAT(child->position(), IsAt(1, 2)) << child->name();
    EXPECT_THAT(log.takeProblems(),
                ElementsAre(HasSubstr("never end"), HasSubstr("nobody"), HasSubstr("align:99")));
}

TEST_F(LayoutLoaderTest, SizesFollowTheScreenAndTheParent) {
    game.setScreenSize({640, 1160});
    const json half = {{"name", "half"}, {"sizeType", 1}, {"sizePercentX", 0.5}, {"sizePercentY", 0.5}};
    // The stretch factors share out 200 units of extra height: 100 + 1 * 200 = 300 for the height
    // and 10 + 0.5 * 200 = 110 for y. This panel sets no anchor point, and positions count from
    // its middle (320, 580), so the list ends up at (320, 690).
    const json stretched = {
        {"name", "list"}, {"height", 100}, {"stretchHeight", 1}, {"y", 10}, {"stretchY", 0.5}};
    const NodePtr root =
        load(node("Panel", {{"adaptScreen", true}}, {node("Node", half), node("Node", stretched)}));
    EXPECT_EQ(root->size(), Size(640, 1160));
    EXPECT_EQ(root->find("half")->size(), Size(320, 580));
    EXPECT_EQ(root->find("list")->size().height, 300);
    EXPECT_THAT(root->find("list")->position(), IsAt(320, 690));
}

TEST_F(LayoutLoaderTest, PathsStepThroughTheLayoutsOwnNesting) {
    const json row = node("Panel", {{"name", "row"}}, {node("Node", {{"name", "mark"}, {"tag", 7}})});
    const NodePtr root = load(panel({node("ListView", {{"name", "list"}}, {row})}));
    Node* mark = seekNodeByTag(root.get(), 7);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(seekNodeByName(root.get(), "mark"), mark);
    EXPECT_EQ(seekNodeByPath(root.get(), "list/row/mark"), mark);
    // A path has to name each level of the layout, so leaving out "row" finds nothing. Nodes that
    // the list view itself puts between are not named, as the path above shows.
    EXPECT_EQ(seekNodeByPath(root.get(), "list/mark"), nullptr);
}

TEST_F(LayoutLoaderTest, AViewSurvivesAMissingLayoutOrWidget) {
    LayoutView& view = scene().add<LayoutView>("absent.json");
    // A widget that cannot be found is replaced by a usable one, so the caller needs no null
    // check. The absent layout is logged once, with no further line for its widget.
    view.button("btn_use").setButtonLabelString("Use");
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("absent.json")));

    LayoutView& gallery = scene().add<LayoutView>("gallery.json");
    std::vector<std::size_t> nodes;
    for (int second = 0; second < 3; ++second) {
        for (LayoutView* asked : {&view, &gallery}) {
            asked->label("lab_clock").setText("00:12:41");
            asked->button("lab_title").setButtonLabelString("Use");
        }
        // The first round may create substitutes; equal counts in the later rounds prove that
        // these are kept and not created anew on each call.
        nodes.push_back(game.nodeCount());
    }
    EXPECT_THAT(nodes, Each(nodes.front()));
    EXPECT_EQ(&view.label("lab_clock"), &view.label("lab_clock"));
    // findWidget does not offer a substitute, so it can be used to ask whether a widget exists.
    EXPECT_EQ(view.findWidget("lab_clock"), nullptr);
    // Three rounds of asking leave one line for each problem of the gallery, and none for the view
    // whose layout is absent.
    EXPECT_THAT(log.takeProblems(),
                ElementsAre(AllOf(HasSubstr("gallery.json"), HasSubstr("\"lab_clock\" is missing")),
                            HasSubstr("lab_title\" is of another kind")));
}

TEST_F(LayoutLoaderTest, TheGalleryBuildsDrawsAndLeavesNothingBehind) {
    game.setScreenSize({640, 1136});
    const std::size_t nodes = game.nodeCount();
    LayoutView& gallery = scene().add<LayoutView>("gallery.json");
    game.draw();

    EXPECT_EQ(gallery.size(), Size(640, 1136));
    EXPECT_EQ(gallery.label("row_wood/lab_desc").text(), "A cart of timber.");
    EXPECT_THAT(gallery.list("list_items").getItems(), SizeIs(2));
    // tap touches the middle of the slider, hence 50.
    tap(gallery.slider("slider_count"));
    EXPECT_NEAR(gallery.slider("slider_count").getSliderValue(), 50, 1e-3);
    tap(gallery.field("field_name"));
    EXPECT_TRUE(gallery.field("field_name").isEditing());

    // The view goes while its field is still being edited, so the count also shows that the
    // keyboard does not hold on to the field.
    gallery.removeSelf();
    wait(frame);
    EXPECT_EQ(game.nodeCount(), nodes);
}

}  // namespace
}  // namespace lantern
