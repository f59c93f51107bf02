#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/SpriteFrame.h"

// The files that arrange pictures; docs/content.md describes them. Each `parse` throws if its text is
// malformed.

namespace lantern {

class PictureCache;

struct BitmapFont {
    struct Glyph {
        SpriteFrame picture;
        double advance = 0;
    };

    double lineHeight = 0;
    std::map<std::string, Glyph, std::less<>> glyphs;  ///< By the letter, in UTF-8.

    static BitmapFont parse(std::string_view text, PictureCache& pictures);
};

/// How one part of an armature stands at one time.
struct ArmatureKey {
    double time = 0;
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    double opacity = 1;
    SpriteFrame picture;
};

struct ArmatureAnimation {
    double duration = 0;
    bool loops = false;
    /// The keys of each part, in the parts' order; none for a part that stays at rest.
    std::vector<std::vector<ArmatureKey>> tracks;
};

struct ArmatureData {
    struct Part {
        std::string name;
        Vec2 anchorPoint;
        ArmatureKey rest;
    };

    Size size;
    std::vector<Part> parts;
    std::map<std::string, ArmatureAnimation, std::less<>> animations;

    static ArmatureData parse(std::string_view text, PictureCache& pictures);
};

struct ParticleData {
    /// A mean and the most it varies either way.
    struct Spread {
        double mean = 0;
        double variation = 0;
    };

    SpriteFrame picture;
    bool additive = false;
    std::optional<double> duration = 0;  ///< None for an emitter without end.
    double rate = 1;
    int most = 0;
    Vec2 area;
    Vec2 gravity;
    Spread life;
    Spread angle;
    Spread speed;
    Spread spin;
    Spread startSize;
    Spread endSize;
    Color startColor;
    Color endColor;

    double longestLife() const { return life.mean + std::abs(life.variation); }

    static ParticleData parse(std::string_view text, PictureCache& pictures);
};

}  // namespace lantern
