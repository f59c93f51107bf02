#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {

/// Sending resources to an ally's city as a trade march, up to what the market lets leave with its tax.
class MarketHelpController : public SimpleControllerBase {
public:
    struct Param {
        tutorial::NotityCityPB targetCity{};
    };

    explicit MarketHelpController(Param param)
        : SimpleControllerBase("lian_meng_song_zi_yuan.json"), param_(std::move(param)) {}

    /// Opens the screen unless the target is too far for a trade march.
    static void Show(Param param);

private:
    void viewDidLoad() override;

    Param param_;
};

}  // namespace lantern
