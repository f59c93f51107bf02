#include "sandbox/kingdom/Names.h"

#include <algorithm>
#include <cctype>

#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/NameBooks.h"
#include "sandbox/player/HomeNames.h"

namespace lantern::sandbox::names {
namespace {

enum Kind { LordName, CityName, AllianceName_ };

/// As a player could name a lord or a city, and an alliance within its 16 bytes.
constexpr std::size_t LongestName = 24;
constexpr std::size_t LongestAllianceName = 16;
/// Drawn at random so often before the names are tried in turn.
constexpr int Draws = 40;
/// The names that new players' cities are given are drawn from the first of the account ids.
constexpr int HomeNames = 64;

const Form& formOf(const Book& book, int kind) {
    return kind == LordName ? book.lords : kind == CityName ? book.cities : book.alliances;
}

std::int64_t sizeOf(const Form& form) {
    std::int64_t size = 1;
    for (const Parts& parts : form.lists)
        size *= static_cast<std::int64_t>(parts.size());
    return size;
}

std::size_t letters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

bool isLetter(char byte) {
    return std::isalpha(static_cast<unsigned char>(byte)) != 0;
}

/// A Russian woman bears her house's name with the woman's ending: Соколов, Соколова; Острожский, Острожская.
std::string agreed(std::string_view house, std::string_view given) {
    std::string name(house);
    if (!(given.ends_with("а") || given.ends_with("я"))) return name;
    if (name.ends_with("ий")) return name.substr(0, name.size() - std::string_view("ий").size()) + "ая";
    if (name.ends_with("ин") || name.ends_with("ын") || name.ends_with("ов") || name.ends_with("ев") ||
        name.ends_with("ёв"))
        return name + "а";
    return name;
}

/// The `index`th name of the form, or none where two parts run into one another with the same letter, as
/// in "Ashhold".
std::optional<std::string> nameAt(const Book& book, const Form& form, std::int64_t index) {
    std::vector<std::string_view> chosen;
    for (const Parts& parts : form.lists) {
        const auto size = static_cast<std::int64_t>(parts.size());
        chosen.push_back(parts[static_cast<std::size_t>(index % size)]);
        index /= size;
    }
    std::string name;
    // The join before a part that a name goes without comes before the next part instead.
    std::string_view pending;
    for (std::size_t part = 0; part < chosen.size(); ++part) {
        std::string piece(chosen[part]);
        if (part == 1 && book.housesAgree && &form == &book.lords) piece = agreed(piece, chosen[0]);
        const std::string_view join = form.joins[part].empty() ? pending : form.joins[part];
        if (piece.empty()) {
            pending = join;
            continue;
        }
        pending = {};
        if (join.empty() && !name.empty() && isLetter(name.back()) && isLetter(piece.front()) &&
            std::tolower(static_cast<unsigned char>(name.back())) ==
                std::tolower(static_cast<unsigned char>(piece.front())))
            return std::nullopt;
        if (!name.empty()) name += join;
        name += piece;
    }
    if (!name.empty() && std::islower(static_cast<unsigned char>(name.front())))
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

bool fits(const std::string& name, int kind) {
    return kind == AllianceName_ ? name.size() <= LongestAllianceName : letters(name) <= LongestName;
}

/// A capital letter of the name's own, where it begins with one, and then two that set it apart from the
/// other alliances of the first 676.
std::string tagOf(const std::string& name, int number) {
    const bool latin = !name.empty() && std::isalpha(static_cast<unsigned char>(name.front()));
    std::string tag(1, latin ? static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())))
                             : static_cast<char>('A' + number / 676 % 26));
    tag += static_cast<char>('A' + number / 26 % 26);
    tag += static_cast<char>('A' + number % 26);
    return tag;
}

}  // namespace

Namer::Namer(Random& random) : random_(random) {
    for (const LanguageInfo& info : languages)
        for (int id = 0; id < HomeNames; ++id)
            take(home(info.language, id));
}

void Namer::take(const std::string& name) {
    taken_.insert(name);
}

std::optional<std::string> Namer::draw(Language language, int kind) {
    const Book& book = bookOf(language);
    const Form& form = formOf(book, kind);
    const std::int64_t size = sizeOf(form);
    const auto free = [&](std::int64_t index) -> std::optional<std::string> {
        std::optional<std::string> name = nameAt(book, form, index);
        if (!name || !fits(*name, kind) || taken_.contains(*name)) return std::nullopt;
        taken_.insert(*name);
        return name;
    };
    for (int tries = 0; tries < Draws; ++tries)
        if (auto name = free(random_.between(0, size - 1))) return name;
    // A kingdom that has used most of its language's names takes the first free one after a drawn one.
    const std::int64_t first = random_.between(0, size - 1);
    for (std::int64_t step = 0; step < size; ++step)
        if (auto name = free((first + step) % size)) return name;
    return std::nullopt;
}

std::string Namer::lord(Language language) {
    if (auto name = draw(language, LordName)) return *name;
    return draw(Language::English, LordName).value_or("");
}

std::string Namer::city(Language language) {
    if (auto name = draw(language, CityName)) return *name;
    return draw(Language::English, CityName).value_or("");
}

std::optional<AllianceName> Namer::alliance(Language language, int number) {
    const std::optional<std::string> name = draw(language, AllianceName_);
    if (!name) return std::nullopt;
    return AllianceName{*name, tagOf(*name, number)};
}

Language languageOf(const Lord& lord, std::string_view name) {
    if (lord.has_language()) return static_cast<Language>(lord.language());
    return name == lord.name_zh() ? Language::Chinese : Language::English;
}

}  // namespace lantern::sandbox::names
