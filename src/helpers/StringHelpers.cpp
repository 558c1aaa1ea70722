/*
 * Examines and edits byte strings, returning new strings and leaving the arguments unchanged.
 * Small character tests at the top define what counts as a letter, digit or word character, and
 * the public functions combine them with standard searches. The two functions that take a position
 * share one check that turns negative positions into offsets, so both accept the same range.
 */
#include "helpers/StringHelpers.hpp"

#include <algorithm>
#include <iterator>

#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

constexpr const char* WHITESPACE = " \n\t\r";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordCharacter(char c) { return isLetter(c) || isDigit(c) || c == '-' || c == '\'' || c == '_'; }
// What isPunctuation refuses: letters, digits and the caret (which the letter filter keeps).
bool isLetterDigitOrCaret(char c) { return isLetter(c) || isDigit(c) || c == '^'; }
char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char toUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

template <typename Keep>
std::string filter(const std::string& string, Keep keep) {
    std::string out;
    std::copy_if(string.begin(), string.end(), std::back_inserter(out), keep);
    return out;
}

// The byte offset of a position, refusing positions outside -length..length.
size_t offsetOf(const std::string& string, int32_t position) {
    // The length is widened to a signed type, because comparing a negative position with an
    // unsigned size would turn it into a huge number.
    const auto length = static_cast<int64_t>(string.size());
    if (position > length || position < -length) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "position");
    // In "hello", -1 gives offset 4, -5 gives 0 and 5 gives the end.
    return static_cast<size_t>(position < 0 ? length + position : position);
}

bool allOf(const std::string& text, bool (*accept)(char)) {
    // Empty text is refused here because all_of alone would accept it; isEmail relies on this to
    // reject an empty name or label.
    return !text.empty() && std::all_of(text.begin(), text.end(), accept);
}

bool isEmailNameCharacter(char c) {
    return isLetter(c) || isDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool isEmailLabelCharacter(char c) { return isLetter(c) || isDigit(c) || c == '-'; }

}  // namespace

StringHelpers::StringHelpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::vector<std::string> StringHelpers::getRealWords(const std::string& string) {
    std::vector<std::string> words;
    auto it = string.begin();
    while (true) {
        // Each pass skips to the next word character, then runs to the end of that word, so
        // separators in a row never produce empty words.
        const auto first = std::find_if(it, string.end(), isWordCharacter);
        if (first == string.end()) return words;
        it = std::find_if_not(first, string.end(), isWordCharacter);
        words.emplace_back(first, it);
    }
}

int32_t StringHelpers::getWordCount(const std::string& string) {
    return static_cast<int32_t>(getRealWords(string).size());
}

std::string StringHelpers::getLettersFromString(const std::string& string) {
    return filter(string, [](char c) { return isLetter(c) || c == '^'; });
}

std::string StringHelpers::getNumbersFromString(const std::string& string) { return filter(string, isDigit); }

bool StringHelpers::isPunctuation(const std::string& string, bool allowSpaces) {
    if (std::any_of(string.begin(), string.end(), isLetterDigitOrCaret)) return false;
    return allowSpaces || string.find(' ') == std::string::npos;
}

std::string StringHelpers::replaceCharacterAt(const std::string& string, int32_t position, const std::string& replace) {
    const size_t offset = offsetOf(string, position);
    std::string out = string;
    // At the end offset there is no character to replace, so zero are removed and the text is
    // appended.
    return out.replace(offset, offset < out.size() ? 1 : 0, replace);
}

std::string StringHelpers::addAt(const std::string& string, int32_t position, const std::string& addition) {
    std::string out = string;
    // A negative position inserts before the character it names: adding "X" at -1 to "abcd" gives
    // "abcXd".
    return out.insert(offsetOf(string, position), addition);
}

std::string StringHelpers::capitalizeFirstLetter(const std::string& string) {
    std::string out = string;
    const auto first = std::find_if(out.begin(), out.end(), [](char c) { return isLetterDigitOrCaret(c) || c == ' '; });
    // Digits, carets and spaces have no upper case, so they end the search without a change:
    // "(hello" becomes "(Hello", but "1st" stays the same.
    if (first != out.end()) *first = toUpper(*first);
    return out;
}

std::string StringHelpers::removeTextsFromString(const std::string& string, const std::vector<std::string>& texts) {
    std::string out = string;
    for (const auto& text : texts) {
        // Each search runs on the already shortened text, so the order matters and a text listed
        // twice loses two occurrences. A removal can also join pieces into a new match: "aabb"
        // without "ab" leaves "ab".
        const auto at = out.find(text);
        if (at != std::string::npos) out.erase(at, text.size());
    }
    return out;
}

std::string StringHelpers::trimRight(const std::string& string) {
    const auto last = string.find_last_not_of(WHITESPACE);
    // Text of whitespace alone has no last character to keep and gives an empty string.
    return last == std::string::npos ? std::string() : string.substr(0, last + 1);
}

std::string StringHelpers::trimLeft(const std::string& string) {
    const auto first = string.find_first_not_of(WHITESPACE);
    return first == std::string::npos ? std::string() : string.substr(first);
}

std::string StringHelpers::trim(const std::string& string) { return trimLeft(trimRight(string)); }

// Checked by hand rather than with std::regex: the pattern's parts never share a character, so a
// plain split decides it, and libstdc++'s recursive matcher can exhaust the stack on long input.
bool StringHelpers::isEmail(const std::string& string) {
    // The split is at the first "@"; a second one would land in the domain, where no label or
    // ending accepts it.
    const auto at = string.find('@');
    if (at == std::string::npos || !allOf(string.substr(0, at), isEmailNameCharacter)) return false;
    const std::string domain = string.substr(at + 1);
    const auto lastDot = domain.rfind('.');
    if (lastDot == std::string::npos) return false;
    const std::string tld = domain.substr(lastDot + 1);
    if (tld.size() < 2 || tld.size() > 4 || !allOf(tld, isLetter)) return false;
    size_t labelStart = 0;
    // In "mail.site.com" lastDot is 9: the passes check "mail" from 0 and "site" from 5, then
    // labelStart becomes 10 and the loop ends. While labelStart is at most lastDot, find always
    // meets a dot, so dot is never npos. Two dots in a row give an empty label, which is refused.
    while (labelStart <= lastDot) {
        const auto dot = domain.find('.', labelStart);
        if (!allOf(domain.substr(labelStart, dot - labelStart), isEmailLabelCharacter)) return false;
        labelStart = dot + 1;
    }
    return true;
}

bool StringHelpers::isEmpty(const std::optional<std::string>& string) { return !string || string->empty(); }

// A missing value is tested before it is dereferenced; text made only of whitespace is blank,
// though isEmpty says false for it.
bool StringHelpers::isBlank(const std::optional<std::string>& string) { return !string || isEmpty(trim(*string)); }

bool StringHelpers::equalsIgnoreCase(const std::string& string1, const std::string& string2) {
    // Passing both end iterators makes texts of different lengths unequal instead of reading past
    // the shorter one.
    return std::equal(string1.begin(), string1.end(), string2.begin(), string2.end(),
                      [](char a, char b) { return toLower(a) == toLower(b); });
}

}  // namespace quintavo
