#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/UIViewController.h"
#include "protocol/IdPair.h"

namespace lantern {

/// What the screens of the player's own heroes and of another player's share: one hero at a time on a stage,
/// paged by the arrows or a swipe that slides the figure out and the next one in, with its voice.
/// A subclass says how many heroes there are and draws the one at `position()`.
class HeroCarousel : public UIViewController {
protected:
    /// In single-hero mode the arrows are hidden, but a swipe still slides.
    explicit HeroCarousel(bool single);

    void onEnter() override;
    void onExit() override;

    virtual int heroCount() const = 0;
    /// Draws the hero at `position()`; `turned` is true once per page turn and at the start.
    virtual void showHero(bool turned) = 0;

    int position() const { return position_; }
    void setPosition(int position);
    /// Shows the hero at the start: voice, figure and all.
    void start();
    void showFigure(int heroType);
    void showPost(City_Position post);
    /// One card per slot from the first; an empty id leaves its place bare.
    void showEquipment(const std::vector<IdPair>& slots);
    /// Other players' screens keep the arrows off while the figure slides, and on a phone free the voices
    /// heard so far at each turn.
    void setArrowsRestDuringSlide(bool rest) { arrowsRest_ = rest; }
    void takeSwipes();
    /// To the next hero (1) or the one before (-1), as the arrows do.
    void turn(int step);

private:
    Node& addFigure(int heroType);
    /// Slides the shown figure out and the next one in, in the direction of the last turn.
    void slide(Node& shown, Node& next);
    void setArrowsEnabled(bool enabled);
    /// What fits the figure to the stage.
    double fitScale();

    Node* figure_ = nullptr;
    int position_ = 1;
    /// 1 forward, -1 back.
    int direction_ = 1;
    double swipeStart_ = 0;
    bool swipeReady_ = true;
    bool arrowsRest_ = false;
    bool single_ = false;
};

}  // namespace lantern
