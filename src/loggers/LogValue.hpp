/*
 * Turns the arguments of a log call into a flat list of texts. collect hands each argument to the
 * append overload that fits it: optionals and lists are unpacked, and other values go to a
 * LogValue constructor, which makes the text at once. Targets therefore need no knowledge of the
 * original types.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/NumberText.hpp"

namespace quintavo {

// One value of a log call, already in text form; a list is flattened into several values and an
// absent value (nullptr, an empty optional) gives empty text.
class LogValue {
public:
    LogValue(std::string_view text) : _text(text) {}
    LogValue(const std::string& text) : _text(text) {}
    // A null pointer gives empty text, because a std::string must not be built from null.
    LogValue(const char* text) : _text(text ? text : "") {}
    LogValue(std::nullptr_t) {}
    LogValue(bool b) : _text(b ? "true" : "false") {}
    // Character types count as integers here, so 'A' is written as 65.
    template <typename T>
        requires(std::integral<T> && !std::same_as<T, bool>)
    LogValue(T n) : _text(std::to_string(n)) {}
    template <std::floating_point T>
    LogValue(T n) : _text(numberToText(static_cast<double>(n))) {}
    template <typename T>
        requires requires(const T& t) {
            { t.toString() } -> std::convertible_to<std::string>;
        }
    LogValue(const T& object) : _text(object.toString()) {}

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

using LogValues = std::vector<LogValue>;

namespace logdetail {

template <typename T>
void append(LogValues& out, const T& value) {
    out.emplace_back(value);
}
template <typename T>
void append(LogValues& out, const std::optional<T>& value) {
    if (value) append(out, *value);
    else out.emplace_back(nullptr);
}
template <typename T>
void append(LogValues& out, const std::vector<T>& list) {
    // Each item goes through append again, so a list of lists also ends up flat. The list {1, 2}
    // adds two values and an empty list adds none.
    for (const auto& item : list) append(out, item);
}

template <typename... Args>
LogValues collect(const Args&... args) {
    LogValues values;
    // One place per argument is only a first estimate, since a list can add more. The fold below
    // runs from left to right and so keeps the order of the arguments.
    values.reserve(sizeof...(Args));
    (append(values, args), ...);
    return values;
}

}  // namespace logdetail
}  // namespace quintavo
