#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/globals/console/ClassInitVO.hpp"
#include "engine/globals/console/IFunctionBindable.hpp"
#include "interfaces/IOutputable.hpp"
#include "interfaces/IResizeable.hpp"
#include "interfaces/ISleepWakeupDestroy.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/native/controls/TextFormat.hpp"
#include "utils/callback/Callback.hpp"

namespace quintavo {

class IBeacon;
class ILogger;
namespace platform {
class ComboBox;
class ControlView;
class NativeControl;
class NativeLayer;
class PushButton;
class NativeScrollBar;
class TextArea;
}  // namespace platform

// The developer console: a strip at the top of the native layer, above the game, with a
// performance readout (frames per second, milliseconds of the last frame, memory in use), the
// command buttons SLEEP, WAKEUP, DESTROY and GC, the window buttons (minimise, maximise, close), an
// optional list of screens to jump to, one button per function binding and a log pane. Commands
// go to the owner through one callback with the ids of ConsoleEventConsts.
//
// This base lays the console out, runs the readout, handles the clicks and keeps the bindings; a
// derived console makes the controls. Its construction calls the derived console, so the derived
// console's factory runs construct() once the object exists.
//
// Bindings: adding under an id that is bound already replaces the function and the arguments of
// that binding when overwriteSame is true (its button stays), and changes nothing when it is false.
class BaseConsole : public IFunctionBindable, public IOutputable, public ISleepWakeupDestroy, public IResizeable {
public:
    // One entry of the screen list's data: the id shown, or the label when there is no id.
    struct LevelListEntry {
        std::string icon;
        std::string classID;
        std::string label;
    };
    using LevelList = std::vector<std::shared_ptr<ClassInitVO>>;
    // The owner's callback: an event id of ConsoleEventConsts and, for a screen chosen, its entry.
    using ConsoleCallback = std::function<void(const std::string& eventID, const std::optional<LevelListEntry>& data)>;
    // Asks the runtime for a garbage collection.
    using GarbageCollector = std::function<void()>;

    static constexpr double READOUT_PERIOD = 0.333;

    ~BaseConsole() override;
    BaseConsole(const BaseConsole&) = delete;
    BaseConsole& operator=(const BaseConsole&) = delete;

    void addBinding(const std::string& bindingID, CallbackFunction bindingFunction,
                    std::optional<CallbackParams> bindingParam = std::nullopt, bool overwriteSame = true) final;
    void removeBinding(const std::string& bindingID) final;
    void removeAllBindings() final;
    bool hasBinding(const std::string& bindingID) const { return _bindings.contains(bindingID); }

    void destroy() override;

    // Lays the console out for a width and returns the width used: the larger of that width and
    // the width the console needs.
    double draw(double widthToFit, bool firstTime = true);
    // The click handler of every button; the button is the one clicked (none is logged).
    void onButtonClick(platform::PushButton* button);

    bool isEnabled() const { return _enabled; }
    bool isDestroyed() const { return _destroyed; }
    // The view that holds the console in the native layer.
    const std::shared_ptr<platform::ControlView>& container() const { return _container; }
    // A fixed button by its name ("SLEEP", ..., "CLOSE"), or null.
    std::shared_ptr<platform::PushButton> button(const std::string& name) const;
    const std::vector<std::shared_ptr<platform::PushButton>>& bindButtons() const { return _bindButtons; }
    const std::shared_ptr<platform::TextArea>& fpsField() const { return _tfFps; }
    const std::shared_ptr<platform::TextArea>& msField() const { return _tfMs; }
    const std::shared_ptr<platform::TextArea>& memField() const { return _tfMem; }
    const std::shared_ptr<platform::TextArea>& output() const { return _output; }
    const std::shared_ptr<platform::NativeScrollBar>& scrollBar() const { return _scrollBar; }
    const std::shared_ptr<platform::ComboBox>& levelListCombo() const { return _levelListCombo; }
    const std::optional<std::vector<LevelListEntry>>& levelListData() const { return _levelListData; }

protected:
    BaseConsole(std::shared_ptr<platform::NativeLayer> stage, std::shared_ptr<IBeacon> beacon, ConsoleCallback callback,
                std::optional<LevelList> levelList, GarbageCollector garbageCollector);

    // The construction's steps: the screen list's data, the container on top of the stage, the
    // layout for the stage's width, minimised, the readout on the frame clock, awake.
    void construct();

    virtual void createContainer() = 0;
    virtual void createLevelList(const std::optional<LevelList>& newLevelList) = 0;
    virtual void createAndSaveBindButton(const std::string& bindingID) = 0;
    virtual void disableAndRemoveBindButton(const std::shared_ptr<platform::PushButton>& button, size_t position) = 0;
    virtual std::shared_ptr<platform::TextArea> createTf(double width, double height, const platform::TextFormat& format,
                                                         const std::string& name, const std::string& text,
                                                         double posX = 0, double posY = 0,
                                                         platform::NativeControl* parent = nullptr) = 0;
    virtual std::shared_ptr<platform::PushButton> createBtn(double width, double height, const std::string& name,
                                                            const platform::TextFormat& format, const std::string& text,
                                                            double posX = 0, double posY = 0,
                                                            platform::NativeControl* parent = nullptr, int type = 0) = 0;
    void minimize();
    void maximize();
    virtual void createContainerGraphics(double realWidth, bool firstTime = false) = 0;
    virtual void createOutputTfWithScrollbar(double realWidth) = 0;
    virtual void createLevelListCombo() = 0;

    // Places the binding buttons that fit between the screen list (or GC) and the minimise button.
    void layoutBindButtons();
    // The width the screen list gives an id: 7 pixels a character.
    static double idWidth(const std::string& id);
    // The root control of the container.
    platform::NativeControl& root() const;

    std::shared_ptr<platform::NativeLayer> _stage;
    ConsoleCallback _callback;
    GarbageCollector _garbageCollector;
    std::optional<std::vector<LevelListEntry>> _levelListData;
    std::shared_ptr<platform::ComboBox> _levelListCombo;
    std::map<std::string, Callback> _bindings;
    std::vector<std::shared_ptr<platform::PushButton>> _bindButtons;
    std::shared_ptr<platform::PushButton> _btnSleep, _btnWakeup, _btnDestroy, _btnGC, _btnMinimize, _btnMaximize, _btnClose;
    std::vector<std::shared_ptr<platform::PushButton>> _allButtons;
    std::shared_ptr<platform::TextArea> _tfFps, _tfMs, _tfMem;
    std::shared_ptr<platform::TextArea> _output;
    std::shared_ptr<platform::NativeScrollBar> _scrollBar;
    std::shared_ptr<platform::ControlView> _container;
    std::shared_ptr<IBeacon> _beacon;
    bool _enabled = false;
    std::shared_ptr<ILogger> _logger;

private:
    double neededWidth() const;
    void createReadout();
    void createCommandButtons();
    void placeWindowButtons(double width);
    void onReadoutTick(double seconds);

    std::optional<LevelList> _initialLevelList;
    platform::ListenerId _tickHandle = 0;
    int _readoutTicks = 0;
    double _readoutSeconds = 0;
    bool _destroyed = false;
};

}  // namespace quintavo
