#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Files.h"
#include "protocol/FileList.h"

namespace lantern {

/// Makes sure, at each start, that the update folder holds only what a signed file list vouches for: a file
/// it does not name, or whose size or digest differs, or a link, is removed, so that the packaged one is
/// used. Every file is hashed at every start: nothing that the home holds, such as a file's time of change
/// or a note of files checked before, can vouch for a file, since whoever can write a file of the home can
/// set those as well. The check holds for what lies there as the game starts: a file changed while the game
/// runs, and read only after the change, is read as it is until the next start removes it. It tells nothing
/// itself, so that it may run on any thread.
class UpdateFolder {
public:
    struct Checked {
        /// The folder's list, if it is signed. Only then are any of its files kept.
        std::optional<FileList> list;
        /// Named by the list and found sound neither here nor among the packaged files.
        std::set<std::string> missing;
        /// What was not vouched for and is gone, so that whoever takes the finding tells of it.
        std::vector<Path> removed;
    };

    UpdateFolder(Path folder, Path content) : folder_(std::move(folder)), content_(std::move(content)) {}

    Checked check() const;

private:
    /// Removes each copy that differs from the list, and notes what is sound neither here nor packaged.
    void keepSound(Checked& checked) const;

    Path folder_;
    Path content_;
};

/// Removes every link below the folder, and every file whose name below it `isNamed` refuses, and returns
/// what it removed.
std::vector<Path> removeUnnamed(const Path& folder,
                                const std::function<bool(const std::string& name)>& isNamed);

}  // namespace lantern
