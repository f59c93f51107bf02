#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/models/Manager.h"

namespace lantern {

enum class TextureGroup { general, login, main, map, language };

/// Has groups of sheets decoded before the screens that draw from them appear, and frees them afterwards.
/// The sheets that a screen does not draw as it opens are left to be decoded when first drawn, so that the
/// screen comes sooner and nothing holds pixels that nobody shows. Any picture can be drawn without it, only
/// with a pause at first sight.
class ResLoadMgr : public Manager {
public:
    struct Callbacks {
        /// Runs in the frame after the last sheet. One that cannot be read is reported and counts as done.
        std::function<void()> finished{};
        std::function<void(int completed, int total)> progress{};
    };

    enum class Pace { OneByOne, AllAtOnce };

    /// Loading ends with the subscription, with `Refresh` and when another load begins.
    Subscription setTexture(const std::vector<TextureGroup>& groups, Callbacks callbacks,
                            Pace pace = Pace::OneByOne);
    void unloadTexture(const std::vector<TextureGroup>& groups);
    /// Abandons the running load. The sheets that are ready stay.
    void Refresh() override;

    /// Has one monster's own sheet ready and gives its name. `DeleteMonsterCache` frees all such sheets.
    std::string LoadMonster(int monsterID);
    void DeleteMonsterCache();

    /// In the order of loading.
    static std::vector<std::string> sheetsOf(const std::vector<TextureGroup>& groups);

private:
    class Load;

    Ticket running_;
    std::set<std::string> cateMonsterCache_;
};

}  // namespace lantern
