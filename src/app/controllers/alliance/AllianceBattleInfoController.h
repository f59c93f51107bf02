#pragma once

#include <optional>
#include <string>

#include "app/controllers/general/UIViewController.h"
#include "app/models/alliance/DeclareBattleRecord.h"

namespace lantern {

class AllianceBattleTopLayer;

/// One rally: its head, the marches that have joined, the free slots to join and, for its sponsor, the locked
/// slots to open. It follows newer records of the same rally; once a list of the alliance's rallies comes
/// without it, the rally is over, and only the marches that went with it stay.
class AllianceBattleInfoController : public UIViewController {
public:
    AllianceBattleInfoController(int type, DeclareBattleRecord data);

    /// The refusal's text when the player may not join.
    std::optional<std::string> CheckCanHelp() const;

private:
    void viewDidLoad() override;
    void rebuild();
    void checkStillListed();
    void join();
    void openSlot();

    DeclareBattleRecord data_;
    AllianceBattleTopLayer* top_ = nullptr;
    bool over_ = false;
};

}  // namespace lantern
