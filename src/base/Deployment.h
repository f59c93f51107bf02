#pragma once

#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/TextMap.h"

namespace lantern {

/// Hosts, keys and signing phrases: the content's settings.json, and over it one in the home folder.
class Deployment {
public:
    /// Throws if either file is there but damaged.
    explicit Deployment(const Files& files);

    /// An unknown key is a problem and reads as empty.
    std::string get(std::string_view key) const;
    /// For this run only, such as the address of the embedded sandbox.
    void set(std::string_view key, std::string_view value);

private:
    void overlay(const Path& file);

    TextMap values_;
};

}  // namespace lantern
