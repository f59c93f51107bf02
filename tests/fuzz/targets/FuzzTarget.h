#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Random;

/// Something that reads bytes from outside. Whatever they are, `run` must return, and throw nothing.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    virtual void run(std::string_view input) = 0;
    /// Sound inputs to start from.
    virtual std::vector<std::string> seeds() const = 0;
    /// A change that knows the format; no value leaves it to the fuzzer's own changes of bytes.
    virtual std::optional<std::string> mutate(std::string_view, Random&) const { return std::nullopt; }
};

inline constexpr std::array FuzzTargetNames{"frames", "replies",  "filelist", "layout",  "table",
                                            "web",    "worldmap", "mapreply", "pictures"};

/// Throws for a name that is none of the above.
std::unique_ptr<FuzzTarget> makeFuzzTarget(std::string_view name);
std::unique_ptr<FuzzTarget> makeRepliesTarget();
std::unique_ptr<FuzzTarget> makeWebAnswersTarget();
std::unique_ptr<FuzzTarget> makeWorldMapTarget();
std::unique_ptr<FuzzTarget> makeMapReplyTarget();
std::unique_ptr<FuzzTarget> makePicturesTarget();

}  // namespace lantern
