#pragma once

/// The requests of the store houses.
namespace lantern::itemcentercmd {

void registerallpbfiles();
void reqstorehouse(int index);
void useobject(int objectID, int count);

}  // namespace lantern::itemcentercmd
