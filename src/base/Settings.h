#pragma once

#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/TextMap.h"

namespace lantern {

/// The player's own small choices and flags. Every change is written at once.
/// A damaged file is set aside with a warning, and the game starts from the defaults.
class Settings {
public:
    explicit Settings(Path file);

    bool has(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool getBool(std::string_view key, bool fallback = false) const;
    double getNumber(std::string_view key, double fallback = 0) const;

    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value);
    void setNumber(std::string_view key, double value);

private:
    Path file_;
    TextMap values_;
};

}  // namespace lantern
