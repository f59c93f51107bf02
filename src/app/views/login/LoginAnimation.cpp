/*
 * Builds the backdrop from a layout and sets it in motion once; after setUp, repeating actions and
 * timers carry it on. The layout's widgets serve as the cloud, the two glows and the hidden
 * markers where flashes appear. Each flash is a sprite of its own that lives for one run of its
 * frames.
 */
#include "app/views/login/LoginAnimation.h"

#include "app/models/ModuleMgr.h"
#include "app/util/view/effects.h"
#include "app/util/view/widgetArrays.h"
#include "base/Runtime.h"
#include "engine/Armature.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"

namespace lantern {
namespace {

constexpr int FlashFrames = 12;
constexpr double SecondsPerFrame = 0.05;
constexpr double MistTurn = 90;
// The full period of a glow, its pause and flare included.
constexpr double GlowInterval = 10;

}  // namespace

void LoginAnimation::setUp() {
    loadLayout("login.json");
    align(anchor::center, screenSize().center());
    addChild(make<Sprite>("login_bk.png"), -1).setPosition(size().center());

    spin(widget("cloud"), MistTurn);
    startGlow(widget("glow1"), 1);
    startGlow(widget("glow2"), 1.2);
    startFlashes("shandian", 3, 3);
    startFlashes("shandian2", 7, 1);

    Armature& fireflies = add<Armature>("Logining.json");
    fireflies.setPosition({size().width / 2, size().width / 2 + 400});
    fireflies.setRotation(-10);
    fireflies.play("Animation1");
}

void LoginAnimation::startFlashes(const std::string& prefix, int flashes, double interval) {
    // The underscore keeps the two sets apart, as the names with "shandian2_" do not begin with
    // "shandian_".
    const std::vector<Node*> places = getWidgetArrayWithoutNum(*this, prefix + '_');
    for (Node* place : places)
        place->setVisible(false);

    // The timer outlives this call, so it holds copies of the list and the prefix.
    every(interval, [=, this] {
        const int count = static_cast<int>(places.size());
        // The numbers drawn start at 1, hence the subtraction. The cap matters when a layout has
        // fewer places than flashes: with 5 places, 7 becomes 5.
        for (const int number : randomIndex(count, std::min(flashes, count)))
            flashAt(*places[number - 1], prefix);
    });
}

void LoginAnimation::flashAt(const Node& place, const std::string& prefix) {
    Sprite& flash = widget("img_anime").add<Sprite>();
    flash.setPosition(place.position());
    flash.setRotation(place.rotation());
    flash.setOpacity(place.opacity());

    // A random first frame keeps flashes that strike together from looking alike.
    const int first = static_cast<int>(runtime().random.between(1, FlashFrames));
    // The last step removes the sprite; otherwise they would pile up with every interval.
    flash.runAction(
        sequence(animate({randomFrames(prefix, first, FlashFrames), SecondsPerFrame}), removeNode()));
}

void LoginAnimation::startGlow(Node& glow, double pause) {
    const Action flare = sequence(delay(pause), fadeIn(0.03), fadeOut(0.24));
    glow.setOpacity(0);
    // For a pause of 1 the flare lasts 1 + 0.03 + 0.24 = 1.27 seconds and the wait 8.73. Both
    // glows so repeat every 10 seconds, and the second stays 0.2 behind the first.
    glow.runAction(forever(sequence(flare, delay(GlowInterval - flare.duration()))));
}

std::string_view gameLogo() {
    switch (gModuleMgr().services().language) {
        case Language::Chinese: return "logo.png";
        case Language::Arabic: return "logo_ar.png";
        case Language::Turkish: return "logo_tr.png";
        case Language::Vietnamese: return "logo_vn.png";
        default: return "logo_en.png";
    }
}

}  // namespace lantern
