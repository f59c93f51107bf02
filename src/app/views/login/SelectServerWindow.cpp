/*
 * Shows the default server in a panel of its own and the full list below, both with the same kind
 * of row. A tapped row only dispatches an event: the enter-game panel takes the server from it,
 * and this window closes on it. A new server list rebuilds both parts.
 */
#include "app/views/login/SelectServerWindow.h"

#include "app/models/httpnet/ServerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

/// A server under maintenance is dimmed, but can still be chosen.
class ServerCellView : public LayoutView {
public:
    explicit ServerCellView(const ServerInfo& server) : LayoutView("xuan_zhe_fu_wu_qi_huadong.json") {
        label("lab_server_name").setText(server.Name);
        image("img_server_state").setImage(ServerMgr::GetServerStatusImage(server.Status));
        if (server.Status == svStatus::maintain) button("btn_server").setOpacity(150);
        // The handler holds its own copy of the server, so a tap does not depend on the manager's
        // list staying as it was.
        onClick(button("btn_server"),
                [server] { gViewEvent().dispatch(ViewEventEnum::event_select_server{server}); });
    }
};

}  // namespace

SelectServerWindow::SelectServerWindow()
    : WindowBase({.title = i18n("server_list"), .layout = "xuan_zhe_fu_wu_qi.json"}) {
    addRedDrapery();
    refreshView();
    listen(gViewEvent(), [this](const ViewEventEnum::event_request_serverlist_success&) { refreshView(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_select_server&) { close(); });
}

void SelectServerWindow::refreshView() {
    const ServerMgr& servers = sharedMgr<ServerMgr>();
    // The rebuild runs again with each list that arrives, so the old rows must go first or they
    // would show twice. Without a default server the panel stays empty.
    widget("panel_default").removeAllChildren();
    if (const auto last = servers.GetDefaultServer()) widget("panel_default").add<ServerCellView>(*last);

    list("listview").removeAllItems();
    for (const ServerInfo& server : servers.GetServerList())
        list("listview").addRow<ServerCellView>(server);
}

}  // namespace lantern
