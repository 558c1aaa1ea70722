#pragma once

#include <cstdint>
#include <string>

namespace quintavo {

// One achievement: its definition from the layout file, its saved progress and won state, and the
// progress within the current wave.
class IAchievementVO {
public:
    virtual ~IAchievementVO() = default;

    // The saved record: "id=<id>;won=<true|false>;currentAmount=<n>".
    virtual std::string serialize() const = 0;
    // Reads one saved record; nothing is marked changed or newly won.
    virtual void sync(const std::string& data) = 0;

    virtual const std::string& ID() const = 0;
    virtual uint32_t frame() const = 0;
    virtual const std::string& title() const = 0;
    virtual const std::string& description() const = 0;
    virtual bool justWon() const = 0;
    virtual void setJustWon(bool value) = 0;
    virtual bool won() const = 0;
    virtual void setWon(bool value) = 0;
    virtual bool hasAmount() const = 0;
    virtual int32_t amount() const = 0;
    virtual void setAmount(int32_t value) = 0;
    // Rises only: a value not above the current one changes nothing.
    virtual int32_t currentAmount() const = 0;
    virtual void setCurrentAmount(int32_t value) = 0;
    virtual int32_t nowCurrentAmount() const = 0;
    virtual void setNowCurrentAmount(int32_t value) = 0;
    virtual bool isCurrentAmountIncrementable() const = 0;
    virtual uint32_t amountColor() const = 0;
    virtual bool hasButton() const = 0;
    virtual uint32_t buttonFrame() const = 0;
    virtual bool isInteractive() const = 0;
    // Changed through the won or current-amount setter since the state was last saved.
    virtual bool changed() const = 0;
};

}  // namespace quintavo
