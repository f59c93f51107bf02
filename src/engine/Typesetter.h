#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/GObjectPtr.h"
#include "engine/TextStyle.h"

struct _PangoContext;

namespace lantern {

class TextBlock;

/// Sets text, and remembers it: labels that read the same share one block, and a screen that is opened again
/// finds its texts measured.
class Typesetter {
public:
    std::shared_ptr<TextBlock> set(const std::string& text, const TextStyle& style);

    /// Now and then frees the pictures of texts that are no longer drawn.
    void frameDrawn();

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct HashOfText {
        std::size_t operator()(const Key& key) const { return std::hash<std::string>()(key.text); }
    };

    /// Text that holds a right-to-left letter is set as a right-to-left paragraph, even when it begins with a
    /// number or a Latin name. One that holds a letter that the game's own families lack may take it from any
    /// font of the system.
    _PangoContext& context(bool rightToLeft, bool fromAnyFont);

    /// By whether the text runs from the right, then whether it needs any font of the system.
    GObjectPtr<_PangoContext> contexts_[2][2];
    std::unordered_map<Key, std::shared_ptr<TextBlock>, HashOfText> blocks_;
    std::size_t blocksInUse_ = 0;  ///< As last counted.
    int framesDrawn_ = 0;
};

}  // namespace lantern
