/*
 * Titles the screen and leaves its content to a SiteListsView, which is handed the screen itself.
 */
#include "app/controllers/world/CollectViewController.h"

#include "app/util/rules/i18n.h"
#include "app/views/world/SiteListsView.h"

namespace lantern {

void CollectViewController::viewDidLoad() {
    setName("CollectViewController");
    setTitle(i18n("collect_title"));
    add<SiteListsView>(*this);
}

}  // namespace lantern
