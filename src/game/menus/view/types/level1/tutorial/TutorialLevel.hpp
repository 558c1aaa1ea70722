#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/tutorial/ITutorialData.hpp"
#include "game/menus/view/types/level1/tutorial/ITutorialLevel.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class ClipFrameTarget;
class IAppData;

namespace platform {
class ArtBitmap;
class Event;
class DisplayObject;
class GpuContext;
class Image;
class MovieClip;
class Quad;
class TextField;
class Texture;
}  // namespace platform

// The three hints of the first games: "start" when the first wave has let its marbles in,
// "missileSwitch" at the start of a later wave, "powerBomb" when an award fills the last slot with
// a bomb among them. Each is shown at most once per installation; the used marks are stored under
// "tutorial". A hint is an arrow, a panel with a text and a screen-sized layer that may dim all but
// the hint's touch area. Its clock is advanced by the wave's, so hints freeze with the wave.
class TutorialLevel final : public ITutorialLevel {
public:
    static constexpr double SHOW_DURATION = 0.2;
    // A step without overlay hides itself this long after its start.
    static constexpr double AUTO_HIDE_DELAY = SHOW_DURATION + 5;
    static constexpr double HIDE_DURATION = 0.2;
    static constexpr double HIDE_COMPLETE_DELAY = HIDE_DURATION + 0.01;
    static constexpr double HIDDEN_SCALE = 0.1;
    // The panel's centre keeps this many panel widths from either edge of the screen.
    static constexpr double PANEL_EDGE_MARGIN = 0.515;
    static constexpr float TOUCH_AREA_ALPHA = 0.01f;
    static constexpr float STOP_QUAD_ALPHA = 0.001f;
    static constexpr int32_t BOMB_TYPE = 7;

    TutorialLevel(std::shared_ptr<IAppData> appData, std::shared_ptr<platform::GpuContext> gpu);
    ~TutorialLevel() override;
    TutorialLevel(const TutorialLevel&) = delete;
    TutorialLevel& operator=(const TutorialLevel&) = delete;

    // Throws KelvornError ARGUMENT_INCOMPATIBLE when a part the element names is missing.
    void init(std::shared_ptr<platform::DisplayObjectContainer> screen, const pugi::xml_node& tutorial,
              const platform::Rectangle& shootingArea) override;
    bool onRoundStart(std::function<void()> onComplete) override;
    void onMissileSwitch() override;
    bool onPowerAppear(std::function<void(double x, double y)> onComplete, int32_t missileType, double x,
                       double y) override;
    void onPowerUsed(int32_t missileType) override;
    void onMissileShot(int32_t missileType) override;
    bool onMissileOnCannon(int32_t missileType) override;
    void onMiss() override;
    bool firstIsDone() const override;
    void advanceTime(double time) override { _clock.advanceTime(time); }
    void destroy() override;

    // The "missileSwitch" step waits for its tap.
    bool switchIsStarted() const { return _switchIsStarted; }
    bool isFinalized() const { return _isFinalized; }
    // The id of the step on screen, or an empty text.
    std::string currentStepId() const;
    // The step of that id, or the null step (with a warning).
    const ITutorialData& step(const std::string& id) const { return *getStep(id); }
    // The display parts, for the game screen's tests and screenshots.
    const std::shared_ptr<platform::DisplayObjectContainer>& layer() const { return _layer; }
    const std::shared_ptr<platform::Quad>& stopQuad() const { return _stopQuad; }
    const platform::ArtBitmap* layerBitmap() const { return _bgBitmap.get(); }
    // The stored form of the used marks.
    std::string serialize() const;

private:
    void readSteps(const pugi::xml_node& tutorial);
    void readStoredMarks();
    void takeDisplayParts(const pugi::xml_node& tutorial, const platform::Rectangle& shootingArea);
    std::shared_ptr<platform::DisplayObject> requireChild(const std::string& path) const;
    std::shared_ptr<ITutorialData> getStep(const std::string& id) const;
    bool isUsed(const char* id) const { return getStep(id)->used(); }
    bool isCurrent(const char* id) const;

    void startStep(const std::shared_ptr<ITutorialData>& step, double x = 0, double y = 0);
    void placeOnLocation(ITutorialData& step, double x, double y);
    void animateIn();
    void drawLayer(const ITutorialData& step);
    void hideAtOnce() { complete(); }
    void hideAnimated();
    void complete();
    void onStopQuadTouch(platform::Event& event);

    void save();
    void updateFinished();

    std::shared_ptr<IAppData> _appData;
    std::shared_ptr<platform::GpuContext> _gpu;
    std::shared_ptr<ILogger> _logger;
    platform::AnimationClock _clock;

    std::vector<std::shared_ptr<ITutorialData>> _steps;
    std::shared_ptr<ITutorialData> _current;
    bool _isFinalized = false;
    bool _switchIsStarted = false;
    // The waiting caller's completion: the swap's takes nothing, the power-up's the location.
    std::function<void()> _onComplete;
    std::function<void(double, double)> _onPowerComplete;
    double _x = 0;
    double _y = 0;

    std::shared_ptr<platform::DisplayObjectContainer> _screen;
    std::shared_ptr<platform::DisplayObjectContainer> _layer;
    std::unique_ptr<platform::ArtBitmap> _bgBitmap;
    std::shared_ptr<platform::Texture> _bgTexture;
    std::shared_ptr<platform::Image> _bgImage;
    std::shared_ptr<platform::Quad> _overlay;
    std::shared_ptr<platform::MovieClip> _arrow;
    std::shared_ptr<ClipFrameTarget> _arrowFrames;
    std::shared_ptr<platform::DisplayObjectContainer> _panel;
    std::shared_ptr<platform::TextField> _panelText;
    std::shared_ptr<platform::Quad> _stopQuad;
    platform::ListenerId _stopQuadListener = 0;
    std::shared_ptr<platform::DisplayObject> _powerupArea;
    std::shared_ptr<platform::DisplayObject> _swapArea;
    std::shared_ptr<platform::Quad> _startArea;
};

}  // namespace quintavo
