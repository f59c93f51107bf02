#pragma once

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"

/// The requests of the troop family. `troops` is kind → count.
namespace lantern::TroopCmd {

void registerallpbfiles();

void sendTroopProductData();
void sendProductTroop(const Amounts& troops, IdPair city, ProductionMode mode);
void sendDismissTroop(const Amounts& troops, IdPair city);
void sendCureTroopList();
void sendCureTroop(const Amounts& troops, IdPair city, ProductionMode mode);

}  // namespace lantern::TroopCmd
