/*
 * Makes the button row before it sets a title, because the title setters write to buttons that
 * makeButtons creates; a missing title keeps the layout's own text.
 */
#include "app/views/WindowView/SimpleWindow.h"

namespace lantern {

SimpleWindow::SimpleWindow(const Options& options)
    : WindowWithALabel(options.title, options.content, options.wType, options.coordinate) {
    addButtonRow(makeButtons(*this));
    addLeftButtonListener(options.lBtnCallback);
    addRightButtonListener(options.rBtnCallback);
    if (options.lBtnTitle) setLeftButtonTitleText(*options.lBtnTitle);
    if (options.rBtnTitle) setRightButtonTitleText(*options.rBtnTitle);
}

}  // namespace lantern
