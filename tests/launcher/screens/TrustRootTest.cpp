#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "base/Files.h"
#include "launcher/UpdateKey.h"
#include "protocol/Signing.h"
#include "tools/driver/PublisherKey.h"

namespace lantern {
namespace {

constexpr std::string_view KeyBegins = "-----BEGIN ";
constexpr std::string_view KeyEnds = "PRIVATE KEY-----";

/// Written as JSON or C++ literals, one after the other, write it.
std::string unescaped(const std::string& text) {
    const std::string joined = std::regex_replace(text, std::regex(R"("\s*")"), "");
    return std::regex_replace(joined, std::regex(R"(\\n)"), "\n");
}

/// Every private key in PEM text that a file of the source tree holds, plain or escaped.
std::vector<std::string> privateKeysInTree() {
    std::vector<std::string> keys;
    auto file = std::filesystem::recursive_directory_iterator(sourceTree);
    for (; file != std::filesystem::recursive_directory_iterator(); ++file) {
        const std::string name = file->path().filename().string();
        if (file->is_directory() && file.depth() == 0 && (name == "build" || name == ".git"))
            file.disable_recursion_pending();
        if (!file->is_regular_file()) continue;
        const std::string text = readFile(file->path()).value_or("");
        for (std::size_t end = text.find(KeyEnds); end != std::string::npos;
             end = text.find(KeyEnds, end + 1)) {
            const std::size_t begin = text.rfind(KeyBegins, end);
            const std::size_t last = text.find(KeyEnds, end + KeyEnds.size());
            if (begin == std::string::npos || last == std::string::npos) continue;
            keys.push_back(unescaped(text.substr(begin, last + KeyEnds.size() - begin)) + "\n");
            end = last;
        }
    }
    return keys;
}

TEST(TrustRoot, AReleaseTrustsNoKeyWhosePrivateHalfIsInTheSourceTree) {
    const std::string release = readFile(releasePublisherKeyFile).value();
    const std::vector<std::string> keys = privateKeysInTree();
    ASSERT_THAT(keys, testing::Contains(publisherKey()));

    constexpr std::string_view Probe = "a file list";
    for (const std::string& key : keys) {
        const std::optional<std::string> signature = sign(key, Probe);
        ASSERT_TRUE(signature) << key;
        EXPECT_FALSE(verify(release, Probe, *signature)) << key;
    }
    // A build for tests trusts the test key, whose private half is among them.
    EXPECT_TRUE(verify(UpdatePublicKey, Probe, sign(publisherKey(), Probe).value()));
    EXPECT_NE(UpdatePublicKey, release);
}

}  // namespace
}  // namespace lantern
