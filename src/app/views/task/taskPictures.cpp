/*
 * Finds a task's picture and works out from the file name alone how it sits in its frame.
 * `taskPicture` pairs the file with its kind, and the overload that takes a task id turns that
 * kind into a lift before handing over to the general one, which does the drawing.
 */
#include "app/views/task/taskPictures.h"

#include <charconv>

#include "app/config/ItemLibClassify.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"
#include "engine/ClipNode.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr double buildingLift = 0.12;
constexpr double tallBuildingLift = 0.06;

// The first five characters must all be digits: "12345.png" gives 12345, while "1234.png" gives
// nothing, because parsing stops at the dot.
std::optional<int> leadingNumber(const std::string& file) {
    constexpr std::size_t digits = 5;
    if (file.size() < digits) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(file.data(), file.data() + digits, number);
    if (error != std::errc{} || end != file.data() + digits) return std::nullopt;
    return number;
}

TaskPicture::Kind kindOf(const std::string& file) {
    using enum TaskPicture::Kind;
    const std::optional<int> number = leadingNumber(file);
    // The test for a missing number comes first, since what follows dereferences it.
    if (!number || ItemLibClassify::GetCateTypeOID(*number) != objectCateID::BUILDING) return icon;
    if (*number == Build_Cate::Build_Castle || *number == Build_Cate::Build_Wall) return castleOrWall;
    if (*number == Build_Cate::Build_Institute || *number == Build_Cate::Build_Watchtower)
        return tallBuilding;
    return building;
}

// Castles, walls and plain icons get 0, which centres them in the frame.
double liftOf(TaskPicture::Kind kind) {
    switch (kind) {
        case TaskPicture::Kind::building: return buildingLift;
        case TaskPicture::Kind::tallBuilding: return tallBuildingLift;
        default: return 0;
    }
}

}  // namespace

TaskPicture taskPicture(int taskID) {
    std::string file = objectIcon(taskID);
    const TaskPicture::Kind kind = kindOf(file);
    return {std::move(file), kind};
}

void showTaskPicture(Node& frame, const std::string& file, double lift) {
    frame.removeAllChildren();
    const Size box = frame.size();
    // The radius stays 2 short of the smaller half: a box of 100 by 80 gives 38. A frame that is
    // no ClipNode shows the picture unclipped.
    if (auto* clip = dynamic_cast<ClipNode*>(&frame))
        clip->setClipCircle({box.width / 2, box.height / 2}, std::min(box.width, box.height) / 2 - 2);
    auto& picture = frame.add<Sprite>(file);
    picture.useNaturalSize();
    // The floor of 1 keeps the division below from dividing by zero.
    const double width = std::max(picture.size().width, 1.0);
    picture.setScale(box.width / width);
    picture.setPosition({box.width / 2, box.height * (0.5 - lift)});
}

void showTaskPicture(Node& frame, int taskID) {
    const TaskPicture picture = taskPicture(taskID);
    showTaskPicture(frame, picture.file, liftOf(picture.kind));
}

}  // namespace lantern
