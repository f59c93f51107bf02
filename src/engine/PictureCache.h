#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Subscription.h"
#include "engine/FrameAnimation.h"
#include "engine/SpriteFrame.h"

namespace lantern {

class Display;
class Runtime;
class Worker;
struct ArmatureData;
struct BitmapFont;
struct ParticleData;

/// Every picture by its name, and what is made of pictures: named animations, fonts, armatures and particles.
///
/// The content's index says where each picture lies, so any picture can be asked for at any time. A sheet's
/// pixels are decoded when it is first drawn; loading it by name only has them ready sooner. A sheet, font,
/// armature or particle file may be named with any folder and ending. Whatever is missing or broken is
/// reported once and then shows as nothing.
class PictureCache {
public:
    /// Without `decodesAhead`, loading a sheet only checks that it exists: for runs that seldom draw.
    PictureCache(Runtime& runtime, bool decodesAhead);
    ~PictureCache();

    /// Picks the captions of a language ("zh", "en", ...) and reads the index afresh from the search paths.
    void setLanguage(std::string language);

    /// A picture of the index, else a picture file on the search paths, else a report and an empty frame.
    SpriteFrame picture(std::string_view name);
    /// Whether `picture` would find it. Reports nothing.
    bool hasPicture(std::string_view name);

    bool hasSheet(std::string_view sheet);
    void loadSheet(std::string_view sheet);
    /// Decodes on another thread and calls back in a later frame, also when the sheet is broken.
    Subscription loadSheetInBackground(std::string_view sheet, std::function<void()> done);
    /// Frees the sheet's pixels. They are decoded again if something still draws from it.
    void unloadSheet(std::string_view sheet);
    /// Whether it was loaded by name or drawn from, and not freed since.
    bool isSheetLoaded(std::string_view sheet);
    /// Frees the pixels of the sheets from which no node shows a picture.
    void purgeUnused();
    /// The same, but only when pictures take more than `bytes`, and it spares the sheets loaded by name.
    void purgeBeyond(std::size_t bytes);
    /// Lets go of what the stage before decoded and this one has not taken back since it looked at the
    /// search paths again.
    void forgetStageBefore();
    /// Frees the pixels of the sheets that nobody shows or loaded by name, and that nobody took a picture
    /// of since this was last asked: those of a window that closed a while ago, and not of one opened again.
    void purgeIdle();
    /// The memory that decoded pictures take.
    std::size_t decodedBytes() const;

    void addAnimation(std::string name, FrameAnimation animation);
    /// Null if there is none of that name.
    const FrameAnimation* animation(std::string_view name) const;
    void removeAnimation(std::string_view name);

    /// These are read once and are never null: a broken file gives an empty one.
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view file);
    std::shared_ptr<const ArmatureData> armature(std::string_view file);
    std::shared_ptr<const ParticleData> particles(std::string_view file);

    /// Completes the background loads that are ready, and hands their pixels to the display's renderer. The
    /// engine calls this each frame.
    void finishLoads(Display& display);

private:
    struct Index;
    struct Load;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Index& index();
    std::shared_ptr<Texture> sheetNamed(std::string_view name);
    SpriteFrame loosePicture(std::string_view file);
    template <class Data>
    std::shared_ptr<const Data> document(ByName<std::shared_ptr<const Data>>& cache, std::string_view folder,
                                         std::string_view file);

    Runtime& runtime_;
    std::unique_ptr<Worker> decoder_;  ///< Null unless sheets are decoded ahead.
    std::string language_ = "zh";
    std::unique_ptr<Index> index_;
    ByName<FrameAnimation> animations_;
    ByName<std::shared_ptr<const BitmapFont>> fonts_;
    ByName<std::shared_ptr<const ArmatureData>> armatures_;
    ByName<std::shared_ptr<const ParticleData>> particles_;
    std::vector<std::weak_ptr<Load>> loads_;
};

}  // namespace lantern
