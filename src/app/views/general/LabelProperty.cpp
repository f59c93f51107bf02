/*
 * Copies onto a label just the fields that hold a value; the margins are left for the widget that
 * lays the text out.
 */
#include "app/views/general/LabelProperty.h"

#include "engine/Label.h"

namespace lantern {

void LabelProperty::applyTo(Label& label) const {
    if (font) label.setFont(*font);
    if (fontSize) label.setFontSize(*fontSize);
    if (color) label.setColor(*color);
    if (hAlign) label.setAlignment(*hAlign);
    if (vAlign) label.setVerticalAlignment(*vAlign);
}

}  // namespace lantern
