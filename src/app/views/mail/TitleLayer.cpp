/*
 * Fills the three labels of a header or line through the same setters that callers use later, so a
 * layout file passed in has to contain lab_center, lab_left and lab_right.
 */
#include "app/views/mail/TitleLayer.h"

#include "engine/Label.h"

namespace lantern {

TitleLayer::TitleLayer(std::string_view layoutFile, const Texts& texts) : LayoutView(layoutFile) {
    setTitleLabText(texts.title);
    setLeftLabText(texts.left);
    setRightLabText(texts.right);
}

void TitleLayer::setTitleLabText(std::string text) {
    label("lab_center").setText(std::move(text));
}

void TitleLayer::setTitleLabColor(Color color) {
    label("lab_center").setColor(color);
}

void TitleLayer::setLeftLabText(std::string text) {
    label("lab_left").setText(std::move(text));
}

void TitleLayer::setRightLabText(std::string text) {
    label("lab_right").setText(std::move(text));
}

}  // namespace lantern
