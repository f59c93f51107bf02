#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GObjectPtr.h"
#include "engine/Sdl.h"
#include "engine/TextStyle.h"

struct _cairo;
struct _PangoContext;
struct _PangoLayout;
struct _PangoLayoutLine;

namespace lantern {

class Canvas;
class Texture;

/// The share of the spare width that lies left of a text.
/// Left for right and right for left.
TextAlign mirroredAlign(TextAlign align);
double alignedShare(TextAlign align);

/// Whether a text holds a letter of a right-to-left script. Such a text reads from the right as a whole, and
/// what would stand at the left of its box stands at the right.
bool runsRightToLeft(std::string_view text);

/// The families that texts are set in, each list first to last, one for each script the game speaks.
inline constexpr const char* sansFamilies = "Noto Sans,Noto Sans Arabic,Noto Sans Thai,WenQuanYi Micro Hei";
inline constexpr const char* serifFamilies =
    "Noto Serif,Noto Naskh Arabic,Noto Serif Thai,WenQuanYi Micro Hei";

/// One text, shaped, broken into lines and fitted to its box. Its space starts at its bottom left.
///
/// Pango shapes and breaks; the lines are stacked here, because the fonts of some scripts ask for twice the
/// height of others.
class TextBlock {
public:
    TextBlock(_PangoContext& context, const std::string& text, TextStyle style);
    ~TextBlock();

    Size size() const { return size_; }
    /// The rectangle around the letters themselves.
    Rect ink() const { return ink_; }
    int lineCount() const { return int(lines_.size()); }
    bool overflows() const { return overflows_; }
    /// How many of its letters no font could draw.
    int missingLetters() const;
    /// The alignment it is set with, turned round where the style or a right-to-left text says so.
    TextAlign align() const { return style_.align; }

    Rect caretRect(std::size_t byteIndex) const;
    std::size_t indexAt(Vec2 point) const;

    void draw(Canvas& canvas, Color color);
    /// Frees the pictures that were not drawn since the last call.
    void freeIdlePictures();

private:
    struct Line {
        _PangoLayoutLine* shaped;
        Vec2 baseline;  ///< Its left end.
    };
    struct Picture {
        Color color;
        double density;
        std::unique_ptr<Texture> texture;
        bool drawn = true;
    };

    /// With `wholeWords`, a short run of Thai is never broken inside.
    void setAttributes(bool wholeWords);
    void fit();
    void setAt(double fontSize);
    bool fitsWidth() const;
    bool fitsHeight() const;
    double lineHeight() const;

    Rect paintedArea() const;
    SdlPtr<SDL_Surface> paint(Color color, Vec2 topLeft, Size pixels, double density) const;
    void paintLetters(_cairo* painter, Vec2 offset, Color fill, Color outline) const;

    TextStyle style_;
    GObjectPtr<_PangoLayout> layout_;
    std::vector<Line> lines_;
    std::vector<Picture> pictures_;
    Size size_;
    Rect ink_;
    double fontSize_ = 0;
    std::size_t byteCount_;
    bool overflows_ = false;
};

}  // namespace lantern
