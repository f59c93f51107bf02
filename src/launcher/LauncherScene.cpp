/*
 * Shows a status line at first, and with the first progress event adds a logo that fills with the
 * percentage and a line of changing tips. setUp subscribes to the updater before starting it, so
 * no event goes unheard. Alerts that the device opens are laid over the same scene.
 */
#include "launcher/LauncherScene.h"

#include <fmt/core.h>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "launcher/AlertView.h"
#include "platform/Device.h"

namespace lantern {
namespace {

constexpr Color Parchment{0xf3, 0xe9, 0xd2};
constexpr double TextWidth = 600;
constexpr double TipInterval = 5;

}  // namespace

void LauncherScene::setUp() {
    // The base adds the ground and the logo before the labels; its scene name is then replaced.
    LaunchScreen::setUp();
    setName("LauncherScene");
    status_ = &addLabel(launcher_.text("STR_LCHER_HAS_UPDATE"), 24, size().height / 2 - 45);

    listen(updater_, [this](const Updater::Progress& progress) { showProgress(progress.percent); });
    listen(launcher_.device.native,
           [this](const DesktopNative::AlertOpened& alert) { add<AlertView>(alert); });
    updater_.start();
}

Label& LauncherScene::addLabel(std::string text, double fontSize, double y) {
    const TextStyle style{
        .fontSize = fontSize, .align = TextAlign::Center, .box = {TextWidth, 0}, .outlineWidth = 2};
    Label& label = add<Label>(std::move(text), style);
    label.setColor(Parchment);
    label.setPosition({size().width / 2, y});
    return label;
}

void LauncherScene::showProgress(double percent) {
    // bar_ also tells whether the display exists, so a start that reports no progress never builds
    // it.
    if (!bar_) addDownloadDisplay();
    bar_->setPercentage(percent);
    percent_->setText(fmt::format("{}%", floorToAmount(percent)));
}

void LauncherScene::addDownloadDisplay() {
    const Vec2 place{size().width / 2, size().height / 2 - 100};
    status_->setText(launcher_.text("STR_LCHER_UPDATING_TEXT"));
    add<Sprite>("logo/logo_dark.png").setPosition(place);
    // The bright logo shares the dark one's place, so the part not yet reached shows dark.
    bar_ = &add<ProgressTimer>("logo/logo_bright.png");
    bar_->setPosition(place);
    percent_ = &addLabel("0%", 22, place.y);

    Label& tip = addLabel(launcher_.getTip(), 22, 110);
    // Tips are drawn at random, so the next may repeat the last.
    every(TipInterval, [this, &tip] { tip.setText(launcher_.getTip()); });
}

}  // namespace lantern
