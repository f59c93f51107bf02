#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/util/view/scene.h"

namespace lantern {

class Runtime;

/// Plays the real screens with no display, as a finger would. A target is written as for the driver: a
/// widget's name, `btn_use#2`, `row/btn_use`, a text in double quotes, or `@key`.
class ScreenPlayer {
protected:
    ScreenPlayer();
    virtual ~ScreenPlayer();

    /// Lets time pass, frame by frame.
    void play(double seconds);
    /// Waits for the click and for what follows at once. Throws if the target is hidden or covered.
    void tap(const std::string& target);
    void tapAt(Vec2 point);
    void pressBack();

    bool shows(const std::string& target);
    /// What a label, or a button's title, reads. Throws if the target is hidden.
    std::string textOf(const std::string& target);
    /// The picture that the target shows, named without folder or extension ("switch_on"), or an empty text.
    /// Throws if the target is hidden.
    std::string pictureOf(const std::string& target);
    /// How much of the target shows, with its ancestors' fading: from 1 down to 0 for one that is faded out,
    /// hidden or gone.
    double opacityOf(const std::string& target);
    /// The labels of the topmost screen or window that overlap or do not fit.
    std::vector<std::string> untidyLabels();
    /// With LANTERN_SHOTS set to a folder, writes the screen there as `name`.png.
    void shot(const std::string& name);

    UINavigationController& navigation() { return *gNavigationController(); }
    /// Those that the state has asked for. None is entered.
    const std::vector<SceneName>& scenesAskedFor() const;
    int restartsAskedFor() const;

    // For the fixture.
    Presenter& openDisplay(Runtime& runtime, Language language);
    void closeDisplay();
    /// Moves the clock and lets messages travel.
    virtual void beforeFrame(double seconds) = 0;

private:
    struct Setting;

    std::unique_ptr<Setting> setting_;
};

}  // namespace lantern
