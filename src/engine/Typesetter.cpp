#include "engine/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <string_view>

#include "engine/TextBlock.h"

namespace lantern {
namespace {

constexpr std::size_t spareBlocks = 1000;
constexpr int framesBetweenSweeps = 75;

std::string escapedForXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '&')
            escaped += "&amp;";
        else if (letter == '<')
            escaped += "&lt;";
        else if (letter == '>')
            escaped += "&gt;";
        else
            escaped += letter;
    }
    return escaped;
}

/// The system's own setup of fonts, keeping only the fonts of the families that texts are set in.
std::string ownFontsSetup() {
    FcChar8* systemSetup = FcConfigFilename(nullptr);
    std::string setup = "<?xml version=\"1.0\"?><fontconfig>";
    if (systemSetup) {
        setup += "<include ignore_missing=\"yes\">" +
                 escapedForXml(reinterpret_cast<const char*>(systemSetup)) + "</include>";
        FcStrFree(systemSetup);
    }
    setup += "<selectfont><acceptfont>";
    for (const std::string_view families : {sansFamilies, serifFamilies}) {
        for (std::size_t start = 0; start < families.size();) {
            const std::size_t comma = std::min(families.find(',', start), families.size());
            setup += "<pattern><patelt name=\"family\"><string>" +
                     escapedForXml(families.substr(start, comma - start)) + "</string></patelt></pattern>";
            start = comma + 1;
        }
    }
    return setup + "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
}

/// Choosing among every font of the system, as each text in a new size does, took most of what setting it
/// cost. Texts are set among the fonts of the game's own families alone, which come first for every letter
/// that they hold, so a text of their letters looks the same either way; a text with another letter is set
/// among all the system's fonts, which may hold it.
class Fonts {
public:
    static Fonts& shared() {
        static Fonts fonts;
        return fonts;
    }

    bool ownCover(const std::string& text) const {
        const auto* letters = reinterpret_cast<const FcChar8*>(text.data());
        int left = int(text.size());
        while (left > 0) {
            FcChar32 letter = 0;
            const int length = FcUtf8ToUcs4(letters, &letter, left);
            if (length <= 0 || !FcCharSetHasChar(covered_, letter)) return false;
            letters += length;
            left -= length;
        }
        return true;
    }

    PangoFontMap* map(bool fromAnyFont) {
        if (!fromAnyFont) return pango_cairo_font_map_get_default();
        if (!anyFont_) {
            anyFont_.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
            FcConfig* system = FcInitLoadConfigAndFonts();
            if (anyFont_ && system) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(anyFont_.get()), system);
            if (system) FcConfigDestroy(system);
        }
        return anyFont_ ? anyFont_.get() : pango_cairo_font_map_get_default();
    }

private:
    /// Sets up the fonts before Pango first asks for them.
    Fonts() : covered_(FcCharSetCreate()) {
        FcConfig* own = FcConfigCreate();
        const std::string setup = ownFontsSetup();
        const bool loaded =
            own &&
            FcConfigParseAndLoadFromMemory(own, reinterpret_cast<const FcChar8*>(setup.c_str()), FcFalse) &&
            FcConfigBuildFonts(own) && FcConfigSetCurrent(own);
        if (loaded) {
            if (const FcFontSet* fonts = FcConfigGetFonts(own, FcSetSystem)) {
                for (int index = 0; index < fonts->nfont; ++index) {
                    FcCharSet* letters = nullptr;
                    if (FcPatternGetCharSet(fonts->fonts[index], FC_CHARSET, 0, &letters) == FcResultMatch)
                        FcCharSetMerge(covered_, letters, nullptr);
                }
            }
        }
        // The current setup holds its own reference.
        if (own) FcConfigDestroy(own);
    }

    FcCharSet* covered_;
    GObjectPtr<PangoFontMap> anyFont_;
};

}  // namespace

void GObjectDeleter::operator()(void* object) const {
    g_object_unref(object);
}

PangoContext& Typesetter::context(bool rightToLeft, bool fromAnyFont) {
    GObjectPtr<PangoContext>& context = contexts_[rightToLeft][fromAnyFont];
    if (context) return *context;
    context.reset(pango_font_map_create_context(Fonts::shared().map(fromAnyFont)));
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
        PangoContext& setting = context(runsRightToLeft(text), !Fonts::shared().ownCover(text));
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
