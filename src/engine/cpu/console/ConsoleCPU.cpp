/*
 * Builds the console's native controls and keeps their listeners and log text in step with its
 * state. The create and draw hooks fill the container, while sleep() and wakeup() remove and add
 * the listeners and switch _enabled, which also decides whether a button made later listens at
 * once. Log text goes from appendText() into _visibleLines and through putLine() into the pane, so
 * the pane can be rebuilt from the records. destroy() undoes all this before the base class lets
 * go.
 */
#include "engine/cpu/console/ConsoleCPU.hpp"

#include <algorithm>

#include "engine/cpu/console/LineVO.hpp"
#include "engine/globals/console/ConsoleConsts.hpp"
#include "engine/globals/console/ConsoleEventConsts.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/ComboBox.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/PushButton.hpp"
#include "platform/native/controls/RectangleShape.hpp"
#include "platform/native/controls/NativeScrollBar.hpp"
#include "platform/native/controls/TextArea.hpp"

namespace quintavo {

namespace {

using C = ConsoleConsts;
constexpr uint32_t TOPBAR_COLOR = 0xCCCCCC;
constexpr double TOPBAR_ALPHA = 0.5;

}  // namespace

std::shared_ptr<ConsoleCPU> ConsoleCPU::create(std::shared_ptr<platform::NativeLayer> stage,
                                               std::shared_ptr<IBeacon> beacon, ConsoleCallback callback,
                                               std::optional<LevelList> levelList,
                                               GarbageCollector garbageCollector) {
    std::shared_ptr<ConsoleCPU> console(new ConsoleCPU(std::move(stage), std::move(beacon), std::move(callback),
                                                       std::move(levelList), std::move(garbageCollector)));
    // Runs after the constructor, with a shared_ptr already holding the object, so overrides may
    // be called and shared_from_this() works during the building.
    console->construct();
    console->_logger = LoggerFactory::getLogger("ConsoleCPU");
    return console;
}

// No shared_ptr holds the object by now, so shared_from_this() would throw: destroy() and whatever
// it calls must do without it.
ConsoleCPU::~ConsoleCPU() { destroy(); }

// Only the two exact values are matched; a near shade such as 0x0000FE gets the general format.
const platform::TextFormat& ConsoleCPU::formatOfColor(uint32_t color) {
    switch (color) {
        case 0x0000FF:
            return C::TF_DEBUG;
        case 0xFF0000:
            return C::TF_ERROR;
        default:
            return C::TF_ALL;
    }
}

void ConsoleCPU::createContainer() {
    _container = std::make_shared<platform::ControlView>();
    _container->setName("console");
    _container->setStaysOnTop(true);
}

// No list leaves the data unset, while an empty list leaves it set with no entries. Null entries
// are skipped here, before the combo box is filled from the same data, so positions agree: from A,
// null, B the data is A, B and choice 1 is B.
void ConsoleCPU::createLevelList(const std::optional<LevelList>& newLevelList) {
    if (!newLevelList) {
        _levelListData.reset();
        return;
    }
    _levelListData.emplace();
    for (const auto& entry : *newLevelList) {
        if (entry) _levelListData->push_back({"", entry->classID(), ""});
    }
}

void ConsoleCPU::createAndSaveBindButton(const std::string& bindingID) {
    auto bindButton = createBtn(C::BIND_BTN_WIDTH, C::BTN_HEIGHT, bindingID, C::TF_ALL, bindingID);
    _bindButtons.push_back(bindButton);
    // A button made while asleep is only stored; wakeup() gives it its listener.
    if (_enabled) listenTo(bindButton);
}

void ConsoleCPU::disableAndRemoveBindButton(const std::shared_ptr<platform::PushButton>& button, size_t position) {
    // A position past the end leaves the list alone, but the button is still silenced and taken
    // off its parent.
    if (position < _bindButtons.size()) _bindButtons.erase(_bindButtons.begin() + static_cast<std::ptrdiff_t>(position));
    stopListeningTo(*button);
    button->removeFromParent();
}

std::shared_ptr<platform::TextArea> ConsoleCPU::createTf(double width, double height, const platform::TextFormat& format,
                                                         const std::string& name, const std::string& text, double posX,
                                                         double posY, platform::NativeControl* parent) {
    auto field = std::make_shared<platform::TextArea>();
    field->setDefaultTextFormat(format);
    field->setText(text);
    field->setName(name);
    if (parent) parent->addChild(field);
    // The field sits 3 higher and is 5 taller than asked: posY 10 and height 20 give a top of 7
    // and a height of 25, so it reaches 2 below the asked bottom edge.
    field->setPosition(posX, posY - 3);
    field->setSize(width, height + 5);
    return field;
}

// The label comes from the name; the text and type arguments are ignored.
std::shared_ptr<platform::PushButton> ConsoleCPU::createBtn(double width, double height, const std::string& name,
                                                            const platform::TextFormat& format, const std::string&,
                                                            double posX, double posY, platform::NativeControl* parent,
                                                            int) {
    auto pushButton = std::make_shared<platform::PushButton>();
    pushButton->setUseHandCursor(true);
    pushButton->setSize(width, height);
    pushButton->setName(name);
    platform::TextFormat centred = format;
    centred.align = platform::TextAlign::Center;
    pushButton->setLabelFormat(centred);
    pushButton->setLabel(name);
    if (parent) parent->addChild(pushButton);
    pushButton->setPosition(posX, posY);
    // Comes after setLabel(), because it clears the label of a button that gets a glyph.
    decorate(*pushButton);
    return pushButton;
}

// Names are compared exactly, capitals included; a button with any other name keeps its text
// label.
void ConsoleCPU::decorate(platform::PushButton& button) const {
    const std::string& name = button.name();
    platform::ButtonGlyph glyph = platform::ButtonGlyph::None;
    if (name == "MINIMIZE") glyph = platform::ButtonGlyph::Minimize;
    if (name == "MAXIMIZE") glyph = platform::ButtonGlyph::Maximize;
    if (name == "CLOSE") glyph = platform::ButtonGlyph::Close;
    if (glyph == platform::ButtonGlyph::None) return;
    button.setGlyph(glyph);
    button.setLabel("");
}

void ConsoleCPU::createContainerGraphics(double realWidth, bool firstTime) {
    if (firstTime) {
        _topBarBg = std::make_shared<platform::RectangleShape>(TOPBAR_COLOR, TOPBAR_ALPHA);
        _topBarBg->setName("topBar");
        _topBarBg->setSize(realWidth, C::TOPBAR_HEIGHT);
        _topBarBg->setCacheAsBitmap(true);
        root().addChild(_topBarBg);
        return;
    }
    // Later calls only change the width, and only when it differs, leaving the cached picture
    // alone otherwise.
    if (_topBarBg && realWidth != _topBarBg->width()) _topBarBg->setWidth(realWidth);
}

void ConsoleCPU::createOutputTfWithScrollbar(double realWidth) {
    _output = std::make_shared<platform::TextArea>();
    _output->setName("output");
    _output->setDefaultTextFormat(C::TF_ALL);
    _output->setPosition(0, C::TOPBAR_HEIGHT);
    _output->setSize(realWidth, C::OUTPUT_HEIGHT + 5);
    _output->setMultiline(true);
    _output->setWordWrap(true);
    _output->setBorder(true);
    _output->setBackground(true);
    _output->setBackgroundColor(0xFFFFFF);
    _scrollBar = std::make_shared<platform::NativeScrollBar>();
    _scrollBar->setName("scrollBar");
    _scrollBar->setScrollTarget(_output);
    _scrollBar->setEnabled(true);
    _scrollBar->setMouseEnabled(true);
    _scrollBar->setSize(C::SCROLLBAR_WIDTH, _output->height());
    // Placed from the pane's own position and width, so the pane has to be sized first. The bar
    // lies to the right of realWidth, not inside it.
    _scrollBar->setPosition(_output->x() + _output->width(), C::TOPBAR_HEIGHT);
    root().addChild(_output);
    root().addChild(_scrollBar);
}

// Needs _levelListData to be set and the GC button to exist, since both are dereferenced
// unchecked.
void ConsoleCPU::createLevelListCombo() {
    _levelListCombo = std::make_shared<platform::ComboBox>();
    _levelListCombo->setName("levelList");
    _levelListCombo->setTextFormat(C::TF_ALL);
    std::vector<std::string> labels;
    double width = C::WIDTH_COMBO_LVL_LIST;
    for (const LevelListEntry& entry : *_levelListData) {
        labels.push_back(entry.classID);
        // The box grows to its widest id but never below the constant: with a constant of 100 and
        // ids 80 and 140 wide it becomes 140.
        width = std::max(width, idWidth(entry.classID));
    }
    _levelListCombo->setItems(std::move(labels));
    _levelListCombo->setPosition(_btnGC->x() + _btnGC->width() + 9, _btnGC->y());
    _levelListCombo->setSize(width, C::BTN_HEIGHT);
    root().addChild(_levelListCombo);
}

void ConsoleCPU::listenTo(const std::shared_ptr<platform::PushButton>& button) {
    // One listener per button: a second call for the same button does nothing, so repeated
    // wakeup() calls don't make a click count twice.
    if (!button || _clickListeners.contains(button.get())) return;
    _clickListeners[button.get()] = button->addClickListener([this](platform::PushButton& clicked) {
        const auto self = shared_from_this();  // a command may drop the console's last holder
        onButtonClick(&clicked);
    });
}

void ConsoleCPU::stopListeningTo(platform::PushButton& button) {
    const auto found = _clickListeners.find(&button);
    if (found == _clickListeners.end()) return;
    button.removeClickListener(found->second);
    // The map is keyed by address. An entry left behind would make listenTo() skip a new button
    // that happened to get the same address.
    _clickListeners.erase(found);
}

void ConsoleCPU::onLevelChosen(int index) {
    if (!_enabled || !_levelListData || index < 0 || index >= static_cast<int>(_levelListData->size())) return;
    // A copy, so the entry passed on stays valid even if the callback changes or drops the list.
    const LevelListEntry entry = (*_levelListData)[static_cast<size_t>(index)];
    if (_callback) _callback(ConsoleEventConsts::COMBO_LEVEL_CLICK, entry);
}

void ConsoleCPU::sleep() {
    _enabled = false;
    for (const auto& fixed : _allButtons) stopListeningTo(*fixed);
    for (const auto& bindButton : _bindButtons) stopListeningTo(*bindButton);
    if (_levelListCombo && _choiceListener) _levelListCombo->removeChoiceListener(_choiceListener);
    // Zero means no listener, which is what lets wakeup() add one again.
    _choiceListener = 0;
    if (_container) _container->root()->setMouseEnabled(false);
}

void ConsoleCPU::wakeup() {
    _enabled = true;
    for (const auto& fixed : _allButtons) listenTo(fixed);
    for (const auto& bindButton : _bindButtons) listenTo(bindButton);
    if (_levelListCombo && !_choiceListener) {
        _choiceListener = _levelListCombo->addChoiceListener([this](int index) { onLevelChosen(index); });
    }
    if (_container) _container->root()->setMouseEnabled(true);
}

void ConsoleCPU::resize(double newWidth, double) {
    if (!_container) return;
    const double used = draw(newWidth, false);
    // Shrinks the console when its contents need more than the given width, and never enlarges it:
    // 800 used in 600 gives a scale of 0.75, 500 used in 600 gives 1.
    _container->root()->setScale(used > newWidth ? newWidth / used : 1);
}

void ConsoleCPU::appendText(const std::string& text, int32_t textColor) {
    // Without a pane the text is dropped, and no number or record is used up.
    if (!_output) return;
    _visibleLines.push_back(LineVO::fromPool(text, static_cast<uint32_t>(textColor)));
    putLine(*_visibleLines.back());
    if (_visibleLines.size() > MAX_LINES) {
        for (size_t i = 0; i < TRIMMED_LINES; ++i) {
            LineVO::toPool(std::move(_visibleLines.front()));
            _visibleLines.pop_front();
        }
        rewritePane();
    }
    _scrollBar->update();
}

void ConsoleCPU::rewritePane() {
    // The kept lines are written once more under the numbers they had.
    _lineCounter -= _visibleLines.size();
    _output->setText("");
    for (const auto& line : _visibleLines) putLine(*line);
}

void ConsoleCPU::putLine(const LineVO& line) {
    _lineBuffer.assign(std::to_string(_lineCounter));
    _lineBuffer.push_back(' ');
    const size_t textStart = _output->length() + _lineBuffer.size();
    _lineBuffer.append(line.text);
    _lineBuffer.append(" \n");
    _output->appendText(_lineBuffer);
    _output->setTextFormat(formatOfColor(line.textColor), textStart, _output->length());
    ++_lineCounter;
}

void ConsoleCPU::destroy() {
    if (isDestroyed()) return;
    // Takes the listeners off while the button lists still hold the buttons.
    sleep();
    removeAllBindings();
    for (const auto& fixed : _allButtons) fixed->removeFromParent();
    for (const auto& bindButton : _bindButtons) bindButton->removeFromParent();
    for (const auto& control : std::initializer_list<std::shared_ptr<platform::NativeControl>>{
             _tfFps, _tfMs, _tfMem, _levelListCombo, _output, _scrollBar, _topBarBg}) {
        // Controls that were not made, such as the combo box without a level list, are null here.
        if (control) control->removeFromParent();
    }
    _topBarBg.reset();
    if (_container) {
        _container->root()->removeChildren();
        if (_stage) _stage->removeChild(*_container);
    }
    for (auto& line : _visibleLines) LineVO::toPool(std::move(line));
    _visibleLines.clear();
    // Goes last, because the steps above still use inherited members such as the container, the
    // stage and the button lists.
    BaseConsole::destroy();
}

}  // namespace quintavo
