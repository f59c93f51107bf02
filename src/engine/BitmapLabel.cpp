/*
 * Lays out one line of text as pictures of letters, taken from a bitmap font or cut from a grid of
 * cells. A change of text or font runs the layout again, which places the letters found and sets
 * the node's size; drawing only paints that result. Placed letters point into the shared font, so
 * a new font must be laid out before the next draw.
 */
#include "engine/BitmapLabel.h"

#include <utility>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/PictureCache.h"
#include "engine/PictureDocuments.h"

namespace lantern {
namespace {

constexpr int lastAsciiCode = 127;

std::shared_ptr<const BitmapFont> characterMap(const SpriteFrame& picture, Size cell, char first) {
    auto font = std::make_shared<BitmapFont>();
    if (cell.empty()) return font;

    font->lineHeight = cell.height;
    const int columns = int(picture.size.width / cell.width);
    const int cells = columns * int(picture.size.height / cell.height);
    // Keys are single bytes, which match UTF-8 letters only up to 127: starting from a space, 32,
    // at most 96 cells are used.
    for (int i = 0; i < cells && first + i <= lastAsciiCode; ++i)
        font->glyphs[std::string(1, char(first + i))] = {
            picture.cropped({cell.at({i % columns, i / columns}), cell}), cell.width};
    return font;
}

std::string_view firstLetter(std::string_view utf8) {
    std::size_t length = 1;
    // Continuation bytes have the form 10xxxxxx, so "é", C3 A9, gives a length of 2.
    while (length < utf8.size() && (utf8[length] & 0xc0) == 0x80)
        ++length;
    return utf8.substr(0, length);
}

}  // namespace

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile) : TextNode(std::move(text)) {
    setFontFile(fontFile);
}

BitmapLabel::BitmapLabel(std::string text, std::string_view mapImage, Size cell, char first)
    : TextNode(std::move(text)), font_(characterMap(engine().pictures().picture(mapImage), cell, first)) {
    layOut();
}

void BitmapLabel::setFontFile(std::string_view fontFile) {
    font_ = engine().pictures().bitmapFont(fontFile);
    layOut();
}

void BitmapLabel::textChanged() {
    layOut();
}

void BitmapLabel::layOut() {
    glyphs_.clear();
    double width = 0;
    for (std::string_view rest = text(); !rest.empty(); rest.remove_prefix(firstLetter(rest).size())) {
        const auto found = font_->glyphs.find(firstLetter(rest));
        if (found == font_->glyphs.end()) continue;
        const BitmapFont::Glyph& glyph = found->second;
        const Rect cell(width, 0, glyph.advance, font_->lineHeight);
        // Centres the picture in its advance: one 10 wide with an advance of 12, placed at 20,
        // starts at 21.
        glyphs_.push_back({&glyph.picture, cell.center() - glyph.picture.size.center()});
        width = cell.right();
    }
    Node::setSize({width, font_->lineHeight});
    redraw();
}

void BitmapLabel::draw(Canvas& canvas) const {
    canvas.tint(color());
    for (const PlacedGlyph& glyph : glyphs_)
        canvas.drawFrame(*glyph.picture, {glyph.corner, glyph.picture->size});
}

}  // namespace lantern
