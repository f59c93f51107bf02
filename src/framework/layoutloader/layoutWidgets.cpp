/*
 * Makes the engine widget for one prepared layout node. The table at the end leads from a class
 * name to its maker, which reads the node's options, loads the pictures they refer to, creates the
 * widget and in most cases finishes through sized() or anchored(). Captions arrive ready from the
 * caller. The makers give the widget no position, name or children, so that is left to whoever
 * calls them.
 */
#include "framework/layoutloader/layoutWidgets.h"

#include <algorithm>
#include <array>

#include "engine/BitmapLabel.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/GradientLayer.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/ParticleSystem.h"
#include "engine/PictureCache.h"
#include "framework/ui/UICheckBoxButton.h"
#include "framework/ui/UIImage.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UILoadingBar.h"
#include "framework/ui/UIPageView.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UISlider.h"
#include "framework/ui/uiDefaults.h"

namespace lantern {
namespace {

// The values are the file's own numbers for "colorType", so the order must stay. A missing key
// reads as 0, no colour.
enum ColorType { noColor, solidColor, gradientColor };

constexpr int backgroundZOrder = UIScrollView::BG_ZORDER;
constexpr int defaultBackgroundOpacity = 100;
constexpr Vec2 defaultGradientVector{0, -0.5};
constexpr double largestFontSize = 200;
constexpr double widestOutline = 8;
constexpr Color outlineColor = Color::hex(0x15110b);

/// The picture that a file reference names, with its sheet loaded; empty for none.
std::string pictureOf(const LayoutOptions& options, const std::string& key) {
    const LayoutOptions reference = options.record(key);
    const std::string path = reference.text("path");
    const std::string sheet = reference.text("plistFile");
    // The sheet has to be loaded before a widget asks for the picture by its path, so makers call
    // this ahead of creating the widget or within its arguments. A sheet named without a path is
    // not loaded.
    if (!path.empty() && !sheet.empty()) engine().pictures().loadSheet(sheet);
    return path;
}

Rect capInsetsOf(const LayoutOptions& options) {
    return {options.point("capInsets"), options.size("capInsets")};
}

double fontSizeOf(const LayoutOptions& options, double fallback = widgets::DEFAULT_TTF_FONT_SIZE) {
    // The limits hold for the fallback too. A size of 0 becomes 1, and 500 becomes 200.
    return std::clamp(options.number("fontSize", fallback), 1.0, largestFontSize);
}

/// One of an enum's first `count` values.
template <class Enum>
Enum choiceOf(const LayoutOptions& options, const std::string& key, int count, Enum fallback) {
    // A missing key reads as -1 and so fails the range test like any other bad number. With a
    // count of 3, the value 2 is taken and 3 gives the fallback. The cast is made only within the
    // range, so `count` must not exceed the enum's values.
    const int value = options.integer(key, -1);
    return value >= 0 && value < count ? Enum(value) : fallback;
}

TextAlign textAlignOf(const LayoutOptions& options) {
    return choiceOf(options, "hAlignment", 3, TextAlign::Left);
}

TextStyle textStyleOf(const LayoutOptions& options, double defaultSize) {
    TextStyle style;
    // The style's own font serves as the fallback, so a layout that names none keeps the default.
    style.font = options.text("fontName", style.font);
    style.fontSize = fontSizeOf(options, defaultSize);
    style.outlineWidth = std::clamp(options.number("outline"), 0.0, widestOutline);
    style.outlineColor = outlineColor;
    return style;
}

UIButton::Options buttonOptionsOf(const LayoutOptions& options) {
    return {options.flag("scale9Enable"), options.flag("flipX"), options.flag("flipY")};
}

/// Anchors and scales a widget whose size is settled.
NodePtr anchored(NodePtr node, const LayoutNode& record) {
    // The fallback of 1 on each axis matters: the usual fallback of 0 would shrink a widget
    // without these keys to nothing.
    const Vec2 scale = record.options.point("scale", {1, 1});
    node->setAnchorPoint(record.anchorPoint);
    node->setScale(scale.x, scale.y);
    return node;
}

NodePtr sized(NodePtr node, const LayoutNode& record) {
    // With "ignoreSize" the widget keeps the size it was created with, and only the anchor and
    // scale are applied.
    if (!record.options.flag("ignoreSize")) node->setSize(record.size);
    return anchored(std::move(node), record);
}

/// The colour layer and the picture that lie behind a panel or a scrolling widget.
std::vector<NodePtr> backgroundsOf(const LayoutNode& record) {
    // The order of the result is the drawing order: the colour comes first and the picture goes
    // over it.
    const LayoutOptions& options = record.options;
    const int opacity = options.integer("bgColorOpacity", defaultBackgroundOpacity);
    std::vector<NodePtr> layers;
    if (options.integer("colorType") == solidColor) {
        layers.push_back(make<ColorLayer>(options.color("bgColor").withAlpha(opacity), record.size));
    } else if (options.integer("colorType") == gradientColor) {
        layers.push_back(make<GradientLayer>(options.color("bgStartColor"), options.color("bgEndColor"),
                                             record.size, options.point("vector", defaultGradientVector)));
        // The two gradient colours carry no opacity of their own, so it is set on the whole layer;
        // the solid layer above has it in its colour.
        layers.back()->setOpacity(opacity);
    }

    const std::string picture = pictureOf(options, "backGroundImageData");
    // Returning here means that the last layer at the end of the function is the picture, never
    // the colour layer that must not be moved.
    if (picture.empty()) return layers;
    // The sliced picture is stretched over the whole widget, while a plain one keeps its own size
    // and is only centred.
    if (options.flag("backGroundScale9Enable")) {
        const auto slices = make<NineSlice>(picture);
        slices->setCapInsets(capInsetsOf(options));
        slices->setSize(record.size);
        layers.push_back(slices);
    } else {
        layers.push_back(make<Sprite>(picture));
    }
    layers.back()->setPosition(record.size.center());
    return layers;
}

NodePtr makeNode(const LayoutNode& record, const WidgetCaptions&) {
    return sized(make(), record);
}

NodePtr makePanel(const LayoutNode& record, const WidgetCaptions&) {
    // Clipping needs a different node type, so it is decided at creation. The size is set whatever
    // "ignoreSize" says, and the backgrounds are made to that same size.
    NodePtr panel = record.options.flag("clipAble") ? make<ClipNode>() : make();
    panel->setSize(record.size);
    panel->setTouchEnabled(record.options.flag("touchAble"));
    for (NodePtr& layer : backgroundsOf(record))
        panel->addChild(std::move(layer), backgroundZOrder);
    return anchored(std::move(panel), record);
}

// Reads no picture from the record: the sprite gets only its size, anchor and scale.
template <std::derived_from<Sprite> Kind>
NodePtr makeSprite(const LayoutNode& record, const WidgetCaptions&) {
    return sized(make<Kind>(), record);
}

// Two widgets serve this class. The sliced one takes both size and scale from the layout; the
// plain one gets the scale as a separate option and uses it as the node's scale only when its size
// is ignored.
NodePtr makeImage(const LayoutNode& record, const WidgetCaptions&) {
    const LayoutOptions& options = record.options;
    const std::string picture = pictureOf(options, "fileNameData");
    NodePtr node;
    if (options.flag("scale9Enable")) {
        const auto slices = make<NineSlice>(picture);
        slices->setCapInsets(capInsetsOf(options));
        node = sized(slices, record);
    } else {
        const auto image = make<UIImage>(picture);
        image->setKeepsAspect(options.flag("keepAspect"));
        image->setOptionScale(options.point("scale", {1, 1}));
        node = sized(image, record);
        // Must come after sized(), which has just applied the layout's scale. A width of 100 with
        // a scale of 2 would otherwise show as 200, though the size is meant to be final.
        if (!options.flag("ignoreSize")) node->setScale(1);
    }
    node->setColor(options.color("color"));
    node->setTouchEnabled(options.flag("touchAble"));
    return node;
}

NodePtr makeLabel(const LayoutNode& record, const WidgetCaptions& captions) {
    const LayoutOptions& options = record.options;
    TextStyle style = textStyleOf(options, widgets::DEFAULT_TTF_FONT_SIZE);
    style.align = textAlignOf(options);
    // A label with "stretchHeight" takes the prepared size, which includes its share of the extra
    // height. Others use the file's "area", which reads as 0 by 0 when it is missing.
    style.box = options.has("stretchHeight") ? record.size : options.size("area");
    const auto label = make<Label>(captions.text, style);
    label->setVerticalAlignment(choiceOf(options, "vAlignment", 3, VerticalAlign::Top));
    label->setColor(options.color("color"));
    // Not sized(): the label's extent is given by the box in its style.
    return anchored(label, record);
}

NodePtr makeBitmapLabel(const LayoutNode& record, const WidgetCaptions& captions) {
    // Reads the path directly rather than through pictureOf(), so a sheet named beside it is not
    // loaded.
    return anchored(make<BitmapLabel>(captions.text, record.options.record("fileNameData").text("path")),
                    record);
}

NodePtr makeAtlasLabel(const LayoutNode& record, const WidgetCaptions&) {
    const LayoutOptions& options = record.options;
    // The text comes straight from the file and not from the captions. Only the first character of
    // "startCharMap" counts, and "0" stands in when the key is missing.
    return anchored(make<BitmapLabel>(options.text("stringValue"), pictureOf(options, "charMapFileData"),
                                      options.size("item"), options.text("startCharMap", "0")[0]),
                    record);
}

NodePtr makeButton(const LayoutNode& record, const WidgetCaptions& captions) {
    const LayoutOptions& options = record.options;
    const UIPushButton::Images images{pictureOf(options, "normalData"), pictureOf(options, "pressedData"),
                                      pictureOf(options, "disabledData")};
    const auto button = make<UIPushButton>(images, buttonOptionsOf(options));
    // Even an empty title is made, so that one set by code looks as the layout says.
    button->setButtonLabel(make<Label>(captions.text, textStyleOf(options, widgets::DEFAULT_BTN_TITLE_SIZE)));
    button->setTitleColor(options.color("textColor"));
    // The red channel alone decides whether the layout has a colour for the disabled state.
    // Without it the colour is not set; with it, a missing green or blue reads as 255.
    if (options.has("disabledTextColorR")) {
        button->setTitleColor(UIButton::State::Disabled, options.color("disabledTextColor"));
    }
    if (options.has("iconData")) button->setButtonIcon(pictureOf(options, "iconData"));
    return sized(button, record);
}

NodePtr makeCheckBox(const LayoutNode& record, const WidgetCaptions&) {
    const LayoutOptions& options = record.options;
    const auto box = make<UICheckBoxButton>(
        pictureOf(options, "backGroundBoxData"), pictureOf(options, "frontCrossData"),
        UIButton::Options{.scale9 = options.flag("scale9Enable", !options.flag("ignoreSize"))});
    box->setButtonImage(UIButton::State::Pressed, pictureOf(options, "backGroundBoxSelectedData"));
    box->setButtonImage(UIButton::State::Disabled, pictureOf(options, "backGroundBoxDisabledData"));
    box->setDisabledMark(pictureOf(options, "frontCrossDisabledData"));
    return sized(box, record);
}

NodePtr makeLoadingBar(const LayoutNode& record, const WidgetCaptions&) {
    const LayoutOptions& options = record.options;
    const auto bar = make<UILoadingBar>(pictureOf(options, "textureData"), options.flag("scale9Enable"));
    bar->setCapInsets(capInsetsOf(options));
    // Any direction but 0 fills from the right, and a missing one reads as 0.
    bar->setFillsFromRight(options.integer("direction") != 0);
    // A bar without a percentage is full, whereas the slider below starts at 0.
    bar->setPercent(options.number("percent", 100));
    return sized(bar, record);
}

NodePtr makeSlider(const LayoutNode& record, const WidgetCaptions&) {
    const LayoutOptions& options = record.options;
    // The order is that of the fields in Images: bar, progress, then the ball in its normal,
    // pressed and disabled states.
    const UISlider::Images images{pictureOf(options, "barFileNameData"),
                                  pictureOf(options, "progressBarData"), pictureOf(options, "ballNormalData"),
                                  pictureOf(options, "ballPressedData"),
                                  pictureOf(options, "ballDisabledData")};
    const auto slider = make<UISlider>(images, options.flag("scale9Enable"));
    slider->setSliderValue(options.number("percent"));
    return sized(slider, record);
}

NodePtr makeTextField(const LayoutNode& record, const WidgetCaptions& captions) {
    const LayoutOptions& options = record.options;
    // The size goes in at creation, so the maker ends with anchored(), and "ignoreSize" has no
    // effect here.
    const auto input = make<UIInput>(record.size, pictureOf(options, "backGroundImageData"));
    input->setFont(options.text("fontName"), fontSizeOf(options));
    input->setFontColor(options.color("color"));
    input->setAlignment(textAlignOf(options));
    input->setPasswordEnabled(options.flag("passwordEnable"));
    if (options.flag("multiLine")) input->setCharset(UIInput::Charset::Lines);
    // Without "maxLengthEnable" no limit is set at all, even if "maxLength" has a value. A
    // negative length counts as 0.
    if (options.flag("maxLengthEnable")) input->setMaxLength(std::max(0, options.integer("maxLength")));
    input->setPlaceHolder(captions.placeHolder);
    input->setText(captions.text);
    return anchored(input, record);
}

/// A scrolling widget stands on its bottom left corner, whatever anchor the layout names.
template <std::derived_from<UIScrollView> Kind>
std::shared_ptr<Kind> makeScrolling(const LayoutNode& record, UIScrollView::Direction direction) {
    // The size comes from the rectangle, and neither sized() nor anchored() follows, so the
    // layout's scale is not applied either.
    const auto view = make<Kind>(Rect(record.size), direction);
    view->setBounceable(record.options.flag("bounceEnable"));
    // Backgrounds go in through addBackground() instead of as ordinary children, unlike those of a
    // panel.
    for (NodePtr& layer : backgroundsOf(record))
        view->addBackground(std::move(layer));
    return view;
}

NodePtr makeScrollView(const LayoutNode& record, const WidgetCaptions&) {
    const auto direction = choiceOf(record.options, "direction", 3, UIScrollView::DIRECTION_BOTH);
    const auto view = makeScrolling<UIScrollView>(record, direction);
    Size inner = record.options.size("inner");
    // A view that scrolls only sideways takes its own prepared height for the inner container. The
    // file's inner height was not adapted to this screen and could differ from it.
    if (direction == UIScrollView::DIRECTION_HORIZONTAL) inner.height = record.size.height;
    view->setInnerContainerSize(inner);
    view->scrollToPercentBothDirection({0, 0});
    return view;
}

template <std::derived_from<UIListView> Kind>
NodePtr makeList(const LayoutNode& record, const WidgetCaptions&) {
    const LayoutOptions& options = record.options;
    // A list runs along one axis, so any value other than horizontal, the one for both directions
    // included, makes it vertical.
    const bool across = options.integer("direction") == UIScrollView::DIRECTION_HORIZONTAL;
    const auto list =
        makeScrolling<Kind>(record, across ? Kind::DIRECTION_HORIZONTAL : Kind::DIRECTION_VERTICAL);
    // The count makes ALIGNMENT_HCENTER the last value accepted; a missing or larger one gives
    // ALIGNMENT_VCENTER.
    list->setAlignment(choiceOf(options, "gravity", Kind::ALIGNMENT_HCENTER + 1, Kind::ALIGNMENT_VCENTER));
    list->setItemGap(std::max(0.0, options.number("itemsMargin")));
    return list;
}

NodePtr makePageView(const LayoutNode& record, const WidgetCaptions&) {
    // Only the size is taken from the record. Anchor, scale and backgrounds are not read.
    return make<UIPageView>(Rect(record.size));
}

NodePtr makeParticles(const LayoutNode& record, const WidgetCaptions&) {
    // The property is a string that itself holds JSON, so it is parsed a second time. If it is no
    // JSON object the record is empty, and the path reads as empty too.
    const LayoutOptions property = LayoutOptions::parse(record.options.text("customProperty"));
    return anchored(make<ParticleSystem>(property.text("PlistFile")), record);
}

struct WidgetClass {
    std::string_view name;
    WidgetMaker maker;
};

// A new widget class needs a maker of the common signature and an entry here; the array's length
// follows from the entries. Names must match exactly, including case, and the first match counts.
constexpr std::array widgetClasses{
    WidgetClass{"Panel", makePanel},
    WidgetClass{"Label", makeLabel},
    WidgetClass{"ImageView", makeImage},
    WidgetClass{"Button", makeButton},
    WidgetClass{"Node", makeNode},
    WidgetClass{"Sprite", makeSprite<Sprite>},
    WidgetClass{"Scale9Sprite", makeSprite<NineSlice>},
    WidgetClass{"LabelBMFont", makeBitmapLabel},
    WidgetClass{"LabelAtlas", makeAtlasLabel},
    WidgetClass{"CheckBox", makeCheckBox},
    WidgetClass{"LoadingBar", makeLoadingBar},
    WidgetClass{"Slider", makeSlider},
    WidgetClass{"TextField", makeTextField},
    WidgetClass{"ScrollView", makeScrollView},
    WidgetClass{"ListView", makeList<UIListView>},
    WidgetClass{"ListViewEx", makeList<UIListViewEx>},
    WidgetClass{"PageView", makePageView},
    WidgetClass{"CustomParticleWidget", makeParticles},
};

}  // namespace

// Gives null for a class that is not in the table, so the caller must test the result before
// calling it.
WidgetMaker widgetMakerFor(std::string_view classname) {
    const auto found = std::ranges::find(widgetClasses, classname, &WidgetClass::name);
    return found == widgetClasses.end() ? nullptr : found->maker;
}

}  // namespace lantern
