/*
 * Declares one achievement as three kinds of state: layout fields read at construction, progress
 * that is saved, and justWon and nowCurrentAmount, which serialize leaves out. setWon and
 * setCurrentAmount raise changed, and AchievementsData lowers it with clearChanged after building
 * the saved text.
 */
#pragma once

#include <memory>

#include <pugixml.hpp>

#include "core/model/achievements/IAchievementVO.hpp"

namespace quintavo {

class ILogger;

class AchievementVO final : public IAchievementVO {
public:
    // Stands for the amount in a description: "Clear #&# marbles" with an amount of 50 becomes
    // "Clear 50 marbles".
    static constexpr const char* DEFAULT_PLACEHOLDER = "#&#";

    // Reads an "achievement" element of the layout file; an empty placeholder means the default.
    explicit AchievementVO(const pugi::xml_node& xml, const std::string& placeholder = DEFAULT_PLACEHOLDER);

    std::string serialize() const override;
    void sync(const std::string& data) override;

    const std::string& ID() const override { return _id; }
    uint32_t frame() const override { return _frame; }
    const std::string& title() const override { return _title; }
    const std::string& description() const override { return _description; }
    bool justWon() const override { return _justWon; }
    // Leaves changed alone, as this flag is not part of the saved text.
    void setJustWon(bool value) override { _justWon = value; }
    bool won() const override { return _won; }
    void setWon(bool value) override;
    bool hasAmount() const override { return _hasAmount; }
    int32_t amount() const override { return _amount; }
    void setAmount(int32_t value) override;
    int32_t currentAmount() const override { return _currentAmount; }
    void setCurrentAmount(int32_t value) override;
    int32_t nowCurrentAmount() const override { return _nowCurrentAmount; }
    void setNowCurrentAmount(int32_t value) override { _nowCurrentAmount = value; }
    bool isCurrentAmountIncrementable() const override { return _isCurrentAmountIncrementable; }
    uint32_t amountColor() const override { return _amountColor; }
    bool hasButton() const override { return _hasButton; }
    uint32_t buttonFrame() const override { return _buttonFrame; }
    bool isInteractive() const override { return _isInteractive; }
    bool changed() const override { return _changed; }

    // Called once the state has been written, so only later changes mark it stale again.
    void clearChanged() { _changed = false; }

private:
    std::string _id;
    uint32_t _frame = 0;
    std::string _title;
    std::string _description;
    // When false, the amount, its color and the incrementable flag keep their defaults whatever
    // the XML holds.
    bool _hasAmount = false;
    int32_t _amount = 0;
    // When true, AchievementsData builds on currentAmount from round to round; when false, it
    // measures each round by itself and keeps the best.
    bool _isCurrentAmountIncrementable = false;
    uint32_t _amountColor = 0xFFFFFF;
    int32_t _currentAmount = 0;
    // Progress within the current round for an achievement that is not incrementable;
    // onRoundStarted sets it back to 0.
    int32_t _nowCurrentAmount = 0;
    bool _hasButton = false;
    uint32_t _buttonFrame = 0;
    // Read from the XML only when hasButton is true.
    bool _isInteractive = false;
    bool _won = false;
    bool _justWon = false;
    bool _changed = false;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
