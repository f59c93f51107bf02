#include "protocol/FileList.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "base/Files.h"

namespace lantern {
namespace {

struct BadList {};

/// Takes the notation's tokens off the front of a text.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool take(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) throw BadList();
    }

    /// A name, a number or a quoted text.
    std::string word() {
        if (take("\"")) return quoted();
        const std::string_view word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (word.empty()) throw BadList();
        return std::string(word);
    }

    /// `{ element, element }`
    void list(const std::function<void()>& element) {
        expect("{");
        while (!take("}")) {
            element();
            if (take(",")) continue;
            expect("}");
            return;
        }
    }

    /// `{ key = value, key = value }`; `field` reads the value.
    void record(const std::function<void(const std::string& key)>& field) {
        list([&] {
            const std::string key = word();
            expect("=");
            field(key);
        });
    }

    bool atEnd() {
        skipBlanks();
        return rest_.empty();
    }

private:
    std::string quoted() {
        const std::string_view text = takeWhile([](unsigned char c) { return c != '"'; });
        expect("\"");
        return std::string(text);
    }

    void skipBlanks() {
        takeWhile([](unsigned char c) { return std::isspace(c) != 0; });
    }

    std::string_view takeWhile(bool (*fits)(unsigned char)) {
        const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, fits));
        rest_.remove_prefix(run.size());
        return run;
    }

    std::string_view rest_;
};

FileList::Entry readEntry(Reader& reader) {
    constexpr Amount LargestFile = Amount{1} << 32;
    FileList::Entry entry;
    reader.record([&](const std::string& key) {
        const std::string value = reader.word();
        if (key == "name") entry.name = value;
        if (key == "code") entry.code = value;
        if (key == "size") entry.size = parseInteger(value).value_or(-1);
    });
    if (!staysInside(entry.name) || entry.size < 0 || entry.size > LargestFile) throw BadList();
    return entry;
}

}  // namespace

std::optional<FileList> parseFileList(std::string_view text) try {
    FileList list;
    Reader reader(text);
    reader.expect("return");
    reader.record([&](const std::string& key) {
        if (key == "dirPaths")
            reader.list([&] { list.dirPaths.push_back(readEntry(reader).name); });
        else if (key == "fileInfoList")
            reader.list([&] { list.fileInfoList.push_back(readEntry(reader)); });
        else if (const std::string value = reader.word(); key == "version")
            list.version = value;
    });
    if (list.version.empty() || !reader.atEnd()) return std::nullopt;
    return list;
} catch (const BadList&) {
    return std::nullopt;
}

}  // namespace lantern
