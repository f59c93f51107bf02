#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& path);
/// Makes the folders above it. A crash leaves the old file or the new one, never half of one.
[[nodiscard]] bool writeFile(const Path& path, std::string_view bytes);
/// Whether a name from outside stays below the folder it is joined to.
bool staysInside(const Path& name);

/// The writable folder when none is named: under XDG_DATA_HOME.
Path defaultHome();
/// The content that was built with this program.
Path packagedContent();

/// Finds content by name along the search paths, so that an update can stand before the packaged file.
class Files {
public:
    explicit Files(Path home, Path content = packagedContent());

    /// The writable folder.
    const Path& home() const { return home_; }
    const Path& content() const { return content_; }

    const std::vector<Path>& searchPaths() const { return searchPaths_; }
    /// A relative folder is taken from the packaged content.
    void addSearchPath(const Path& folder, bool first = false);
    /// Back to the packaged content alone.
    void resetSearchPaths();

    std::optional<Path> find(const Path& name) const;
    std::optional<std::string> read(const Path& name) const;

private:
    Path home_;
    Path content_;
    std::vector<Path> searchPaths_;
};

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace lantern
