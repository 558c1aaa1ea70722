#pragma once

#include <string>

namespace quintavo {

// Placeholder for the HUD's score text field, the manager's animation clock and the game sound
// facade until they land.
class IScoreView {
public:
    virtual ~IScoreView() = default;

    // Takes no touches, centred vertically and aligned left, its pivot y at half its height.
    virtual void prepare() = 0;
    virtual void advance(double time) = 0;
    // Stops everything on the manager's clock; the text keeps the value it shows, the scale goes back to 1.
    virtual void stopAll() = 0;
    // The value on screen now.
    virtual double displayedScore() const = 0;
    // Shows a value at once.
    virtual void showScore(double value) = 0;
    // A linear count from the value on screen up to `score` in `duration` seconds.
    virtual void countUp(double score, double duration) = 0;
    // Scale to `scale` in `halfDuration` seconds and back in as long.
    virtual void pulse(double scale, double halfDuration) = 0;
    virtual void playSound(const std::string& id) = 0;
};

}  // namespace quintavo
