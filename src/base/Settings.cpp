/*
 * Holds every value as text in one map, loaded at construction. The typed getters and setters
 * convert to and from that text, and each change passes through `setString`, which rewrites the
 * whole file.
 */
#include "base/Settings.h"

#include "base/Log.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

TextMap load(const Path& file) {
    const auto text = readFile(file);
    // A file that is missing or cannot be read gives an empty map without a warning, as on a first
    // run.
    if (!text) return {};
    if (auto values = parseTextMap(*text)) return std::move(*values);

    const Path aside = file.string() + ".damaged";
    logWarning("{} is damaged; it is kept as {} and the defaults are used", file.string(), aside.string());
    std::error_code error;
    // Moved away so that the next change does not write over it.
    std::filesystem::rename(file, aside, error);
    return {};
}

}  // namespace

Settings::Settings(Path file) : file_(std::move(file)), values_(load(file_)) {}

bool Settings::has(std::string_view key) const {
    return values_.contains(key);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    // The fallback serves only an absent key; a stored text other than "true", even "1", reads as
    // false.
    return has(key) ? getString(key) == "true" : fallback;
}

double Settings::getNumber(std::string_view key, double fallback) const {
    // An absent key reads as empty text, which is no number, so it takes the fallback just as a
    // malformed value does.
    return parseNumber(getString(key)).value_or(fallback);
}

void Settings::setString(std::string_view key, std::string_view value) {
    // `has` is needed because an absent key also reads as empty, and storing an empty text would
    // otherwise be skipped.
    if (has(key) && getString(key) == value) return;

    // The map changes first, so the value holds for this run even if the write fails.
    values_[std::string(key)] = value;
    if (!writeFile(file_, toJson(values_))) logWarning("{} cannot be written", file_.string());
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setNumber(std::string_view key, double value) {
    // Numbers are kept to 14 significant digits, so longer ones come back rounded.
    setString(key, numberText(value));
}

}  // namespace lantern
