#include "app/views/main/BottomPopLayer.h"

#include "app/views/main/Notice.h"

namespace lantern {
namespace {

constexpr double fadeSeconds = 0.5;
constexpr double usualY = 239;
constexpr double lowY = 188;

void write(Label& label, const std::string& text, std::optional<Color> color) {
    label.setText(text);
    if (color) label.setColor(*color);
}

}  // namespace

BottomPopLayer::BottomPopLayer(const Notice& notice) : LayoutView("huo_de_wu_pin.json") {
    setName("notice");
    setY(notice.low ? lowY : usualY);

    const bool hasIcon = !notice.fileIcon.empty();
    widget(hasIcon ? "panl_plain" : "panl_icon").removeSelf();
    if (hasIcon) {
        image("img_icon").setImage(notice.fileIcon);
        image("img_back").setImage(notice.fileBack);
    }
    write(label("lab_title"), notice.strTitle, notice.titleColor);
    write(label("lab_desc"), notice.strDesc, notice.descColor);

    setOpacity(0);
    runAction(
        sequence(fadeIn(fadeSeconds), delay(lifeTime - 2 * fadeSeconds), fadeOut(fadeSeconds), removeNode()));
}

}  // namespace lantern
