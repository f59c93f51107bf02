#pragma once

#include <optional>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "base/Numbers.h"
#include "protocol/WorldPoint.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {

/// Sends troops without a hero into an ally's embassy, or into a rally of the alliance, within the room
/// there. It stays until the server has accepted that reinforcement, and then says so.
class SupportController : public SimpleControllerBase {
public:
    struct Param {
        BattleQueue_Cate mtype = BattleQueue_Cate::BattleQueue_Help;
        /// Of a city to reinforce.
        std::optional<tutorial::NotityCityPB> targetCity{};
        /// Of a rally to join.
        WorldPoint point{};
        std::optional<Amount> maxCount{};
        std::optional<int> declareID{};
    };

    explicit SupportController(Param param);

    static void Show(Param param, bool needPopToRoot = false);

private:
    void viewDidLoad() override;
    WorldPoint target() const;
    double limit() const;
    void fill();
    void refreshTotals();
    void send();

    Param param_;
    Amounts idle_;
    Amounts counts_;
    bool awaiting_ = false;
};

}  // namespace lantern
