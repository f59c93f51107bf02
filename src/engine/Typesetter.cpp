#include "engine/Typesetter.h"

#include <pango/pangocairo.h>

#include "engine/TextBlock.h"

namespace lantern {
namespace {

constexpr std::size_t spareBlocks = 1000;
constexpr int framesBetweenSweeps = 75;

}  // namespace

void GObjectDeleter::operator()(void* object) const {
    g_object_unref(object);
}

PangoContext& Typesetter::context(bool rightToLeft) {
    GObjectPtr<PangoContext>& context = rightToLeft ? rightToLeftContext_ : context_;
    if (context) return *context;
    context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    if (rightToLeft) pango_context_set_base_dir(context.get(), PANGO_DIRECTION_RTL);

    // Unhinted, a text is equally wide at every density, so it is measured once and painted at any.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return *context;
}

std::shared_ptr<TextBlock> Typesetter::set(const std::string& text, const TextStyle& style) {
    if (blocks_.size() > blocksInUse_ + spareBlocks) {
        std::erase_if(blocks_, [](const auto& entry) { return entry.second.use_count() == 1; });
        blocksInUse_ = blocks_.size();
    }
    Key key{text, style};
    auto found = blocks_.find(key);
    if (found == blocks_.end()) {
        PangoContext& setting = context(runsRightToLeft(text));
        auto block = std::make_shared<TextBlock>(setting, text, style);
        found = blocks_.emplace(std::move(key), std::move(block)).first;
    }
    return found->second;
}

void Typesetter::frameDrawn() {
    framesDrawn_ = (framesDrawn_ + 1) % framesBetweenSweeps;
    if (framesDrawn_ != 0) return;
    for (const auto& [key, block] : blocks_)
        block->freeIdlePictures();
}

}  // namespace lantern
