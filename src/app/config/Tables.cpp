/*
 * Finds a table by its bare name: "L_Troops" is read from tables/L_Troops.csv, and `TableError`
 * reports a missing file.
 */
#include "app/config/Tables.h"

#include <fmt/format.h>

#include "base/Files.h"

namespace lantern {

CsvTable Tables::open(std::string_view name) const {
    const std::string file = fmt::format("tables/{}.csv", name);
    const auto text = files_.read(file);
    if (!text) throw TableError(file + ": the file is missing");
    return {file, *text};
}

}  // namespace lantern
