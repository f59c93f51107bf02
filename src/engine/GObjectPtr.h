#pragma once

#include <memory>

namespace lantern {

struct GObjectDeleter {
    void operator()(void* object) const;
};

/// Owns a Pango object without needing Pango's headers.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

}  // namespace lantern
