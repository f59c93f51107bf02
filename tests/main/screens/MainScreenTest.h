#pragma once

#include "app/controllers/Stage.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/models/general/Svrconn.h"
#include "app/views/main/MainLayer.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

/// The main layer on the real sandbox. No route leads anywhere until the test says so.
class MainScreenTest : public SandboxScreenTest {
protected:
    void gameStarted() override { stage().registry() = {}; }

    /// Takes the login screen's road to the main screen, and lets the start-up requests be answered.
    void showMainScreen() {
        RequestMainSceneData();
        settle();
        mainLayer = &currentScene().add<MainLayer>();
        play(2);
    }

    /// Has the route lead to an empty screen, and collects the routes that were opened.
    template <class Route>
    const std::vector<Route>& leadToScreen() {
        auto opened = std::make_shared<std::vector<Route>>();
        screenRegistry().add<Route>([opened](const Route& route) {
            opened->push_back(route);
            return make<SimpleControllerBase>();
        });
        return *opened;
    }

    /// The client receives this as if the server had pushed it, or had answered a request with it.
    template <class Body>
    void push(const Command<Body>& command, const std::type_identity_t<Body>& body = {}) {
        CommandMessage message = makeMessage(command, body);
        gModuleMgr().svrconn().awaitReply(command.code);
        gModuleMgr().svrconn().dispatchcmd(message);
    }

    MainLayer* mainLayer = nullptr;
};

}  // namespace lantern
