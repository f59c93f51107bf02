/*
 * Keeps a building's node in step with its record, which is looked up by id each time instead of
 * being held. A new level replaces the whole model, while a job or a fire only switches layers on
 * the present one. setUp has to run before the other updates, as they use the model without
 * checking for it.
 */
#include "app/views/city/BuildingsLayer.h"

#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/view/sounds.h"
#include "app/views/city/BuildingModel.h"
#include "app/views/city/buildingSigns.h"

namespace lantern {
namespace {

// Any other state leaves the display as it is.
bool concernsBuildings(BlockState state) {
    using enum BlockState;
    return state == Normal_State || state == UnderConstruction || state == Demolishing ||
           state == BuildingLock;
}

}  // namespace

const BuildingItem* BuildingsLayer::record() const {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    return city && city->BuildingList().contains(id_) ? city->GetBuilding(id_) : nullptr;
}

void BuildingsLayer::setUp() {
    const BuildingItem* building = record();
    loadModel(building ? building->lv() : 0);
    changeState();
    // The model already has the record's level here, so changeState saw no rise and played no
    // burst.
    if (isNew_ && model_->lv() > 0) model_->addLevelUpEffect();
}

void BuildingsLayer::changeState() {
    const BuildingItem* building = record();
    if (!building || !concernsBuildings(building->blockState())) return;

    // The old level is copied before loadModel replaces the model. Going from 3 to 4 plays the
    // burst; from 4 to 3 only swaps the model.
    if (const int shownLevel = model_->lv(); building->lv() != shownLevel) {
        loadModel(building->lv());
        if (building->lv() > shownLevel) model_->addLevelUpEffect();
    }
    // A state not yet set counts as idle, so a building first seen under construction also plays
    // the sound.
    const bool wasIdle = state_.value_or(BlockState::Normal_State) == BlockState::Normal_State;
    state_ = building->blockState();
    if (wasIdle && state_ == BlockState::UnderConstruction) playSoundDeffect(Sound::BUILD);
    showActivity();
}

void BuildingsLayer::eventFire() {
    burning_ = true;
    showActivity();
}

void BuildingsLayer::eventReset() {
    burning_ = false;
    showActivity();
}

void BuildingsLayer::buildingHighLight() {
    addHighLightSprite(model_->widget("building"), model_->modelID() + ".png");
}

void BuildingsLayer::equipModel() {
    addBuildingSign(*model_, id_);
}

void BuildingsLayer::loadModel(int lv) {
    if (model_) model_->removeSelf();
    model_ = &add<BuildingModel>(id_.ObjectID, lv);
    // Runs after model_ is set, because equipModel works on the new model.
    equipModel();
}

void BuildingsLayer::showActivity() {
    model_->showScaffold(state_ == BlockState::UnderConstruction || state_ == BlockState::Demolishing);
    model_->showPeople(state_ == BlockState::Normal_State && !burning_);
    model_->showFire(burning_);
}

}  // namespace lantern
