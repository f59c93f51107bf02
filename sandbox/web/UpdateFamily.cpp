#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "protocol/FileList.h"
#include "sandbox/Sandbox.h"

// The update server. It publishes what lies in the home's "publish" folder, over the packaged content.
namespace lantern::sandbox {
namespace {

constexpr int NotFound = 404;

Path publishFolder(const Options& options) {
    return options.home / "publish";
}

WebAnswer publishedVersion(const Options& options) {
    const auto list = parseFileList(readFile(publishFolder(options) / "flist").value_or(""));
    const std::string version = list ? list->version : std::string(gameVersion);
    return {.body = nlohmann::json{{"config_value", newBaseVersion}, {"version", version}}.dump()};
}

WebAnswer publishedFile(const Options& options, const Path& name) {
    if (!staysInside(name)) return {.status = NotFound};

    for (const Path& folder : {publishFolder(options), options.content})
        if (auto bytes = readFile(folder / name)) return {.body = std::move(*bytes)};
    return {.status = NotFound};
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
