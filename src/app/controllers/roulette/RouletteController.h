#pragma once

#include <map>
#include <optional>

#include "app/controllers/general/SimpleControllerBase.h"
#include "base/Numbers.h"

namespace lantern {

class ItemIconCellLayer;

/// The goblin's wheel. A spin is asked of the server at once and the highlight runs fast until the answer
/// says where it stopped; then it slows over 27 ticks onto that slot and the reward window opens. The prize
/// waits on the server until it is claimed, so coming back to the screen shows the window at once.
///
/// A refusal, an answer without a result, or no answer in 15 s stops the wheel where it stands.
class RouletteController : public SimpleControllerBase {
public:
    RouletteController();

    /// The slot from which the slow phases, walking one slot a tick, end on `index`.
    static int getStopIndex(int index);

private:
    struct Slot {
        ItemIconCellLayer* layer = nullptr;
        int key = 0;
        Amount value = 0;
        int rank = 0;
    };
    void viewDidLoad() override;
    void onCleanup() override;

    void initData();
    void loadItemList();
    void refreshPlayerProperty();
    void setSelectItem(int index);

    void startRoulette();
    void updateAction();
    void rouletteUpdate();
    void setStopSign();
    void stopRoulette();
    void endRoulette();
    bool isSpinning() const { return timer_.active(); }

    LayoutView* board_ = nullptr;
    std::map<int, Slot> itemListData_;
    int selectIndex_ = 0;
    bool firstInit_ = false;
    bool hasRecord_ = false;
    std::size_t actionIndex_ = 0;
    int upCount_ = 0;
    bool canStop_ = false;
    int stopIndex_ = 0;
    Ticket timer_;
    Ticket watchdog_;
};

}  // namespace lantern
