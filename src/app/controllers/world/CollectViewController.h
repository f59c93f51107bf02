#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The player's favourite sites and enemies, in two tabs. A tab asks the server for its list and shows what is
/// held; it shows the list again when the answer comes, without asking once more.
class CollectViewController : public SimpleControllerBase {
public:
    CollectViewController() : SimpleControllerBase("collect_view.json") {}

private:
    enum class Shown { sites, enemies };

    void viewDidLoad() override;
    void show(Shown shown);
    void fill();

    Shown shown_ = Shown::sites;
};

}  // namespace lantern
