#include "engine/TextBlock.h"

#include <SDL.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace lantern {
namespace {

// In font sizes.
constexpr double lineSpacing = 1.25;
constexpr double baselineHeight = 0.27;
constexpr double airAroundLetters = 0.25;  // A box may be this much lower than its lines.

constexpr double smallestShrink = 0.6;
constexpr double shrinkStep = 0.04;
constexpr double fitTolerance = 0.5;
constexpr double longestPictureSide = 4096;
constexpr std::size_t mostPictures = 4;

double toPoints(int pangoUnits) {
    return pango_units_to_double(pangoUnits);
}

void setFont(PangoLayout& layout, const std::string& font, double size) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family_static(description,
                                             font.starts_with("serif") ? serifFamilies : sansFamilies);
    pango_font_description_set_weight(description,
                                      font.ends_with("bold") ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(&layout, description);
    pango_font_description_free(description);
}

/// In a line that begins with Chinese, Pango lifts the other scripts off the baseline.
void levelBaseline(PangoLayoutLine& line) {
    for (GSList* run = line.runs; run; run = run->next)
        static_cast<PangoGlyphItem*>(run->data)->y_offset = 0;
}

/// A run of Thai letters between spaces at most this long, such as a building's name, reads as one word
/// though the dictionary finds two in it ("ค่ายทหาร", the soldiers' camp); a longer one is a phrase.
constexpr long longestWholeRun = 20;

bool holdsThai(const char* begin, const char* end) {
    for (const char* letter = begin; letter < end; letter = g_utf8_next_char(letter))
        if (g_unichar_get_script(g_utf8_get_char(letter)) == G_UNICODE_SCRIPT_THAI) return true;
    return false;
}

/// Lines never break inside a short run of Thai; only between runs, or as a last resort inside one.
void keepShortThaiRunsWhole(PangoAttrList& attributes, const char* text) {
    const char* letter = text;
    while (*letter) {
        while (*letter && g_unichar_isspace(g_utf8_get_char(letter)))
            letter = g_utf8_next_char(letter);
        const char* start = letter;
        while (*letter && !g_unichar_isspace(g_utf8_get_char(letter)))
            letter = g_utf8_next_char(letter);
        if (start == letter || g_utf8_strlen(start, letter - start) > longestWholeRun ||
            !holdsThai(start, letter))
            continue;
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = guint(start - text);
        whole->end_index = guint(letter - text);
        pango_attr_list_insert(&attributes, whole);
    }
}

void setColor(cairo_t* painter, Color color) {
    cairo_set_source_rgba(painter, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

/// Cairo multiplies colours by their alpha and SDL does not. Clear pixels take the colour of the letters'
/// edge, so that scaling draws no dark rim.
void straightenAlpha(SDL_Surface& surface, Color edge) {
    const std::uint32_t clear = edge.r << 16 | edge.g << 8 | edge.b;
    const std::span pixels(static_cast<std::uint32_t*>(surface.pixels),
                           std::size_t(surface.pitch / 4 * surface.h));
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) continue;
        const auto channel = [&](int shift) {
            return std::min(255U, (pixel >> shift & 255) * 255 / alpha) << shift;
        };
        pixel = alpha == 0 ? clear : alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

}  // namespace

bool runsRightToLeft(std::string_view text) {
    const char* end = text.data() + text.size();
    for (const char* letter = text.data(); letter < end;) {
        const gunichar code = g_utf8_get_char_validated(letter, end - letter);
        // A broken byte is skipped here, as it is replaced when the text is set.
        if (code == gunichar(-1) || code == gunichar(-2)) {
            ++letter;
            continue;
        }
        const GUnicodeScript script = g_unichar_get_script(code);
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW) return true;
        letter = g_utf8_next_char(letter);
    }
    return false;
}

TextAlign mirroredAlign(TextAlign align) {
    if (align == TextAlign::Center) return align;
    return align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

double alignedShare(TextAlign align) {
    if (align == TextAlign::Center) return 0.5;
    return align == TextAlign::Right ? 1 : 0;
}

TextBlock::TextBlock(PangoContext& context, const std::string& text, TextStyle style)
    : style_(std::move(style)), layout_(pango_layout_new(&context)), byteCount_(text.size()) {
    style_.fontSize = std::max(1.0, style_.fontSize);
    // Its context reads from the right, even where the text begins with a number or a Latin name.
    const bool fromRight = runsRightToLeft(text);
    if (fromRight) pango_layout_set_auto_dir(layout_.get(), FALSE);
    if (style_.mirrored) {
        style_.align = mirroredAlign(style_.align);
    } else if (fromRight && style_.align == TextAlign::Left) {
        style_.align = TextAlign::Right;
    }

    // Names and chat come from other players, and may hold any bytes.
    gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
    pango_layout_set_text(layout_.get(), valid, -1);
    g_free(valid);

    setAttributes(true);
    fit();
}

void TextBlock::setAttributes(bool wholeWords) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    if (wholeWords) keepShortThaiRunsWhole(*attributes, pango_layout_get_text(layout_.get()));
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);
}

TextBlock::~TextBlock() = default;

void TextBlock::fit() {
    const int boxWidth = style_.box.width > 0 ? pango_units_from_double(style_.box.width) : -1;
    pango_layout_set_width(layout_.get(), style_.wraps ? boxWidth : -1);
    // Lines break between words only, so a word that is wider than the box shrinks the text, even one
    // that may grow downward: long compounds are whole words in some languages.
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);

    for (double shrink = 1; shrink > smallestShrink - shrinkStep / 2; shrink -= shrinkStep) {
        setAt(style_.fontSize * shrink);
        if (fitsWidth() && fitsHeight()) return;
    }

    // Even the smallest size is too large: cut words, or end a single line with dots.
    setAttributes(false);
    pango_layout_set_width(layout_.get(), boxWidth);
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    if (!style_.wraps) pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
    setAt(fontSize_);
    overflows_ = !style_.wraps || !fitsWidth() || !fitsHeight();
}

int TextBlock::missingLetters() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

void TextBlock::setAt(double fontSize) {
    fontSize_ = fontSize;
    setFont(*layout_, style_.font, fontSize);

    lines_.clear();
    int widest = 0;
    for (GSList* item = pango_layout_get_lines(layout_.get()); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        levelBaseline(*line);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        widest = std::max(widest, logical.width);
        lines_.push_back({line});
    }
    size_ = {toPoints(widest), lineHeight() * lineCount()};

    ink_ = {};
    double bottom = size_.height;
    for (Line& line : lines_) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(line.shaped, &ink, &logical);
        bottom -= lineHeight();
        line.baseline = {toPoints(widest - logical.width) * alignedShare(style_.align),
                         bottom + baselineHeight * fontSize};
        ink_ = ink_.united({line.baseline + Vec2(toPoints(ink.x), -toPoints(ink.y + ink.height)),
                            {toPoints(ink.width), toPoints(ink.height)}});
    }
}

bool TextBlock::fitsWidth() const {
    return style_.box.width <= 0 || size_.width <= style_.box.width + fitTolerance;
}

bool TextBlock::fitsHeight() const {
    return style_.box.height <= 0 ||
           size_.height - airAroundLetters * fontSize_ <= style_.box.height + fitTolerance;
}

double TextBlock::lineHeight() const {
    return lineSpacing * fontSize_;
}

Rect TextBlock::caretRect(std::size_t byteIndex) const {
    int line = 0;
    int x = 0;
    // Pango puts the end of a text at the right even when it runs to the left; behind its last letter is
    // right.
    const char* text = pango_layout_get_text(layout_.get());
    const bool atEnd = byteIndex >= byteCount_ && byteCount_ > 0 && text[byteCount_ - 1] != '\n';
    const auto index =
        atEnd ? g_utf8_prev_char(text + byteCount_) - text : std::ptrdiff_t(std::min(byteIndex, byteCount_));
    pango_layout_index_to_line_x(layout_.get(), int(index), atEnd, &line, &x);
    const Vec2 baseline = lines_[std::size_t(std::clamp(line, 0, lineCount() - 1))].baseline;
    return {baseline.x + toPoints(x), baseline.y - baselineHeight * fontSize_, 0, lineHeight()};
}

std::size_t TextBlock::indexAt(Vec2 point) const {
    const double row = std::clamp((size_.height - point.y) / lineHeight(), 0.0, lineCount() - 1.0);
    const Line& line = lines_[std::size_t(row)];
    int index = 0;
    int lettersAfter = 0;
    pango_layout_line_x_to_index(line.shaped, pango_units_from_double(point.x - line.baseline.x), &index,
                                 &lettersAfter);
    const char* text = pango_layout_get_text(layout_.get());
    return std::min(std::size_t(g_utf8_offset_to_pointer(text + index, lettersAfter) - text), byteCount_);
}

Rect TextBlock::paintedArea() const {
    const Rect letters = ink_.inset(-style_.outlineWidth - 1);
    if (style_.shadowColor.a == 0) return letters;
    return letters.united({letters.origin() + style_.shadowOffset, letters.size()});
}

void TextBlock::draw(Canvas& canvas, Color color) {
    const Rect area = paintedArea();
    if (ink_.empty() || !canvas.visibleRect().intersects(area)) return;
    if (!canvas.drawsPixels()) return canvas.note(area);

    // The picture's top is a whole number of pixels above the first baseline, which keeps that line crisp.
    const double density =
        std::min(canvas.textDensity(), longestPictureSide / std::max(area.width, area.height));
    const double baseline = lines_.front().baseline.y;
    const Vec2 topLeft(area.x, baseline + std::ceil((area.top() - baseline) * density) / density);

    auto picture = std::ranges::find_if(pictures_, [&](const Picture& painted) {
        return painted.color == color && painted.density == density;
    });
    if (picture == pictures_.end()) {
        if (pictures_.size() >= mostPictures) pictures_.erase(pictures_.begin());
        const Size pixels(std::ceil(area.width * density), std::ceil((topLeft.y - area.y) * density));
        pictures_.push_back(
            {color, density, std::make_unique<Texture>(paint(color, topLeft, pixels, density))});
        picture = std::prev(pictures_.end());
    }
    picture->drawn = true;
    canvas.drawSharp(*picture->texture, topLeft, density);
}

void TextBlock::freeIdlePictures() {
    std::erase_if(pictures_, [](const Picture& picture) { return !picture.drawn; });
    for (Picture& picture : pictures_)
        picture.drawn = false;
}

SdlPtr<SDL_Surface> TextBlock::paint(Color color, Vec2 topLeft, Size pixels, double density) const {
    SdlPtr<SDL_Surface> surface = makeSurface(pixels);
    cairo_surface_t* target =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32,
                                            surface->w, surface->h, surface->pitch);
    cairo_t* painter = cairo_create(target);
    cairo_scale(painter, density, density);
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(painter, 2 * style_.outlineWidth);

    if (style_.shadowColor.a > 0)
        paintLetters(painter, style_.shadowOffset - topLeft, style_.shadowColor, style_.shadowColor);
    paintLetters(painter, -topLeft, color, style_.outlineColor);

    cairo_destroy(painter);
    cairo_surface_destroy(target);
    straightenAlpha(*surface, style_.outlineWidth > 0 ? style_.outlineColor : color);
    return surface;
}

void TextBlock::paintLetters(cairo_t* painter, Vec2 offset, Color fill, Color outline) const {
    const auto eachLine = [&](void (*use)(cairo_t*, PangoLayoutLine*)) {
        for (const Line& line : lines_) {
            cairo_move_to(painter, line.baseline.x + offset.x, -(line.baseline.y + offset.y));
            use(painter, line.shaped);
        }
    };

    if (style_.outlineWidth > 0) {
        cairo_new_path(painter);
        eachLine(pango_cairo_layout_line_path);
        setColor(painter, outline);
        cairo_stroke(painter);
    }
    setColor(painter, fill);
    eachLine(pango_cairo_show_layout_line);
}

}  // namespace lantern
