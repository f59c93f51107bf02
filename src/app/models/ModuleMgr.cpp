/*
 * Builds the game's state in dependency order, hands out its managers on demand and takes them
 * down from the newest back. The free functions at the end reach the state through one pointer,
 * which is set while a ModuleMgr exists; without it they throw. Managers are created by obtain and
 * kept in the order in which they were finished, which both refresh and teardown rely on.
 */
#include "app/models/ModuleMgr.h"

#include <stdexcept>

#include "app/command/CmdPB.h"
#include "app/models/Manager.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ModuleCntr.h"
#include "app/models/general/Svrconn.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"

namespace lantern {
namespace {

ModuleMgr* currentModuleMgr = nullptr;

}  // namespace

// Runs before the other members are built, so their constructors can already call gModuleMgr().
// When it throws, its destructor does not run and the pointer to the existing manager stays.
ModuleMgr::Current::Current(ModuleMgr& owner) {
    if (currentModuleMgr) throw std::logic_error("a module manager already exists");
    currentModuleMgr = &owner;
}

ModuleMgr::Current::~Current() {
    currentModuleMgr = nullptr;
}

ModuleMgr::ModuleMgr(const Services& services)
    : services_(services),
      tables_(services.runtime.files, services.language),
      catalogue_(std::make_unique<Catalogue>(localize(services.runtime.files, services.language))) {
    loadAllLookups(tables_);
    svrconn_ = std::make_unique<Svrconn>(services.netCenter);
    cmdPB_ = std::make_unique<CmdPB>(*svrconn_, services.runtime.files);
    gametop_ = std::make_unique<GameTop>();
    modulecontroller_ = std::make_unique<ModuleCntr>();
}

ModuleMgr::~ModuleMgr() {
    modulecontroller_.reset();
    gametop_.reset();
    // Newest first: a manager may lean on those that it asked for while it was made.
    while (!mgrs_.empty())
        mgrs_.pop_back();
    services_.netCenter.close();
}

Manager& ModuleMgr::obtain(std::type_index type, Manager* (*create)()) {
    if (const auto found = byType_.find(type); found != byType_.end()) {
        if (!found->second)
            throw std::logic_error(fmt::format("{} is asked for while it is made", type.name()));
        return *found->second;
    }

    // The null entry marks a manager under construction, so a circular request throws instead of
    // recursing. If A asks for B while A is made, B is appended to mgrs_ first and destroyed after
    // A.
    byType_[type] = nullptr;
    std::unique_ptr<Manager> manager(create());
    byType_[type] = manager.get();
    return *mgrs_.emplace_back(std::move(manager));
}

void ModuleMgr::RefreshAllMgr() {
    // By index, since one manager's Refresh may bring another into being.
    for (std::size_t index = 0; index < mgrs_.size(); ++index)
        mgrs_[index]->Refresh();
}

ModuleMgr& gModuleMgr() {
    if (!currentModuleMgr) throw std::logic_error("the game's state is used outside a game");
    return *currentModuleMgr;
}

Runtime& runtime() {
    return gModuleMgr().services().runtime;
}

Device& device() {
    return gModuleMgr().services().device;
}

Presenter& presenter() {
    return gModuleMgr().services().presenter;
}

Global& global() {
    return gModuleMgr().global();
}

EventSource& gViewEvent() {
    return gModuleMgr().viewEvents();
}

}  // namespace lantern
