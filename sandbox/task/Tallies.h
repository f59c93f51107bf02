#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include "app/config/task/TaskRows.h"
#include "sandbox/Deeds.h"
#include "sandbox/task/TaskState.pb.h"

/// Counting deeds against the goals of tasks.
namespace lantern::sandbox::tallies {

using Tallies = google::protobuf::RepeatedPtrField<DeedTally>;

/// Whether a deed advances a goal: its kind, and its subject unless the goal takes any.
inline bool advances(const TaskGoal& goal, const Deed& deed) {
    return goal.kind == deed.kind && (goal.secondID == 0 || goal.secondID == deed.subject);
}

/// Adds a deed to the tally of its kind and subject; a level is kept as the highest reached.
inline void add(Tallies& tallies, int kind, int subject, const Deed& deed) {
    for (DeedTally& tally : tallies) {
        if (tally.kind() != kind || tally.subject() != subject) continue;
        const bool isLevel = deed.kind == TaskClass::EVENT_LEVEL;
        tally.set_amount(isLevel ? std::max(tally.amount(), deed.amount) : tally.amount() + deed.amount);
        return;
    }
    DeedTally& tally = *tallies.Add();
    tally.set_kind(kind);
    tally.set_subject(subject);
    tally.set_amount(deed.amount);
}

/// What the tallies hold towards a goal: summed over subjects where it takes any.
inline Amount towards(const Tallies& tallies, const TaskGoal& goal) {
    Amount done = 0;
    for (const DeedTally& tally : tallies) {
        const Deed deed{
            .kind = TaskClass{tally.kind()}, .subject = tally.subject(), .amount = tally.amount()};
        if (advances(goal, deed)) done += tally.amount();
    }
    return done;
}

}  // namespace lantern::sandbox::tallies
