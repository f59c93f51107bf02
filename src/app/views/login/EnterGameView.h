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
    void choose(std::optional<ServerInfo> server);
    void checkVersion();
    void enterServer();
    void refuse(std::string reason);

    std::optional<ServerInfo> chosen_;
    std::optional<CheckVersion> versionCheck_;
    Ticket automaticEntry_;
};

}  // namespace lantern
