#pragma once

#include "base/Files.h"

namespace lantern::driver {
class Session;
}

// Each of these plays on from where the one before has left the game, and prints what it measured.

namespace lantern::bench {

/// Logs in as the player, and takes a picture of each of the tour's first `screens` into `folder`, printing
/// the labels on it that are not tidy. Measures nothing.
void pictureTour(driver::Session& session, const Path& folder, int screens);
/// Logs in as a player would, with every frame drawn. To be called first in the process; what it spent
/// `preparing` the home is left out.
void measureStart(driver::Session& session, double preparing = 0);
/// With every frame drawn at the game's pace, in the city and with a screen over it.
void measureResting(driver::Session& session);
void measurePanning(driver::Session& session);
/// Goes out onto the world map, with marches in view, and back to the city.
void measureWorldMap(driver::Session& session);
/// With `eachScreen` it prints every screen's times, and not only the slowest.
void measureOpening(driver::Session& session, bool eachScreen);
void measureLeftovers(driver::Session& session);
void measureRecyclingList(driver::Session& session);
/// A ranking and a comment board of a thousand rows, against ones of ten.
void measureLongLists(driver::Session& session);
/// The empire tasks open as fast with the whole line of tasks as with ten.
void measureEmpireTasks(driver::Session& session);
void measureOfferList(driver::Session& session);
void measureHiddenWindow(driver::Session& session);
void measureAnHour(driver::Session& session);
/// A long mailbox and chat against short ones, and what a line costs to send and to receive.
void measureMailAndChat(driver::Session& session);
/// A chip spin of the goblin's wheel at 15 and at 60 frames a second.
void measureSpin(driver::Session& session);
/// A revenge shop of a few goods and of many, opened and scrolled.
void measureRevengeShop(driver::Session& session);
/// Ends the game and starts it again on its home, at once and after a week, each time up to the city.
void measureStartingAgain(driver::Session& session);
/// A member list of 100 and a board of 1,000 messages against lists of 10. It changes the player's alliance.
void measureAllianceLists(driver::Session& session);
/// Rounds of the card lists' cases, one case after the other, so that the load of a shared machine falls on
/// all of them alike. The first round only warms up.
inline constexpr int cardRounds = 16;
/// The hero equipment screen, the smithy's equipment list and a hero's page turn with 500 cards against a
/// full view of them, and against 5.
void measureHeroCards(driver::Session& session, int rounds = cardRounds);

}  // namespace lantern::bench
