#include "platform/Archive.h"

#include <zip.h>

#include "base/Files.h"
#include "base/Owned.h"

namespace lantern {
namespace {

constexpr zip_uint64_t LargestUnpacked = 256 << 20;

using Zip = Owned<zip_t, zip_discard>;

Zip open(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Zip archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr);
    if (!archive) zip_source_free(source);
    return archive;
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, entry.index, 0));
    std::string bytes(entry.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;

    // The checksum is tested only by a read that meets the end.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<TextMap> unpackArchive(std::string_view bytes) {
    const Zip archive = bytes.empty() ? nullptr : open(bytes);
    if (!archive) return std::nullopt;

    TextMap files;
    zip_uint64_t room = LargestUnpacked;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) return std::nullopt;
        if (!staysInside(entry.name) || entry.size > room) return std::nullopt;
        if (std::string_view(entry.name).ends_with('/')) continue;

        auto content = readEntry(archive.get(), entry);
        if (!content) return std::nullopt;
        room -= entry.size;
        files[entry.name] = std::move(*content);
    }
    return files;
}

}  // namespace lantern
