#include "launcher/UpdateFolder.h"

#include <fmt/core.h>

#include <chrono>
#include <map>

#include "base/Log.h"
#include "base/split.h"
#include "launcher/Launcher.h"
#include "launcher/UpdateKey.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

/// The launcher's own files, which no list names.
bool isTheLaunchers(const std::string& name) {
    return name == Launcher::fListName || name == Launcher::lcherZipName || name == UpdateFolder::seenName ||
           name.ends_with(Launcher::updateFilePostfix) || name.ends_with(".draft");
}

std::string stamp(const fs::path& path, const FileList::Entry& entry) {
    std::error_code error;
    const auto changed = fs::last_write_time(path, error).time_since_epoch();
    return fmt::format("{} {} {}", entry.size,
                       std::chrono::duration_cast<std::chrono::nanoseconds>(changed).count(), entry.digest);
}

void removeUnvouched(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    logWarning("{} is not what the update brought; it is removed", path.string());
}

TextMap readSeen(std::string_view text) {
    TextMap seen;
    for (const std::string_view line : split(text, '\n')) {
        std::size_t end = 0;
        for (int field = 0; field < 3 && end != std::string_view::npos; ++field)
            end = line.find(' ', end + 1);
        if (end != std::string_view::npos) seen.emplace(line.substr(end + 1), line.substr(0, end));
    }
    return seen;
}

std::string seenText(const TextMap& seen) {
    std::string text;
    for (const auto& [name, stamp] : seen)
        text += fmt::format("{} {}\n", stamp, name);
    return text;
}

std::map<std::string, std::string> packagedCodes(const Path& content) {
    std::map<std::string, std::string> codes;
    const auto list = parseFileList(readFile(content / Launcher::fListName).value_or(""));
    for (const FileList::Entry& entry : list ? list->fileInfoList : std::vector<FileList::Entry>{})
        codes.emplace(entry.name, entry.code);
    return codes;
}

}  // namespace

UpdateFolder::Checked UpdateFolder::check() const {
    std::error_code error;
    if (!fs::is_directory(folder_, error)) return {};

    Checked checked;
    const auto list = parseFileList(readFile(folder_ / Launcher::fListName).value_or(""));
    if (list && isSignedBy(*list, UpdatePublicKey)) checked.list = list;

    std::set<std::string> named;
    for (const FileList::Entry& entry : checked.list ? list->fileInfoList : std::vector<FileList::Entry>{})
        named.insert(entry.name);
    removeStrays(named);
    if (checked.list) checked.missing = keepSound(*checked.list);
    return checked;
}

std::set<std::string> UpdateFolder::keepSound(const FileList& list) const {
    const TextMap seenBefore = readSeen(readFile(folder_ / seenName).value_or(""));
    TextMap seen = seenBefore;
    std::set<std::string> missing;
    std::optional<std::map<std::string, std::string>> packaged;
    for (const FileList::Entry& entry : list.fileInfoList) {
        if (isSound(entry, seen)) continue;
        if (!packaged) packaged = packagedCodes(content_);
        const auto found = packaged->find(entry.name);
        if (found == packaged->end() || found->second != entry.code) missing.insert(entry.name);
    }
    if (seen != seenBefore && !writeFile(folder_ / seenName, seenText(seen)))
        logWarning("{} cannot be written; the update folder is checked whole at the next start", seenName);
    return missing;
}

void UpdateFolder::removeStrays(const std::set<std::string>& named) const {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder_, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const std::string name = entry->path().lexically_relative(folder_).generic_string();
        const bool isLink = entry->is_symlink(error);
        const bool isStray = entry->is_regular_file(error) && !named.contains(name) && !isTheLaunchers(name);
        if (!isLink && !isStray) continue;
        entry.disable_recursion_pending();
        removeUnvouched(entry->path());
    }
}

/// Removes a copy that differs from the list. False if there is no sound copy here.
bool UpdateFolder::isSound(const FileList::Entry& entry, TextMap& seen) const {
    const fs::path path = folder_ / entry.name;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    if (const auto found = seen.find(entry.name); found != seen.end() && found->second == stamp(path, entry))
        return true;

    const auto bytes = readFile(path);
    if (!bytes || !describes(entry, *bytes)) {
        seen.erase(entry.name);
        removeUnvouched(path);
        return false;
    }
    seen[entry.name] = stamp(path, entry);
    return true;
}

}  // namespace lantern
