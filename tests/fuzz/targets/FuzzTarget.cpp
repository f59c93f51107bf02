/*
 * Holds the targets for frames, file lists, layouts and tables, and the factory that finds a
 * target by name. Each one feeds the input to the code that would read it in the game, and lets an
 * exception out when a claim about the result fails. Failures that the reader is allowed, such as
 * a file list that does not parse or a TableError, end the run quietly.
 */
#include "tests/fuzz/targets/FuzzTarget.h"

#include <algorithm>

#include "app/config/Tables.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/layoutloader/LayoutLoader.h"
#include "protocol/FileList.h"
#include "protocol/Framing.h"
#include "protocol/globalcmd/Login.h"

namespace lantern {
namespace {

// In bytes; larger layouts are left out of the seeds, except the one named gallery.
constexpr std::size_t LongestSeed = 6000;

std::vector<Path> packagedFiles(const Path& folder) {
    std::vector<Path> paths(std::filesystem::directory_iterator(packagedContent() / folder), {});
    // A directory is listed in no fixed order; sorting gives the seeds the same order on each run.
    std::ranges::sort(paths);
    return paths;
}

void require(bool holds, const char* claim) {
    // run is meant to throw nothing, so this exception is how a broken claim becomes a finding.
    if (!holds) throw std::logic_error(claim);
}

class FramesTarget : public FuzzTarget {
    /// The first byte is the size of the pieces in which the rest arrives.
    void run(std::string_view input) override {
        if (input.empty()) return;
        // Byte 0 gives pieces of 1 and byte 255 pieces of 256. Where char is signed, 255 without
        // the cast would give -1 + 1 = 0, and the loop below would never move on.
        const std::size_t piece = static_cast<unsigned char>(input.front()) + 1;
        input.remove_prefix(1);

        FrameReader reader;
        std::string written;
        for (std::size_t at = 0; at < input.size(); at += piece) {
            reader.feed(input.substr(at, piece));
            while (const auto message = reader.next())
                written += encodeFrame(*message);
        }
        // Only a prefix is asked for, since the input may end in the middle of a frame.
        require(input.starts_with(written), "the frames read are the frames sent");
    }

    std::vector<std::string> seeds() const override {
        // The leading 3 makes the frames arrive in pieces of 4 bytes, so they are split across
        // feeds.
        return {'\3' + encodeFrame(makeMessage(CTS_ACTION_PLAYER_CHECK_REQUEST, {1, 2})) +
                encodeFrame(makeMessage(STC_KICKED_OFF))};
    }
};

class FileListTarget : public FuzzTarget {
    void run(std::string_view input) override {
        // A list that does not parse counts as an empty one. The name "ui/../a" comes to /upd/a
        // and passes, while "../a" comes to /a and fails.
        for (const FileList::Entry& entry : parseFileList(input).value_or(FileList{}).fileInfoList)
            require((Path("/upd") / entry.name).lexically_normal().string().starts_with("/upd/"),
                    "a name stays inside");
    }

    std::vector<std::string> seeds() const override {
        return {R"(return {version = "2", dirPaths = {{name = "ui"}},
                           fileInfoList = {{name = "ui/a.json", code = "0a", size = 12},},})"};
    }
};

/// Loads the layout and runs it for two frames.
class LayoutTarget : public FuzzTarget {
    void run(std::string_view input) override {
        const LogCapture quiet;
        require(writeFile(home_.path() / "fuzz.json", input), "the input can be written");
        runtime_.files.addSearchPath(home_.path());
        layoutloader().setTranslator([](std::string_view key) { return std::string(key); });
        // Each input is written under the same file name, so nothing pooled from the last one may
        // be used again.
        layoutloader().PurgeFileNodePool();

        const auto scene = make<Scene>();
        if (const NodePtr layout = layoutloader().load("fuzz.json")) scene->addChild(layout);
        engine_.replaceScene(scene);
        engine_.advance(0.1);
        engine_.advance(0.1);
    }

    std::vector<std::string> seeds() const override {
        std::vector<std::string> layouts;
        for (const Path& path : packagedFiles("ui"))
            if (file_size(path) <= LongestSeed || path.stem() == "gallery")
                layouts.push_back(readFile(path).value());
        return layouts;
    }

    ManualClock clock_;
    TemporaryFolder home_;
    Runtime runtime_{clock_, Files(home_.path())};
    Engine engine_{runtime_};
    // Turns a script error into an exception, so that it ends the run as a finding instead of
    // passing by.
    Subscription errors_ =
        runtime_.onScriptError.connect([](const std::string& error) { throw std::logic_error(error); });
};

/// The first line names a table, and the rest stands in for it while every lookup is built.
class TableTarget : public FuzzTarget {
    void run(std::string_view input) override {
        const std::size_t lineEnd = input.find('\n');
        const Path name = Path("tables") / input.substr(0, lineEnd);
        // Checked before anything is written, because the name comes from the input and becomes
        // part of the path below.
        if (lineEnd == std::string_view::npos || !staysInside(name) || !Files({}).find(name)) return;

        const LogCapture quiet;
        const TemporaryFolder update;
        require(writeFile(update.path() / name, input.substr(lineEnd + 1)), "the input can be written");
        Files files(update.path());
        files.addSearchPath(update.path(), true);
        // Any other exception leaves run and counts as a finding.
        try {
            loadAllLookups(Tables(files, Language::English));
        } catch (const TableError&) {
            // The one way in which a table may fail.
        }
    }

    std::vector<std::string> seeds() const override {
        constexpr int SeedLines = 4;
        std::vector<std::string> tables;
        for (const Path& path : packagedFiles("tables")) {
            std::string text = readFile(path).value();
            int lines = 0;
            // Cuts at the fourth line break, which the line below puts back: a table of ten lines
            // becomes its file name and its first four lines.
            text.erase(std::ranges::find_if(text, [&](char c) { return c == '\n' && ++lines == SeedLines; }),
                       text.end());
            tables.push_back(path.filename().string() + '\n' + text + '\n');
        }
        return tables;
    }
};

}  // namespace

// These names have to match FuzzTargetNames, since the replay test makes a target for each name in
// that list.
std::unique_ptr<FuzzTarget> makeFuzzTarget(std::string_view name) {
    if (name == "frames") return std::make_unique<FramesTarget>();
    if (name == "replies") return makeRepliesTarget();
    if (name == "filelist") return std::make_unique<FileListTarget>();
    if (name == "layout") return std::make_unique<LayoutTarget>();
    if (name == "table") return std::make_unique<TableTarget>();
    if (name == "web") return makeWebAnswersTarget();
    if (name == "worldmap") return makeWorldMapTarget();
    if (name == "mapreply") return makeMapReplyTarget();
    if (name == "pictures") return makePicturesTarget();
    throw std::invalid_argument("there is no such fuzz target");
}

}  // namespace lantern
