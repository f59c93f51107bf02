#pragma once

namespace lantern {

/// Sends the requests whose answers the main scene wants but need not wait for.
void RequestMainSceneData();

}  // namespace lantern
