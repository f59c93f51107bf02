/*
 * Turns names into pictures: index() reads the content's index when it is first needed, picture()
 * and sheetNamed() look names up in it, and textureOf() finds a sheet's file and makes its texture
 * on first use. The index owns a texture once and a frame handed out owns it again, so the purges
 * tell an unused sheet by a use count of 1. setLanguage() only marks the index stale, and the next
 * index() call compares it with the file. Code that uses index_ without a null check relies on an
 * earlier index() call. Background loads wait in loads_ until finishLoads() completes them.
 */
#include "engine/PictureCache.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Display.h"
#include "engine/PictureDocuments.h"
#include "engine/PictureIndexReader.h"
#include "engine/Texture.h"
#include "engine/Worker.h"

namespace lantern {
namespace {

constexpr std::string_view indexFile = "pictures.json";

std::string_view withoutMark(std::string_view name) {
    return name.starts_with('#') ? name.substr(1) : name;
}

std::string_view withoutFolder(std::string_view file) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
    return file.substr(file.rfind('/') + 1);
}

/// "spriteSheet/qizi.sheet.png" gives "qizi".
std::string_view stemOf(std::string_view file) {
    const std::string_view name = withoutFolder(file);
    // The first dot ends it, so a double ending goes whole; a name without a dot is kept.
    return name.substr(0, name.find('.'));
}

std::string readOrThrow(const Files& files, const std::string& name) {
    auto text = files.read(name);
    if (!text) throw std::runtime_error("the file is missing");
    return std::move(*text);
}

}  // namespace

/// What the index file says, and the textures that have been made from it.
struct PictureCache::Index {
    struct Sheet {
        std::string file;
        bool opaque = false;
        bool loose = false;  ///< A file that the index does not know.
        // Set once the file has been looked for, even in vain, so that a missing file is not
        // searched for at each use.
        bool located = false;
        // Set by sheetNamed. purgeBeyond and purgeIdle spare such a sheet; purgeUnused does not.
        bool requested = false;
        bool idle = false;  ///< Nobody showed it or asked for it since the idle sheets were last looked for.
        std::shared_ptr<Texture> texture;
        std::filesystem::file_time_type written;  ///< When its file was last written, as it was located.
    };

    /// A texture of a sheet as it was before the search paths were looked at again.
    struct Kept {
        std::shared_ptr<Texture> texture;
        std::filesystem::file_time_type written;
    };

    struct Picture {
        // Points into `sheets`, whose map nodes stay put when others are added. A sheet must not
        // be erased before its pictures.
        Sheet* sheet;
        SpriteFrame frame;  ///< Without its texture, so that the texture's owners are those who show it.
    };

    // Sheets go in first, since each picture is tied to its sheet here. Of two pictures with one
    // name the later wins, which lets the captions that the reader lists last replace ordinary
    // pictures.
    void read(const std::string& text, const std::string& language) {
        PictureIndex index = readPictureIndex(text, language);
        for (auto& [name, sheet] : index.sheets)
            sheets[name] = {std::move(sheet.file), sheet.opaque};
        for (const auto& [name, picture] : index.pictures) {
            const auto [width, height] = picture.size;
            SpriteFrame frame{nullptr,
                              Rect(picture.rect[0], picture.rect[1], picture.rect[2], picture.rect[3]),
                              {width, height}};
            if (picture.insets) {
                const auto [left, top, right, bottom] = *picture.insets;
                // The middle that the insets leave: 100 by 60 with insets 10, 5, 20, 15 gives
                // Rect(10, 5, 70, 40).
                frame.capInsets = Rect(left, top, width - left - right, height - top - bottom);
            }
            const auto sheet = sheets.find(picture.sheet);
            if (sheet == sheets.end())
                throw std::runtime_error(fmt::format("picture {} names no sheet of the index", name));
            pictures[name] = {&sheet->second, frame};
        }
    }

    Picture* findPicture(std::string_view name) {
        auto found = pictures.find(name);
        // A folder that the index does not know is dropped: "ui/qizi.png" is then looked for as
        // "qizi.png".
        if (found == pictures.end()) found = pictures.find(withoutFolder(name));
        return found == pictures.end() ? nullptr : &found->second;
    }

    Sheet* findSheet(std::string_view name) {
        auto found = sheets.find(withoutFolder(name));
        // Then without its ending, so "spriteSheet/qizi.sheet.png" is tried as "qizi.sheet.png"
        // and after that as "qizi".
        if (found == sheets.end()) found = sheets.find(stemOf(name));
        return found == sheets.end() ? nullptr : &found->second;
    }

    std::shared_ptr<Texture> textureOf(Sheet& sheet, const Files& files) {
        // Any request counts as a use, so purgeIdle has to find the sheet unused twice more before
        // it frees it.
        sheet.idle = false;
        if (std::exchange(sheet.located, true)) return sheet.texture;
        const auto path = files.find(sheet.file);
        if (!path) {
            reportMissing("picture file", sheet.file);
            return nullptr;
        }
        std::error_code unknown;
        sheet.written = std::filesystem::last_write_time(*path, unknown);
        // Taking the entry out of `before` means that an outdated texture loses this owner when
        // the function returns.
        auto kept = before.extract(*path);
        // If the time cannot be read, the file counts as changed and gets a new texture.
        const bool same = !kept.empty() && !unknown && kept.mapped().written == sheet.written;
        sheet.texture = same ? kept.mapped().texture : std::make_shared<Texture>(*path, sheet.opaque);
        return sheet.texture;
    }

    /// Back to what the file says, for search paths that may have changed since. A sheet that is found in
    /// the same file as before, unchanged, takes its texture back, so that a picture that the stage before
    /// showed, such as the launcher's logo, is not decoded again.
    void forgetFiles() {
        // Taken first, because the reset below drops the sheets' own hold on their textures.
        before = textures();
        // The test follows each picture's sheet pointer, so loose pictures have to go before the
        // sheets they point to.
        std::erase_if(pictures, [](const auto& entry) { return entry.second.sheet->loose; });
        std::erase_if(sheets, [](const auto& entry) { return entry.second.loose; });
        // Assigned in place, so the pointers that the indexed pictures hold stay valid. Only the
        // file and the opaque flag survive.
        for (auto& [name, sheet] : sheets)
            sheet = {sheet.file, sheet.opaque};
        reported.clear();
    }

    // Keyed by the file's path and not the sheet's name, since other search paths may give the
    // same sheet another file.
    std::map<std::filesystem::path, Kept> textures() const {
        std::map<std::filesystem::path, Kept> found;
        for (const auto& [name, sheet] : sheets)
            if (sheet.texture) found[sheet.texture->file()] = {sheet.texture, sheet.written};
        return found;
    }

    void reportMissing(std::string_view kind, std::string_view name) {
        // The name alone is the key, whatever the kind, so it is reported once until forgetFiles
        // clears the set.
        if (reported.emplace(name).second) logProblem("missing {} {}", kind, name);
    }

    std::optional<std::string> source;  ///< The file that this was read from, and in which language.
    std::string language;
    bool stale = false;  ///< Until it has been compared with the file again.
    ByName<Sheet> sheets;
    ByName<Picture> pictures;
    std::set<std::string> reported;
    /// Until a moment after the first scene that follows looking at the search paths again.
    std::map<std::filesystem::path, Kept> before;
};

// One waiting call of loadSheetInBackground. loads_ refers to it only weakly, so it waits only as
// long as something else owns it.
struct PictureCache::Load : Registration {
    std::shared_ptr<Texture> texture;  ///< Null when there is nothing to wait for.
    std::function<void()> done;
};

PictureCache::PictureCache(Runtime& runtime, bool decodesAhead)
    : runtime_(runtime), decoder_(decodesAhead ? std::make_unique<Worker>() : nullptr) {}

// Defined here because unique_ptr can delete Index and Worker only where they are complete types.
PictureCache::~PictureCache() = default;

PictureCache::Index& PictureCache::index() {
    if (index_ && !index_->stale) return *index_;
    // Reading the index takes as long as drawing a frame, and each stage asks for it again.
    std::optional<std::string> source = runtime_.files.read(std::string(indexFile));
    // With the same text and language the parsed entries can stay; only what was learned from the
    // search paths is dropped.
    if (index_ && index_->source == source && index_->language == language_) {
        index_->forgetFiles();
        index_->stale = false;
        return *index_;
    }
    // The old textures pass to the new index, where textureOf can take back those whose files are
    // unchanged.
    auto before = index_ ? index_->textures() : std::map<std::filesystem::path, Index::Kept>();
    index_ = std::make_unique<Index>();
    index_->before = std::move(before);
    try {
        if (!source) throw std::runtime_error("the file is missing");
        index_->read(*source, language_);
    } catch (const std::exception& error) {
        // The index then holds what was read before the failure, possibly nothing, and lookups go
        // on with that.
        logProblem("cannot read {}: {}", indexFile, error.what());
    }
    // Stored after a failure too, so that the same broken text in the same language is not parsed
    // and reported again.
    index_->source = std::move(source);
    index_->language = language_;
    return *index_;
}

void PictureCache::setLanguage(std::string language) {
    language_ = std::move(language);
    if (index_) index_->stale = true;
    // These hold frames from the old language and search paths, so they are parsed again on
    // demand. Named animations stay.
    fonts_.clear();
    armatures_.clear();
    particles_.clear();
}

SpriteFrame PictureCache::picture(std::string_view name) {
    name = withoutMark(name);
    const Index::Picture* known = index().findPicture(name);
    if (!known) return loosePicture(name);

    SpriteFrame frame = known->frame;
    frame.texture = index_->textureOf(*known->sheet, runtime_.files);
    return frame;
}

/// A file that the index does not know becomes a sheet of one picture, a pixel to a point.
SpriteFrame PictureCache::loosePicture(std::string_view file) {
    // picture() comes here only for names that the index lacks, so this really asks whether there
    // is such a file.
    if (!hasPicture(file)) {
        index_->reportMissing("picture", file);
        return {};
    }
    // The assignment yields the map's own element, so `sheet` is the stored one. With the picture
    // entry below, the next picture() call finds it without coming here.
    Index::Sheet& sheet = index_->sheets[std::string(file)] = {.file = std::string(file), .loose = true};
    const auto texture = index_->textureOf(sheet, runtime_.files);
    const Size size = texture ? texture->size() : Size();
    index_->pictures[std::string(file)] = {&sheet, {nullptr, Rect(size), size}};
    return {texture, Rect(size), size};
}

bool PictureCache::hasPicture(std::string_view name) {
    name = withoutMark(name);
    // A lone mark leaves an empty name, which is no picture. Files are searched only for names
    // that staysInside accepts.
    return !name.empty() && (index().findPicture(name) || (staysInside(name) && runtime_.files.find(name)));
}

std::shared_ptr<Texture> PictureCache::sheetNamed(std::string_view name) {
    Index::Sheet* sheet = index().findSheet(name);
    if (!sheet) {
        index_->reportMissing("sheet", name);
        return nullptr;
    }
    // Set even if the file turns out to be missing, which is why isSheetLoaded asks for a texture
    // as well.
    sheet->requested = true;
    return index_->textureOf(*sheet, runtime_.files);
}

bool PictureCache::hasSheet(std::string_view sheet) {
    return index().findSheet(sheet) != nullptr;
}

void PictureCache::loadSheet(std::string_view sheet) {
    // The lookup runs without a decoder too, so that a missing sheet is still reported.
    const auto texture = sheetNamed(sheet);
    if (texture && decoder_) texture->decodeInBackground(*decoder_);
}

Subscription PictureCache::loadSheetInBackground(std::string_view sheet, std::function<void()> done) {
    loadSheet(sheet);
    auto load = std::make_shared<Load>();
    // Null without a decoder or for a missing sheet: the next finishLoads then calls `done`
    // without waiting.
    load->texture = decoder_ ? sheetNamed(sheet) : nullptr;
    load->done = std::move(done);
    loads_.push_back(load);
    return Subscription(std::move(load));
}

void PictureCache::finishLoads(Display& display) {
    // The list is swapped out first, so a callback may start another load: that one lands in the
    // new loads_ and does not disturb this loop.
    for (const auto& entry : std::exchange(loads_, {})) {
        const auto load = entry.lock();
        if (!load || !load->active) continue;
        if (load->texture && load->texture->isDecoding()) {
            loads_.push_back(load);
            continue;
        }
        // Uploading at once leaves the decoded copy's memory to the next sheet.
        if (const auto texture = std::exchange(load->texture, nullptr)) texture->upload(display.renderer());
        // Cleared before the callback, so the load already counts as finished while `done` runs.
        load->active = false;
        runtime_.guard(load->done);
    }
}

void PictureCache::unloadSheet(std::string_view name) {
    Index::Sheet* sheet = index().findSheet(name);
    if (!sheet) return;
    sheet->requested = false;
    // The Texture itself stays, since nodes may still hold it.
    if (sheet->texture) sheet->texture->freePixels();
}

bool PictureCache::isSheetLoaded(std::string_view name) {
    const Index::Sheet* sheet = index().findSheet(name);
    return sheet && sheet->texture && (sheet->requested || sheet->texture->bytes() > 0);
}

void PictureCache::purgeUnused() {
    // These hold pictures too, and are quickly read again.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // Dropped before the sheets are counted: frames in a font own textures, so a sheet that only
    // this font used can be freed in the same call.
    std::erase_if(fonts_, unused);
    std::erase_if(armatures_, unused);
    std::erase_if(particles_, unused);
    // A null texture has a use count of 0, so a count of 1 also proves that there is one.
    for (const auto& [name, sheet] : index().sheets)
        if (sheet.texture.use_count() == 1) unloadSheet(name);
}

void PictureCache::purgeBeyond(std::size_t bytes) {
    // Above the limit all unused sheets that were not loaded by name are freed, not just enough of
    // them to get below it.
    if (decodedBytes() <= bytes) return;
    for (const auto& [name, sheet] : index().sheets)
        if (!sheet.requested && sheet.texture.use_count() == 1) sheet.texture->freePixels();
}

void PictureCache::forgetStageBefore() {
    if (index_) index_->before.clear();
}

// Frees in two rounds. The first call that finds a sheet unused sets `idle`; the second, if
// textureOf has not cleared it meanwhile, frees the pixels. A sheet with no decoded pixels is
// never marked.
void PictureCache::purgeIdle() {
    for (auto& [name, sheet] : index().sheets) {
        const bool unused =
            !sheet.requested && sheet.texture && sheet.texture.use_count() == 1 && sheet.texture->bytes() > 0;
        const bool freed = unused && sheet.idle;
        if (freed) sheet.texture->freePixels();
        sheet.idle = unused && !freed;
    }
}

// Textures that wait in `before` are not counted, so the real sum can be higher until they are
// taken back or forgetStageBefore runs.
std::size_t PictureCache::decodedBytes() const {
    std::size_t bytes = 0;
    if (index_)
        for (const auto& [name, sheet] : index_->sheets)
            bytes += sheet.texture ? sheet.texture->bytes() : 0;
    return bytes;
}

void PictureCache::addAnimation(std::string name, FrameAnimation animation) {
    animations_[std::move(name)] = std::move(animation);
}

// The pointer leads into the map: it holds until removeAnimation drops the name, and adding the
// same name again changes what it points to.
const FrameAnimation* PictureCache::animation(std::string_view name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
}

void PictureCache::removeAnimation(std::string_view name) {
    animations_.erase(std::string(name));
}

template <class Data>
std::shared_ptr<const Data> PictureCache::document(ByName<std::shared_ptr<const Data>>& cache,
                                                   std::string_view folder, std::string_view file) {
    // Only the stem of `file` counts: "ui/num.fnt" in the folder "font" reads "font/num.json", and
    // all spellings share that cache entry.
    const std::string path = fmt::format("{}/{}.json", folder, stemOf(file));
    auto& data = cache[path];
    if (data) return data;
    try {
        data = std::make_shared<const Data>(Data::parse(readOrThrow(runtime_.files, path), *this));
    } catch (const std::exception& error) {
        logProblem("cannot read {}: {}", path, error.what());
        // Caching an empty object keeps a broken file from being read and reported at each
        // request. It is tried again after setLanguage, or once purgeUnused has dropped it.
        data = std::make_shared<const Data>();
    }
    return data;
}

std::shared_ptr<const BitmapFont> PictureCache::bitmapFont(std::string_view file) {
    return document(fonts_, "font", file);
}

std::shared_ptr<const ArmatureData> PictureCache::armature(std::string_view file) {
    return document(armatures_, "animations", file);
}

std::shared_ptr<const ParticleData> PictureCache::particles(std::string_view file) {
    return document(particles_, "particle", file);
}

}  // namespace lantern
