#pragma once

namespace lantern {

/// The result of every can-do check; `NotCond` means that nothing stands in the way.
enum class OperateState {
    NotCond = 0,
    PrepositionLack = 1,
    QueueFull = 2,
    ResourceLack = 3,
};

/// The state of a city or a building.
enum class BlockState {
    Normal_State = 0,
    Shield_State = 1,
    BeAttack = 2,
    BeOccupy = 3,
    Fired = 4,
    UnderConstruction = 5,
    Demolishing = 6,
    BuildingLock = 7,
    Exile = 8,
};

/// The state of a research.
enum class TechnologyState {
    Lock = 0,
    TechIdle = 1,
    Researching = 2,
};

/// The state of a body of troops.
enum class TroopState {
    Troop_Err = 0,
    Troop_Idle = 1,
    Troop_Injured = 2,
    Troop_Cure = 3,
    Troop_Death = 4,
};

/// The state of a hero.
enum class HeroState {
    Idle = 0,
    InMarch = 1,
    BeCaptured = 2,
    Dead = 3,
    Praying = 4,
};

/// The protections of a city, numbered as the buff property that grants them.
enum class ProtectState {
    NewProtect = 470,
};

}  // namespace lantern
