#pragma once

#include <string>

#include "protocol/IdPair.h"
#include "protocol/globalcmd/EquipCard.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {

/// A screen of the equipment, read by what its buttons ask of the server.
class EquipScreenTest : public ScreenTest {
protected:
    /// The card or gem that the equip request sent by tapping the button names; none when it sends none.
    IdPair equipRequestedBy(const std::string& button) {
        net.sent.clear();
        tap(button);
        const auto requests = sent(CTS_REQUEST_EQUIP_CARD);
        return requests.empty() ? IdPair{} : idPair(requests.back().equipid());
    }

    /// Puts so many of the gem, material or item into the bag, or takes them out.
    void gain(int objectID, int count) {
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    fmt::format("item {{ objectid {{ ObjectID: {} }} Count: {} }}", objectID, count));
        play(0.1);
    }
};

}  // namespace lantern
