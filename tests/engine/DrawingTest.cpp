#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <chrono>
#include <functional>
#include <tuple>

#include "engine/Armature.h"
#include "engine/Audio.h"
#include "engine/BitmapLabel.h"
#include "engine/Canvas.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/GradientLayer.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/ParticleSystem.h"
#include "engine/PictureCache.h"
#include "engine/ProgressTimer.h"
#include "engine/SpriteBatch.h"
#include "engine/Texture.h"
#include "tests/engine/EngineTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 24;
}

/// A QOI file of a surface of the engine's format, packed as the content build packs it: with runs, pixels
/// seen before, small differences and whole pixels.
std::string qoiOf(const SDL_Surface& argb, char channels = 4) {
    const auto bigEndian = [](std::uint32_t number) {
        return std::string{char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
    };
    std::string file = "qoif" + bigEndian(std::uint32_t(argb.w)) + bigEndian(std::uint32_t(argb.h));
    file += {channels, '\0'};
    std::array<Color, 64> seen{};
    seen.fill(Color(0, 0, 0, 0));
    Color previous(0, 0, 0, 255);
    int run = 0;
    const auto endRun = [&] {
        if (run > 0) file += char(0xc0 | (run - 1));
        run = 0;
    };
    for (int y = 0; y < argb.h; ++y)
        for (int x = 0; x < argb.w; ++x) {
            const Color color = pixelOf(argb, x, y);
            if (color == previous) {
                if (++run == 62) endRun();
                continue;
            }
            endRun();
            const std::size_t hash = std::size_t(color.r * 3 + color.g * 5 + color.b * 7 + color.a * 11) % 64;
            const int red = std::int8_t(color.r - previous.r);
            const int green = std::int8_t(color.g - previous.g);
            const int blue = std::int8_t(color.b - previous.b);
            const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
            const bool small = within(red, -2, 1) && within(green, -2, 1) && within(blue, -2, 1);
            const bool luma =
                within(green, -32, 31) && within(red - green, -8, 7) && within(blue - green, -8, 7);
            if (seen[hash] == color)
                file += char(hash);
            else if (color.a != previous.a)
                file += {char(0xff), char(color.r), char(color.g), char(color.b), char(color.a)};
            else if (small)
                file += char(0x40 | (red + 2) << 4 | (green + 2) << 2 | (blue + 2));
            else if (luma)
                file += {char(0x80 | (green + 32)), char((red - green + 8) << 4 | (blue - green + 8))};
            else
                file += {char(0xfe), char(color.r), char(color.g), char(color.b)};
            seen[hash] = color;
            previous = color;
        }
    endRun();
    return file + std::string(7, '\0') + '\1';
}

/// Has one sheet of four quarters at density 2: red and green above, blue and white below.
class Drawing : public EngineTest {
protected:
    Drawing() {
        OffscreenDisplay sheet({80, 80});
        Canvas canvas(sheet.renderer(), {2, 2}, Rect(sheet.frameSize()));
        canvas.fillRect({0, 1, 1, 1}, red);
        canvas.fillRect({1, 1, 1, 1}, green);
        canvas.fillRect({0, 0, 1, 1}, blue);
        canvas.fillRect({1, 0, 1, 1}, colors::white);
        EXPECT_TRUE(sheet.savePng(content_.path() / "kit.sheet.png"));
        write("pictures.json", R"({
            "sheets": {"kit": {"file": "kit.sheet.png"}, "cut": {"file": "cut.png"}, "gone": {"file": "gone.png"}},
            "pictures": {
                "quarters.png": {"sheet": "kit", "rect": [0, 0, 80, 80], "size": [40, 40], "insets": [25, 5, 5, 25]},
                "dot01.png": {"sheet": "kit", "rect": [0, 0, 40, 40], "size": [20, 20]},
                "dot02.png": {"sheet": "kit", "rect": [40, 0, 40, 40], "size": [20, 20]},
                "kit.png": {"sheet": "kit", "rect": [0, 0, 80, 80], "size": [80, 80]},
                "step0.png": {"sheet": "kit", "rect": [0, 0, 72, 72], "size": [36, 36]},
                "step1.png": {"sheet": "kit", "rect": [1, 0, 72, 72], "size": [36, 36]},
                "step2.png": {"sheet": "kit", "rect": [2, 0, 72, 72], "size": [36, 36]},
                "step3.png": {"sheet": "kit", "rect": [3, 0, 72, 72], "size": [36, 36]},
                "step4.png": {"sheet": "kit", "rect": [4, 0, 72, 72], "size": [36, 36]},
                "step5.png": {"sheet": "kit", "rect": [5, 0, 72, 72], "size": [36, 36]},
                "step6.png": {"sheet": "kit", "rect": [6, 0, 72, 72], "size": [36, 36]},
                "step7.png": {"sheet": "kit", "rect": [7, 0, 72, 72], "size": [36, 36]},
                "step8.png": {"sheet": "kit", "rect": [8, 0, 72, 72], "size": [36, 36]},
                "step9.png": {"sheet": "kit", "rect": [0, 8, 72, 72], "size": [36, 36]},
                "cut.png": {"sheet": "cut", "rect": [0, 0, 8, 8], "size": [8, 8]},
                "gone.png": {"sheet": "gone", "rect": [0, 0, 8, 8], "size": [8, 8]}},
            "captions": {"en": {"dot01.png": {"sheet": "kit", "rect": [0, 40, 40, 40], "size": [20, 20]}}}})");
    }

    /// Plays `round` three times: the first only notes each size it draws, the second makes a copy of each,
    /// and the third makes none; what the copies draw is what a whole frame draws.
    void expectEachSizeCopiedOnItsReturn(const std::function<void()>& round) {
        std::vector<bool> madeAhead;
        for (int times = 0; times < 3; ++times) {
            const double copying = display_.copyingMilliseconds();
            round();
            madeAhead.push_back(display_.copyingMilliseconds() > copying);
        }
        EXPECT_THAT(madeAhead, ElementsAre(true, true, false));
        const auto drawn = display_.copyPixels();
        engine_.redrawAll();
        engine_.draw();
        EXPECT_EQ(display_.differenceFrom(*drawn).count, 0);
    }

    /// A picture over the ground that grows through `sizes` scales from `smallest`, `step` apart.
    void expectEachSizeOfAPulseCopiedOnItsReturn(const std::string& picture, double smallest, double step,
                                                 int sizes) {
        place<Sprite>("quarters.png").setScale(3.3);
        auto& pulse = scene().add<Sprite>(picture);
        pulse.setPosition({150, 120});
        engine_.draw();
        expectEachSizeCopiedOnItsReturn([&] {
            for (int size = 0; size < sizes; ++size) {
                pulse.setScale(smallest + step * size);
                engine_.draw();
            }
        });
    }

    template <class T, class... Args>
    T& place(Args... args) {
        T& node = scene().add<T>(args...);
        node.setPosition({100, 100});
        return node;
    }

    /// What is drawn around (100, 100): top left, top right, bottom left, bottom right.
    void expectQuarters(const std::array<Color, 4>& expected) {
        engine_.draw();
        EXPECT_THAT((std::array{colorAt(90, 110), colorAt(110, 110), colorAt(90, 90), colorAt(110, 90)}),
                    ElementsAre(LooksLike(expected[0]), LooksLike(expected[1]), LooksLike(expected[2]),
                                LooksLike(expected[3])));
    }

    /// How many pixels of a whole frame the engine paints otherwise than the renderer would paint them.
    int differenceFromTheRenderer() {
        engine_.redrawAll();
        engine_.draw();
        const auto ours = display_.copyPixels();
        display_.offerPixels(false);
        engine_.redrawAll();
        engine_.draw();
        display_.offerPixels(true);
        return display_.differenceFrom(*ours).count;
    }

    PictureCache& pictures_ = engine_.pictures();
};

TEST_F(Drawing, SpritesFlipTurnCropAndTint) {
    auto& sprite = place<Sprite>("quarters.png");
    expectQuarters({red, green, blue, colors::white});
    sprite.setRotation(90);
    expectQuarters({blue, red, colors::white, green});
    sprite.setFlipX(true);
    expectQuarters({colors::white, green, blue, red});
    sprite.setRotation(0);
    sprite.setScale(40);
    sprite.setPosition({500, 500});
    expectQuarters({colors::white, colors::white, colors::white, colors::white});

    sprite.removeSelf();
    auto& half = place<Sprite>("quarters.png");
    half.crop({20, 0, 20, 40});
    half.setSize({40, 40});
    half.setColor(red);
    expectQuarters({colors::black, colors::black, red, red});
}

TEST_F(Drawing, ATurnedPictureIsSmoothAtEverySize) {
    auto& sprite = place<Sprite>("quarters.png");
    sprite.setRotation(90);
    for (const double scale : {8.0, 6.0}) {
        sprite.setScale(scale);
        engine_.draw();
        // Red lies above green on the right, and their edge runs through the middle.
        const Color edge = colorAt(100 + int(10 * scale), 100);
        EXPECT_GT(edge.r, 60) << scale;
        EXPECT_GT(edge.g, 60) << scale;
        EXPECT_THAT(colorAt(100 + int(10 * scale), 100 + int(10 * scale)), LooksLike(red)) << scale;
    }
}

TEST_F(Drawing, CopiesMadeAheadToTurnOrShrinkCountAsTheRenderersWork) {
    auto& sprite = place<Sprite>("quarters.png");
    const auto copyingAfterDraw = [&] {
        engine_.draw();
        return display_.copyingMilliseconds();
    };
    double before = copyingAfterDraw();
    for (const auto& [rotation, scale] : {std::pair{90.0, 8.0}, {90.0, 6.0}, {0.0, 0.2}}) {
        sprite.setRotation(rotation);
        sprite.setScale(scale);
        const double made = copyingAfterDraw();
        EXPECT_GT(made, before) << rotation << " " << scale;
        // The copies are kept. A small picture that comes back to its size in a part of a frame is smoothed
        // ahead once more; after that, a frame makes none.
        sprite.setPosition(sprite.position() + Vec2{1, 0});
        const double kept = copyingAfterDraw();
        sprite.setPosition(sprite.position() - Vec2{1, 0});
        EXPECT_EQ(copyingAfterDraw(), kept) << rotation << " " << scale;
        before = kept;
    }
}

TEST_F(Drawing, ASmallPictureThatSwingsIsTurnedOnceForEachAngleAndOneThatSpinsIsNot) {
    auto& lantern = place<Sprite>("quarters.png");
    engine_.draw();
    const auto copyingAfterDraw = [&] {
        engine_.draw();
        return display_.copyingMilliseconds();
    };
    // The first time at an angle, it is turned as it is drawn; coming back, it is turned ahead.
    double copying = display_.copyingMilliseconds();
    for (const double angle : {-4.0, 4.0}) {
        lantern.setRotation(angle);
        EXPECT_EQ(copyingAfterDraw(), copying) << angle;
    }
    for (const double angle : {-4.1, 3.9}) {
        lantern.setRotation(angle);
        const double made = copyingAfterDraw();
        EXPECT_GT(made, copying) << angle;
        copying = made;
    }
    // Swinging on, it finds each angle turned already, to within half a pixel.
    for (const double angle : {-3.95, 4.05}) {
        lantern.setRotation(angle);
        EXPECT_EQ(copyingAfterDraw(), copying) << angle;
        const auto drawn = display_.copyPixels();
        engine_.redrawAll();
        engine_.draw();
        EXPECT_EQ(display_.differenceFrom(*drawn).count, 0) << angle;
    }

    // One that spins comes back to no angle soon enough, and is turned as it is drawn.
    for (int turn = 0; turn < 2; ++turn)
        for (int degrees = 10; degrees < 360; degrees += 5) {
            lantern.setRotation(degrees);
            engine_.draw();
        }
    EXPECT_EQ(display_.copyingMilliseconds(), copying);
    EXPECT_THAT(colorAt(90, 90), LooksLike(blue));
}

/// The renderer copies a picture at no turn upright, and scales only what a clip leaves of it; one turned
/// ahead is scaled whole and then cut. A picture that snaps to no turn looks the same either way.
TEST_F(Drawing, APictureTurnedByLessThanAStepLooksTheSameInEveryFrameWhereAClipCutsIt) {
    auto& clip = scene().add<ClipNode>(Rect(95, 95, 30, 7));
    auto& arrow = clip.add<Sprite>("quarters.png");
    arrow.setPosition({100.5, 100.71});
    arrow.setRotation(0.3);
    auto& veil = scene().add<ColorLayer>(Color(0, 0, 255, 128), Size(6, 6));
    veil.setPosition({90, 96});
    const auto expectTheWholeFrame = [&](std::string_view after) {
        const auto drawn = display_.copyPixels();
        engine_.redrawAll();
        engine_.draw();
        EXPECT_EQ(display_.differenceFrom(*drawn).count, 0) << after;
    };

    engine_.draw();
    EXPECT_THAT(colorAt(90, 98), LooksLike(Color(0, 0, 128)));
    EXPECT_THAT(colorAt(110, 98), LooksLike(colors::white));
    expectTheWholeFrame("the first frame");
    veil.setPosition({98, 96});
    const int partialFrames = engine_.partialFrames();
    engine_.draw();
    EXPECT_EQ(engine_.partialFrames(), partialFrames + 1);
    expectTheWholeFrame("a part painted again");
}

TEST_F(Drawing, APictureThatTurnsAtEverNewSizesIsNotTurnedAhead) {
    auto& icon = place<Sprite>("quarters.png");
    icon.setRotation(4);
    engine_.draw();
    const double copying = display_.copyingMilliseconds();
    for (int size = 0; size < 40; ++size) {
        icon.setScale(1 + size * 0.01);
        engine_.draw();
    }
    EXPECT_EQ(display_.copyingMilliseconds(), copying);
    EXPECT_THAT(colorAt(90, 90), LooksLike(blue));
}

TEST_F(Drawing, APictureDrawnVerySmallBlendsAllItsPixelsAndStaysClipped) {
    OffscreenDisplay stripes({64, 64});
    stripes.clear();
    Canvas canvas(stripes.renderer(), stripes.frameSize(), Rect(stripes.frameSize()));
    for (int x = 0; x < 64; x += 8)
        canvas.fillRect({x + 3, 0, 2, 64}, colors::white);
    ASSERT_TRUE(stripes.savePng(content_.path() / "stripes.png"));

    auto& sprite = scene().add<ClipNode>(Rect(0, 0, 101, 200)).add<Sprite>("stripes.png");
    sprite.align(anchor::center, {100, 100}).setSize({4, 4});
    engine_.draw();
    EXPECT_THAT(colorAt(100, 100), LooksLike(Color(64, 64, 64)));
    EXPECT_EQ(colorAt(101, 100), colors::black);
}

TEST_F(Drawing, AnyPlacementCanBeDrawn) {
    Random& random = runtime_.random;
    const auto any = [&](std::initializer_list<double> values) {
        return values.begin()[random.between(0, std::ssize(values) - 1)];
    };
    auto& clip = scene().add<ClipNode>();
    auto& panel = clip.add<NineSlice>("quarters.png");
    auto& sliver = panel.add<Sprite>();
    for (int round = 0; round < 300; ++round) {
        clip.setClipRect({0, 0, 200, 200});
        if (round % 3 == 0) clip.setClipCircle({100, 100}, any({0, 0.3, 50}));
        sliver.setImage("quarters.png");
        sliver.crop({any({0, 39.5}), any({0, 39.5}), any({0.1, 0.5, 20}), any({0.5, 20})});
        for (Sprite* sprite : {static_cast<Sprite*>(&panel), &sliver}) {
            sprite->setPosition({any({-5000, 0, 100, 1e12}), any({0, 100})});
            sprite->setSize({any({-5, 0, 1, 90, 30000}), any({0.2, 3, 90})});
            sprite->setScale(any({-1, 0.01, 1, 1, 3}), any({0, -2, 1, 1, 500}));
            sprite->setRotation(any({0, 0, 30, 180}));
            sprite->setOpacity(int(any({100, 255})));
        }
        engine_.draw();
    }
}

TEST_F(Drawing, OpacityCascadesExceptFromLayersAndLightAddsUp) {
    auto& layer = scene().add<ColorLayer>(blue.withAlpha(128));
    Node& group = layer.add();
    group.setOpacity(128);
    auto& glow = group.add<Sprite>("dot01.png");
    glow.setPosition({100, 100});
    glow.setAdditive(true);
    layer.addChild(make<GradientLayer>(green, colors::black, Size(50, 200)), -1);

    engine_.draw();
    EXPECT_THAT(colorAt(100, 100), LooksLike(Color(128, 0, 128)));
    EXPECT_THAT(colorAt(25, 198), LooksLike(Color(0, 127, 128)));
    EXPECT_THAT(colorAt(25, 1), LooksLike(Color(0, 0, 128)));
}

TEST_F(Drawing, ANineSliceKeepsItsMargins) {
    auto& panel = place<NineSlice>("quarters.png");
    panel.align(anchor::bottomLeft, {0, 0}).setSize({400, 400});
    engine_.draw();
    EXPECT_THAT(
        (std::array{colorAt(17, 17), colorAt(22, 17), colorAt(17, 22), colorAt(22, 22), colorAt(399, 399)}),
        ElementsAre(LooksLike(blue), LooksLike(colors::white), LooksLike(red), LooksLike(green),
                    LooksLike(green)));
    EXPECT_EQ(colorAt(400, 399), colors::black);
}

TEST_F(Drawing, ClipsNestAndTakeThreeShapes) {
    auto& outer = scene().add<ClipNode>(Rect(0, 0, 100, 200));
    auto& clip = outer.add<ClipNode>(Rect(0, 100, 200, 100));
    clip.add<ColorLayer>(red);
    expectQuarters({red, colors::black, colors::black, colors::black});
    outer.setClippingEnabled(false);
    clip.setClipHole({100, 100, 50, 50});
    expectQuarters({red, colors::black, red, red});
    outer.setClippingEnabled(true);
    clip.setClipCircle({110, 110}, 24);
    expectQuarters({red, colors::black, colors::black, colors::black});
}

/// A picture that moves to and fro in a part of the frame is smoothed to its size and mirrored once, and then
/// copied as it is, which paints the same pixels as the renderer's own scaling and mirroring in a whole
/// frame.
TEST_F(Drawing, APictureBackAtASizeIsSmoothedOnceAndMatchesTheWholeFrame) {
    place<Sprite>("quarters.png").setScale(3.3);
    for (const Vec2 scale : {Vec2(0.9, 0.9), Vec2(-0.9, 0.9), Vec2(-1, 1), Vec2(0.9, -0.8)}) {
        auto& walker = scene().add<Sprite>("quarters.png");
        walker.setScale(scale.x, scale.y);
        engine_.draw();
        std::vector<bool> madeAhead;
        for (const Vec2 place : {Vec2(150, 120), Vec2(157, 124), Vec2(150, 120), Vec2(157, 124)}) {
            walker.setPosition(place);
            const double copying = display_.copyingMilliseconds();
            const int partialFrames = engine_.partialFrames();
            engine_.draw();
            EXPECT_EQ(engine_.partialFrames(), partialFrames + 1);
            madeAhead.push_back(display_.copyingMilliseconds() > copying);
            const auto drawn = display_.copyPixels();
            engine_.redrawAll();
            engine_.draw();
            EXPECT_EQ(display_.differenceFrom(*drawn).count, 0) << scale.x << " " << place.x;
        }
        // The first part also smooths the ground, which that part cuts.
        EXPECT_THAT(std::vector(madeAhead.begin() + 1, madeAhead.end()), ElementsAre(true, false, false))
            << scale.x;
        walker.removeSelf();
        engine_.draw();
    }
}

/// A spark that grows and shrinks passes through many small sizes, again and again; each is made once.
TEST_F(Drawing, ASmallPictureKeepsEverySizeItComesBackTo) {
    expectEachSizeOfAPulseCopiedOnItsReturn("dot01.png", 0.3, 0.05, 12);
}

/// So does an icon of the interface's sheet that pulses, as the offers button's does, drawn at far fewer
/// pixels than its picture holds.
TEST_F(Drawing, AnIconThatPulsesKeepsEverySizeItComesBackTo) {
    expectEachSizeOfAPulseCopiedOnItsReturn("kit.png", 0.6, 0.04, 8);
}

/// A walker goes through its frames at places between whole pixels, so that each frame is drawn a pixel wider
/// or higher now and then, and walks either way. Each frame is smoothed once for each size and way it comes
/// back to, however many other frames of its sheet are drawn in between.
TEST_F(Drawing, AWalkerKeepsEachFrameAtEachSizeItComesBackToWalkingEitherWay) {
    place<Sprite>("quarters.png").setScale(3.3);
    auto& walker = scene().add<Sprite>("step0.png");
    engine_.draw();
    expectEachSizeCopiedOnItsReturn([&] {
        for (const double way : {1.0, -1.0})
            for (const Vec2 between : {Vec2(0, 0), Vec2(0.3, 0), Vec2(0, 0.3), Vec2(0.3, 0.3)})
                for (int step = 0; step < 10; ++step) {
                    walker.setImage(fmt::format("step{}.png", step));
                    walker.setScale(0.91 * way, 0.91);
                    walker.setPosition(Vec2(150, 120) + between);
                    engine_.draw();
                }
    });
}

/// Behind something large that moves all over it, as the login's mist turns, the ground is painted in every
/// whole frame; it is scaled once, and every frame after paints the same pixels from that copy.
TEST_F(Drawing, AGroundScaledToTheScreenIsScaledOnceForEveryWholeFrame) {
    auto& ground = scene().add<Sprite>("kit.png");
    ground.setPosition(designSize.center());
    ground.setScale(designSize.width / 80 * 0.9, designSize.height / 80 * 0.9);
    std::vector<bool> madeAhead;
    decltype(display_.copyPixels()) first;
    for (int frame = 0; frame < 4; ++frame) {
        engine_.redrawAll();
        const double copying = display_.copyingMilliseconds();
        const int wholeFrames = engine_.wholeFrames();
        engine_.draw();
        EXPECT_EQ(engine_.wholeFrames(), wholeFrames + 1);
        madeAhead.push_back(display_.copyingMilliseconds() > copying);
        if (!first)
            first = display_.copyPixels();
        else
            EXPECT_EQ(display_.differenceFrom(*first).count, 0) << frame;
    }
    // The first frame only notes the size, and the second makes the copy.
    EXPECT_THAT(madeAhead, ElementsAre(false, true, false, false));
}

/// Behind the login's mist its panels stand still, scaled, in every whole frame; each is scaled once, into
/// a copy that the canvas copies itself, and every frame after paints the same pixels. While the map pans,
/// whole frames bring every picture to a new place, and nothing is copied ahead for frames that will not
/// come back to it.
TEST_F(Drawing, APictureThatStandsStillUnderWholeFramesIsScaledOnce) {
    const std::vector<std::tuple<std::string_view, std::function<void(Sprite&)>, int>> looks{
        {"plain", [](Sprite&) {}, SDL_FLIP_NONE},
        {"seen through", [](Sprite& panel) { panel.setOpacity(128); }, SDL_FLIP_NONE},
        {"mirrored", [](Sprite& panel) { panel.setFlipX(true); }, SDL_FLIP_HORIZONTAL},
    };
    const SpriteFrame picture = pictures_.picture("kit.png");
    SDL_Texture& sheet = *picture.texture->upload(display_.renderer());
    double scale = 1.2;
    for (const auto& [look, setLook, flip] : looks) {
        auto& panel = place<Sprite>("kit.png");
        // A size of its own, so that no copy of the look before is found.
        scale += 0.1;
        panel.setScale(scale);
        setLook(panel);
        std::vector<bool> madeAhead;
        decltype(display_.copyPixels()) first;
        for (int frame = 0; frame < 4; ++frame) {
            engine_.redrawAll();
            const double copying = display_.copyingMilliseconds();
            engine_.draw();
            madeAhead.push_back(display_.copyingMilliseconds() > copying);
            if (!first)
                first = display_.copyPixels();
            else
                EXPECT_EQ(display_.differenceFrom(*first).count, 0) << look << " " << frame;
        }
        EXPECT_THAT(madeAhead, ElementsAre(false, true, false, false)) << look;
        const Size drawn = picture.source.size() * scale;
        SDL_Texture* copy = picture.texture->keptStretch(sheet, picture.source, drawn, {}, flip);
        EXPECT_TRUE(copy && TexturePixels::canRead(*copy)) << look;

        madeAhead.clear();
        for (int frame = 0; frame < 4; ++frame) {
            panel.setPosition({110.0 + 7 * frame, 100});
            engine_.redrawAll();
            const double copying = display_.copyingMilliseconds();
            engine_.draw();
            madeAhead.push_back(display_.copyingMilliseconds() > copying);
        }
        EXPECT_THAT(madeAhead, ElementsAre(false, false, false, false)) << look;
        panel.removeSelf();
        engine_.draw();
    }
}

/// Counts what SDL allocates while it lives. The software renderer makes and frees pictures of its own to
/// turn one, at every copy.
class SdlAllocations {
public:
    SdlAllocations() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        count_ = 0;
        SDL_SetMemoryFunctions(counted<&malloc_>, countedCalloc, countedRealloc, free_);
    }
    ~SdlAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;

    int count() const { return count_; }

private:
    template <SDL_malloc_func* allocate>
    static void* counted(std::size_t bytes) {
        ++count_;
        return (*allocate)(bytes);
    }
    static void* countedCalloc(std::size_t count, std::size_t bytes) {
        ++count_;
        return calloc_(count, bytes);
    }
    static void* countedRealloc(void* block, std::size_t bytes) {
        ++count_;
        return realloc_(block, bytes);
    }

    // SDL calls these without anything of the caller's, so what they count is shared.
    static inline int count_ = 0;
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
};

/// A picture of 8 by 8 pixels, clear along two sides as the mist is clear around its clouds, whose colour
/// changes along one side and whose alpha along the other, in place of the sheet that the kit lacks.
void writeShadedPicture(const Path& file) {
    const SdlPtr<SDL_Surface> shaded = makeSurface({8, 8});
    auto* pixels = static_cast<std::uint32_t*>(shaded->pixels);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint32_t alpha = x < 3 || y > 5 ? 0 : x * 36;
            pixels[y * shaded->pitch / 4 + x] =
                alpha << 24 | std::uint32_t(255 - y * 30) << 16 | std::uint32_t(y * 30) << 8 | 90;
        }
    ASSERT_EQ(IMG_SavePNG(shaded.get(), file.c_str()), 0);
}

/// The login's mist turns over most of the screen. The engine turns such a picture straight onto the frame,
/// as the renderer turns it, to the bit: at any angle, mirrored or not, clear in part, seen through a tint
/// or added as light, and cut by a clip.
TEST_F(Drawing, ALargeTurnedPictureIsPaintedAsTheRendererTurnsIt) {
    writeShadedPicture(content_.path() / "gone.png");
    place<Sprite>("quarters.png").setScale(3.3);
    auto& clip = scene().add<ClipNode>(Rect(0, 0, 640, 960));
    const std::vector<std::tuple<std::string_view, std::string, std::function<void(Sprite&)>>> looks{
        {"opaque", "kit.png", [](Sprite&) {}},
        {"clear in part", "gone.png", [](Sprite&) {}},
        {"mirrored", "gone.png", [](Sprite& mist) { mist.setFlipX(true); }},
        {"tinted", "gone.png",
         [](Sprite& mist) {
             mist.setColor(Color(200, 120, 40));
             mist.setOpacity(150);
         }},
        {"light", "kit.png", [](Sprite& mist) { mist.setAdditive(true); }},
    };
    for (const auto& [look, picture, setLook] : looks)
        for (const double angle : {7.0, 100.25, 215.5, -33.3})
            for (const bool clipped : {false, true}) {
                clip.setClipRect(clipped ? Rect(130, 170, 210, 150) : Rect(0, 0, 640, 960));
                auto& mist = clip.add<Sprite>(picture);
                mist.setPosition({230.4, 250.7});
                mist.setScale(240.0 / mist.size().width);
                mist.setRotation(angle);
                setLook(mist);
                engine_.draw();
                engine_.advance(0);
                EXPECT_EQ(differenceFromTheRenderer(), 0) << look << " " << angle << " " << clipped;
                mist.removeSelf();
            }
}

/// The renderer would make a picture as large as the turned mist, turn the mist onto it, copy it and free it,
/// in every frame. The engine turns it from the copy kept at its size, and makes nothing more.
TEST_F(Drawing, ALargePictureThatTurnsInEveryFrameMakesNoPictureInOne) {
    place<Sprite>("quarters.png").setScale(3.3);
    auto& mist = place<Sprite>("kit.png");
    mist.setPosition({320, 480});
    mist.setScale(7);
    // The first frames copy the mist at its size, and the ground under it.
    for (const double angle : {8.0, 9.0, 10.0}) {
        mist.setRotation(angle);
        engine_.draw();
    }
    const double copying = display_.copyingMilliseconds();
    const int wholeFrames = engine_.wholeFrames();
    int allocated = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        const auto before = display_.copyPixels();
        mist.setRotation(10 + frame * 0.8);
        {
            const SdlAllocations counted;
            engine_.draw();
            allocated += counted.count();
        }
        EXPECT_GT(display_.differenceFrom(*before).count, 5'000) << frame;
    }
    EXPECT_EQ(engine_.wholeFrames(), wholeFrames + 10);
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(display_.copyingMilliseconds(), copying);
}

/// What changes wholly under an opaque fill or picture that is painted after it cannot be seen, and is not
/// painted; it shows as soon as what hid it is hidden or seen through.
TEST_F(Drawing, AChangeWhollyUnderSomethingOpaqueIsNotPainted) {
    place<Sprite>("quarters.png").setScale(3.3);
    auto& walker = scene().add<Sprite>("dot02.png");
    walker.setPosition({100, 100});
    auto& window = scene().add<Node>();
    auto& panel = window.add<ColorLayer>(Color(26, 33, 40), Size(80, 80));
    panel.setPosition({60, 60});
    auto& glass = window.add<ColorLayer>(Color(0, 0, 255, 128), Size(10, 10));
    glass.setPosition({90, 90});
    engine_.draw();

    const std::vector<std::tuple<std::string_view, std::function<void()>, bool>> changes{
        {"a move under the panel", [] {}, false},
        {"a move over it as well",
         [&] {
             glass.setPosition({95, 95});
         },
         true},
        {"the window seen through", [&] { window.setOpacity(200); }, true},
        {"a move under the panel seen through", [] {}, true},
        {"the window opaque again", [&] { window.setOpacity(255); }, true},
        {"a move under the panel again", [] {}, false},
        {"the window hidden", [&] { window.setVisible(false); }, true},
        {"a move where the panel was", [] {}, true},
        {"the window shown", [&] { window.setVisible(true); }, true},
        {"a move out from under the panel",
         [&] {
             walker.setPosition({150, 100});
         },
         true},
    };
    double step = 0;
    for (const auto& [what, change, shows] : changes) {
        step += 1;
        walker.setPosition({100 + step, 100});
        change();
        const int presented = display_.framesPresented();
        engine_.draw();
        EXPECT_EQ(display_.framesPresented(), presented + (shows ? 1 : 0)) << what;
        const auto drawn = display_.copyPixels();
        engine_.redrawAll();
        engine_.draw();
        EXPECT_EQ(display_.differenceFrom(*drawn).count, 0) << what;
    }
}

/// Counts its frames, as a list that fills as it is scrolled keeps its rows up to date.
class KeptUpToDate : public Node {
public:
    int frames = 0;

protected:
    void setUp() override { setSelfAnimating(true); }
    void advance(double /*dt*/) override { ++frames; }
    bool advancesOnlyInSight() const override { return false; }
};

TEST_F(Drawing, WhatAVeilOrAScreensGroundCoversWaitsForItToGo) {
    place<Sprite>("quarters.png").setScale(3.3);
    auto& rows = scene().add<KeptUpToDate>();
    auto& walker = scene().add<Sprite>("dot02.png");
    walker.setPosition({100, 100});
    walker.runAction(forever(moveBy(1, {10, 0})));
    auto& window = scene().add<Node>();
    auto& lantern = window.add<Sprite>("dot01.png");
    lantern.setPosition({300, 300});
    lantern.runAction(forever(rotateBy(1, 90)));
    const auto stepFrame = [&] {
        engine_.advance(frame);
        engine_.draw();
    };
    stepFrame();

    // The guide's shade is to be seen through: the city glides beneath it to what it points at.
    const std::vector<std::tuple<std::string_view, Color, bool, bool>> covers{
        {"nothing", Color(0, 0, 0, 0), false, true},
        {"a faint veil", Color(0, 0, 0, 100), false, true},
        {"a window's dimmed backdrop", Color(0, 0, 0, 150), false, false},
        {"a screen's ground", Color(26, 33, 40), false, false},
        {"a shade to be seen through", Color(0, 0, 0, 150), true, true},
    };
    for (const auto& [what, color, seenThrough, walks] : covers) {
        window.setSeenThrough(seenThrough);
        auto& veil = window.addChild(make<ColorLayer>(color), -1);
        stepFrame();
        const Vec2 walkerAt = walker.position();
        const double lanternAt = lantern.rotation();
        const int rowFrames = rows.frames;
        const int presented = display_.framesPresented();
        play(1);
        engine_.draw();
        EXPECT_EQ(walker.position() != walkerAt, walks) << what;
        EXPECT_EQ(rows.frames, rowFrames + 10) << what;
        // What stands in front of it goes on, and is painted.
        EXPECT_NE(lantern.rotation(), lanternAt) << what;
        EXPECT_EQ(display_.framesPresented(), presented + 1) << what;
        veil.removeSelf();
        stepFrame();
        play(1);
        EXPECT_NE(walker.position(), walkerAt) << what << ", once it went";
    }
}

/// A picture file keeps its own pixel format until it is uploaded, and is converted on the way: each format
/// shows its own colours, and its pixels are read the same before and after it is drawn.
TEST_F(Drawing, EveryFormatOfPictureFileShowsItsOwnColours) {
    for (const auto& [file, format] :
         {std::pair{"rgb.png", SDL_PIXELFORMAT_RGB24}, std::pair{"rgba.png", SDL_PIXELFORMAT_ABGR8888},
          std::pair{"palette.png", SDL_PIXELFORMAT_INDEX8}}) {
        SCOPED_TRACE(file);
        const SdlPtr<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, format));
        if (pixels->format->palette) {
            const std::array<SDL_Color, 2> colours{{{255, 0, 0, 255}, {0, 0, 255, 255}}};
            SDL_SetPaletteColors(pixels->format->palette, colours.data(), 0, 2);
        }
        const SDL_Rect bottom{0, 10, 20, 10};
        SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
        SDL_FillRect(pixels.get(), &bottom, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(pixels.get(), (content_.path() / file).c_str()), 0);

        const SpriteFrame frame = pictures_.picture(file);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame.texture->leastAlpha(std::array{Vec2(2, 2), Vec2(15, 15)}), 255);
        auto& sprite = place<Sprite>(file);
        engine_.draw();
        EXPECT_THAT(colorAt(100, 105), LooksLike(red));
        EXPECT_THAT(colorAt(100, 95), LooksLike(blue));
        EXPECT_EQ(frame.texture->leastAlpha(std::array{Vec2(15, 15)}), 255);
        sprite.removeSelf();
    }
}

/// A kept copy with no clear or translucent pixel is copied without blending, and one with them is blended
/// as the whole frame blends it: taken for opaque, the red glass would hide the ground.
TEST_F(Drawing, AKeptCopyMatchesTheWholeFrameWhetherOpaqueOrNot) {
    // The kit lacks the sheet of `gone.png`; here it is clear above and translucent red below.
    const SdlPtr<SDL_Surface> glass = makeSurface({8, 8});
    const SDL_Rect lower{0, 4, 8, 4};
    SDL_FillRect(glass.get(), &lower, 0x80ff0000);
    ASSERT_EQ(IMG_SavePNG(glass.get(), (content_.path() / "gone.png").c_str()), 0);
    place<Sprite>("quarters.png").setScale(3.3);
    for (const char* picture : {"quarters.png", "gone.png"}) {
        auto& walker = scene().add<Sprite>(picture);
        walker.setScale(2.3);
        engine_.draw();
        // Made on the second visit to a place, and read back on the third.
        for (int step = 0; step < 6; ++step) {
            walker.setPosition(step % 2 == 0 ? Vec2(150, 120) : Vec2(157, 124));
            engine_.draw();
            const auto drawn = display_.copyPixels();
            engine_.redrawAll();
            engine_.draw();
            EXPECT_EQ(display_.differenceFrom(*drawn).count, 0) << picture << " " << step;
        }
        walker.removeSelf();
        engine_.draw();
    }
}

/// After each change only a part is painted again, and the screen shows what a whole frame would: a part
/// that was missed would leave stale pixels, and a picture scaled differently where the part cuts it would
/// leave a seam.
TEST_F(Drawing, AWholeFrameLooksAsTheRendererWouldPaintIt) {
    place<Sprite>("quarters.png").setScale(3.3);
    auto& tinted = place<Sprite>("kit.png");
    tinted.setColor(Color(200, 120, 40));
    tinted.setOpacity(150);
    auto& light = place<Sprite>("kit.png");
    light.setPosition({130, 70});
    light.setAdditive(true);
    // Pictures drawn pixel for pixel, cut by a clip at each of its edges.
    auto& clip = scene().add<ClipNode>(Rect(60, 60, 120, 90));
    for (const Vec2 place : {Vec2(50, 100), Vec2(170, 100), Vec2(120, 50), Vec2(120, 160)})
        clip.add<Sprite>("kit.png").setPosition(place);
    clip.add<Sprite>("quarters.png").setScale(1.7);
    place<Label>("Moss");
    scene().add<ColorLayer>(Color(0, 0, 255, 128), Size(30, 30)).setPosition({120, 80});
    auto& frame = scene().add<NineSlice>("quarters.png");
    frame.setPosition({200, 200});
    frame.setSize({70, 30});
    // The first frame asks for the pictures, the next draws them.
    engine_.draw();
    engine_.advance(0);
    EXPECT_EQ(differenceFromTheRenderer(), 0);
}

TEST_F(Drawing, APartPaintedAgainMatchesTheWholeFrame) {
    auto& ground = place<Sprite>("quarters.png");
    ground.setScale(3.3);
    auto& clip = scene().add<ClipNode>(Rect(60, 60, 120, 90));
    auto& clipped = clip.add<Sprite>("quarters.png");
    clipped.setPosition({100, 100});
    clipped.setScale(1.7);
    auto& label = place<Label>("Moss");
    auto& veil = scene().add<ColorLayer>(Color(0, 0, 255, 128), Size(30, 30));
    veil.setPosition({120, 80});
    auto& group = scene().add<Node>();
    group.setPosition({200, 200});
    auto& member = group.add<NineSlice>("quarters.png");
    member.setSize({70, 30});
    engine_.draw();

    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a move",
         [&] {
             veil.setPosition({140, 95});
         }},
        {"a parent's move",
         [&] {
             group.setPosition({190, 150});
         }},
        {"a child's new size",
         [&] {
             member.setSize({50, 44});
         }},
        {"opacity", [&] { ground.setOpacity(100); }},
        {"a tint", [&] { clipped.setColor(red); }},
        {"the order", [&] { veil.setZOrder(-1); }},
        {"a text", [&] { label.setText("Lantern of Moss"); }},
        {"a new clip",
         [&] {
             clip.setClipRect({70, 50, 60, 60});
         }},
        {"a new node that fills its clip",
         [&] {
             clip.add<ColorLayer>(green, Size(60, 60)).setPosition({70, 50});
         }},
        {"a move in a hole",
         [&] {
             clip.setClipHole({90, 90, 10, 10});
             clipped.setPosition({95, 90});
         }},
        {"a change while hidden",
         [&] {
             group.setVisible(false);
             member.setSize({20, 20});
         }},
        {"showing again", [&] { group.setVisible(true); }},
        {"a removal", [&] { clipped.removeSelf(); }},
        {"a new node",
         [&] {
             group.add<Sprite>("dot02.png").setPosition({-30, 10});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const int partialFrames = engine_.partialFrames();
        engine_.draw();
        EXPECT_EQ(engine_.partialFrames(), partialFrames + 1) << what;
        const auto drawn = display_.copyPixels();
        engine_.redrawAll();
        engine_.draw();
        EXPECT_EQ(display_.differenceFrom(*drawn).count, 0) << what;
    }

    const int presented = display_.framesPresented();
    engine_.draw();
    EXPECT_EQ(display_.framesPresented(), presented);

    // Behind a screen's opaque ground, a change shows nothing; in front of it, it does.
    auto& screenGround = scene().add<ColorLayer>(Color(26, 33, 40));
    engine_.draw();
    veil.setPosition({150, 90});
    engine_.draw();
    EXPECT_EQ(display_.framesPresented(), presented + 1);
    screenGround.addChild(make<ColorLayer>(red, Size(20, 20)));
    engine_.draw();
    EXPECT_EQ(display_.framesPresented(), presented + 2);
    EXPECT_THAT(colorAt(10, 10), LooksLike(red));

    // What changed behind the ground all that while shows once it goes.
    veil.setPosition({160, 100});
    clip.add<Sprite>("dot01.png").setPosition({100, 80});
    engine_.draw();
    screenGround.removeSelf();
    engine_.draw();
    const auto uncovered = display_.copyPixels();
    engine_.redrawAll();
    engine_.draw();
    EXPECT_EQ(display_.differenceFrom(*uncovered).count, 0);
}

TEST_F(Drawing, ProgressTimersAndBatchesShowTheirShare) {
    auto& timer = place<ProgressTimer>("quarters.png");
    timer.runAction(progressTo(1, 100));
    play(0.5);
    expectQuarters({red, colors::black, blue, colors::black});
    timer.setSweep(ProgressTimer::Sweep::Clockwise);
    expectQuarters({colors::black, green, colors::black, colors::white});
    place<SpriteBatch>("dot01.png").addCopy({-10, -10});
    expectQuarters({colors::black, green, red, colors::white});
}

TEST_F(Drawing, FramesAdvanceAndCaptionsFollowTheLanguage) {
    auto& sprite = place<Sprite>();
    sprite.runAction(forever(animate({numberedFrames("dot", 2), 0.2})));
    for (const Color expected : {red, green, green, red}) {
        play(frame);
        engine_.draw();
        EXPECT_THAT(colorAt(100, 100), LooksLike(expected));
    }
    pictures_.setLanguage("en");
    EXPECT_EQ(pictures_.picture("#dot01.png").source.y, 40);
}

/// A new stage looks at the search paths again. What it finds in the same file as before, unchanged, it
/// takes as the stage before decoded it; a file written since is decoded anew.
TEST_F(Drawing, ANewStageDecodesAgainOnlyWhatChangedSinceTheStageBefore) {
    auto& sprite = place<Sprite>("quarters.png");
    expectQuarters({red, green, blue, colors::white});
    const std::shared_ptr<Texture> decoded = pictures_.picture("quarters.png").texture;
    sprite.removeSelf();
    pictures_.setLanguage("en");
    EXPECT_EQ(pictures_.picture("quarters.png").texture, decoded);
    EXPECT_GT(decoded->bytes(), 0U);

    OffscreenDisplay rewritten({80, 80});
    Canvas(rewritten.renderer(), {1, 1}, Rect(rewritten.frameSize())).fillRect({0, 0, 1, 1}, blue);
    const Path file = content_.path() / "kit.sheet.png";
    const auto written = std::filesystem::last_write_time(file);
    ASSERT_TRUE(rewritten.savePng(file));
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    pictures_.setLanguage("en");
    EXPECT_NE(pictures_.picture("quarters.png").texture, decoded);
    place<Sprite>("quarters.png");
    expectQuarters({blue, blue, blue, blue});
}

/// The scene of a new stage may show in its first moments what the stage before showed, as the login
/// comes to show the launcher's logo once it hears its servers; a moment after that scene came, what the
/// new stage has not taken back is let go. A sheet rewritten with its time kept tells a second decoding
/// by its colours.
TEST_F(Drawing, ANewStageShowsWhatTheStageBeforeDecodedWithoutDecodingItAgain) {
    auto& shown = place<Sprite>("quarters.png");
    engine_.draw();
    shown.removeSelf();
    // The new stage's scene reads the index as it is made.
    pictures_.setLanguage("en");
    EXPECT_TRUE(pictures_.hasPicture("quarters.png"));
    engine_.replaceScene(make<Scene>());
    play(frame);
    OffscreenDisplay rewritten({80, 80});
    Canvas(rewritten.renderer(), {1, 1}, Rect(rewritten.frameSize())).fillRect({0, 0, 1, 1}, blue);
    const Path file = content_.path() / "kit.sheet.png";
    const auto written = std::filesystem::last_write_time(file);
    ASSERT_TRUE(rewritten.savePng(file));
    std::filesystem::last_write_time(file, written);
    play(1);
    auto& again = place<Sprite>("quarters.png");
    expectQuarters({red, green, blue, colors::white});

    again.removeSelf();
    const std::weak_ptr<Texture> kept = pictures_.picture("quarters.png").texture;
    pictures_.setLanguage("en");
    EXPECT_TRUE(pictures_.hasPicture("quarters.png"));
    engine_.replaceScene(make<Scene>());
    play(1);
    EXPECT_FALSE(kept.expired());
    play(1.5);
    EXPECT_TRUE(kept.expired());
}

TEST_F(Drawing, ANewStageFindsThePicturesOfAnUpdate) {
    auto& sprite = place<Sprite>("quarters.png");
    expectQuarters({red, green, blue, colors::white});
    sprite.removeSelf();

    OffscreenDisplay update({80, 80});
    Canvas(update.renderer(), {1, 1}, Rect(update.frameSize())).fillRect({0, 0, 1, 1}, blue);
    std::filesystem::create_directory(content_.path() / "update");
    ASSERT_TRUE(update.savePng(content_.path() / "update" / "kit.sheet.png"));
    runtime_.files.addSearchPath(content_.path() / "update", true);
    pictures_.setLanguage("zh");
    place<Sprite>("quarters.png");
    expectQuarters({blue, blue, blue, blue});

    write("update/pictures.json", R"({"sheets": {"kit": {"file": "kit.sheet.png"}},
        "pictures": {"quarters.png": {"sheet": "kit", "rect": [0, 0, 40, 40], "size": [10, 10]}}})");
    pictures_.setLanguage("zh");
    EXPECT_EQ(pictures_.picture("quarters.png").size, Size(10, 10));
    EXPECT_FALSE(pictures_.hasPicture("dot01.png"));
}

TEST_F(Drawing, AnArmatureBlendsItsKeysHoldsAndResumes) {
    write("animations/walker.json", R"({"size": [0, 0],
        "parts": [{"name": "body", "picture": "dot01.png", "anchor": [0.5, 0.5], "x": -10, "y": -10}],
        "animations": {"Walk": {"duration": 1, "loop": true, "tracks": {"body": [
            {"time": 0, "x": -10, "y": 10}, {"time": 1, "x": 30, "y": 10, "picture": "dot02.png"}]}}}})");
    auto& walker = place<Armature>("walker.json");
    expectQuarters({colors::black, colors::black, red, colors::black});
    walker.play("Walk");
    play(1.5);
    walker.pause();
    play(0.3);
    expectQuarters({colors::black, red, colors::black, colors::black});
    walker.resume();
    play(0.5);
    expectQuarters({red, colors::black, colors::black, colors::black});

    walker.play("Walk", false);
    play(2);
    engine_.draw();
    EXPECT_THAT(colorAt(130, 110), LooksLike(green));
}

TEST_F(Drawing, ARestingSceneKeepsWhatStandsStillAndStillMatchesTheWholeFrame) {
    // A city with a walker under a roof, a header that blinks, and a window with a veil over both, a
    // swinging lantern and a circle in which something moves.
    auto& main = scene().add<Node>();
    auto& city = main.add<Node>();
    auto& ground = city.add<Sprite>("quarters.png");
    ground.setPosition({120, 120});
    ground.setScale(3.3);
    // Held weakly: it is removed on the way.
    const std::weak_ptr<Sprite> walker = weak(city.add<Sprite>("dot02.png"));
    walker.lock()->setPosition({100, 100});
    auto& roof = city.add<ColorLayer>(Color(0, 255, 0, 160), Size(30, 30));
    roof.setPosition({95, 95});
    auto& header = main.add<Node>();
    auto& panel = header.add<NineSlice>("quarters.png");
    panel.setSize({120, 40});
    panel.setPosition({40, 180});
    auto& blink = header.add<ColorLayer>(red, Size(20, 20));
    blink.setPosition({60, 190});
    auto& window = scene().add<Node>();
    window.add<ColorLayer>(Color(0, 0, 80, 100), Size(200, 200));
    auto& circle = window.add<ClipNode>();
    circle.setClipCircle({150, 60}, 30);
    auto& moving = circle.add<Sprite>("quarters.png");
    moving.setPosition({150, 60});
    auto& lantern = window.add<Sprite>("dot01.png");
    lantern.setPosition({90, 60});
    engine_.draw();

    double step = 0;
    const auto liveOn = [&] {
        step += 1;
        if (const auto shown = walker.lock()) shown->setPosition({100 + step, 100});
        blink.setOpacity(255 - int(step) * 10);
        moving.setPosition({150 + step, 60});
        lantern.setRotation(step * 7);
    };
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"the lively nodes change again", liveOn},
        {"a still node over a lively one", [&] { roof.setColor(blue); }},
        {"the ground under all that moves", [&] { ground.setOpacity(200); }},
        {"a still node between two parts that move",
         [&] {
             panel.setSize({100, 50});
         }},
        {"a removal under the veil", [&] { roof.removeSelf(); }},
        {"a new node",
         [&] {
             city.add<Sprite>("dot01.png").setPosition({90, 110});
         }},
        {"a part that moves is gone", [&] { walker.lock()->removeSelf(); }},
        {"nothing", [] {}},
    };
    for (const auto& [what, change] : changes) {
        play(1.5);
        liveOn();
        engine_.draw();
        EXPECT_TRUE(engine_.keepsStillLayers()) << what;
        change();
        const int presented = display_.framesPresented();
        engine_.draw();
        if (what == "nothing") {
            EXPECT_EQ(display_.framesPresented(), presented);
        }
        const auto drawn = display_.copyPixels();
        engine_.redrawAll();
        engine_.draw();
        EXPECT_EQ(display_.differenceFrom(*drawn).count, 0) << what;
    }

    // Only a scene that rests keeps layers; one painted whole just now does not.
    liveOn();
    engine_.draw();
    EXPECT_FALSE(engine_.keepsStillLayers());
}

/// A layer is painted again only where a part of a frame needs it, so what changed beneath it while other
/// parts were painted from a lower layer must still reach it then.
TEST_F(Drawing, ALayerCatchesUpOnWhatChangedBeneathItBeforeAPartNeedsIt) {
    auto& main = scene().add<Node>();
    auto& city = main.add<Node>();
    auto& ground = city.add<Sprite>("quarters.png");
    ground.setPosition({100, 150});
    ground.setScale(3.3);
    auto& walker = city.add<Sprite>("dot02.png");
    walker.setPosition({100, 110});
    auto& header = main.add<Node>();
    auto& blink = header.add<ColorLayer>(red, Size(60, 60));
    blink.setPosition({60, 170});
    engine_.draw();

    play(1.5);
    walker.setPosition({100, 100});
    blink.setOpacity(200);
    engine_.draw();
    EXPECT_TRUE(engine_.keepsStillLayers());
    // The walker steps under the blinking light, and stays there while only the light changes.
    walker.setPosition({90, 200});
    engine_.draw();
    blink.setOpacity(150);
    const int partialFrames = engine_.partialFrames();
    engine_.draw();
    EXPECT_EQ(engine_.partialFrames(), partialFrames + 1);
    EXPECT_TRUE(engine_.keepsStillLayers());

    const auto drawn = display_.copyPixels();
    engine_.redrawAll();
    engine_.draw();
    EXPECT_EQ(display_.differenceFrom(*drawn).count, 0);
}

TEST_F(Drawing, AFigurePaintsAgainOnlyThePartsThatMove) {
    write("animations/waving.json", R"({"size": [40, 40],
        "parts": [{"name": "body", "picture": "quarters.png", "anchor": [0.5, 0.5], "x": 20, "y": 20},
                  {"name": "hand", "picture": "dot01.png", "anchor": [0.5, 0.5], "x": 50, "y": 20}],
        "animations": {"Wave": {"duration": 1, "loop": true, "tracks": {"hand": [
            {"time": 0, "x": 50, "y": 20, "rotation": -10}, {"time": 1, "x": 50, "y": 30, "rotation": 10}]}}}})");
    auto& figure = place<Armature>("waving.json");
    figure.setColor(green);
    figure.play("Wave");
    engine_.draw();
    play(0.25);
    engine_.draw();
    const Rect body = figure.screenBox();
    double repainted = 0;
    for (const Rect& part : display_.lastShown())
        repainted += part.intersection(body).width * part.intersection(body).height;
    EXPECT_EQ(repainted, 0);
    EXPECT_FALSE(display_.lastShown().empty());

    // The figure's colour reaches its parts.
    const auto drawn = display_.copyPixels();
    engine_.redrawAll();
    engine_.draw();
    EXPECT_EQ(display_.differenceFrom(*drawn).count, 0);
    EXPECT_THAT(colorAt(90, 110), LooksLike(Color(0, 0, 0)));
    EXPECT_THAT(colorAt(110, 110), LooksLike(green));
}

TEST_F(Drawing, ParticlesFlyAndTheSystemLeavesAfterTheLast) {
    write("particle/jet.json",
          R"({"picture": "dot01.png", "additive": false, "duration": 0.5, "rate": 10, "max": 50,
        "area": [0, 0], "life": [1, 0], "angle": [90, 0], "speed": [100, 0], "spin": [0, 0], "gravity": [0, 0],
        "startSize": [12, 0], "endSize": [12, 0], "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 1]})");
    place<ParticleSystem>("jet.plist").setRemovesWhenFinished(true);
    play(0.8);
    engine_.draw();
    EXPECT_THAT(colorAt(100, 170), LooksLike(red));
    EXPECT_EQ(colorAt(100, 110), colors::black);
    play(0.8);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Drawing, BitmapLabelsLayTheirLettersInARow) {
    write("font/digits.json",
          R"({"lineHeight": 30, "glyphs": {"万": {"picture": "dot01.png", "advance": 15}}})");
    EXPECT_EQ(make<BitmapLabel>("万?万", "digits.fnt")->size(), Size(30, 30));
    place<BitmapLabel>("", "quarters.png", Size(20, 20), '0').setText("21");
    engine_.draw();
    EXPECT_THAT(colorAt(90, 100), LooksLike(blue));
    EXPECT_THAT(colorAt(110, 100), LooksLike(green));
}

TEST_F(Drawing, PixelsAreDecodedOnlyToBeSeenAndComeBackAfterAPurge) {
    auto& sprite = place<Sprite>("quarters.png");
    sprite.setPosition({-100, 100});
    engine_.draw();
    EXPECT_EQ(pictures_.decodedBytes(), 0);

    sprite.setPosition({100, 100});
    pictures_.unloadSheet("kit.plist");
    expectQuarters({red, green, blue, colors::white});
    pictures_.purgeUnused();
    EXPECT_EQ(pictures_.decodedBytes(), 80 * 80 * 4);
    sprite.removeSelf();
    play(frame);
    pictures_.purgeUnused();
    EXPECT_FALSE(pictures_.isSheetLoaded("kit.plist"));
}

TEST_F(Drawing, APictureThatNobodyTookSinceTheLastLookIsFreed) {
    constexpr std::size_t sheetBytes = 80 * 80 * 4;
    const auto bytesLeft = [&] {
        pictures_.purgeIdle();
        return pictures_.decodedBytes();
    };
    auto& shown = place<Sprite>("quarters.png");
    engine_.draw();
    EXPECT_EQ(bytesLeft(), sheetBytes);
    EXPECT_EQ(bytesLeft(), sheetBytes);

    // A window that closed a moment ago may open again, and one that opened since keeps it.
    shown.removeSelf();
    play(frame);
    EXPECT_EQ(bytesLeft(), sheetBytes);
    place<Sprite>("dot01.png").removeSelf();
    play(frame);
    EXPECT_EQ(bytesLeft(), sheetBytes);
    EXPECT_EQ(bytesLeft(), 0);

    // One that was loaded ahead for what comes stays.
    pictures_.loadSheet("kit.plist");
    auto& loaded = place<Sprite>("quarters.png");
    engine_.draw();
    loaded.removeSelf();
    play(frame);
    EXPECT_EQ(bytesLeft(), sheetBytes);
    EXPECT_EQ(bytesLeft(), sheetBytes);
}

TEST_F(Drawing, BeyondABudgetOnlyPicturesThatNobodyShowsOrAskedForAreFreed) {
    constexpr std::size_t sheetBytes = 80 * 80 * 4;
    const auto bytesLeftBy = [&](std::size_t budget) {
        pictures_.purgeBeyond(budget);
        return pictures_.decodedBytes();
    };
    for (const bool loadedByName : {false, true}) {
        if (loadedByName) pictures_.loadSheet("kit.plist");
        auto& sprite = place<Sprite>("quarters.png");
        engine_.draw();
        EXPECT_EQ(bytesLeftBy(0), sheetBytes);
        sprite.removeSelf();
        play(frame);
        EXPECT_EQ(bytesLeftBy(sheetBytes), sheetBytes);
        EXPECT_EQ(bytesLeftBy(sheetBytes - 1), loadedByName ? sheetBytes : 0);
    }
}

TEST_F(Drawing, PicturesThatOnlyTheSceneThatWentShowedAreFreedWithIt) {
    for (const bool loadedByName : {false, true}) {
        if (loadedByName) pictures_.loadSheet("kit.plist");
        place<Sprite>("quarters.png");
        engine_.draw();
        engine_.replaceScene(make<Scene>());
        engine_.advance(frame);
        EXPECT_EQ(pictures_.isSheetLoaded("kit.plist"), loadedByName);
    }
}

TEST_F(Drawing, BackgroundLoadsCompleteInAFrameUnlessCancelled) {
    PictureCache pictures(runtime_, true);
    const Subscription wanted = pictures.loadSheetInBackground("kit.plist", note("kit"));
    pictures.loadSheetInBackground("kit.plist", note("cancelled")).cancel();
    EXPECT_TRUE(heard_.empty());
    while (wanted.active())
        pictures.finishLoads(engine_.display());
    EXPECT_THAT(heard_, ElementsAre("kit"));
    EXPECT_EQ(pictures.decodedBytes(), 80 * 80 * 4);
}

/// The content build stores most sheets as QOI. One draws what its PNG drew, to the pixel, and an update
/// folder whose index names a PNG still draws from it. A QOI file cut short is broken, where its decoder
/// would give the last pixel again for all that was cut.
TEST_F(Drawing, ASheetStoredAsQoiDrawsAsItsPngAndOneCutShortIsBroken) {
    const SdlPtr<SDL_Surface> shades = makeSurface({8, 8});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            static_cast<std::uint32_t*>(shades->pixels)[y * 8 + x] = std::uint32_t(32 * x + 31) << 24 |
                                                                     std::uint32_t(29 * y) << 16 |
                                                                     std::uint32_t(x * y) << 8 | 200;
    ASSERT_EQ(IMG_SavePNG(shades.get(), (content_.path() / "shades.png").c_str()), 0);
    write("shades.qoi", qoiOf(*shades));
    write("cut.qoi", qoiOf(*shades).substr(0, 60));
    constexpr Color ground(40, 90, 20);
    const auto drawnFrom = [&](const std::string& index, const std::string& file) {
        write(index, fmt::format(R"({{"sheets": {{"shades": {{"file": "{}"}}}},
            "pictures": {{"shades.png": {{"sheet": "shades", "rect": [0, 0, 8, 8], "size": [8, 8]}}}}}})",
                                 file));
        pictures_.setLanguage("en");
        scene().removeAllChildren();
        scene().add<ColorLayer>(ground, Size(400, 400));
        auto& sprite = place<Sprite>("shades.png");
        sprite.setScale(7.3);
        sprite.setRotation(20);
        engine_.draw();
        return display_.copyPixels();
    };

    const SdlPtr<SDL_Surface> fromPng = drawnFrom("pictures.json", "shades.png");
    EXPECT_THAT(colorAt(100, 100), testing::Not(LooksLike(ground)));
    drawnFrom("pictures.json", "shades.qoi");
    EXPECT_EQ(display_.differenceFrom(*fromPng).count, 0);

    drawnFrom("pictures.json", "cut.qoi");
    EXPECT_THAT(colorAt(100, 100), LooksLike(ground));
    EXPECT_THAT(log_.takeProblems(), ElementsAre(HasSubstr("cut.qoi")));

    write("pictures.json", R"({"sheets": {}, "pictures": {}})");
    std::filesystem::create_directory(content_.path() / "update");
    std::filesystem::rename(content_.path() / "shades.png", content_.path() / "update" / "shades.png");
    runtime_.files.addSearchPath(content_.path() / "update", true);
    drawnFrom("update/pictures.json", "shades.png");
    EXPECT_EQ(display_.differenceFrom(*fromPng).count, 0);
}

/// SDL's allocations of at least so many bytes, counted while this lives.
class LargeAllocations {
public:
    explicit LargeAllocations(std::size_t bytes) {
        least_ = bytes;
        count_ = 0;
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions(
            [](std::size_t size) {
                note(size);
                return malloc_(size);
            },
            [](std::size_t items, std::size_t size) {
                note(items * size);
                return calloc_(items, size);
            },
            [](void* block, std::size_t size) {
                note(size);
                return realloc_(block, size);
            },
            free_);
    }
    ~LargeAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    LargeAllocations(const LargeAllocations&) = delete;
    LargeAllocations& operator=(const LargeAllocations&) = delete;

    int count() const { return count_; }

private:
    static void note(std::size_t size) {
        if (size >= least_) ++count_;
    }

    static inline std::size_t least_ = 0;
    static inline int count_ = 0;
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
};

/// A QOI picture's pixels are written once, into the memory that the renderer draws from: no block of the
/// picture's size is made but the texture's own, which leaves no copy to clear, fill and free. They are
/// the pixels that were stored, and those that the format's own decoder gives, with alpha and without.
TEST_F(Drawing, AQoiPictureIsWrittenOnceWhereItIsDrawnFrom) {
    constexpr int width = 96;
    constexpr int height = 96;
    constexpr std::size_t bytes = std::size_t(width * height) * 4;
    // A flat band, gradients, colours that come back, colours of their own and alpha that changes.
    const auto shade = [](int x, int y, bool alpha) {
        const int band = y < 48 ? 0 : (y - 32) / 16;
        const std::array palette{Color(200, 30, 60), Color(10, 250, 90, 128), Color(0, 0, 0, 0)};
        Color color = band == 0   ? Color(90, 140, 30)
                      : band == 1 ? Color(2 * x, y * 3, 255 - x)
                      : x % 2     ? palette.at(std::size_t(x / 2 + y) % 3)
                                  : Color((x * 73 + y * 151) % 256, (x * 31) % 256, (y * 97 + x) % 256);
        if (band == 3) color.a = std::uint8_t(x * 2 + y);
        if (!alpha) color.a = 255;
        return color;
    };
    // The renderer's own memory is made as it first draws.
    engine_.draw();
    for (const bool alpha : {true, false}) {
        SCOPED_TRACE(alpha ? "with alpha" : "opaque");
        const SdlPtr<SDL_Surface> stored = makeSurface({width, height});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color color = shade(x, y, alpha);
                static_cast<std::uint32_t*>(stored->pixels)[y * width + x] =
                    std::uint32_t(color.a) << 24 | color.r << 16 | color.g << 8 | color.b;
            }
        const std::string qoi = qoiOf(*stored, alpha ? '\4' : '\3');
        // The file's own bytes, which its decoder copies, are no block of the picture's size.
        ASSERT_LT(qoi.size(), bytes / 2);
        write("stored.qoi", qoi);

        Texture texture(content_.path() / "stored.qoi", !alpha);
        SDL_Texture* uploaded = nullptr;
        int blocks = 0;
        {
            const LargeAllocations allocations(bytes);
            uploaded = texture.upload(display_.renderer());
            blocks = allocations.count();
        }
        EXPECT_EQ(blocks, 1);
        ASSERT_NE(uploaded, nullptr);

        // SDL_image's own reader, which closes the bytes' source when it is done with them.
        const SdlPtr<SDL_Surface> fromDecoder(
            IMG_LoadTyped_RW(SDL_RWFromConstMem(qoi.data(), int(qoi.size())), 1, "QOI"));
        ASSERT_NE(fromDecoder, nullptr);
        const SdlPtr<SDL_Surface> expected(
            SDL_ConvertSurfaceFormat(fromDecoder.get(), stored->format->format, 0));
        const TexturePixels drawnFrom(*uploaded);
        ASSERT_TRUE(drawnFrom);
        int unlikeStored = 0;
        int unlikeDecoder = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = drawnFrom.row(y)[x];
                unlikeStored += pixel != static_cast<const std::uint32_t*>(stored->pixels)[y * width + x];
                unlikeDecoder += pixel != static_cast<const std::uint32_t*>(expected->pixels)[y * width + x];
            }
        EXPECT_EQ(unlikeStored, 0);
        EXPECT_EQ(unlikeDecoder, 0);
    }
}

std::string bigEndianBytes(std::uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

/// A PNG chunk: its length, its type and data, and the check sum of those.
std::string pngChunk(std::string_view type, std::string_view data) {
    std::string typed = std::string(type) + std::string(data);
    std::uint32_t sum = 0xffffffff;
    for (const char byte : typed) {
        sum ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 1 ? 0xedb88320 ^ (sum >> 1) : sum >> 1;
    }
    return bigEndianBytes(std::uint32_t(data.size())) + typed + bigEndianBytes(~sum);
}

/// A file of a few dozen bytes in an update folder whose header asks for a picture far larger than any the
/// game draws, in either form that it reads, or in a form that it does not: it is broken at once, no room
/// is made for its pixels, and the game's own pictures still draw beside it.
TEST_F(Drawing, APictureThatAsksForMoreThanTheGameDrawsIsBrokenAndGetsNoRoom) {
    constexpr std::uint32_t side = 19'000;
    const std::string qoi = "qoif" + bigEndianBytes(side) + bigEndianBytes(side) + std::string("\4\0", 2) +
                            std::string(8, char(0xfd)) + std::string(7, '\0') + '\1';
    const std::string header = bigEndianBytes(side) + bigEndianBytes(side) + std::string("\x08\x06\0\0\0", 5);
    const std::string png =
        std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IEND", "");
    const auto littleEndian = [](std::uint32_t number) {
        return std::string{char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
    };
    const std::string bmp = "BM" + littleEndian(54) + littleEndian(0) + littleEndian(54) + littleEndian(40) +
                            littleEndian(side) + littleEndian(side) + std::string("\1\0\x20\0", 4) +
                            std::string(24, '\0');
    write("huge.qoi", qoi);
    write("huge.png", png);
    write("huge.bmp", bmp);
    EXPECT_EQ(qoi.size(), 30U);

    for (const char* file : {"huge.qoi", "huge.png", "huge.bmp"}) {
        Texture texture(content_.path() / file, false);
        const LargeAllocations allocations(std::size_t(64) << 20);
        EXPECT_TRUE(texture.size().empty()) << file;
        EXPECT_EQ(texture.upload(display_.renderer()), nullptr) << file;
        EXPECT_EQ(allocations.count(), 0) << file;
        EXPECT_THAT(log_.takeProblems(), ElementsAre(HasSubstr(file)));
    }
    Texture kept(content_.path() / "kit.sheet.png", false);
    EXPECT_NE(kept.upload(display_.renderer()), nullptr);
}

/// The pixels that the renderer smooths a part of a picture to as it copies it upright at another size.
std::vector<std::uint32_t> smoothedByTheRenderer(SDL_Renderer& renderer, SDL_Texture& picture,
                                                 const SDL_Rect& part, Size size) {
    const SdlPtr<SDL_Texture> target(SDL_CreateTexture(
        &renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, int(size.width), int(size.height)));
    std::vector<std::uint32_t> pixels(std::size_t(size.width * size.height));
    SDL_SetRenderTarget(&renderer, target.get());
    SDL_SetTextureBlendMode(&picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer, &picture, &part, nullptr);
    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), int(size.width) * 4);
    SDL_SetRenderTarget(&renderer, nullptr);
    return pixels;
}

/// A copy made ahead at another size is smoothed straight into a texture that the canvas reads: one block of
/// its size is made, where a texture drawn on, read back into another and freed made two. Its pixels are
/// those that the renderer smooths, shrunk, grown, one way only, cut from a part, halved and at its own
/// size, with alpha.
TEST_F(Drawing, ACopyMadeAheadIsSmoothedOnceIntoPixelsTheCanvasReads) {
    constexpr int side = 96;
    SdlPtr<SDL_Surface> stored = makeSurface({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const auto alpha = std::uint32_t(y < 32 ? 255 : (x * 5 + y * 3) % 256);
            static_cast<std::uint32_t*>(stored->pixels)[y * side + x] =
                alpha << 24 | std::uint32_t((x * 73 + y * 151) % 256) << 16 | std::uint32_t(x * 2) << 8 |
                std::uint32_t(255 - y);
        }
    Texture texture(std::move(stored));
    SDL_Renderer& renderer = display_.renderer();
    SDL_Texture* uploaded = texture.upload(renderer);
    ASSERT_NE(uploaded, nullptr);

    struct Case {
        std::string_view name;
        SDL_Rect part;
        Size size;
        bool halved = false;
    };
    const std::vector<Case> cases{
        {"shrunk", {0, 0, side, side}, {53, 47}},   {"grown", {20, 10, 20, 30}, {97, 61}},
        {"one way", {0, 8, side, 40}, {side, 23}},  {"cut and stretched", {7, 11, 60, 50}, {31, 77}},
        {"halved", {4, 6, 80, 70}, {40, 35}, true}, {"at its size", {3, 5, 41, 43}, {41, 43}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Rect part(each.part.x, each.part.y, each.part.w, each.part.h);
        SDL_Texture* copy = nullptr;
        int blocks = 0;
        {
            const LargeAllocations allocations(std::size_t(each.size.width * each.size.height) * 4);
            copy = each.halved ? texture.reduced(renderer, part, 1)
                               : texture.stretched(renderer, *uploaded, part, each.size, {});
            if (copy) copy = texture.readableCopy(renderer, *copy);
            blocks = allocations.count();
        }
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(blocks, 1);
        const TexturePixels pixels(*copy);
        ASSERT_TRUE(pixels);
        const std::vector<std::uint32_t> expected =
            smoothedByTheRenderer(renderer, *uploaded, each.part, each.size);
        int unlike = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                unlike += pixels.row(y)[x] != expected[std::size_t(y * pixels.width() + x)];
        EXPECT_EQ(unlike, 0);
    }
}

TEST_F(Drawing, ABackgroundLoadOfAnUnreadableSheetIsReportedAndStillCompletes) {
    write("cut.png", readFile(content_.path() / "kit.sheet.png")->substr(0, 60));
    PictureCache pictures(runtime_, true);
    for (const char* sheet : {"cut", "gone"}) {
        const Subscription load = pictures.loadSheetInBackground(sheet, note(sheet));
        while (load.active())
            pictures.finishLoads(engine_.display());
        EXPECT_THAT(log_.takeProblems(), ElementsAre(HasSubstr(sheet)));
    }
    EXPECT_THAT(heard_, ElementsAre("cut", "gone"));
}

TEST_F(Drawing, EachMissingOrBrokenFileGivesOneLineThatNamesIt) {
    write("cut.png", readFile(content_.path() / "kit.sheet.png")->substr(0, 60));
    write("font/torn.json", R"({"lineHeight": 30, "gly)");
    write("animations/odd.json", R"({"size": "large"})");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"unknown.png",
         [&] {
             place<NineSlice>("unknown.png").setSize({50, 50});
         }},
        {"gone.png", [&] { place<Sprite>("gone.png"); }},
        {"cut.png", [&] { place<Sprite>("cut.png"); }},
        {"nowhere.plist", [&] { pictures_.loadSheet("nowhere.plist"); }},
        {"torn.json", [&] { place<BitmapLabel>("12", "torn.fnt"); }},
        {"odd.json", [&] { place<Armature>("odd.json").play("Animation1"); }},
        {"none.json", [&] { place<ParticleSystem>("none.plist"); }},
        {"mute.mp3", [&] { engine_.audio().playEffect("mute.mp3"); }},
    };
    for (const auto& [file, use] : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            use();
            play(frame);
            engine_.draw();
        }
        EXPECT_THAT(log_.takeProblems(), ElementsAre(HasSubstr(file)));
    }

    write("pictures.json", "{");
    pictures_.setLanguage("en");
    EXPECT_FALSE(pictures_.hasPicture("dot01.png"));
    EXPECT_THAT(log_.takeProblems(), ElementsAre(HasSubstr("pictures.json")));
}

/// A quiet tone, as a WAV file of 16-bit samples in one channel at 22,050 a second.
std::string tone(double seconds) {
    constexpr std::uint32_t rate = 22050;
    const auto samples = std::uint32_t(seconds * rate);
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes.push_back(char(value >> (8 * byte)));
    };
    bytes += "RIFF";
    put(36 + 2 * samples, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(2 * rate, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(2 * samples, 4);
    for (std::uint32_t sample = 0; sample < samples; ++sample)
        put(sample % 50 < 25 ? 500 : std::uint16_t(-500), 2);
    return bytes;
}

TEST_F(Drawing, ARealMixerRestsOnlyWhileNothingPlaysAndWakesForTheNextSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    write("sound/tone.wav", tone(0.1));
    Audio audio(runtime_, true);
    audio.setMusicVolume(0.25);
    audio.setEffectsVolume(0.5);
    const auto look = [&](int looks) {
        for (int time = 0; time < looks; ++time)
            runtime_.timers.advance(5);
        return audio.isAwake();
    };
    ASSERT_TRUE(audio.isAwake());

    const int looping = audio.playEffect("tone.wav", true);
    EXPECT_TRUE(look(3)) << "a looping effect";
    audio.stopEffect(looping);
    EXPECT_TRUE(look(1)) << "silent for less than a whole look";
    const auto resting = std::chrono::steady_clock::now();
    EXPECT_FALSE(look(1));
    // The device plays out its last buffers as it closes, which must not hold up a frame.
    EXPECT_LT(std::chrono::steady_clock::now() - resting, std::chrono::milliseconds(50));

    EXPECT_NE(audio.playEffect("tone.wav", true), 0);
    EXPECT_TRUE(audio.isAwake());
    EXPECT_EQ(Mix_Playing(-1), 1) << "the sound that woke the device plays";
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio.stopAllEffects();

    audio.playMusic("tone.wav");
    EXPECT_TRUE(look(3)) << "music";
    audio.stopMusic();
    EXPECT_FALSE(look(2));
    audio.stopAllEffects();
    audio.setEffectsVolume(1);
    EXPECT_EQ(audio.playEffect("tone.wav"), 3) << "after volumes and stops asked of a resting device";
}

TEST_F(Drawing, ARealMixerRestsInTheBackgroundAndTakesUpWhatWasPaused) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    write("sound/tune.wav", tone(20));
    write("sound/tone.wav", tone(0.1));
    Audio audio(runtime_, true);
    audio.playMusic("tune.wav");
    const int looping = audio.playEffect("tone.wav", true);
    audio.playEffect("tone.wav");
    audio.pause();
    for (int look = 0; look < 2; ++look)
        runtime_.timers.advance(5);
    EXPECT_FALSE(audio.isAwake()) << "all that sounds is paused";

    audio.resume();
    ASSERT_TRUE(audio.isAwake());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the looping effect, and not the short one";
    audio.stopEffect(looping);
    EXPECT_EQ(Mix_Playing(-1), 0) << "the looping effect keeps its number";
}

TEST_F(Drawing, ABrokenSoundIsReportedByARealMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    write("sound/noise.mp3", "this is no sound");
    Audio audio(runtime_, true);
    EXPECT_EQ(audio.playEffect("noise.mp3"), 0);
    EXPECT_EQ(audio.playEffect("noise.mp3"), 0);
    EXPECT_THAT(log_.takeProblems(), ElementsAre(HasSubstr("noise.mp3")));
}

}  // namespace
}  // namespace lantern
