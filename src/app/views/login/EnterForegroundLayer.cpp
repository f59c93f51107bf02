#include "app/views/login/EnterForegroundLayer.h"

#include "app/models/general/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/views/login/LoginAnimation.h"
#include "app/views/login/mainSceneEntry.h"

namespace lantern {
namespace {

constexpr double StartDelay = 0.1;

}  // namespace

void EnterForegroundLayer::setUp() {
    add<LoginAnimation>();
    listen(sharedMgr<DataLoadMgr>(),
           [this](const DataLoadMgr::GAMEDATAREADY&) { keep(loadAndEnterMainScene()); });
    after(StartDelay, [this] { versionCheck_.emplace([] { gModuleMgr().gametop().StartGame(); }, true); });
}

}  // namespace lantern
