#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/models/httpnet/CheckVersion.h"
#include "app/models/httpnet/ServerMgr.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The logo, the chosen server and the button that enters it.
/// On a reconnect, and for a guest, it enters by itself.
class EnterGameView : public LayoutView {
public:
    EnterGameView() : LayoutView("shu_ru_you_xi_zhanghao.json") {}

private:
    void setUp() override;
    void refreshView();
    /// The server of that id as the list now has it, if it still lists it.
    static std::optional<ServerInfo> stillListed(std::optional<int> serverID);
    void choose(std::optional<ServerInfo> server);
    void checkVersion();
    void enterServer();
    void refuse(std::string reason);

    std::optional<ServerInfo> chosen_;
    /// The server the player picked in the window; a list that comes again keeps it while it lists it.
    std::optional<int> picked_;
    std::optional<CheckVersion> versionCheck_;
    Ticket automaticEntry_;
};

}  // namespace lantern
