#include "app/util/view/fitting.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/TextRules.h"
#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"
#include "engine/Label.h"

namespace lantern {

namespace {

constexpr std::string_view omission = " ...";

char32_t codePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = lead & (0x3F >> (length - 1));
    for (int next = 1; next < length && at + next < text.size(); ++next)
        point = (point << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    return point;
}

/// A mark that is written on the letter before it, such as Thai vowels above and below and Arabic vowel
/// signs: a text is never cut between the two.
bool marksThePrevious(char32_t point) {
    const auto within = [point](char32_t first, char32_t last) { return point >= first && point <= last; };
    return within(0x0300, 0x036F) || within(0x0483, 0x0489) || within(0x0610, 0x061A) ||
           within(0x064B, 0x065F) || point == 0x0670 || within(0x06D6, 0x06ED) || point == 0x0E31 ||
           within(0x0E34, 0x0E3A) || within(0x0E47, 0x0E4E) || within(0x200C, 0x200D) ||
           within(0x20D0, 0x20FF) || within(0xFE00, 0xFE0F);
}

bool isCutPlace(std::string_view text, std::size_t at) {
    if (at >= text.size()) return true;
    if (isContinuationByte(text[at])) return false;
    return static_cast<unsigned char>(text[at]) < 0x80 || !marksThePrevious(codePointAt(text, at));
}

/// The places between characters where a text may be cut, the empty start left out.
std::vector<std::size_t> cutPlaces(std::string_view text) {
    std::vector<std::size_t> places;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (isCutPlace(text, at)) places.push_back(at);
    }
    return places;
}

std::string shortened(std::string_view text, std::size_t kept) {
    std::string_view start = text.substr(0, kept);
    while (start.size() > 1 && start.back() == ' ')
        start.remove_suffix(1);
    return std::string(start).append(omission);
}

}  // namespace

Vec2 sideAsTheGameReads(Vec2 side) {
    if (!readsRightToLeft(gModuleMgr().services().language)) return side;
    return {1 - side.x, side.y};
}

double oneLineWidth(const Label& label, std::string text) {
    TextStyle unbounded = label.style();
    unbounded.box = {};
    return make<Label>(std::move(text), unbounded)->textSize().width;
}

void setShortenedText(Label& label, std::string_view text, double leastScale) {
    label.setWraps(false);
    const double room = label.size().width / leastScale;
    if (room <= 0 || oneLineWidth(label, std::string(text)) <= room) {
        label.setText(std::string(text));
        return;
    }
    // The longest start that fits with its mark of omission, shrunk as far as it may; at least one
    // character stays.
    const std::vector<std::size_t> places = cutPlaces(text);
    if (places.empty()) {
        label.setText(std::string(text));
        return;
    }
    std::size_t fitting = 0;
    std::size_t tooLong = places.size();
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        if (oneLineWidth(label, shortened(text, places[middle])) <= room)
            fitting = middle;
        else
            tooLong = middle;
    }
    label.setText(shortened(text, places[fitting]));
}

}  // namespace lantern
