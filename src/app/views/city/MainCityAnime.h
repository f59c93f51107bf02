#pragma once

#include "engine/Node.h"

namespace lantern {

class Sprite;

/// `duilie` is a soldier who marches in a file.
enum class AnimeType { people = 1, animal = 2, duilie = 3 };

/// A diagonal way over the ground; the figures are drawn for no other.
struct WalkerRoute {
    Vec2 startPos;
    Vec2 endPos;
};

/// A townsperson or an animal of a random kind that walks its route to and fro, rests at both ends and calls
/// out when it is touched.
class MainCityAnime : public Node {
public:
    struct Kind;

    MainCityAnime(const WalkerRoute& route, AnimeType type);

private:
    void addShadow();
    Action leg(Vec2 from, Vec2 to);

    const Kind& kind_;
    Sprite* figure_ = nullptr;
};

}  // namespace lantern
