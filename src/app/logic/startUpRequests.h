#pragma once

namespace lantern {

class Subscriber;

/// Reports the device and asks for what the main screen's badges and buttons draw from. The requests leave in
/// twelve groups a tenth of a second apart, so that the answers do not all arrive in one frame. Those that
/// have not left when `owner` ends never do.
void sendStartUpRequests(Subscriber& owner);

}  // namespace lantern
