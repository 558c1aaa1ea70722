#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/globals/console/BaseConsole.hpp"

namespace quintavo {

class LineVO;
namespace platform {
class RectangleShape;
}

// The developer console on the native layer: push buttons, a combo box over the screen list, a
// log pane with its scroll bar and the readout fields, over a light top bar kept as a picture.
//
// The log pane numbers its lines and colours their text by level (blue DEBUG, red ERROR, black
// otherwise; the numbers keep the pane's own format). It keeps at most MAX_LINES lines: the line
// that goes past them drops the oldest half and the pane is written again from the newest 501,
// which keep their numbers. While asleep the console handles no clicks and no screen choices; the
// readout and the pane go on.
class ConsoleCPU final : public BaseConsole, public std::enable_shared_from_this<ConsoleCPU> {
public:
    static constexpr size_t MAX_LINES = 1000;
    // Lines dropped at a trim.
    static constexpr size_t TRIMMED_LINES = 500;

    static std::shared_ptr<ConsoleCPU> create(std::shared_ptr<platform::NativeLayer> stage,
                                              std::shared_ptr<IBeacon> beacon, ConsoleCallback callback,
                                              std::optional<LevelList> levelList = std::nullopt,
                                              GarbageCollector garbageCollector = nullptr);
    ~ConsoleCPU() override;

    void destroy() override;
    void sleep() override;
    void wakeup() override;
    void resize(double newWidth, double newHeight) override;
    void appendText(const std::string& text, int32_t textColor) override;

    // The lines in the pane, oldest first.
    const std::deque<std::unique_ptr<LineVO>>& visibleLines() const { return _visibleLines; }
    // The number the next line gets.
    size_t lineCounter() const { return _lineCounter; }
    const std::shared_ptr<platform::RectangleShape>& topBarBackground() const { return _topBarBg; }

    // The text format of a line's colour.
    static const platform::TextFormat& formatOfColor(uint32_t color);

protected:
    using BaseConsole::BaseConsole;

    void createContainer() override;
    void createLevelList(const std::optional<LevelList>& newLevelList) override;
    void createAndSaveBindButton(const std::string& bindingID) override;
    void disableAndRemoveBindButton(const std::shared_ptr<platform::PushButton>& button, size_t position) override;
    std::shared_ptr<platform::TextArea> createTf(double width, double height, const platform::TextFormat& format,
                                                 const std::string& name, const std::string& text, double posX = 0,
                                                 double posY = 0, platform::NativeControl* parent = nullptr) override;
    std::shared_ptr<platform::PushButton> createBtn(double width, double height, const std::string& name,
                                                    const platform::TextFormat& format, const std::string& text,
                                                    double posX = 0, double posY = 0,
                                                    platform::NativeControl* parent = nullptr, int type = 0) override;
    void createContainerGraphics(double realWidth, bool firstTime = false) override;
    void createOutputTfWithScrollbar(double realWidth) override;
    void createLevelListCombo() override;

private:
    void decorate(platform::PushButton& button) const;
    void listenTo(const std::shared_ptr<platform::PushButton>& button);
    void stopListeningTo(platform::PushButton& button);
    void onLevelChosen(int index);
    void putLine(const LineVO& line);
    void rewritePane();

    size_t _lineCounter = 0;
    std::shared_ptr<platform::RectangleShape> _topBarBg;
    std::deque<std::unique_ptr<LineVO>> _visibleLines;
    std::map<const platform::PushButton*, platform::ListenerId> _clickListeners;
    platform::ListenerId _choiceListener = 0;
    std::string _lineBuffer;
};

}  // namespace quintavo
