#include <gtest/gtest.h>

#include <string>

#include "base/Files.h"
#include "protocol/Signing.h"

namespace lantern {
namespace {

/// The file is read in pieces of 256 KB, each asking for a byte beyond what is left.
TEST(FileDigests, AFileOfAnySizeAroundAPieceIsFoundTheSameWhenItIsAndOtherWhenItIsNot) {
    const TemporaryFolder folder;
    constexpr Amount piece = Amount{1} << 18;
    for (const Amount size : {Amount{0}, Amount{1}, piece - 1, piece, piece + 1, 3 * piece + 7}) {
        SCOPED_TRACE(size);
        std::string bytes(static_cast<std::size_t>(size), '\0');
        for (std::size_t at = 0; at < bytes.size(); ++at)
            bytes[at] = static_cast<char>(at * 7 + at / 251);
        const std::string name = "file" + std::to_string(size);
        ASSERT_TRUE(writeFile(folder.path() / name, bytes));

        FileDigests digests(folder.path());
        EXPECT_EQ(digests.compare(name, size, sha256(bytes)), FileDigests::Found::Same);
        EXPECT_EQ(digests.compare(name, size, sha256(bytes + "x")), FileDigests::Found::Other);
        EXPECT_EQ(digests.compare(name, size + 1, sha256(bytes)), FileDigests::Found::Other);
    }
}

}  // namespace
}  // namespace lantern
