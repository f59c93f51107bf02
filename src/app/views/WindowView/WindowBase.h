#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class WindowTitleWidget;

/// Lays the dimmed ground of a window over the whole screen, behind the window, wherever the window stands:
/// it takes every tap that misses the window, so that nothing beneath reacts while the window is up.
/// `tapped`, if given, runs for such a tap.
void addWindowShade(Node& window, std::function<void()> tapped = {});

/// The room for the content: 550 by 780, 530 by 660, 510 by 460, 500 by 300 and 490 by 220.
enum class WindowType { Full, Large, Medium, Small, MostSmall };

struct WindowFrame {
    std::optional<std::string> title{};
    /// Without one, the window fits round its layout, and with no layout either it is small. With one, it
    /// takes the class's width and is as high as its layout, up to the class's height.
    std::optional<WindowType> wType{};
    /// The content, which is centred. It brings no background of its own.
    std::string_view layout{};
};

/// A modal pop-up: a framed panel with a title and a close button, over a shade. The close button, a tap
/// outside and the back key all call `closeWindow`. It is shown by `openWindow` or through a route.
///
///     RenameWindow::RenameWindow() : WindowBase({.title = i18n("rename_title"), .layout = "rename.json"}) {
///         onClick(button("btn_rename"), [this] { rename(field("field_name").getText()); });
///     }
class WindowBase : public LayoutView {
public:
    explicit WindowBase(const WindowFrame& frame = {});

    virtual void closeWindow() { removeSelf(); }
    /// The same word as for a screen.
    void close() { closeWindow(); }

    /// These add to the content view: where the node stands, or centred, at its top or at its foot.
    template <std::derived_from<Node> T>
    T& addToWindow(std::shared_ptr<T> node, int order = 0) {
        return view_->addChild(std::move(node), order);
    }
    template <std::derived_from<Node> T>
    T& addToWindowCenter(std::shared_ptr<T> node, int order = 0) {
        place(*node, anchor::center);
        return addToWindow(std::move(node), order);
    }
    template <std::derived_from<Node> T>
    T& addToWindowTop(std::shared_ptr<T> node, int order = 0) {
        place(*node, anchor::top);
        return addToWindow(std::move(node), order);
    }
    template <std::derived_from<Node> T>
    T& addToWindowBottom(std::shared_ptr<T> node, int order = 0) {
        place(*node, anchor::bottom);
        return addToWindow(std::move(node), order);
    }

    Node& view() const { return *view_; }
    Size getViewSize() const { return view_->size(); }
    void setViewSize(Size size) { view_->setSize(size); }
    /// Lowers a window whose content needs less height than its size class has. Its foot stays the view's.
    void shrinkViewTo(double height);
    /// Gives a part of the layout, such as a list, this height or as much of it as the screen leaves, and
    /// moves what stands above it. The window grows or shrinks with it.
    void fitHeightOf(Node& part, double wanted);
    /// Moves the bottom left corner of the panel.
    void setWindowPos(Vec2 position) { panel_->setPosition(position); }

    void setWindowTitle(std::string title);
    /// Hangs a drapery under the title, if there is one.
    void addRedDrapery();
    /// A tap outside and the back key still close the window.
    void HideCloseBtn();
    void ShowCloseBtn();

protected:
    void onEnter() override;

private:
    void addPanel(std::optional<WindowType> type, const Node* content);
    void addCloseButton(std::optional<WindowType> type);
    void place(Node& node, Vec2 side) const;
    void changeViewHeight(double height);
    /// How far the title and the close button reach above the panel.
    double riseAbovePanel() const;
    /// The highest content that keeps the window clear of the main screen's header.
    double roomForView() const;
    /// Centred on the screen, unless that would take its top into the header.
    void placeOnScreen();
    void growUpwards(Node& grown, double change) const;

    Node* panel_ = nullptr;
    Node* background_ = nullptr;
    Node* view_ = nullptr;
    Node* content_ = nullptr;
    Node* closeButton_ = nullptr;
    Node* drapery_ = nullptr;
    WindowTitleWidget* banner_ = nullptr;
};

}  // namespace lantern
