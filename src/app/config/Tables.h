#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/config/Index.h"
#include "app/config/RowReader.h"
#include "app/constant/Language.h"

namespace lantern {

class Files;

/// The game's static data: the rows of every table and the lookups built on them (docs/tables.md). Each is
/// made on first use and never changes or moves afterwards, so pointers into them hold as long as this object
/// does. A missing or malformed table throws `TableError`.
class Tables {
public:
    Tables(const Files& files, Language language) : files_(files), language_(language) {}
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    Language language() const { return language_; }

    /// The one instance of a lookup, constructed from this object.
    template <class Lookup>
    const Lookup& get() const {
        auto& slot = lookups_[typeid(Lookup)];
        if (!slot) slot = std::make_shared<Lookup>(*this);
        return *static_cast<const Lookup*>(slot.get());
    }

    /// The rows of the table `name`, such as "L_Troops", in shipped order.
    template <class Row>
    const std::vector<Row>& rows(std::string_view name) const {
        auto& slot = rows_[{std::string(name), typeid(Row)}];
        if (!slot) slot = std::make_shared<std::vector<Row>>(readRows<Row>(open(name)));
        return *static_cast<const std::vector<Row>*>(slot.get());
    }

    /// The rows of this language's variant of a table: "L_Tip_EN" for "L_Tip".
    template <class Row>
    const std::vector<Row>& translatedRows(std::string_view name) const {
        return rows<Row>(std::string(name).append(getMultiLanguagePostfix(language_)));
    }

private:
    CsvTable open(std::string_view name) const;

    const Files& files_;
    Language language_;
    mutable std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> rows_;
    mutable std::unordered_map<std::type_index, std::shared_ptr<const void>> lookups_;
};

/// Builds every lookup, so that a malformed table stops the start and not the screen that first needs it. The
/// build generates it from the `*LT.h` files.
void loadAllLookups(const Tables& tables);

}  // namespace lantern
