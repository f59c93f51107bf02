/*
 * Fills a row with an object's quality frame, icon, shortened name and count. resetData overwrites
 * all of these and the ground's visibility, so a row can be filled again.
 */
#include "app/views/general/SingleCell.h"

#include "app/config/ItemLibClassify.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/fitting.h"

namespace lantern {

void SingleCell::resetData(const Data& data) {
    image("img_back").setImage(ItemLibClassify::getQualityFrame(data.objID));
    image("img_icon").setImage(objectIcon(data.objID));
    setShortenedText(label("lab_name"), data.desc);
    label("lab_num").setText(data.num);
    image("img_bk").setVisible(data.isBK);
}

}  // namespace lantern
