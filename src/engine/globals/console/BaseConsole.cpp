/*
 * Lays out the console strip, feeds its readout from the beacon's ticks and turns button clicks
 * into owner events, collector calls or bound functions. construct() has the derived class make
 * the container, lets draw() fill it and then registers the tick. draw() makes missing controls
 * and can run again for a new width. A binding lives in two places tied by its id: the callback in
 * _bindings and the button in _bindButtons. destroy() ends the ticks before it drops the controls
 * they write to.
 */
#include "engine/globals/console/BaseConsole.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/globals/console/ConsoleConsts.hpp"
#include "engine/globals/console/ConsoleEventConsts.hpp"
#include "loggers/ILogger.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/ComboBox.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/PushButton.hpp"
#include "platform/native/controls/NativeScrollBar.hpp"
#include "platform/native/controls/TextArea.hpp"
#include "platform/runtime/MemoryUsage.hpp"
#include "utils/beacon/IBeacon.hpp"

namespace quintavo {

namespace {

using C = ConsoleConsts;

double rightOf(const platform::NativeControl& control) { return control.x() + control.width(); }

}  // namespace

BaseConsole::BaseConsole(std::shared_ptr<platform::NativeLayer> stage, std::shared_ptr<IBeacon> beacon,
                         ConsoleCallback callback, std::optional<LevelList> levelList,
                         GarbageCollector garbageCollector)
    : _stage(std::move(stage)),
      _callback(std::move(callback)),
      _garbageCollector(std::move(garbageCollector)),
      _beacon(std::move(beacon)),
      _initialLevelList(std::move(levelList)) {}

BaseConsole::~BaseConsole() = default;

// The order matters: root() dereferences the container, so createContainer() precedes draw(), and
// minimize() needs the output and scroll bar that draw() has made.
void BaseConsole::construct() {
    // 1, 2.
    createLevelList(_initialLevelList);
    _initialLevelList.reset();
    _bindings.clear();
    _bindButtons.clear();
    // 3.
    createContainer();
    _stage->addChild(_container);
    // 4, 5, 6.
    draw(_stage->width(), true);
    minimize();
    resize(_stage->width(), 0);
    // 7.
    _allButtons = {_btnSleep, _btnWakeup, _btnDestroy, _btnGC, _btnMinimize, _btnMaximize, _btnClose};
    // 8.
    _readoutTicks = 0;
    _readoutSeconds = 0;
    wakeup();
    // The lambda holds a bare this, so the handle is kept for destroy() to unregister.
    if (_beacon) _tickHandle = _beacon->registerTick([this](double seconds) { onReadoutTick(seconds); }, true);
}

// Counts UTF-8 characters, not bytes: continuation bytes have the top bits 10 and are skipped. An
// accented letter stored in two bytes still adds 7, not 14.
double BaseConsole::idWidth(const std::string& id) {
    const auto characters = std::count_if(id.begin(), id.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return static_cast<double>(characters) * 7;
}

platform::NativeControl& BaseConsole::root() const { return *_container->root(); }

std::shared_ptr<platform::PushButton> BaseConsole::button(const std::string& name) const {
    for (const auto& candidate : {_btnSleep, _btnWakeup, _btnDestroy, _btnGC, _btnMinimize, _btnMaximize, _btnClose}) {
        if (candidate && candidate->name() == name) return candidate;
    }
    return nullptr;
}

// Example: before the combo exists, a longest id of 20 characters gives the larger of 95 and 140,
// so with two bindings the result is 605 + 140 + 10 + 2 * 60 = 875.
double BaseConsole::neededWidth() const {
    double needed = C::MIN_WIDTH;
    if (_levelListData) {
        double listWidth = _levelListCombo ? _levelListCombo->width() : C::WIDTH_COMBO_LVL_LIST;
        for (const LevelListEntry& entry : *_levelListData) {
            const std::string& text = entry.classID.empty() ? entry.label : entry.classID;
            // The first entry with neither id nor label ends the measuring; entries after it do
            // not count.
            if (text.empty()) break;
            listWidth = std::max(listWidth, idWidth(text));
        }
        needed += listWidth + C::BUTTONS_OFFSET;
    }
    needed += static_cast<double>(_bindButtons.size()) * (C::WIDTH_BUTTON_BINDING + C::BUTTONS_OFFSET);
    return needed;
}

// The window buttons and the combo must be in place before layoutBindButtons(), which reads their
// positions. A width of 500 without list or bindings becomes 605.
double BaseConsole::draw(double widthToFit, bool firstTime) {
    const double width = std::max(widthToFit, neededWidth());
    createContainerGraphics(width, firstTime);
    if (!_tfFps) createReadout();
    if (!_btnSleep) createCommandButtons();
    placeWindowButtons(width);
    if (!_output) {
        createOutputTfWithScrollbar(width);
    } else {
        _output->setWidth(width - C::SCROLLBAR_WIDTH);
        _scrollBar->setX(_output->width());
    }
    if (_levelListData && !_levelListCombo) createLevelListCombo();
    layoutBindButtons();
    return width;
}

// Each field starts where the last one ends: with the widths as asked, 2 to 62, 62 to 137 and 137
// to 257.
void BaseConsole::createReadout() {
    platform::NativeControl* parent = &root();
    _tfFps = createTf(60, 12, C::TF_ALL_SMALL, "fps", "FPS : ", 2, 9, parent);
    _tfMs = createTf(75, 12, C::TF_ALL_SMALL, "ms", "| MS : ", rightOf(*_tfFps), 9, parent);
    _tfMem = createTf(120, 12, C::TF_ALL_SMALL, "mem", "| MEM : ", rightOf(*_tfMs), 9, parent);
}

void BaseConsole::createCommandButtons() {
    platform::NativeControl* parent = &root();
    double x = rightOf(*_tfMem);
    // x moves to the right edge of each new button, so call order is screen order: from 257, SLEEP
    // takes 260 to 335 and WAKEUP starts at 338. The word is also the name that onButtonClick()
    // matches.
    auto next = [&](const char* word, double width) {
        auto created = createBtn(width, C::BTN_HEIGHT, word, C::TF_ALL, word, x + C::BUTTONS_SPACING, 2, parent);
        x = rightOf(*created);
        return created;
    };
    _btnSleep = next("SLEEP", 75);
    _btnWakeup = next("WAKEUP", 75);
    _btnDestroy = next("DESTROY", 75);
    _btnGC = next("GC", 40);
}

// Minimise and maximise share one spot, as minimize() and maximize() show one of them at a time.
// At width 605 close sits at 575 and the pair at 575 - 30 - 2 = 543.
void BaseConsole::placeWindowButtons(double width) {
    const double size = C::MIN_MAX_BTN_WIDTH;
    if (!_btnClose) {
        platform::NativeControl* parent = &root();
        _btnClose = createBtn(size, size, "CLOSE", C::TF_ALL, "", width - size, 0, parent, C::BUTTON_TYPE_CLOSE);
        const double minMaxX = _btnClose->x() - size - C::SPACE_CLOSE_MINMAX;
        _btnMinimize = createBtn(size, size, "MINIMIZE", C::TF_ALL, "", minMaxX, 0, parent, C::BUTTON_TYPE_MINIMIZE);
        _btnMaximize = createBtn(size, size, "MAXIMIZE", C::TF_ALL, "", minMaxX, 0, parent, C::BUTTON_TYPE_MAXIMIZE);
        return;
    }
    _btnClose->setX(width - _btnClose->width());
    _btnMinimize->setX(_btnClose->x() - size - C::SPACE_CLOSE_MINMAX);
    _btnMaximize->setX(_btnClose->x() - size - C::SPACE_CLOSE_MINMAX);
}

// Example: with GC ending at 534, no combo and the minimise button at 743, x starts at 543. The
// 200 and then 132 pixels left exceed the step of 68, the next 64 do not, so two buttons are
// shown.
void BaseConsole::layoutBindButtons() {
    if (_bindButtons.empty()) return;
    const platform::NativeControl& before = _levelListCombo ? static_cast<platform::NativeControl&>(*_levelListCombo)
                                                            : static_cast<platform::NativeControl&>(*_btnGC);
    double x = rightOf(before) + 9;
    const double limit = _btnMinimize->x();
    const double step = C::BIND_BTN_WIDTH + C::BUTTONS_SPACING;
    bool fits = true;
    for (const auto& bindButton : _bindButtons) {
        fits = fits && limit - x > step;
        if (!fits) {
            // The button leaves the screen but stays in _bindButtons, so a later, wider layout can
            // add it back.
            bindButton->removeFromParent();
            continue;
        }
        bindButton->setPosition(x, 2);
        if (!root().contains(*bindButton)) root().addChild(bindButton);
        x += step;
    }
}

void BaseConsole::minimize() {
    _output->setVisible(false);
    _scrollBar->setVisible(false);
    _btnMaximize->setVisible(true);
    _btnMinimize->setVisible(false);
}

void BaseConsole::maximize() {
    _output->setVisible(true);
    _scrollBar->setVisible(true);
    _btnMaximize->setVisible(false);
    _btnMinimize->setVisible(true);
}

// Dispatches by button name, fixed names first, so a binding whose id equals one of them is not
// reached from here.
void BaseConsole::onButtonClick(platform::PushButton* button) {
    if (!button) {
        if (_logger) _logger->debug("onButtonClick() btn name =  NULL!!!");
        return;
    }
    const std::string name = button->name();  // the button may go during the call
    if (_logger) _logger->debug("onButtonClick() btn name = " + name);
    if (name == "SLEEP" || name == "WAKEUP" || name == "DESTROY") {
        const char* event = name == "SLEEP"    ? ConsoleEventConsts::SLEEP
                            : name == "WAKEUP" ? ConsoleEventConsts::WAKEUP
                                               : ConsoleEventConsts::DESTROY;
        if (_callback) _callback(event, std::nullopt);
    } else if (name == "GC") {
        for (int i = 0; i < 2; ++i) {
            if (_garbageCollector) _garbageCollector();
        }
    } else if (name == "CLOSE") {
        if (_callback) _callback(ConsoleEventConsts::CONSOLE_CLOSE, std::nullopt);
        // The callback may have called destroy(), which leaves _container null for the lines
        // below.
        if (_destroyed) return;
        sleep();
        _container->root()->setVisible(false);
    } else if (name == "MINIMIZE") {
        minimize();
    } else if (name == "MAXIMIZE") {
        maximize();
    } else if (const auto binding = _bindings.find(name); binding != _bindings.end()) {
        const Callback call = binding->second;  // the function may remove its own binding
        call.apply();
    } else if (_logger) {
        _logger->error("This target name '" + name + "' doesn't have interaction handled");
    }
}

// createAndSaveBindButton() has to put the new button into _bindButtons, because
// layoutBindButtons() and removeBinding() look for it there.
void BaseConsole::addBinding(const std::string& bindingID, CallbackFunction bindingFunction,
                             std::optional<CallbackParams> bindingParam, bool overwriteSame) {
    if (const auto bound = _bindings.find(bindingID); bound != _bindings.end()) {
        if (overwriteSame) {
            bound->second.setProps(std::move(bindingFunction), std::move(bindingParam));
        } else if (_logger) {
            _logger->warning("addBinding() '" + bindingID + "' is bound already; the binding is kept");
        }
        return;
    }
    _bindings.emplace(bindingID, Callback(std::move(bindingFunction), std::move(bindingParam)));
    createAndSaveBindButton(bindingID);
    layoutBindButtons();
}

// The button is found by its name, which must equal the id. bindingID is still read after the
// erase, so it must not refer to the key inside _bindings.
void BaseConsole::removeBinding(const std::string& bindingID) {
    const auto bound = _bindings.find(bindingID);
    if (bound == _bindings.end()) return;
    bound->second.destroy();
    _bindings.erase(bound);
    const auto found = std::find_if(_bindButtons.begin(), _bindButtons.end(),
                                    [&](const auto& candidate) { return candidate->name() == bindingID; });
    if (found == _bindButtons.end()) return;
    // This copy keeps the button alive while the derived class takes it out of _bindButtons.
    const std::shared_ptr<platform::PushButton> removed = *found;
    disableAndRemoveBindButton(removed, static_cast<size_t>(found - _bindButtons.begin()));
}

void BaseConsole::removeAllBindings() {
    // The ids are copied first because removeBinding() erases from the map, which would invalidate
    // the iterator of a direct loop.
    std::vector<std::string> ids;
    for (const auto& [id, callback] : _bindings) ids.push_back(id);
    for (const auto& id : ids) removeBinding(id);
}

// Example: ticks of 0.05 s pass 0.333 at the seventh, giving 7 / 0.35 = 20 frames per second,
// rounded to the nearest, and 50 ms from that last tick alone. Both counters then restart.
void BaseConsole::onReadoutTick(double seconds) {
    ++_readoutTicks;
    _readoutSeconds += seconds;
    if (_readoutSeconds <= READOUT_PERIOD) return;
    const auto framesPerSecond = static_cast<long>(std::floor(_readoutTicks / _readoutSeconds + 0.5));
    _tfFps->setText("FPS : " + std::to_string(framesPerSecond));
    _tfMs->setText("| MS: " + std::to_string(std::lround(seconds * 1000)));
    char megabytes[32];
    std::snprintf(megabytes, sizeof megabytes, "%.2f",
                  static_cast<double>(platform::MemoryUsage::bytesInUse()) / 1024 / 1024);
    _tfMem->setText(std::string("| MEM: ") + megabytes + " MB");
    _readoutSeconds = 0;
    _readoutTicks = 0;
}

void BaseConsole::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // Ticks stop first, since onReadoutTick() writes to text fields that are reset below. A handle
    // of 0 means none is registered.
    if (_beacon && _tickHandle) _beacon->unregisterTick(_tickHandle);
    _tickHandle = 0;
    _beacon.reset();
    _allButtons.clear();
    _bindButtons.clear();
    if (_logger && LoggerFactory::isInitialized()) LoggerFactory::removeLogger(_logger->name());
    _logger.reset();
    _btnSleep = _btnWakeup = _btnDestroy = _btnGC = _btnMinimize = _btnMaximize = _btnClose = nullptr;
    _tfFps = _tfMs = _tfMem = _output = nullptr;
    _scrollBar.reset();
    _levelListCombo.reset();
    _levelListData.reset();
    _container.reset();
    _bindings.clear();
    _callback = nullptr;
    _garbageCollector = nullptr;
}

}  // namespace quintavo
