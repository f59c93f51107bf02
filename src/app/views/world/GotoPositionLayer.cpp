/*
 * Reads two coordinates and moves the map there within the player's own kingdom. Each box writes
 * to its own optional through accept when editing ends, and go reads those optionals, not the
 * boxes. A refusal shows a tip and closes the window, so a wrong entry means opening it again. The
 * map is held by reference and must outlive the window.
 */
#include "app/views/world/GotoPositionLayer.h"

#include <algorithm>
#include <cctype>

#include "app/constant/WholeDefine.h"
#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/WorldView.h"
#include "framework/ui/UIInput.h"

namespace lantern {
namespace {

constexpr std::size_t mostDigits = 3;

bool isDigit(char character) {
    // The cast is needed because isdigit is undefined for negative values, which a char of
    // non-ASCII text can be.
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

}  // namespace

GotoPositionLayer::GotoPositionLayer(WorldView& map)
    : WindowBase({.title = i18n("btn_title_search"), .layout = "sjdt_tan_chu_kuang6.json"}), map_(map) {
    setName("GotoPositionLayer");
    bindField(field("field_x"), x_);
    bindField(field("field_y"), y_);
    onClick(button("btn_ok"), [this] { go(); });
    onClick(button("btn_cancel"), [this] { closeWindow(); });
}

void GotoPositionLayer::bindField(UIInput& box, std::optional<int>& coordinate) {
    box.setCharset(UIInput::Charset::Digits);
    box.setMaxLength(mostDigits);
    box.onChanged([&box](const std::string& text) {
        // The text is written back only when something was stripped, as when 1a2 becomes 12, so
        // clean text does not set the box again.
        std::string digits = text;
        std::erase_if(digits, [](char character) { return !isDigit(character); });
        if (digits != text) box.setText(digits);
    });
    box.onEnded([this, &coordinate](const std::string& text) { accept(coordinate, text); });
}

void GotoPositionLayer::accept(std::optional<int>& coordinate, const std::string& text) {
    // A box left empty holds no number, whatever it held before.
    if (text.empty()) return coordinate.reset();
    if (!std::ranges::all_of(text, isDigit)) return refuse("content_input_float");
    // The box's limit of three digits keeps stoi within an int; 042 reads as 42.
    const int value = std::stoi(text);
    if (value < WholeDefine::MapMinX || value > WholeDefine::MapMaxX) return refuse("content_input_limit");
    coordinate = value;
}

void GotoPositionLayer::go() {
    if (!x_ || !y_) return refuse("content_input_nil");
    map_.jumpTo({sharedMgr<PlayerMgr>().GetKingdom(), *x_, *y_});
    if (MainLayer* main = stage().mainLayer.lock().get()) main->setPosLabel(*x_, *y_);
    closeWindow();
}

void GotoPositionLayer::refuse(const char* content) {
    presenter().popupTip({.title = i18n("title_input_err"), .content = i18n(content)});
    closeWindow();
}

}  // namespace lantern
