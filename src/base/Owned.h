#pragma once

#include <memory>

namespace lantern {

template <auto Release>
struct Releaser {
    template <class Resource>
    void operator()(Resource* resource) const {
        Release(resource);
    }
};

/// Owns a C library's object: `Owned<sqlite3, sqlite3_close>`.
template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

}  // namespace lantern
