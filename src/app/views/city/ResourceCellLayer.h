#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/config/general/GeneralLogic.h"
#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One requirement or reward of a cost screen. Most requirements that are not met offer a way to meet them.
/// Each setter redraws the whole row, whatever it showed before.
class ResourceCellLayer : public LayoutView {
public:
    ResourceCellLayer();

    void setReward(int objectID, Amount amount);
    /// What is paid.
    void setCondition(int objectID, CondAmount amount);
    /// A level that must have been reached, or an item that must be held.
    void setBuildCondition(int objectID, CondAmount amount);
    /// The queue is taken until then.
    void setBuildQueue(const std::string& endTime);
    void setResearchQueue(const std::string& endTime);
    /// The offer of a second builder.
    void setBuildQueueGet();

private:
    enum class Verdict { none, met, unmet };

    struct Remedy {
        std::string_view captionKey{};
        std::function<void()> action{};
    };

    static Remedy remedyFor(int objectID, Amount needed);

    void showRequirement(std::string_view icon, std::string text, int objectID, CondAmount amount);
    void showQueue(std::string_view textKey, const std::string& endTime, Remedy remedy);
    void show(std::string_view icon, std::string text, Verdict verdict, Remedy remedy);

    std::function<void()> action_;
};

}  // namespace lantern
