/*
 * Builds one table of strings from two files of the same name. The order of the two reads matters:
 * entries from the home folder replace those of the content key by key, and later calls of `set`
 * write over both.
 */
#include "base/Deployment.h"

#include <stdexcept>

#include "base/Log.h"

namespace lantern {
namespace {

constexpr const char* FileName = "settings.json";

}  // namespace

Deployment::Deployment(const Files& files) {
    overlay(files.content() / FileName);
    overlay(files.home() / FileName);
}

void Deployment::overlay(const Path& file) {
    const auto text = readFile(file);
    // A file that is absent or cannot be read adds nothing; only text that fails to parse throws.
    if (!text) return;

    const auto values = parseTextMap(*text);
    if (!values) throw std::runtime_error(file.string() + " is damaged: it must be a JSON object of strings");
    for (const auto& [key, value] : *values)
        set(key, value);
}

std::string Deployment::get(std::string_view key) const {
    if (const auto found = values_.find(key); found != values_.end()) return found->second;
    logProblem("{} lacks \"{}\"", FileName, key);
    return {};
}

void Deployment::set(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
}

}  // namespace lantern
