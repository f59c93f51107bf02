#pragma once

#include "app/controllers/resource/ResourceScreenBase.h"

namespace lantern {

/// The gold that has gathered in the mine, and the button that collects it.
class GoldOreViewController : public ResourceScreenBase {
public:
    explicit GoldOreViewController(IdPair mine);

private:
    void refreshView() override;
    void collect();
};

}  // namespace lantern
