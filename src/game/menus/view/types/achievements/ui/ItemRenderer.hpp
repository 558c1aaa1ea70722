#pragma once

#include <memory>
#include <string>

#include "platform/events/ListenerId.hpp"
#include "platform/ui/ListItemRenderer.hpp"

namespace quintavo::platform {
class MovieClip;
class TouchEvent;
}  // namespace quintavo::platform

namespace quintavo {

class IAchievementVO;
class ILogger;

// One row of the achievements list: a view from ItemRendererViewFactory showing an achievement's
// title, description, progress while not won, its badge, and for achievements with a button
// (while not won) that button. A release on the button of an interactive row sends a bubbling
// "triggered"; a touch that the list took for a drag is no tap.
class ItemRenderer final : public platform::ListItemRenderer {
public:
    static constexpr const char* TITLE = "achievementTitle";
    static constexpr const char* DESCRIPTION = "achievementDescr";
    static constexpr const char* AMOUNT = "achievementAmount";
    static constexpr const char* BADGE = "achievementItem";
    static constexpr const char* BUTTON = "achButton";
    static constexpr const char* NO_DATA = "No data!!!";

    static std::shared_ptr<ItemRenderer> create();
    ~ItemRenderer() override;

    // The achievement shown, or null.
    const std::shared_ptr<IAchievementVO>& achievement() const { return _achievement; }
    // Rows alive now.
    static int numAlive();

    // Gives the view back to the pool and forgets the achievement, the owner and the button.
    void dispose() override;

protected:
    void draw(unsigned flags) override;
    void onDataReplacing() override;

private:
    ItemRenderer();
    void setUp();
    void update();
    void showButton(const IAchievementVO& achievement);
    void listenToTouches();
    void stopListening();
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<platform::DisplayObject> _view;
    std::shared_ptr<IAchievementVO> _achievement;
    std::shared_ptr<platform::MovieClip> _button;
    platform::ListenerId _touchListener = 0;
    bool _disposed = false;
};

}  // namespace quintavo
