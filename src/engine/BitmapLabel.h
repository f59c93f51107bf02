#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SpriteFrame.h"
#include "engine/TextNode.h"

namespace lantern {

struct BitmapFont;

/// One line of text put together from pictures of letters, anchored at its centre. Letters that the font
/// lacks are left out.
class BitmapLabel : public TextNode {
public:
    /// From a bitmap font, such as "power_fnt.fnt".
    BitmapLabel(std::string text, std::string_view fontFile);
    /// From a character map: a picture holding equal cells, row by row, the first of which shows `first`.
    BitmapLabel(std::string text, std::string_view mapImage, Size cell, char first);

    void setFontFile(std::string_view fontFile);

protected:
    void textChanged() override;
    void draw(Canvas& canvas) const override;

private:
    struct PlacedGlyph {
        const SpriteFrame* picture;
        Vec2 corner;
    };

    void layOut();

    std::shared_ptr<const BitmapFont> font_;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace lantern
