#include "shell/Shell.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/PictureCache.h"
#include "platform/Device.h"
#include "platform/SocketNetCenter.h"
#include "sandbox/Sandbox.h"

namespace lantern {
namespace {

void prepareHome(const Path& home) {
    std::error_code ignored;
    std::filesystem::create_directories(home, ignored);
    if (!std::filesystem::is_directory(home, ignored) || access(home.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error(
            fmt::format("cannot write to {}; name another folder with --home", home.string()));
}

/// glibc's allocator raises the size from which it maps a block apart each time such a block is freed, and
/// then keeps in its heaps what it frees below that size. Pictures are decoded, copied and freed by the
/// hundred as the game starts, so whether the heaps came to hold a few of them more depended on the order in
/// which threads freed them. With a fixed size, the heaps hold the same at every start. Below 8 MB, the
/// software renderer's copies, made and freed at every frame that turns or scales a large picture, and most
/// decoded pictures reuse what the heap holds; each block mapped apart is fresh memory that the system clears
/// page by page as it is first touched, which took a quarter of the start. A larger sheet goes back to the
/// system as it is freed.
void giveLargeBlocksBack() {
    constexpr int largeBlock = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

Runtime& withWebHost(Runtime& runtime, const std::string& address) {
    useOneWebHost(runtime.deployment, address);
    return runtime;
}

}  // namespace

/// All that a restart destroys, each member standing on those before it.
struct Shell::Run {
    Run(Shell& shell, const Flags& flags, const std::string& webHost)
        : runtime(shell.clock_, Files(flags.home), shell.setup_.seed),
          device(withWebHost(runtime, webHost), {flags.platform, flags.account, shell.setup_.browser}),
          engine(runtime, shell.display_),
          context{.runtime = runtime,
                  .device = device,
                  .netCenter = netCenter,
                  .platform = flags.platform,
                  .language = std::string(languageInfo(flags.language).code),
                  .enterGame = [&shell] { shell.change_ = Change::EnterGame; },
                  .restart = [&shell] { shell.change_ = Change::Restart; }} {}

    ~Run() { endStage(); }

    void endStage() {
        engine.closeScene();
        stage.reset();
    }

    Runtime runtime;
    Device device;
    SocketNetCenter netCenter;
    Engine engine;
    AppContext context;
    std::unique_ptr<AppStage> stage;
};

Shell::Shell(const Clock& clock, Display& display, Setup setup)
    : clock_(clock), display_(display), setup_(std::move(setup)) {
    const Flags& flags = setup_.flags;
    giveLargeBlocksBack();
    prepareHome(flags.home);
    if (flags.server.empty()) {
        const auto start = flags.established ? sandbox::Start::Established : sandbox::Start::New;
        sandbox_ = std::make_unique<sandbox::Sandbox>(
            clock, sandbox::Options{.home = flags.home,
                                    .start = start,
                                    .leads = flags.leads,
                                    .tutorial = flags.tutorial,
                                    .seed = flags.seed.value_or(setup_.seed),
                                    .language = flags.language});
    }
    startRun();
}

Shell::~Shell() = default;

Engine& Shell::engine() const {
    return run_->engine;
}

void Shell::startRun() {
    run_.reset();
    const std::string webHost =
        sandbox_ ? fmt::format("127.0.0.1:{}", sandbox_->webPort()) : setup_.flags.server;
    run_ = std::make_unique<Run>(*this, setup_.flags, webHost);
    if (engine().audio().lacksDevice() && !toldSilent_) {
        logWarning("there is no audio device, so the game runs silent");
        toldSilent_ = true;
    }
    enterStage(setup_.stages.launcher);
}

void Shell::enterStage(const StageMaker& makeStage) {
    run_->endStage();
    change_ = Change::None;
    // The launcher may have put an update ahead of the packaged pictures.
    engine().pictures().setLanguage(run_->context.language);
    run_->stage = makeStage(run_->context);
    // A frame of no length brings in the stage's scene, so that no empty screen is drawn.
    engine().advance(0);
}

void Shell::advance(double dt) {
    serve();
    if (inBackground_ && setup_.flags.platform != DevicePlatform::Desktop) return;
    engine().advance(dt);
    serve();

    const Change change = std::exchange(change_, Change::None);
    if (change == Change::EnterGame) enterStage(setup_.stages.game);
    if (change == Change::Restart) startRun();
}

void Shell::draw() {
    if (!inBackground_) engine().draw();
}

void Shell::serve() {
    if (!sandbox_) return;
    const double start = threadMilliseconds();
    using Duration = std::chrono::steady_clock::duration;
    // The timeline gets its slice once a frame; what arrives or leaves is served until all is quiet.
    Duration slice = setup_.slicedTimeline ? Duration(sandbox::FrameSlice) : Duration::max();
    while (sandbox_->poll(slice))
        if (setup_.slicedTimeline) slice = Duration::zero();
    servingMilliseconds_ += threadMilliseconds() - start;
}

void Shell::settle() {
    while (run_->device.http.busy()) {
        run_->device.http.poll();
        serve();
        std::this_thread::yield();
    }
}

void Shell::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    engine().input().cancelTouches();
    // An app that was suspended has yet to learn what became of its link.
    run_->netCenter.poll();
    run_->runtime.guard([&] {
        if (inBackground)
            run_->device.native.dispatch(native::EnteredBackground{});
        else
            run_->device.native.dispatch(native::EnteredForeground{});
    });
}

}  // namespace lantern
