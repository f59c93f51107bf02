#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "protocol/FileList.h"
#include "protocol/Signing.h"
#include "sandbox/Sandbox.h"

// The update server. It publishes what lies in the home's "publish" folder, over the packaged content, and
// signs the file list and the launcher's package with the private key in the home's "sandbox.json". The
// game's package holds no private key: a publisher gives its own server the key.
namespace lantern::sandbox {
namespace {

constexpr int NotFound = 404;
constexpr const char* SettingsName = "sandbox.json";
constexpr const char* LauncherPackage = "launcher.zip";
constexpr const char* LauncherSignature = "launcher.sig";

Path publishFolder(const Options& options) {
    return options.home / "publish";
}

/// Read at each request, so that a key given while the sandbox runs signs at once. Empty if the home has
/// none, or if its settings are damaged.
std::string signingKey(const Options& options) {
    const Path path = options.home / SettingsName;
    const auto text = readFile(path);
    if (!text) return "";
    const auto values = parseTextMap(*text);
    if (!values) {
        logWarning("sandbox: {} is damaged; nothing is signed", path.string());
        return "";
    }
    const auto found = values->find("update_signing_key");
    return found == values->end() ? "" : found->second;
}

WebAnswer publishedVersion(const Options& options) {
    const auto list = parseFileList(readFile(publishFolder(options) / "flist").value_or(""));
    const std::string version = list ? list->version : std::string(gameVersion);
    return {.body = nlohmann::json{{"config_value", newBaseVersion}, {"version", version}}.dump()};
}

std::optional<std::string> readPublished(const Options& options, const Path& name) {
    if (!staysInside(name)) return std::nullopt;
    for (const Path& folder : {publishFolder(options), options.content})
        if (auto bytes = readFile(folder / name)) return bytes;
    return std::nullopt;
}

/// Each file's digest as it is published, and the signature over the whole.
std::string signedList(const Options& options, const std::string& text) {
    auto list = parseFileList(text);
    if (!list) return text;
    for (FileList::Entry& entry : list->fileInfoList)
        if (const auto bytes = readPublished(options, entry.name); bytes && entry.digest.empty())
            entry.digest = sha256(*bytes);
    const auto signature = sign(signingKey(options), signedText(*list));
    if (!signature)
        logWarning("sandbox: {} holds no key that can sign; the update is published unsigned", SettingsName);
    list->signature = signature.value_or("");
    return fileListText(*list);
}

/// The launcher's package, which no list names, is signed beside it.
WebAnswer packageSignature(const Options& options) {
    const auto package = readPublished(options, LauncherPackage);
    const auto signature =
        package ? sign(signingKey(options), packageSignedText(LauncherPackage, *package)) : std::nullopt;
    if (!signature) return {.status = NotFound};
    return {.body = *signature};
}

WebAnswer publishedFile(const Options& options, const Path& name) {
    if (name == LauncherSignature) return packageSignature(options);
    auto bytes = readPublished(options, name);
    if (!bytes) return {.status = NotFound};
    return {.body = name == "flist" ? signedList(options, *bytes) : std::move(*bytes)};
}

}  // namespace

void addUpdateFamily(Sandbox& sandbox) {
    const Options& options = sandbox.options();
    sandbox.serve("/webapi/checkVersion.php",
                  [&options](const WebRequest&) { return publishedVersion(options); });

    for (const std::string base : {"/lantern_of_moss/update/res/", "/lantern_of_moss/update_ios/res/"})
        sandbox.serve(base, [&options, base](const WebRequest& request) {
            return publishedFile(options, request.path.substr(base.size()));
        });
}

}  // namespace lantern::sandbox
