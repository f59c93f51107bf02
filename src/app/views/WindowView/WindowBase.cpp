/*
 * Builds a modal window from a shade, a panel and a content view, and keeps them in step when the
 * height changes. The constructor loads the layout first, since a panel without a size class is
 * measured from it, and centres it in the view once the panel has its height. Both shrinkViewTo
 * and fitHeightOf go through changeViewHeight, which resizes panel, background and view together,
 * shifts what hangs at the top and ends in placeOnScreen. Cross, shade and back key call the
 * virtual closeWindow, so an override catches all three.
 */
#include "app/views/WindowView/WindowBase.h"

#include <algorithm>
#include <cmath>

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/palette.h"
#include "app/views/WindowView/WindowTitleWidget.h"
#include "engine/Action.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/NineSlice.h"

namespace lantern {

namespace {

/// Under everything the window holds.
constexpr int shadeOrder = -1;

enum PanelOrder {
    backgroundOrder = 1,
    draperyOrder = 2,
    viewOrder = 99,
    bannerOrder = 100,
    closeOrder = 101
};

constexpr Vec2 viewOrigin{35, 40};
/// How much larger the panel is than its content view.
constexpr Size frameRoom{70, 100};
/// A narrower window would shrink its title.
constexpr double leastWidth = 480;
constexpr double ornamentY = 19;
constexpr double closeButtonInset = 40;
constexpr double bannerDrop = 20;
constexpr double bannerOverhang = 9;
constexpr double draperyDrop = 30;
constexpr double draperyInset = 10;
/// The main screen's header, with the gold counter, stays in sight over the shade.
constexpr double headerRoom = 84;
constexpr double footRoom = 14;
constexpr double popScale = 1.1;
constexpr double popSeconds = 0.1;

struct SizeClass {
    std::string_view background;
    double closeButtonDrop;
};

// An empty type equals no enumerator and falls to the last line; a window fitted to its layout
// uses only the drop of 26 from it.
SizeClass sizeClassOf(std::optional<WindowType> type) {
    if (type == WindowType::Full) return {"dialog_bk_full.png", 26};
    if (type == WindowType::Large) return {"dialog_bk_large.png", 10};
    if (type == WindowType::Medium) return {"dialog_bk_medium.png", 30};
    if (type == WindowType::Small) return {"dialog_bk_small_2.png", 30};
    if (type == WindowType::MostSmall) return {"dialog_bk_small.png", 30};
    return {"dialog_bk_small_2.png", 26};
}

std::shared_ptr<Sprite> makeBackground(std::optional<WindowType> type, const Node* content) {
    if (type || !content) return make<NineSlice>(sizeClassOf(type).background);
    // Content of 400 by 200 gives a panel of 480 by 300, as 470 is under the least width; content
    // 500 wide gives 570.
    const auto fitted = make<NineSlice>("window.png");
    fitted->setSize({std::max(leastWidth, content->size().width + frameRoom.width),
                     content->size().height + frameRoom.height});
    return fitted;
}

}  // namespace

WindowBase::WindowBase(const WindowFrame& frame) {
    const NodePtr content = frame.layout.empty() ? nullptr : loadLayout(frame.layout).detach();
    Node::setSize(screenSize());
    align(anchor::center, screenSize().center());

    addWindowShade(*this, [this] { closeWindow(); });
    addPanel(frame.wType, content.get());
    addCloseButton(frame.wType);
    if (frame.title) setWindowTitle(*frame.title);
    // A size class gives the width and the most height: the window is no higher than its layout needs.
    if (content && frame.wType) shrinkViewTo(content->size().height);
    // Centred only after the shrinking, or it would stand in the middle of the old height.
    if (content) content_ = &addToWindowCenter(content);
    addBackEventView(*this, [this] { closeWindow(); });
    placeOnScreen();
}

void addWindowShade(Node& window, std::function<void()> tapped) {
    auto& shade = window.addChild(make<ColorLayer>(palette::dimming), shadeOrder);
    shade.setName("window_shade");
    if (tapped)
        addWidgetTouchEventListener(shade, std::move(tapped));
    else
        shade.setTouchEnabled(true);
    // The window may be placed, or moved, after it has entered the scene.
    const auto keepOnScreen = [&window, &shade] { shade.setPosition(window.fromScreen({})); };
    // Placed on entering as well as at each update, so the shade does not wait for the first
    // update.
    window.onNodeEvent([keepOnScreen](NodeEvent event) {
        if (event == NodeEvent::Enter) keepOnScreen();
    });
    shade.scheduleUpdate([keepOnScreen](double) { keepOnScreen(); });
}

void WindowBase::addPanel(std::optional<WindowType> type, const Node* content) {
    panel_ = &add();
    Sprite& background = panel_->addChild(makeBackground(type, content), backgroundOrder);
    const Size whole = background.size();
    background.setName("window_bk");
    background.setPosition(whole.center());
    background.setTouchEnabled(true);
    background.add<Sprite>("window_bottom.png").setPosition({whole.width / 2, ornamentY});
    background_ = &background;

    panel_->setSize(whole);
    panel_->setPosition(screenSize().center() - whole.center());

    view_ = &panel_->addChild(make(), viewOrder);
    view_->setPosition(viewOrigin);
    setViewSize({whole.width - frameRoom.width, whole.height - frameRoom.height});
}

void WindowBase::addCloseButton(std::optional<WindowType> type) {
    auto& cross = panel_->addChild(make<UIPushButton>(UIPushButton::Images{"btn_close_new.png"}), closeOrder);
    cross.setName("btn_top_close");
    // At the end where a line ends, as the rows of every layout put it: the left in a language read from the
    // right.
    const double drop = sizeClassOf(type).closeButtonDrop;
    if (readsRightToLeft(gModuleMgr().services().language))
        cross.setPosition(panel_->size().at(anchor::topLeft) + Vec2(closeButtonInset, -drop));
    else
        cross.setPosition(panel_->size().at(anchor::topRight) - Vec2(closeButtonInset, drop));
    onClick(cross, [this] { closeWindow(); });
    closeButton_ = &cross;
}

// Works from the bounding box, so the node's own anchor does not matter. In a view 500 wide, a
// node 100 wide whose box starts at 0 moves by 250 - 50 - 0 = 200 to stand centred.
void WindowBase::place(Node& node, Vec2 side) const {
    const Rect box = node.boundingBox();
    node.setPosition(node.position() + getViewSize().at(side) - box.size().at(side) - box.origin());
}

void WindowBase::shrinkViewTo(double height) {
    if (height < getViewSize().height) changeViewHeight(height);
}

void WindowBase::changeViewHeight(double height) {
    // Negative when the view grows, so the same steps serve both ways: going from 300 to 220 gives
    // 80, and the cross and title come down by 80.
    const double spare = getViewSize().height - height;
    for (Node* box : {panel_, background_, view_})
        box->setSize({box->size().width, box->size().height - spare});
    for (Node* atTop : {closeButton_, drapery_, static_cast<Node*>(banner_)}) {
        if (atTop) atTop->setPosition(atTop->position() - Vec2(0, spare));
    }
    background_->setPosition(panel_->size().center());
    placeOnScreen();
}

// Not negative, as the search starts from the panel's own top. A title 60 high has its centre 20
// below that top and so rises 10 above it. A hidden cross still counts.
double WindowBase::riseAbovePanel() const {
    double top = panel_->size().height;
    for (const Node* atTop : {static_cast<const Node*>(closeButton_), static_cast<const Node*>(banner_)}) {
        if (atTop) top = std::max(top, atTop->boundingBox().top());
    }
    return top - panel_->size().height;
}

// With a screen 960 high, a rise of 10 and a frame of 100, the view may have 960 - 84 - 14 - 10 -
// 100 = 752.
double WindowBase::roomForView() const {
    const double panelRoom = screenSize().height - headerRoom - footRoom - riseAbovePanel();
    return panelRoom - (panel_->size().height - getViewSize().height);
}

// On a screen 960 high with no rise, a panel of 300 stays centred at 330, one of 800 goes from 80
// down to 76 to clear the header, and one of 900 cannot clear it and stands 14 above the foot.
void WindowBase::placeOnScreen() {
    const double height = panel_->size().height;
    const double centred = (screenSize().height - height) / 2;
    const double underHeader = screenSize().height - headerRoom - riseAbovePanel() - height;
    const double bottom =
        underHeader >= footRoom ? std::min(centred, underHeader) : std::min(centred, footRoom);
    panel_->setPosition({panel_->position().x, bottom});
}

void WindowBase::fitHeightOf(Node& part, double wanted) {
    if (!content_ || !content_->contains(part)) return;
    // What the rest of the layout leaves of the room: a part of 200 in content of 400, with room
    // for 752, can reach 552.
    const double most = part.size().height + roomForView() - content_->size().height;
    const double change = std::min(wanted, most) - part.size().height;
    if (std::abs(change) < 1) return;
    // The part and its ancestors up to the content grow by the same change, so that the part still
    // fits inside them.
    for (Node* grown = &part; grown != content_->parent(); grown = grown->parent())
        growUpwards(*grown, change);
    changeViewHeight(getViewSize().height + change);
    place(*content_, anchor::center);
}

void WindowBase::growUpwards(Node& grown, double change) const {
    Node* parent = grown.parent();
    // Read before the size changes, because it decides which siblings stand above. One point of
    // slack lets in those that just touch.
    const double top = grown.boundingBox().top();
    if (parent && parent != view_) {
        for (const NodePtr& sibling : parent->children()) {
            if (sibling.get() != &grown && sibling->boundingBox().origin().y >= top - 1)
                sibling->setPosition(sibling->position() + Vec2(0, change));
        }
    }
    grown.setSize({grown.size().width, grown.size().height + change});
}

void WindowBase::setWindowTitle(std::string title) {
    if (banner_) return banner_->setSubTitleText(std::move(title));
    banner_ = &panel_->addChild(make<WindowTitleWidget>(std::move(title)), bannerOrder);
    banner_->setPosition(panel_->size().at(anchor::top) - Vec2(0, bannerDrop));
    banner_->setSubTitleSize(panel_->size().width + bannerOverhang);
    // The title may reach above the panel, which leaves less room under the header.
    placeOnScreen();
}

void WindowBase::addRedDrapery() {
    if (!banner_ || drapery_) return;
    drapery_ = &panel_->addChild(make<Sprite>("more_deco.png"), draperyOrder);
    drapery_->align(anchor::top, panel_->size().at(anchor::top) - Vec2(0, draperyDrop));
    drapery_->setScale((panel_->size().width - draperyInset) / drapery_->size().width);
}

// SimpleTipWindow reads this visibility in closeWindow: with the cross hidden, dismissing the tip
// confirms it.
void WindowBase::HideCloseBtn() {
    closeButton_->setVisible(false);
}

void WindowBase::ShowCloseBtn() {
    closeButton_->setVisible(true);
}

void WindowBase::onEnter() {
    runAction(sequence(scaleTo(popSeconds, popScale), scaleTo(popSeconds, 1)));
}

}  // namespace lantern
