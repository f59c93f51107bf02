#pragma once

#include <gmock/gmock.h>

#include "app/config/Tables.h"
#include "base/Files.h"
#include "base/Log.h"

namespace lantern {

/// The tables that the game ships, in English.
class ShippedTables : public testing::Test {
protected:
    LogCapture log;
    TemporaryFolder home;
    Files files{home.path()};
    Tables tables{files, Language::English};
};

}  // namespace lantern
