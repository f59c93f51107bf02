/*
 * Puts the title and the tree of one category on a page, with the tree view sized to its panel and
 * no hero set.
 */
#include "app/controllers/research/TechCommonViewController.h"

#include "app/util/rules/i18n.h"
#include "app/views/research/TechContentView.h"

namespace lantern {

TechCommonViewController::TechCommonViewController(const TechTree& category)
    : SimpleControllerBase("tech_page.json") {
    setTitle(i18n(category.title));
    Node& holder = widget("panel_tree");
    holder.add<TechContentView>(TechContentView::Options{.tree = category, .size = holder.size()});
}

}  // namespace lantern
