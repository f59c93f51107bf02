#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "protocol/proto/DailyPB.pb.h"

namespace lantern {

struct BonusRoute;

/// The daily bonus: the days of the series, the one that can be claimed first, then those to come, then
/// those claimed. While it is up the limited challenge's bubble keeps quiet. Opened by the main screen of
/// itself, it tells on closing of the first revenge shop that is open with goods left.
class BonusController : public SimpleControllerBase {
public:
    explicit BonusController(const BonusRoute& route);

private:
    void viewDidLoad() override;
    void onCleanup() override;
    void refreshData();
    void addItem();

    bool fromMainScreen_;
    tutorial::DailyLoginInfoPB data_;
    int dayCount_ = 0;
};

}  // namespace lantern
