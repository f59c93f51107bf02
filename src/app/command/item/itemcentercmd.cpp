/*
 * Asks for one store house, or uses a number of one object, with a small message for each.
 */
#include "app/command/item/itemcentercmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/StoreHouse.h"

namespace lantern::itemcentercmd {

void registerallpbfiles() {
    registerpbformodule("itemcenter");
}

// The index goes out unchanged as the message's cate.
void reqstorehouse(int index) {
    tutorial::StoreHouseMsg request;
    request.set_cate(index);
    send(CTS_REQUEST_ITEM_STORE_HOUSE, request);
}

void useobject(int objectID, int count) {
    tutorial::UsePB request;
    request.set_useid(objectID);
    request.set_count(count);
    send(CTS_REQUEST_USE_OBJECT, request);
}

}  // namespace lantern::itemcentercmd
