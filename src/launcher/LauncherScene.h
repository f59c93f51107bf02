#pragma once

#include "launcher/LaunchScreen.h"
#include "launcher/Updater.h"

namespace lantern {

class Label;
class ProgressTimer;

/// The first scene of every start: it runs the updater and shows how far that has come.
class LauncherScene : public LaunchScreen {
public:
    explicit LauncherScene(Launcher& launcher) : launcher_(launcher), updater_(launcher) {}

    /// Announces Updater::Finished or Updater::LauncherReplaced.
    EventSource& updater() { return updater_; }

private:
    void setUp() override;
    Label& addLabel(std::string text, double fontSize, double y);
    void showProgress(double percent);
    void addDownloadDisplay();

    Launcher& launcher_;
    Updater updater_;
    Label* status_ = nullptr;
    Label* percent_ = nullptr;
    ProgressTimer* bar_ = nullptr;
};

}  // namespace lantern
