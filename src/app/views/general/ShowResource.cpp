/*
 * Queues rows of gains on one node of the scene and plays them one at a time. show finds or
 * creates that node and appends to its queue; showNext takes the front row and animates it. The
 * animation's last step calls showNext again, until an empty queue removes the node.
 */
#include "app/views/general/ShowResource.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "app/config/ItemLibClassify.h"
#include "app/util/rules/groupedText.h"
#include "app/util/view/scene.h"
#include "app/views/general/ObjectIconView.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

namespace {

constexpr Size bandSize{640, 150};
constexpr double itemSpacing = 150;
constexpr double rise = 40;
constexpr double growSeconds = 0.5;
constexpr double staySeconds = 0.8;
constexpr double shrinkSeconds = 0.8;

class ResourceItem : public LayoutView {
public:
    explicit ResourceItem(const ShowResource::Gain& gain) : LayoutView("huo_de_wu_pin_0.json") {
        image("img_back").setImage(ItemLibClassify::getQualityFrame(gain.objectid));
        image("img_icon").setImage(ObjectIconView::pictureOf(gain.objectid));
        label("lab_desc").setText("x" + groupedText(static_cast<double>(gain.count)));
    }
};

NodePtr makeBand(const std::vector<ShowResource::Gain>& gains) {
    NodePtr band = make<Node>();
    band->setSize(bandSize);
    // Centres the row: three gains start 150 left of the middle, at x 170, then 320 and 470. The
    // size becomes a double before the subtraction, so an empty list does not wrap around.
    Vec2 place = bandSize.center() - Vec2(itemSpacing * (double(gains.size()) - 1) / 2, 0);
    for (const ShowResource::Gain& gain : gains) {
        band->add<ResourceItem>(gain).align(anchor::center, place);
        place.x += itemSpacing;
    }
    return band;
}

Action sineIn(Action action) {
    // Starts slowly and speeds up: at half the time about 0.29 of the way is done.
    return ease(std::move(action), [](double share) { return 1 - std::cos(share * std::numbers::pi / 2); });
}

}  // namespace

void ShowResource::show(std::vector<Gain> gains) {
    ShowResource* queue = findOnScene<ShowResource>();
    if (!queue) queue = &addWidgetToCurWindow(make<ShowResource>(), DrawOrder::notice);
    queue->waiting_.push_back(std::move(gains));
    // A child is a band still playing, whose last step will fetch the new row; starting here would
    // cut it short.
    if (queue->children().empty()) queue->showNext();
}

void ShowResource::showNext() {
    removeAllChildren();
    if (waiting_.empty()) {
        removeSelf();
        return;
    }
    Node& band = addChild(makeBand(waiting_.front()));
    waiting_.pop_front();

    const Vec2 start = screenSize().center() + Vec2(0, rise);
    // The band grows while it rises to 80 above the centre, waits, then shrinks on its way to y 0,
    // 2.1 seconds in all.
    band.align(anchor::center, start).setScale(0);
    band.runAction(sequence(together(sineIn(scaleTo(growSeconds, 1)), moveBy(growSeconds, {0, rise})),
                            delay(staySeconds),
                            together(sineIn(scaleTo(shrinkSeconds, 0)), moveTo(shrinkSeconds, {start.x, 0})),
                            call([this] { showNext(); })));
}

}  // namespace lantern
