#pragma once

#include <optional>

#include "app/constant/StateDefine.h"
#include "engine/Node.h"
#include "protocol/IdPair.h"

namespace lantern {

class BuildingItem;
class BuildingModel;

/// One building on the city's ground, standing on the node's origin. It shows the model of the building's
/// level with people, a scaffold or fire, takes no touches and sends no request.
class BuildingsLayer : public Node {
public:
    /// `isNew` greets a building that has just been finished with the level-up burst.
    explicit BuildingsLayer(IdPair id, bool isNew = false) : id_(id), isNew_(isNew) {}

    IdPair id() const { return id_; }
    /// The building as the current city has it now; null once it is gone.
    const BuildingItem* record() const;

    /// Follows the record: another level, or the start or end of a job.
    void changeState();
    void eventFire();
    void eventReset();
    virtual void buildingHighLight();

protected:
    void setUp() override;
    BuildingModel& model() const { return *model_; }
    /// Runs for every new model, and adds what belongs to the type.
    virtual void equipModel();

private:
    void loadModel(int lv);
    void showActivity();

    IdPair id_;
    bool isNew_;
    bool burning_ = false;
    std::optional<BlockState> state_;
    BuildingModel* model_ = nullptr;
};

}  // namespace lantern
