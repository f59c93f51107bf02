/*
 * Registers the chat screen with a factory of its own, which passes on the channel that the route
 * asks for.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/chat/ChatController.h"
#include "app/controllers/chat/ChatScreens.h"

namespace lantern {

void addChatRoutes(ScreenRegistry& registry) {
    registry.add<ChatRoute>([](const ChatRoute& route) { return make<ChatController>(route.channel); });
}

}  // namespace lantern
