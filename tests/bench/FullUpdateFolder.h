#pragma once

#include "base/Files.h"

namespace lantern::bench {

/// A home whose update folder holds every packaged file, as an update that brought all of them leaves it,
/// with its signed list.
class FullUpdateFolder {
public:
    FullUpdateFolder();

    const Path& home() const { return home_.path(); }
    Path folder() const { return home() / "upd"; }

private:
    TemporaryFolder home_;
};

}  // namespace lantern::bench
