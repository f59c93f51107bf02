#pragma once

#include <optional>
#include <string>

#include "app/controllers/general/UIViewController.h"
#include "app/models/alliance/DeclareBattleRecord.h"

namespace lantern {

/// One rally: its head, the marches that have joined, the free slots to join and, for its sponsor, the locked
/// slots to open. It follows newer records of the same rally.
class AllianceBattleInfoController : public UIViewController {
public:
    AllianceBattleInfoController(int type, DeclareBattleRecord data);

    /// The refusal's text when the player may not join.
    std::optional<std::string> CheckCanHelp() const;

private:
    void viewDidLoad() override;
    void rebuild();
    void join();
    void openSlot();

    DeclareBattleRecord data_;
};

}  // namespace lantern
