#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/FrameStamp.h"
#include "engine/Geometry.h"

namespace lantern {

class Audio;
struct Damage;
class Display;
class InputRouter;
class Keyboard;
class Node;
class PictureCache;
class Runtime;
class Scene;
class StillLayers;
class Typesetter;

/// The size that screens are drawn for. A taller device gets more height, a wider one gets borders.
inline constexpr Size designSize{640, 960};

/// Runs the scene on a display: advances it frame by frame, hands it input and draws it.
///
/// There is one engine at a time, reached through `engine()`, and every node dies before it does. Advancing
/// and drawing are apart, so a test can play for hours and draw once.
class Engine {
public:
    /// Runs on a display that outlives the engine.
    Engine(Runtime& runtime, Display& display);
    /// Runs on a display of its own, in memory, of the design size.
    explicit Engine(Runtime& runtime);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Runtime& runtime() const { return runtime_; }
    Display& display() const { return display_; }
    PictureCache& pictures() const { return *pictures_; }
    Typesetter& typesetter() const { return *typesetter_; }
    Audio& audio() const { return *audio_; }
    InputRouter& input() const { return *input_; }
    Keyboard& keyboard() const { return *keyboard_; }

    /// The screen in design points. It does not change when the window is resized: the picture is scaled.
    Size screenSize() const { return screenSize_; }
    void setScreenSize(Size size);

    /// Seconds from one frame to the next.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Null before the first scene has started.
    Scene* runningScene() const { return scene_.get(); }
    /// Takes effect at the end of the frame: the old scene exits and is cleaned up, then the new one enters.
    void replaceScene(std::shared_ptr<Scene> scene);
    /// Ends the running scene and any that waits, at once. Not to be called from inside a frame.
    void closeScene();

    /// Plays one frame: the runtime's timers, actions, a waiting scene change; then lets removed nodes die.
    void advance(double dt);
    /// Draws on the display what changed in the scene since the last frame, and shows it. A frame in which
    /// nothing changed draws and shows nothing.
    void draw();
    /// Has the next `draw` paint the whole screen, as the first one does.
    void redrawAll() { wholeFrameStale_ = true; }
    /// How many frames painted the whole screen, and how many only a part.
    int wholeFrames() const { return wholeFrames_; }
    int partialFrames() const { return partialFrames_; }
    /// Whether what stands still is kept on layers of its own, which a scene gets once it has rested a moment
    /// after being painted whole.
    bool keepsStillLayers() const;

    /// The one `T` that a layer above keeps for as long as this engine lives, made on first use.
    template <class T>
    T& companion() {
        std::shared_ptr<void>& kept = companions_[typeid(T)];
        if (!kept) kept = std::make_shared<T>();
        return *static_cast<T*>(kept.get());
    }

    /// Asks whoever runs the frames to end the program.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// How many nodes exist, in the scene or not.
    std::size_t nodeCount() const { return nodeCount_; }

private:
    friend class Node;

    Engine(Runtime& runtime, Display* display);

    void paintWhole(const Rect& area);
    void dropHidden(std::vector<Damage>& damage) const;
    void dropUnderSolids(std::vector<Damage>& damage) const;
    std::vector<const Node*> hidingCovers() const;
    /// Whether all that a node paints lies behind a node that hid the whole screen when this frame began.
    bool isBehindCover(const Node& node) const;
    FrameStamp stamp() const { return {wholeFrames_, wholeFrames_ + partialFrames_}; }
    void repaint(const Rect& area, const std::vector<Rect>& parts,
                 const std::vector<std::vector<Rect>>& changed);
    void catchUpStillLayers(const Rect& area, const Rect& part, std::size_t top);
    void tickNodes(double dt);
    void switchScene();
    void releaseRemovedNodes();

    Runtime& runtime_;
    std::unique_ptr<Display> ownDisplay_;
    Display& display_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<Typesetter> typesetter_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<StillLayers> stillLayers_;
    std::map<std::type_index, std::shared_ptr<void>> companions_;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> nextScene_;
    std::vector<std::weak_ptr<Node>> tickingNodes_;
    std::vector<std::shared_ptr<Node>> removedNodes_;
    std::vector<Rect> damage_;         ///< In pixels: where removed nodes were.
    std::vector<const Node*> covers_;  ///< Those that may hide the whole screen.
    std::vector<const Node*> solids_;  ///< Those whose opaque painting may hide what changes beneath.
    std::vector<const Node*> hiding_;  ///< Those that hid it when the frame being measured began.
    Rect drawnArea_;
    bool wholeFrameStale_ = true;
    double restedSeconds_ = 0;  ///< Since the last frame painted whole.
    std::uint64_t framesAdvanced_ = 0;
    std::uint64_t paintedWholeAt_ = 0;  ///< The count of frames advanced then.
    std::optional<double> secondsToForgetStageBefore_;
    int wholeFrames_ = 0;
    int partialFrames_ = 0;
    Size screenSize_;
    double frameInterval_ = 1.0 / 60;
    std::size_t nodeCount_ = 0;
    bool quitRequested_ = false;
};

/// The current engine.
Engine& engine();

/// The screen in design points.
inline Size screenSize() {
    return engine().screenSize();
}

/// The screen size that keeps the design width and fills a frame of these pixels.
Size fitFixedWidth(Size frame);
/// The same for a frame of 2:3 or taller; a wider one shows the design size between borders.
Size fitWithBorders(Size frame);

}  // namespace lantern
