#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantern {

struct FilteredText {
    std::string text;
    bool masked = false;

    bool operator==(const FilteredText&) const = default;
};

/// Masks banned words with one "*" for each of their bytes. A Chinese word is masked wherever it stands; any
/// other is spared inside a longer word of its own script. Where one keyword holds another, the longer is
/// masked whole.
class KeywordFilter {
public:
    explicit KeywordFilter(std::vector<std::string> keywords);

    FilteredText filter(std::string_view text) const;

private:
    /// Longest first.
    std::vector<std::string> keywords_;
};

}  // namespace lantern
