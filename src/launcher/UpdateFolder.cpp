/*
 * Holds the update folder to its signed list. check() verifies the list, clears strays through
 * removeUnnamed, and lets keepSound compare the contents and note which listed files neither the
 * folder nor the package supplies. An absent folder gives an empty result.
 */
#include "launcher/UpdateFolder.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "launcher/Launcher.h"
#include "launcher/UpdateKey.h"
#include "protocol/FileDigests.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

/// The launcher's own files, which no list names.
bool isTheLaunchers(const std::string& name) {
    return name == Launcher::fListName || name == Launcher::lcherZipName ||
           name == Launcher::lcherSignatureName || name.ends_with(Launcher::updateFilePostfix) ||
           name.ends_with(".draft");
}

void removeUnvouched(const fs::path& path, std::vector<Path>& removed) {
    std::error_code ignored;
    // remove_all deletes a link itself and not its target.
    fs::remove_all(path, ignored);
    removed.push_back(path);
}

std::map<std::string, std::string> packagedCodes(const Path& content) {
    std::map<std::string, std::string> codes;
    const auto list = parseFileList(readFile(content / Launcher::fListName).value_or(""));
    // An unreadable list gives an empty map, so no file then counts as packaged.
    for (const FileList::Entry& entry : list ? list->fileInfoList : std::vector<FileList::Entry>{})
        codes.emplace(entry.name, entry.code);
    return codes;
}

}  // namespace

UpdateFolder::Checked UpdateFolder::check() const {
    std::error_code error;
    if (!fs::is_directory(folder_, error)) return {};

    Checked checked;
    checked.list = parseFileList(readFile(folder_ / Launcher::fListName).value_or(""));
    // A list whose signature fails is treated as absent: no name is vouched for, and only the
    // launcher's own files survive the sweep below.
    if (checked.list && !isSignedBy(*checked.list, UpdatePublicKey)) checked.list.reset();

    std::set<std::string> named;
    if (checked.list)
        for (const FileList::Entry& entry : checked.list->fileInfoList)
            named.insert(entry.name);
    checked.removed = removeUnnamed(
        folder_, [&named](const std::string& name) { return named.contains(name) || isTheLaunchers(name); });
    if (checked.list) keepSound(checked);
    return checked;
}

/// A copy that differs from the list is removed. A file with no sound copy here must be packaged as listed.
void UpdateFolder::keepSound(Checked& checked) const {
    const std::vector<FileList::Entry>& files = checked.list->fileInfoList;
    // The answers are read by the same index as the list's entries.
    const std::vector<FileDigests::Found> found = FileDigests(folder_).compare(files);
    std::optional<std::map<std::string, std::string>> packaged;
    for (std::size_t file = 0; file < files.size(); ++file) {
        if (found[file] == FileDigests::Found::Same) continue;
        if (found[file] == FileDigests::Found::Other)
            removeUnvouched(folder_ / files[file].name, checked.removed);
        // The packaged list is read at most once, and not at all when each file is the same.
        if (!packaged) packaged = packagedCodes(content_);
        const auto packagedCode = packaged->find(files[file].name);
        // The packaged copy stands in only with an equal code: listed "a1" against packaged "b2"
        // makes the file missing.
        if (packagedCode == packaged->end() || packagedCode->second != files[file].code)
            checked.missing.insert(files[file].name);
    }
}

std::vector<Path> removeUnnamed(const Path& folder,
                                const std::function<bool(const std::string& name)>& isNamed) {
    std::vector<Path> removed;
    // Each path found below the folder starts with it.
    const std::size_t prefix = (folder / "").native().size();
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // A link is removed whatever its name, as its target may lie elsewhere. Real directories
        // stay, even when emptied.
        const bool isLink = entry->is_symlink(error);
        const bool isStray = entry->is_regular_file(error) && !isNamed(entry->path().native().substr(prefix));
        if (!isLink && !isStray) continue;
        // The walk must not descend into an entry that is about to be deleted.
        entry.disable_recursion_pending();
        removeUnvouched(entry->path(), removed);
    }
    return removed;
}

}  // namespace lantern
