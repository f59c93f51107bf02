#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/constant/Language.h"
#include "base/Files.h"
#include "engine/Geometry.h"
#include "engine/RendererKind.h"
#include "platform/DevicePlatform.h"

namespace CLI {
class App;
}

namespace lantern {

/// What the command line says, to the game and to the driver alike.
struct Flags {
    Language language = defaultLanguage;
    /// Empty: the program's own default.
    Path home;
    std::string account;
    /// "host:port" of a server list. Empty: the embedded sandbox.
    std::string server;
    DevicePlatform platform = DevicePlatform::Desktop;
    std::optional<Size> size;
    /// Empty: the graphics card, unless it draws in software.
    std::optional<RendererKind> renderer;
    /// Whether an account that the sandbox has not seen starts with a grown city.
    bool established = false;
    /// Whether such an account is handed the lead of the alliance it joins.
    bool leads = false;
    /// Whether a new account of the embedded sandbox is led through the tutorial.
    bool tutorial = true;
    /// The seed of the embedded sandbox's kingdom; absent, the program's own.
    std::optional<std::uint64_t> seed;
};

/// "WxH", such as 640x1136; another text throws a validation error of the command line.
Size parseSize(const std::string& text);

/// Lets a parser fill `flags`. What a command line leaves out stays as it is.
void addFlags(CLI::App& parser, Flags& flags);

}  // namespace lantern
