#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/LayoutView.h"

namespace lantern {

enum class BarKind { rectangle, round_edge };

/// A percentage, with a text over it and a light at its leading edge. It stands on its bottom left corner.
///
/// It starts no timer by itself: an owner that wants to be asked for new values calls
/// `addLBUpdateEventListener` and `startTimer`. A bar that needs neither light nor timer is a layout's `bar`.
class LoadingBarBase : public LayoutView {
public:
    static constexpr std::string_view defaultLightEffect = "jindutiaolizi_blue.plist";

    struct Options {
        std::string text{};
        std::optional<Size> size{};
        BarKind lbType = BarKind::rectangle;
    };

    LoadingBarBase() : LoadingBarBase(Options{}) {}
    explicit LoadingBarBase(const Options& options);

    /// Shows the absolute value, and 100 at the most.
    void setLBPercent(double percent);
    double percent() const;
    void setLBText(std::string text);
    void refreshView(double percent, std::string text);
    /// An empty name keeps that picture.
    void setLBTexture(std::string_view barImage, std::string_view backgroundImage = {});
    /// The track takes up the change. Its ends, its texts and any buttons beside it keep their shape.
    void setLBSize(Size size);

    void addLBUpdateEventListener(std::function<void(double percent)> listener);
    /// One second at first. A running timer starts again.
    void setScheduleTime(double seconds);
    void startTimer();
    void stopTimer() { timer_.cancel(); }

    /// Does nothing while the bar has an effect.
    void addLightEffect(std::string_view effectFile = defaultLightEffect, std::string_view lightImage = {});
    void removeLightEffect();
    void resetLightEffect(std::string_view effectFile, std::string_view lightImage);

protected:
    explicit LoadingBarBase(std::string_view layoutFile, std::optional<Size> size = {});

    static std::string_view layoutOf(BarKind kind);
    /// One tick of the timer.
    virtual void timeQueueUpdate();

private:
    void resizeTrack(Size size);
    void placeTexts(Size track);
    void placeLight();
    bool liesUnderWords(const Rect& box) const;

    Node& track_;
    UILoadingBar& fill_;
    Sprite& light_;
    Label& text_;
    /// The second text, in the layouts that have one.
    Label* tip_;
    Node* lightEffect_ = nullptr;
    /// What the text beside a tip keeps: the widest it has been, and the length it had when last measured.
    double textWidth_ = 0;
    std::size_t measuredLength_ = 0;
    double interval_ = 1;
    std::function<void(double)> updateListener_;
    Ticket timer_;
};

}  // namespace lantern
