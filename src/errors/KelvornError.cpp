/*
 * Formats the error text once and stores it, so what() can return a pointer without building a
 * string.
 */
#include "errors/KelvornError.hpp"

namespace quintavo {

// _text is declared last because toString reads the other members; the defaults give
// "[KelvornError] : [Default!!!] --- null".
KelvornError::KelvornError(std::string errorID, std::optional<std::string> extraMessage)
    : _message(std::move(errorID)), _extraMessage(std::move(extraMessage)), _text(toString()) {}

std::string KelvornError::toString() const {
    return "[" + _name + "] : [" + _message + "] --- " + _extraMessage.value_or("null");
}

void KelvornError::destroy() {
    _extraMessage.reset();
    _text = toString();
}

}  // namespace quintavo
