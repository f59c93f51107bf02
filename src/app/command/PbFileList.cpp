/*
 * Maps each protocol module to its descriptor file names. The shared list is filled on first use
 * and is read-only afterwards.
 */
#include "app/command/PbFileList.h"

#include <utility>

namespace lantern {

void PbFileList::add(std::string_view module, std::vector<std::string_view> files) {
    // Adding a module again replaces its list; the two are not merged.
    modules_[module] = std::move(files);
}

const std::vector<std::string_view>* PbFileList::find(std::string_view module) const {
    const auto found = modules_.find(module);
    // Null means an unknown module, which differs from a known one with no files.
    return found == modules_.end() ? nullptr : &found->second;
}

const PbFileList& PbFileList::all() {
    static const PbFileList list = [] {
        PbFileList made;
        addAllPbFiles(made);
        return made;
    }();
    return list;
}

}  // namespace lantern
