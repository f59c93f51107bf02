#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/config/Tables.h"
#include "app/constant/global.h"
#include "base/EventSource.h"
#include "platform/DevicePlatform.h"

namespace lantern {

class Catalogue;
class CmdPB;
class Device;
class GameTop;
class LNetCenter;
class Manager;
class ModuleCntr;
class Presenter;
class Runtime;
class Svrconn;

/// What the game's state is given from outside. All of it outlives the module manager.
struct Services {
    Runtime& runtime;
    LNetCenter& netCenter;
    Device& device;
    Presenter& presenter;
    Language language = defaultLanguage;
    DevicePlatform platform = DevicePlatform::Desktop;
};

/// The few values that the whole client reads and that belong to no manager.
struct Global {
    gameStatusEnum gameStatus = gameStatusEnum::EnterLogin;
    /// False while the busy blocker is up: buttons then ignore clicks.
    bool btnStatus = true;
    int playerid = 0;
    /// The platform account, once it has logged in.
    std::optional<std::string> openid;
    /// The web host of the server that is being played.
    std::string DN;
    /// What the web services take as proof of this player's session, from the last login. Never logged.
    std::string sessionProof;
};

/// Owns the game's state: tables, texts, the server link and one instance of every manager.
/// There is one at a time, reached through gModuleMgr(); a restart or a test makes a new one.
class ModuleMgr {
public:
    /// Throws if a table or a language file is malformed.
    explicit ModuleMgr(const Services& services);
    ModuleMgr(const ModuleMgr&) = delete;
    ModuleMgr& operator=(const ModuleMgr&) = delete;
    ~ModuleMgr();

    /// Makes the manager on first use. It hears its replies from then on.
    template <class Mgr>
    Mgr& sharedMgr() {
        return static_cast<Mgr&>(obtain(typeid(Mgr), []() -> Manager* { return new Mgr; }));
    }

    /// Clears every manager made so far, oldest first.
    void RefreshAllMgr();

    const Services& services() const { return services_; }
    const Tables& tables() const { return tables_; }
    const Catalogue& catalogue() const { return *catalogue_; }
    Global& global() { return global_; }
    EventSource& viewEvents() { return viewEvents_; }
    Svrconn& svrconn() { return *svrconn_; }
    CmdPB& cmdPB() { return *cmdPB_; }
    GameTop& gametop() { return *gametop_; }

private:
    /// Makes its owner the current module manager for as long as the other members live.
    struct Current {
        explicit Current(ModuleMgr& owner);
        ~Current();
    };

    Manager& obtain(std::type_index type, Manager* (*create)());

    Current current_{*this};
    Services services_;
    Tables tables_;
    std::unique_ptr<Catalogue> catalogue_;
    Global global_;
    EventSource viewEvents_;
    std::unique_ptr<Svrconn> svrconn_;
    std::unique_ptr<CmdPB> cmdPB_;
    std::unordered_map<std::type_index, Manager*> byType_;
    std::vector<std::unique_ptr<Manager>> mgrs_;
    std::unique_ptr<GameTop> gametop_;
    std::unique_ptr<ModuleCntr> modulecontroller_;
};

ModuleMgr& gModuleMgr();
Runtime& runtime();
Device& device();
Presenter& presenter();
Global& global();
/// The application-wide bus. Its listeners survive a new game start.
EventSource& gViewEvent();

template <class Mgr>
Mgr& sharedMgr() {
    return gModuleMgr().sharedMgr<Mgr>();
}

template <class Lookup>
const Lookup& lookup() {
    return gModuleMgr().tables().get<Lookup>();
}

}  // namespace lantern
