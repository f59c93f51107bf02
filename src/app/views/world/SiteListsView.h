#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The player's favourite sites and enemies, in two tabs, in the host's widgets "panel_tabs", "list_sites"
/// and "lab_empty". A tab asks the server for its list and shows what is held; it shows the list again when
/// the answer or a removal comes, without asking once more. It goes with the host.
class SiteListsView : public Node {
public:
    explicit SiteListsView(LayoutView& host) : host_(host) {}

private:
    enum class Shown { sites, enemies };

    void setUp() override;
    void show(Shown shown);
    void fill();

    LayoutView& host_;
    Shown shown_ = Shown::sites;
};

}  // namespace lantern
