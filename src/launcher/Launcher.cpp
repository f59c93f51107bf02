/*
 * Prepares what must stand before the game starts: texts, a launcher package with a valid
 * signature, and a checked update folder. The constructor starts the check on another thread;
 * checkUpdateFolder collects it and keeps the result in checked_ until updateFolderChanged clears
 * it. mountGameContent takes that check first and then makes the update files searchable.
 */
#include "launcher/Launcher.h"

#include "base/Log.h"
#include "base/Runtime.h"
#include "launcher/UpdateKey.h"
#include "platform/Archive.h"

namespace lantern {
namespace {

constexpr int TipCount = 20;

std::optional<TextMap> textsOf(const std::optional<std::string>& package, std::string_view language) {
    const auto files = unpackArchive(package.value_or(""));
    if (!files) return std::nullopt;

    auto found = files->find(fmt::format("{}.json", language));
    // A language that the package lacks falls back to English; with neither file the package gives
    // no texts.
    if (found == files->end()) found = files->find("en.json");
    return found == files->end() ? std::nullopt : parseTextMap(found->second);
}

/// Makes the folder hold the package's files and nothing else, writing only those that differ.
bool layOut(const Path& folder, std::string_view package) {
    const auto files = unpackArchive(package);
    if (!files) return false;

    // Links go even under a listed name, so no write below follows one out of the folder.
    removeUnnamed(folder, [&files](const std::string& name) { return files->contains(name); });
    for (const auto& [name, bytes] : *files)
        if (readFile(folder / name) != bytes && !writeFile(folder / name, bytes)) return false;
    return true;
}

}  // namespace

Launcher::Launcher(Runtime& runtime, Device& device, std::string_view language)
    : runtime(runtime), device(device) {
    // insert keeps the entries already there, so the first package wins and the packaged one only
    // fills in keys it lacks. Without an update both are the same package and the second pass adds
    // nothing.
    for (const auto& package : {launcherPackage(), readFile(runtime.files.content() / lcherZipName)})
        if (const auto texts = textsOf(package, language)) texts_.insert(texts->begin(), texts->end());
    // This comes before the task starts, as both work on the same folder.
    dropUnsignedLauncher();
    // The task holds copies of the paths and reads no member of this object. A future from
    // std::async waits in its destructor, so destroying the launcher early blocks until the check
    // ends.
    firstCheck_ =
        std::async(std::launch::async, [folder = updateFolder(), content = runtime.files.content()] {
            return UpdateFolder(folder, content).check();
        });
}

std::string Launcher::text(std::string_view key) const {
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
    logProblem("{} lacks the text \"{}\"", lcherZipName, key);
    return std::string(key);
}

std::string Launcher::getTip() const {
    return text(fmt::format("tip_{}", runtime.random.between(1, TipCount)));
}

Path Launcher::updateFolder() const {
    return std::filesystem::absolute(runtime.files.home()) / "upd";
}

std::optional<std::string> Launcher::launcherPackage() const {
    auto updated = signedUpdatedLauncher();
    return updated ? updated : readFile(runtime.files.content() / lcherZipName);
}

std::optional<std::string> Launcher::signedUpdatedLauncher() const {
    auto updated = readFile(updateFolder() / lcherZipName);
    const auto signature = readFile(updateFolder() / lcherSignatureName);
    if (!updated || !signature || !isPackageSignedBy(lcherZipName, *updated, *signature, UpdatePublicKey))
        return std::nullopt;
    return updated;
}

void Launcher::dropUnsignedLauncher() const {
    std::error_code error;
    // A failed lookup counts as no package, since this form of exists returns false instead of
    // throwing.
    if (!std::filesystem::exists(updateFolder() / lcherZipName, error) || signedUpdatedLauncher()) return;
    logWarning("the update folder's {} is not the one that the publisher signed; it is removed",
               lcherZipName);
    for (const char* name : {lcherZipName, lcherSignatureName})
        std::filesystem::remove(updateFolder() / name, error);
}

UpdateFolder::Checked Launcher::checkUpdateFolder() {
    if (checked_) return *checked_;

    // get() leaves the future invalid, so the thread's result is used once; a check after
    // updateFolderChanged runs on the calling thread.
    checked_ = firstCheck_.valid() ? firstCheck_.get()
                                   : UpdateFolder(updateFolder(), runtime.files.content()).check();
    // The exchange empties the cached list, so each removal is logged once and callers receive
    // none.
    for (const Path& path : std::exchange(checked_->removed, {}))
        logWarning("{} is not what the update brought; it is removed", path.string());
    return *checked_;
}

void Launcher::mountGameContent() {
    checkUpdateFolder();
    runtime.files.resetSearchPaths();
    mountGamePackage();
    runtime.files.addSearchPath(updateFolder(), true);
    runtime.settings.setBool("unzip", true);
}

/// The packaged game's tables and texts lie unpacked already. An update's package is opened at every start,
/// since whoever can write the home can change what was unpacked from it, as well as a note of what that was.
void Launcher::mountGamePackage() const {
    const auto package = readFile(updateFolder() / "game.zip");
    if (!package) return;

    // The unpacked files lie beside the update folder, since inside it the next check would remove
    // them as unlisted.
    const Path folder = updateFolder().parent_path() / "game";
    if (layOut(folder, *package))
        runtime.files.addSearchPath(folder, true);
    else
        logWarning("the updated game.zip cannot be unpacked; the packaged tables and texts are used");
}

}  // namespace lantern
