#include "app/views/main/BottomPopLayer.h"

#include <algorithm>

#include "app/views/main/Notice.h"
#include "app/views/main/noticePlace.h"
#include "engine/Engine.h"

namespace lantern {
namespace {

constexpr double fadeSeconds = 0.5;
constexpr double usualY = 239;
constexpr double lowY = 188;
/// Room for the header and the resource bar above a notice that has moved up. Over a window, whose backdrop
/// dims them, it may lie there.
constexpr double belowTheHeader = 190;
/// A notice that moves down lies over the chat strip, which is only read, and leaves the bottom bar's buttons
/// in sight.
constexpr double overTheChat = 126;
/// How often it looks whether something to tap has come under it.
constexpr double lookAgainSeconds = 0.25;

void write(Label& label, const std::string& text, std::optional<Color> color) {
    label.setText(text);
    if (color) label.setColor(*color);
}

/// A title of Latin letters alone, such as "VIP", starts where its description does, so that in a language
/// written from the right the two read as one paragraph.
void alignWithDescription(Label& title, const Label& description) {
    if (title.style().align != TextAlign::Left || title.runsRightToLeft()) return;
    if (description.runsRightToLeft()) title.setAlignment(TextAlign::Right);
}

}  // namespace

BottomPopLayer::BottomPopLayer(const Notice& notice) : LayoutView("huo_de_wu_pin.json"), low_(notice.low) {
    setName("notice");
    setY(low_ ? lowY : usualY);

    const bool hasIcon = !notice.fileIcon.empty();
    widget(hasIcon ? "panl_plain" : "panl_icon").removeSelf();
    if (hasIcon) {
        image("img_icon").setImage(notice.fileIcon);
        image("img_back").setImage(notice.fileBack);
    }
    write(label("lab_title"), notice.strTitle, notice.titleColor);
    write(label("lab_desc"), notice.strDesc, notice.descColor);
    alignWithDescription(label("lab_title"), label("lab_desc"));

    setOpacity(0);
    runAction(
        sequence(fadeIn(fadeSeconds), delay(lifeTime - 2 * fadeSeconds), fadeOut(fadeSeconds), removeNode()));
}

void BottomPopLayer::onEnter() {
    LayoutView::onEnter();
    keepClear();
    every(lookAgainSeconds, [this] { keepClear(); });
}

void BottomPopLayer::keepClear() {
    if (!parent()) return;
    const NoticeGround ground = groundOfNotice(*parent());
    const double usual = low_ ? lowY : usualY;
    const double top = screenSize().height - size().height;
    // On the bare screen the player taps what lies above, in the city or on the map, and only reads the chat
    // strip below.
    const NoticeRoom room{
        .usual = usual,
        .lowest = std::min(usual, overTheChat),
        .highest = ground.overWindow ? top : top - belowTheHeader,
        .downFirst = !ground.overWindow,
    };
    setY(clearHeight(size(), room, ground.places));
}

}  // namespace lantern
