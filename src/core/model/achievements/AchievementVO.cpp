/*
 * Holds the layout data and the progress of one achievement. The constructor reads the fixed part
 * from XML, and sync restores progress from the text that serialize writes. Later progress goes
 * through setCurrentAmount, which calls setWon once the target is reached. setWon raises justWon
 * for the code that reports wins, and the changed flag tells that the saved text is out of date.
 */
#include "core/model/achievements/AchievementVO.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

// A missing attribute reads as empty text and so as false.
bool isTrue(const pugi::xml_attribute& attribute) { return std::string_view(attribute.value()) == "true"; }

// The search goes on after the inserted text, so a replacement containing the placeholder is not
// replaced again. The placeholder must not be empty, or the loop would find it at each new
// position and not end.
std::string replaceAll(std::string text, const std::string& placeholder, const std::string& replacement) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size())) {
        text.replace(at, placeholder.size(), replacement);
    }
    return text;
}

// The parts are views into text, which must outlive them. Empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t end = text.find(separator, start);
        // Without a further separator end is npos, and substr clips the oversized count to the
        // rest of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The text after the first "=" of a "name=value" field; absent when there is no "=".
std::optional<std::string_view> fieldValue(const std::vector<std::string_view>& fields, size_t index) {
    if (index >= fields.size()) return std::nullopt;
    size_t equals = fields[index].find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return fields[index].substr(equals + 1);
}

// A saved amount: a whole number from 0 to the 32-bit maximum (a fraction is cut off).
std::optional<int32_t> readAmount(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused; from_chars also accepts "inf" and
    // "nan", hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    value = std::trunc(value);
    if (value < 0 || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

AchievementVO::AchievementVO(const pugi::xml_node& xml, const std::string& placeholder)
    : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    _id = xml.attribute("id").value();
    _frame = xml.attribute("frame").as_uint();
    _title = xml.attribute("title").value();
    _description = xml.attribute("description").value();
    _hasAmount = isTrue(xml.attribute("hasAmount"));
    if (_hasAmount) {
        _amount = xml.attribute("amount").as_int();
        // Without this test a missing color would read as 0 and replace the white default.
        if (*xml.attribute("amountColor").value() != '\0') _amountColor = xml.attribute("amountColor").as_uint();
        _isCurrentAmountIncrementable = isTrue(xml.attribute("isCurrentAmountIncrementable"));
        // The amount is written into the text once; a later setAmount does not change the
        // description.
        _description = replaceAll(_description, placeholder.empty() ? DEFAULT_PLACEHOLDER : placeholder,
                                  std::to_string(_amount));
    }
    _hasButton = isTrue(xml.attribute("hasButton"));
    if (_hasButton) {
        _buttonFrame = xml.attribute("buttonFrame").as_uint();
        _isInteractive = isTrue(xml.attribute("isInteractive"));
    }
}

// Gives, for example, "id=bomber_man;won=false;currentAmount=3". sync finds the fields by
// position, so their order must stay.
std::string AchievementVO::serialize() const {
    return "id=" + _id + ";won=" + (_won ? "true" : "false") + ";currentAmount=" + std::to_string(_currentAmount);
}

void AchievementVO::sync(const std::string& data) {
    const std::vector<std::string_view> fields = split(data, ';');
    bool clean = true;

    std::optional<std::string_view> wonText = fieldValue(fields, 1);
    _won = wonText == "true";
    if (!wonText || (*wonText != "true" && *wonText != "false")) clean = false;

    std::optional<std::string_view> amountText = fieldValue(fields, 2);
    std::optional<int32_t> amount = amountText ? readAmount(*amountText) : std::nullopt;
    _currentAmount = amount.value_or(0);
    if (!amount) clean = false;

    if (!clean) _logger->warning("Malformed saved achievement record read as not won and 0 where unreadable: " + data);

    // Makes the two values agree: with an amount of 10, a saved 12 becomes won with 10, and won
    // with 4 becomes won with 10. The fields are set directly, so a restored win raises neither
    // justWon nor changed.
    if (_hasAmount && _currentAmount >= _amount) {
        _won = true;
        _currentAmount = _amount;
    }
    if (_won && _currentAmount != _amount) _currentAmount = _amount;
}

void AchievementVO::setWon(bool value) {
    // Raised only on the step from not won to won, so setting a win again announces nothing.
    if (!_won && value) _justWon = true;
    _won = value;
    _changed = true;
}

void AchievementVO::setAmount(int32_t value) {
    _amount = value;
    setCurrentAmount(_currentAmount);
}

void AchievementVO::setCurrentAmount(int32_t value) {
    // Progress only grows here; an equal or lower value does not mark the state changed.
    if (value <= _currentAmount) return;
    _currentAmount = value;
    _changed = true;
    if (!_won && value > 0 && value >= _amount) setWon(true);
}

}  // namespace quintavo
