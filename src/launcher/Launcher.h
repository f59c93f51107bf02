#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/TextMap.h"
#include "launcher/UpdateFolder.h"

namespace lantern {

class Device;
class Runtime;

/// What the launcher stands on. It runs before the game's tables and texts are loaded, since it may be about
/// to replace them, so its own few texts come from "launcher.zip". As it is made, it removes a launcher
/// package that the publisher did not sign, and begins checking the rest of the update folder on a thread of
/// its own; until that check is taken, nothing else may touch the folder.
class Launcher {
public:
    static constexpr const char* fListName = "flist";
    static constexpr const char* lcherZipName = "launcher.zip";
    /// The publisher's signature of the update folder's "launcher.zip", beside it.
    static constexpr const char* lcherSignatureName = "launcher.sig";
    static constexpr const char* updateFilePostfix = ".upd";

    /// `language` is a code such as "en"; one that the package lacks gets English.
    Launcher(Runtime& runtime, Device& device, std::string_view language);

    std::string text(std::string_view key) const;
    std::string getTip() const;

    /// Mirrors the packaged content, and is searched before it.
    Path updateFolder() const;
    /// The update folder's launcher package if the publisher's signature beside it holds, or else the
    /// packaged one.
    std::optional<std::string> launcherPackage() const;

    /// Removes from the update folder what its signed list does not vouch for. The start's first check
    /// began beside the launcher's first frames, as the launcher was made, and this waits for it; its
    /// finding holds until an update changes the folder.
    UpdateFolder::Checked checkUpdateFolder();
    /// After an update has put its files in place, the next check looks at the folder again.
    void updateFolderChanged() { checked_.reset(); }
    /// Puts what updates have brought before the packaged content: their files, and those of their
    /// "game.zip". Only what the signed list vouches for is kept.
    void mountGameContent();

    Runtime& runtime;
    Device& device;

private:
    std::optional<std::string> signedUpdatedLauncher() const;
    void dropUnsignedLauncher() const;
    void mountGamePackage() const;

    TextMap texts_;
    std::future<UpdateFolder::Checked> firstCheck_;
    std::optional<UpdateFolder::Checked> checked_;
};

}  // namespace lantern
