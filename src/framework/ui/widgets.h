#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/TextStyle.h"
#include "framework/ui/UIScrollView.h"
#include "framework/ui/uiDefaults.h"

namespace lantern {

class CustomerListView;
class Label;
class LayoutView;
class Sprite;
class UIListView;
class UIPushButton;

/// Makes widgets with the game's defaults, for what a layout file does not hold.
namespace widgets {

struct LabelParams {
    std::string text{};
    std::string font{DEFAULT_TTF_FONT};
    double fontSize = DEFAULT_TTF_FONT_SIZE;
    Color color = COLOR_WHITE;
    TextAlign align = TextAlign::Right;
    /// The room that the text wraps and shrinks in; a side of 0 follows the text.
    Size box{};
};

struct ButtonParams {
    std::string normal{};
    std::string pressed{};
    std::string disabled{};
    std::optional<std::string> text{};
    std::string font{DEFAULT_TTF_FONT};
    double fontSize = DEFAULT_BTN_TITLE_SIZE;
    bool scale9 = false;
    bool flipX = false;
    bool flipY = false;
    bool touchInSprite = false;
};

struct ImageParams {
    std::string image{};
    bool scale9 = false;
    std::optional<Size> size{};
};

struct ScrollParams {
    Rect viewRect{};
    UIScrollView::Direction direction = UIScrollView::DIRECTION_VERTICAL;
    /// Only for a scroll view: a list takes its extent from its rows.
    std::optional<Size> innerSize{};
};

NodePtr newNode();
/// Has no size and lets touches pass, even once touch is switched on.
NodePtr newLayer();
std::shared_ptr<Label> newLabel(const LabelParams& params = {});
std::shared_ptr<UIPushButton> newButton(const ButtonParams& params);
std::shared_ptr<Sprite> newImageView(const ImageParams& params);
std::shared_ptr<UIScrollView> newScrollView(const ScrollParams& params = {});
std::shared_ptr<UIListView> newListView(const ScrollParams& params = {});
std::shared_ptr<CustomerListView> newCustomerListView(const ScrollParams& params = {});

/// A fresh copy of a layout. A file that cannot be loaded is reported and gives an empty node.
NodePtr loadLayer(std::string_view filename);
/// The same inside a view that hands out its widgets by name.
std::shared_ptr<LayoutView> loadLayerEx(std::string_view filename);

}  // namespace widgets
}  // namespace lantern
