#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "protocol/FileList.h"
#include "protocol/Signing.h"
#include "sandbox/Sandbox.h"

// The update server. It publishes what lies in the home's "publish" folder, over the packaged content, and
// signs the file list with the private key of the sandbox's own settings, which the client never reads.
namespace lantern::sandbox {
namespace {

constexpr int NotFound = 404;
constexpr const char* SettingsName = "sandbox.json";

Path publishFolder(const Options& options) {
    return options.home / "publish";
}

/// The packaged settings, and over them the home's. Throws if either is there but damaged.
std::string signingKey(const Options& options) {
    std::string key;
    for (const Path& folder : {options.content, options.home}) {
        const auto text = readFile(folder / SettingsName);
        const auto values = text ? parseTextMap(*text) : TextMap{};
        if (!values) throw std::runtime_error(fmt::format("{} is damaged", (folder / SettingsName).string()));
        if (const auto found = values->find("update_signing_key"); found != values->end())
            key = found->second;
    }
    return key;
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
std::string signedList(const Options& options, const std::string& key, const std::string& text) {
    auto list = parseFileList(text);
    if (!list) return text;
    for (FileList::Entry& entry : list->fileInfoList)
        if (const auto bytes = readPublished(options, entry.name); bytes && entry.digest.empty())
            entry.digest = sha256(*bytes);
    const auto signature = sign(key, signedText(*list));
    if (!signature)
        logWarning("sandbox: {} holds no key that can sign; the update is published unsigned", SettingsName);
    list->signature = signature.value_or("");
    return fileListText(*list);
}

WebAnswer publishedFile(const Options& options, const std::string& key, const Path& name) {
    auto bytes = readPublished(options, name);
    if (!bytes) return {.status = NotFound};
    return {.body = name == "flist" ? signedList(options, key, *bytes) : std::move(*bytes)};
}

}  // namespace

void addUpdateFamily(Sandbox& sandbox) {
    const Options& options = sandbox.options();
    sandbox.serve("/webapi/checkVersion.php",
                  [&options](const WebRequest&) { return publishedVersion(options); });

    for (const std::string base : {"/lantern_of_moss/update/res/", "/lantern_of_moss/update_ios/res/"})
        sandbox.serve(base, [&options, base, key = signingKey(options)](const WebRequest& request) {
            return publishedFile(options, key, request.path.substr(base.size()));
        });
}

}  // namespace lantern::sandbox
