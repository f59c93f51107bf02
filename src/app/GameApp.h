#pragma once

#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "app/models/native/sdkmodule.h"
#include "base/Subscriptions.h"
#include "launcher/AppStage.h"

namespace lantern {

/// The game itself, from the moment the launcher has finished: it owns the state and what the screens share,
/// and leads into the login.
class GameApp : public AppStage, public Stage, private Subscriptions {
public:
    static constexpr const char* GAME_VERSION = "3.0.69";

    /// Throws if a table or a language file is malformed.
    explicit GameApp(const AppContext& context);
    ~GameApp() override;

private:
    void enterScene(SceneName scene) override;
    void restartIntoLauncher() override { context_.restart(); }

    void listenToDevice();
    void enterLogin();
    static void onCameBack(const sdkmodule::CameBack& news);

    const AppContext& context_;
    ModuleMgr modules_;
};

}  // namespace lantern
