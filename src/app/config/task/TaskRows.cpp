/*
 * Reads a task's goal from one table cell by turning each "=" into a space and taking four numbers
 * in order.
 */
#include "app/config/task/TaskRows.h"

#include <algorithm>

namespace lantern {

void read(cells::Cell& cell, TaskGoal& goal) {
    std::string numbers(cell.takeAll());
    std::ranges::replace(numbers, '=', ' ');
    cells::Cell list(numbers);
    cells::read(list, goal.kind);
    cells::read(list, goal.firstID);
    cells::read(list, goal.secondID);
    cells::readWhole(list, goal.amount);
}

}  // namespace lantern
