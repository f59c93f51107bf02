/*
 * Reads and writes whole files, and finds content by trying a list of folders in order, where the
 * first match wins. `readFile` and `writeFile` report failure through their result, so callers
 * must check it.
 */
#include "base/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace lantern {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const Path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    // A file that shrank since its size was taken fails here instead of coming back padded with
    // zero bytes. An empty file reads as an empty string, not as nothing.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(const Path& path, std::string_view bytes) {
    std::error_code error;
    // The error is not checked here: if the folder is still missing, the draft cannot be opened
    // and the write fails below.
    fs::create_directories(path.parent_path(), error);

    // The draft lies beside its target so that the rename stays within one file system and
    // replaces the old file in one step.
    const Path draft = path.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the draft
    // replaces anything.
    stream.close();
    if (stream) fs::rename(draft, path, error);
    if (stream && !error) return true;

    fs::remove(draft, error);
    return false;
}

bool staysInside(const Path& name) {
    const bool holdsZeroByte = name.native().find('\0') != std::string::npos;
    // Compares whole parts of the path: "a..b" passes, while "a/../b" is refused although it would
    // end up inside.
    const bool climbs = std::find(name.begin(), name.end(), "..") != name.end();
    return !name.empty() && name.is_relative() && !climbs && !holdsZeroByte;
}

Path defaultHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* user = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset.
    const Path root = data && *data ? Path(data) : Path(user ? user : ".") / ".local/share";
    return root / "lantern-of-moss";
}

Path packagedContent() {
    // Goes up twice, past the program's name and its folder: /opt/game/bin/run gives
    // /opt/game/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Files::Files(Path home, Path content) : home_(std::move(home)), content_(std::move(content)) {
    resetSearchPaths();
}

void Files::addSearchPath(const Path& folder, bool first) {
    const Path path = content_ / folder;
    // Removing the path first means that adding a folder again moves it instead of listing it
    // twice.
    std::erase(searchPaths_, path);
    searchPaths_.insert(first ? searchPaths_.begin() : searchPaths_.end(), path);
}

void Files::resetSearchPaths() {
    searchPaths_ = {content_};
}

std::optional<Path> Files::find(const Path& name) const {
    for (const Path& folder : searchPaths_) {
        std::error_code error;
        if (fs::is_regular_file(folder / name, error)) return folder / name;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(const Path& name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "lantern-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
}

}  // namespace lantern
