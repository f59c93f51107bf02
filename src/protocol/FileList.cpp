/*
 * Parses the list's notation by recursive descent, writes it back out, and builds the
 * one-line-a-value texts that signatures cover. `Reader` hands out views into the parsed text,
 * which are copied into the `FileList` before parsing ends. Whatever does not fit is thrown as
 * `BadList` and becomes an empty result in `parseFileList`. The signature is only stored there;
 * `isSignedBy` is what checks it.
 */
#include "protocol/FileList.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include <fmt/core.h>

#include "base/Files.h"
#include "protocol/Signing.h"

namespace lantern {
namespace {

struct BadList {};

/// Takes the notation's tokens off the front of a text.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool take(std::string_view token) {
        // Blanks go even when the token does not match, so callers may try one token after
        // another.
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) throw BadList();
    }

    /// A name, a number or a quoted text, as it stands in the text.
    std::string_view word() {
        if (take("\"")) return quoted();
        // A bare word cannot be empty, but a quoted one can.
        const std::string_view word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (word.empty()) throw BadList();
        return word;
    }

    /// `{ element, element }`
    void list(const std::function<void()>& element) {
        expect("{");
        // Looking for the closing brace before each element admits both an empty list and a comma
        // after the last element: `{}` never calls `element`, and `{a, }` calls it once.
        while (!take("}")) {
            element();
            if (take(",")) continue;
            expect("}");
            return;
        }
    }

    /// `{ key = value, key = value }`; `field` reads the value.
    void record(const std::function<void(std::string_view key)>& field) {
        list([&] {
            const std::string_view key = word();
            expect("=");
            field(key);
        });
    }

    bool atEnd() {
        skipBlanks();
        return rest_.empty();
    }

private:
    std::string_view quoted() {
        // There are no escapes: the text runs to the next quote, so a parsed value never holds
        // one. Blanks inside the quotes are kept.
        const std::string_view text = takeWhile([](unsigned char c) { return c != '"'; });
        expect("\"");
        return text;
    }

    void skipBlanks() {
        takeWhile([](unsigned char c) { return std::isspace(c) != 0; });
    }

    // May return an empty run. The predicates take unsigned char because the `std::is...`
    // functions are undefined for negative values.
    std::string_view takeWhile(bool (*fits)(unsigned char)) {
        const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, fits));
        rest_.remove_prefix(run.size());
        return run;
    }

    std::string_view rest_;
};

bool isOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

/// Asks no locale, which is a call for each digit of every file's digests.
bool isHex(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        // Setting this bit folds 'A' (0x41) into 'a' (0x61). Digits are compared unfolded, or the
        // control character 0x10 would become '0' (0x30) and pass. An empty text passes too, which
        // folder entries that give only a name rely on.
        const char lower = static_cast<char>(c | 0x20);
        return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'f');
    });
}

FileList::Entry readEntry(Reader& reader) {
    // 4294967296 bytes, itself still allowed.
    constexpr Amount LargestFile = Amount{1} << 32;
    FileList::Entry entry;
    reader.record([&](std::string_view key) {
        // The value is read before the key is looked at, so an unknown key is passed over if its
        // value is a single word; a nested list there fails the parse. Of a repeated key, the last
        // value stays.
        const std::string_view value = reader.word();
        if (key == "name") entry.name = value;
        if (key == "code") entry.code = value;
        if (key == "digest") entry.digest = value;
        // A size that is no number becomes -1, which the check below refuses.
        if (key == "size") entry.size = parseInteger(value).value_or(-1);
    });
    // A signed text has one value a line, and a digest is one word.
    const bool isPlain = isOneLine(entry.name) && isHex(entry.code) && isHex(entry.digest);
    if (!staysInside(entry.name) || !isPlain || entry.size < 0 || entry.size > LargestFile) throw BadList();
    return entry;
}

}  // namespace

std::optional<FileList> parseFileList(std::string_view text) try {
    FileList list;
    Reader reader(text);
    reader.expect("return");
    reader.record([&](std::string_view key) {
        if (key == "dirPaths")
            reader.list([&] { list.dirPaths.push_back(readEntry(reader).name); });
        else if (key == "fileInfoList")
            reader.list([&] { list.fileInfoList.push_back(readEntry(reader)); });
        else if (const std::string_view value = reader.word(); key == "version")
            list.version = value;
        else if (key == "signature")
            list.signature = value;
    });
    // Only blanks may follow the closing brace.
    if (list.version.empty() || !isOneLine(list.version) || !reader.atEnd()) return std::nullopt;
    return list;
} catch (const BadList&) {
    return std::nullopt;
}

// Values are written as they stand, so none may hold a quote if the text is to be parsed again.
// Doubled braces are how fmt writes a single one.
std::string fileListText(const FileList& list) {
    std::string text = fmt::format("return {{\n  version = \"{}\",\n  dirPaths = {{\n", list.version);
    for (const std::string& folder : list.dirPaths)
        text += fmt::format("    {{name = \"{}\"}},\n", folder);
    text += "  },\n  fileInfoList = {\n";
    for (const FileList::Entry& entry : list.fileInfoList)
        text += fmt::format("    {{name = \"{}\", code = \"{}\", digest = \"{}\", size = {}}},\n", entry.name,
                            entry.code, entry.digest, entry.size);
    return text + fmt::format("  }},\n  signature = \"{}\",\n}}\n", list.signature);
}

// Signer and checker must build the same bytes, so any change to this format invalidates the
// signatures already made. The order of folders and files counts. A file's name comes last because
// it may hold spaces: `file 12 <digest> <code> ui/my icon.png`.
std::string signedText(const FileList& list) {
    std::string text = fmt::format("version {}\n", list.version);
    for (const std::string& folder : list.dirPaths)
        text += fmt::format("folder {}\n", folder);
    for (const FileList::Entry& entry : list.fileInfoList)
        text += fmt::format("file {} {} {} {}\n", entry.size, entry.digest, entry.code, entry.name);
    return text;
}

bool describes(const FileList::Entry& entry, std::string_view bytes) {
    // The size is compared first, so that bytes of the wrong length are never hashed.
    return std::ssize(bytes) == entry.size && sha256(bytes) == entry.digest;
}

bool isSignedBy(const FileList& list, std::string_view publicKey) {
    return verify(publicKey, signedText(list), list.signature);
}

std::string packageSignedText(std::string_view name, std::string_view bytes) {
    // Unlike a list's text, which starts with its version, so that one signature never stands for the other.
    return fmt::format("package {} {}\n", sha256(bytes), name);
}

bool isPackageSignedBy(std::string_view name, std::string_view bytes, std::string_view signature,
                       std::string_view publicKey) {
    return verify(publicKey, packageSignedText(name, bytes), signature);
}

}  // namespace lantern
