#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

#include "base/Runtime.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/InputRouter.h"
#include "engine/Keyboard.h"
#include "engine/OffscreenDisplay.h"
#include "engine/PictureCache.h"
#include "engine/Scene.h"
#include "engine/Typesetter.h"

namespace lantern {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine& engine() {
    if (!currentEngine) throw std::logic_error("there is no engine");
    return *currentEngine;
}

Size fitFixedWidth(Size frame) {
    return {designSize.width, frame.height * designSize.width / frame.width};
}

Size fitWithBorders(Size frame) {
    const Size fitted = fitFixedWidth(frame);
    return fitted.height < designSize.height ? designSize : fitted;
}

Engine::Engine(Runtime& runtime, Display& display) : Engine(runtime, &display) {}

Engine::Engine(Runtime& runtime) : Engine(runtime, nullptr) {}

Engine::Engine(Runtime& runtime, Display* display)
    : runtime_(runtime),
      ownDisplay_(display ? nullptr : std::make_unique<OffscreenDisplay>(designSize)),
      display_(display ? *display : *ownDisplay_),
      pictures_(std::make_unique<PictureCache>(runtime, display_.isLive())),
      typesetter_(std::make_unique<Typesetter>()),
      audio_(std::make_unique<Audio>(runtime, display_.isLive())),
      input_(std::make_unique<InputRouter>(*this)),
      keyboard_(std::make_unique<Keyboard>(display_)),
      screenSize_(fitWithBorders(display_.frameSize())) {
    if (currentEngine) throw std::logic_error("there is an engine already");
    currentEngine = this;
}

Engine::~Engine() {
    closeScene();
    currentEngine = nullptr;
}

void Engine::replaceScene(std::shared_ptr<Scene> scene) {
    // A scene that is overtaken before it was shown may already be listening.
    const auto overtaken = std::exchange(nextScene_, std::move(scene));
    if (!overtaken || overtaken == nextScene_ || overtaken == scene_) return;
    overtaken->cleanup();
    removedNodes_.push_back(overtaken);
}

void Engine::closeScene() {
    while (scene_ || nextScene_) {
        replaceScene(nullptr);
        switchScene();
    }
    releaseRemovedNodes();
}

void Engine::advance(double dt) {
    pictures_->finishLoads(display_);
    runtime_.timers.advance(dt);
    tickNodes(dt);
    if (nextScene_) switchScene();
    keyboard_->checkFocus();
    releaseRemovedNodes();
}

void Engine::draw() {
    display_.clear();
    if (scene_) {
        Canvas canvas(display_.renderer(), screenSize_, display_.areaFor(screenSize_));
        runtime_.guard([&] { scene_->render(canvas); });
    }
    display_.present();
    typesetter_->frameDrawn();
}

void Engine::tickNodes(double dt) {
    // By index: nodes join the list during the walk, and wait for the next frame.
    for (std::size_t i = 0, count = tickingNodes_.size(); i < count; ++i)
        if (const NodePtr node = tickingNodes_[i].lock()) node->tick(dt);

    std::erase_if(tickingNodes_, [](const std::weak_ptr<Node>& entry) {
        const NodePtr node = entry.lock();
        if (node) node->ticking_ = node->needsTicks();
        return !node || !node->ticking_;
    });
}

void Engine::switchScene() {
    const auto next = std::exchange(nextScene_, nullptr);
    if (next == scene_) return;
    input_->cancelTouches();
    keyboard_->dismiss();
    if (scene_) {
        scene_->exit();
        scene_->cleanup();
        removedNodes_.push_back(scene_);
    }
    scene_ = next;
    if (scene_) scene_->enter();
}

void Engine::releaseRemovedNodes() {
    // A dying node may remove others.
    while (!removedNodes_.empty())
        std::exchange(removedNodes_, {}).clear();
}

}  // namespace lantern
