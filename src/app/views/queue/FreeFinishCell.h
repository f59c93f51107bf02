#pragma once

#include "app/models/queue/QueueOwner.h"
#include "app/views/item/ItemRow.h"
#include "protocol/IdPair.h"

namespace lantern {

/// Counts down to the last minutes of a building job, and then finishes it for free.
class FreeFinishCell : public ItemRow {
public:
    explicit FreeFinishCell(const QueueJob& job);

    void setTimeInfo(TimeInfo timeInfo);

private:
    void btnUseCheck() override;
    void refreshView();

    IdPair building_;
    TimeInfo timeInfo_;
    UIPushButton* finishButton_ = nullptr;
};

}  // namespace lantern
