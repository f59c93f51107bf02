/*
 * Fills one cell from an entry: its name and count as text, and a picture whose size and frame
 * follow from the item's category alone.
 */
#include "app/views/mail/MailResourceCell.h"

#include <algorithm>
#include <array>

#include "app/config/ItemLibClassify.h"
#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

using namespace objectCateID;

/// Gold and the resources show their large picture, with no frame.
constexpr std::array Currencies{GOLD, FOOD, WOOD, STONE, ORE, SILVER};
/// Gems and hero experience show their own picture, with no frame.
constexpr std::array Unframed{GEM, HERO_EXP};

bool isAmong(const auto& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

MailResourceCell::MailResourceCell(const Entry& entry) : LayoutView("zen_ca_bao_gao_huadong1.json") {
    label("lab_name").setText(objectName(entry.key));
    label("lab_count").setText(entry.value);

    const int category = ItemLibClassify::GetCateIDOID(entry.key);
    const bool isCurrency = isAmong(Currencies, category);
    // A category in neither list gets a frame, so a new kind that is to stand bare has to join one
    // of them. GOLD gives the large picture without a frame, GEM the usual picture without one,
    // and an unlisted category the usual picture with frame and backing.
    const bool framed = !isCurrency && !isAmong(Unframed, category);
    image("img_item").setImage(objectIcon(entry.key, {.isBig = isCurrency}));
    image("img_frame").setVisible(framed);
    image("img_bk").setVisible(framed);
    if (framed) image("img_frame").setImage(std::string(ItemLibClassify::getQualityFrame(entry.key)));
}

void MailResourceCell::setCountLabColor(Color color) {
    label("lab_count").setColor(color);
}

}  // namespace lantern
