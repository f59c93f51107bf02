/*
 * Parses the JSON texts of fonts, armatures and particles into plain structs. Each parse resolves
 * picture names through the PictureCache at once, so the result holds ready frames that own their
 * textures. Fields read with at() are required, and a missing one throws; PictureCache::document
 * catches that and caches an empty object instead. Armature keys are the exception, as they
 * inherit what they leave out.
 */
#include "engine/PictureDocuments.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/PictureCache.h"

namespace lantern {
namespace {

using Json = nlohmann::json;

// Serves any type that two doubles can initialise: Size, Vec2 and Spread here. Fewer than two
// numbers throw; further ones are ignored.
template <class Pair>
Pair pairOf(const Json& numbers) {
    return {numbers.at(0).get<double>(), numbers.at(1).get<double>()};
}

// Shares of 1 become channels of 255, rounded: 0.5 gives 128. Nothing is clamped, and all four are
// required.
Color colorOf(const Json& shares) {
    const auto channel = [&](int index) { return int(std::lround(255 * shares.at(index).get<double>())); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

SpriteFrame pictureOf(const Json& record, PictureCache& pictures) {
    return pictures.picture(record.at("picture").get<std::string>());
}

/// What a key leaves unsaid stays as it was before.
ArmatureKey keyOf(const Json& record, const ArmatureKey& before, PictureCache& pictures) {
    // After a key with x 10 and rotation 0, a key that gives only time 1 and rotation 90 still has
    // x 10.
    return {record.value("time", before.time),
            {record.value("x", before.position.x), record.value("y", before.position.y)},
            {record.value("scaleX", before.scale.x), record.value("scaleY", before.scale.y)},
            record.value("rotation", before.rotation),
            record.value("opacity", before.opacity),
            record.contains("picture") ? pictureOf(record, pictures) : before.picture};
}

ArmatureAnimation animationOf(const Json& record, const ArmatureData& armature, PictureCache& pictures) {
    ArmatureAnimation animation{record.at("duration"), record.at("loop")};
    const Json& tracks = record.at("tracks");
    // Goes by the armature's parts and not by the file's tracks, so that tracks[i] belongs to
    // parts[i]. A track that names no part is ignored.
    for (const ArmatureData::Part& part : armature.parts) {
        std::vector<ArmatureKey>& keys = animation.tracks.emplace_back();
        // The first key builds on the part's rest, each later one on the key before it, so their
        // order in the file matters.
        for (const Json& key : tracks.value(part.name, Json::array()))
            keys.push_back(keyOf(key, keys.empty() ? part.rest : keys.back(), pictures));
    }
    return animation;
}

}  // namespace

BitmapFont BitmapFont::parse(std::string_view text, PictureCache& pictures) {
    const Json document = Json::parse(text);
    BitmapFont font{document.at("lineHeight")};
    // A glyph may have no picture, as a space might, and then only moves the pen on.
    for (const auto& [letter, glyph] : document.at("glyphs").items())
        font.glyphs[letter] = {glyph.contains("picture") ? pictureOf(glyph, pictures) : SpriteFrame(),
                               glyph.at("advance")};
    return font;
}

ArmatureData ArmatureData::parse(std::string_view text, PictureCache& pictures) {
    const Json document = Json::parse(text);
    ArmatureData armature{pairOf<Size>(document.at("size"))};
    for (const Json& part : document.at("parts"))
        armature.parts.push_back(
            {part.at("name"), pairOf<Vec2>(part.at("anchor")), keyOf(part, {}, pictures)});
    // Needs the parts complete, since animationOf lays out its tracks by them and starts from
    // their rest.
    for (const auto& [name, animation] : document.at("animations").items())
        armature.animations[name] = animationOf(animation, armature, pictures);
    return armature;
}

ParticleData ParticleData::parse(std::string_view text, PictureCache& pictures) {
    const Json document = Json::parse(text);
    // Any negative duration means an emitter without end; 0 stays a real duration of 0.
    const double duration = document.at("duration");
    const double rate = document.at("rate");
    if (rate <= 0) throw std::runtime_error("the rate must be above 0");

    return {.picture = pictureOf(document, pictures),
            .additive = document.at("additive"),
            .duration = duration < 0 ? std::nullopt : std::optional(duration),
            .rate = rate,
            .most = document.at("max"),
            .area = pairOf<Vec2>(document.at("area")),
            .gravity = pairOf<Vec2>(document.at("gravity")),
            .life = pairOf<Spread>(document.at("life")),
            .angle = pairOf<Spread>(document.at("angle")),
            .speed = pairOf<Spread>(document.at("speed")),
            .spin = pairOf<Spread>(document.at("spin")),
            .startSize = pairOf<Spread>(document.at("startSize")),
            .endSize = pairOf<Spread>(document.at("endSize")),
            .startColor = colorOf(document.at("startColor")),
            .endColor = colorOf(document.at("endColor"))};
}

}  // namespace lantern
