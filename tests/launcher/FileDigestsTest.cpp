#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "protocol/Cipher.h"
#include "protocol/FileDigests.h"
#include "protocol/Sha256Lanes.h"
#include "protocol/Signing.h"

namespace lantern {
namespace {

using Found = FileDigests::Found;

constexpr Amount piece = Amount{1} << 18;

std::string bytesOf(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>(at * 7 + at / 251 + static_cast<std::size_t>(seed));
    return bytes;
}

FileList::Entry entryOf(const std::string& name, const std::string& bytes) {
    return {.name = name, .code = "", .digest = sha256(bytes), .size = static_cast<Amount>(bytes.size())};
}

/// The file is read in pieces of 256 KB, each asking for a byte beyond what is left.
TEST(FileDigests, AFileOfAnySizeAroundAPieceIsFoundTheSameWhenItIsAndOtherWhenItIsNot) {
    const TemporaryFolder folder;
    for (const Amount size : {Amount{0}, Amount{1}, piece - 1, piece, piece + 1, 3 * piece + 7}) {
        SCOPED_TRACE(size);
        const std::string bytes = bytesOf(static_cast<std::size_t>(size), 0);
        const std::string name = "file" + std::to_string(size);
        ASSERT_TRUE(writeFile(folder.path() / name, bytes));

        FileDigests digests(folder.path());
        FileList::Entry entry = entryOf(name, bytes);
        EXPECT_EQ(digests.compare({&entry, 1}), std::vector{Found::Same});
        entry.digest = sha256(bytes + "x");
        EXPECT_EQ(digests.compare({&entry, 1}), std::vector{Found::Other});
        entry = entryOf(name, bytes);
        entry.size += 1;
        EXPECT_EQ(digests.compare({&entry, 1}), std::vector{Found::Other});
    }
}

/// Two files are read at once, and a lane whose file ends takes the next, whatever the other lane holds.
TEST(FileDigests, ManyFilesOfMixedSizesAreEachFoundAsTheyAre) {
    const TemporaryFolder folder;
    std::vector<FileList::Entry> entries;
    std::vector<Found> expected;
    constexpr auto whole = static_cast<std::size_t>(piece);
    const std::vector<std::size_t> sizes = {3 * whole + 7, 0,   64,  55,        whole, 1,
                                            2 * whole - 1, 119, 120, whole + 64};
    for (std::size_t file = 0; file < sizes.size(); ++file) {
        const std::string name = "sound" + std::to_string(file);
        const std::string bytes = bytesOf(sizes[file], static_cast<int>(file));
        ASSERT_TRUE(writeFile(folder.path() / name, bytes));
        entries.push_back(entryOf(name, bytes));
        expected.push_back(Found::Same);
    }
    const std::string bytes = bytesOf(whole + 5, 99);
    ASSERT_TRUE(writeFile(folder.path() / "changed", bytes));
    entries.insert(entries.begin() + 1, entryOf("changed", bytesOf(whole + 5, 98)));
    expected.insert(expected.begin() + 1, Found::Other);
    entries.insert(entries.begin() + 4, entryOf("absent", bytes));
    expected.insert(expected.begin() + 4, Found::Nothing);
    std::filesystem::create_directory(folder.path() / "folder");
    entries.insert(entries.begin() + 6, entryOf("folder", bytes));
    expected.insert(expected.begin() + 6, Found::Nothing);
    entries.push_back(entryOf("changed", bytes + "longer"));
    expected.push_back(Found::Other);

    EXPECT_EQ(FileDigests(folder.path()).compare(entries), expected);
    EXPECT_EQ(FileDigests(folder.path() / "nowhere").compare(entries),
              std::vector<Found>(entries.size(), Found::Nothing));
}

std::string hexOf(const Sha256Lanes::Digest& digest) {
    return lowerHex({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

/// Around the lengths at which the padding takes a block of its own, each lane's digest is the library's,
/// hashed side by side and alone, on the processor's instructions and on the library's.
TEST(Sha256Lanes, EachLaneGivesTheDigestOfItsOwnMessage) {
    for (const bool useProcessors : {true, false}) {
        Sha256Lanes lanes(useProcessors);
        for (const std::size_t size : {0, 1, 55, 56, 63, 64, 65, 119, 120, 128, 1000, 4096}) {
            SCOPED_TRACE(testing::Message() << size << (lanes.onProcessor() ? " on the processor" : ""));
            const std::string first = bytesOf(size, 1);
            const std::string second = bytesOf(size + 64, 2);
            const std::size_t blocks = size / Sha256Lanes::BlockBytes;
            lanes.start(0);
            lanes.start(1);
            lanes.addToBoth(first.data(), second.data(), blocks / 2);
            lanes.add(0, first.data() + blocks / 2 * 64, blocks - blocks / 2);
            lanes.add(1, second.data() + blocks / 2 * 64, blocks + 1 - blocks / 2);
            const std::size_t tail = size % Sha256Lanes::BlockBytes;
            EXPECT_EQ(hexOf(lanes.finish(0, first.data() + blocks * 64, tail, size)), sha256(first));
            EXPECT_EQ(hexOf(lanes.finish(1, second.data() + (blocks + 1) * 64, tail, size + 64)),
                      sha256(second));
        }
    }
}

}  // namespace
}  // namespace lantern
