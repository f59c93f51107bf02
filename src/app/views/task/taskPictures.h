#pragma once

#include <string>

#include "engine/Node.h"

namespace lantern {

/// The picture of an empire task: its icon, which for a task about a building is the building's own picture.
/// Where a building picture sits in a frame depends on its shape, so screens ask which kind they have.
struct TaskPicture {
    enum class Kind { icon, building, castleOrWall, tallBuilding };

    std::string file;
    Kind kind = Kind::icon;
};

TaskPicture taskPicture(int taskID);

/// Fills a frame (a clip box from the layout) with the picture, clipped to a circle and fitted to the frame's
/// width; `lift` raises a building picture by that share of the frame, so its walls rather than its roof
/// show.
void showTaskPicture(Node& frame, const std::string& file, double lift = 0);
void showTaskPicture(Node& frame, int taskID);

}  // namespace lantern
