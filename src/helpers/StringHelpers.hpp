#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quintavo {

// Text helpers. Texts are std::string and positions count bytes: the game's texts are ASCII, where
// a byte is a character. Letters, digits and case are the ASCII ones, whatever the locale.
class StringHelpers final {
public:
    StringHelpers();  // refuses: static functions only

    // Maximal runs of a-z, A-Z, 0-9, hyphen, apostrophe and underscore, in order.
    static std::vector<std::string> getRealWords(const std::string& string);
    static int32_t getWordCount(const std::string& string);
    // Keeps A-Z, a-z and the caret.
    static std::string getLettersFromString(const std::string& string);
    static std::string getNumbersFromString(const std::string& string);
    // False when the text holds a letter, a digit or a caret; otherwise true, unless spaces are
    // not allowed and it holds a space. The empty text counts as punctuation.
    static bool isPunctuation(const std::string& string, bool allowSpaces = false);

    // Positions run from -length (counting back, -1 is the last character) to length (append);
    // anything else throws KelvornError ARGUMENT_INCOMPATIBLE "position".
    static std::string replaceCharacterAt(const std::string& string, int32_t position, const std::string& replace);
    static std::string addAt(const std::string& string, int32_t position, const std::string& addition);

    // Upper-cases the first letter, digit, caret or space (so a leading space stops it).
    static std::string capitalizeFirstLetter(const std::string& string);
    // Removes the first occurrence of each text in turn from the result so far.
    static std::string removeTextsFromString(const std::string& string, const std::vector<std::string>& texts);

    // Whitespace here is space, line feed, tab and carriage return.
    static std::string trimRight(const std::string& string);
    static std::string trimLeft(const std::string& string);
    static std::string trim(const std::string& string);

    // name@label.label.tld: name of A-Z, 0-9 and "._%+-", labels of A-Z, 0-9 and "-", a tld of 2 to
    // 4 letters; either case.
    static bool isEmail(const std::string& string);
    static bool isEmpty(const std::optional<std::string>& string);
    static bool isBlank(const std::optional<std::string>& string);
    static bool equalsIgnoreCase(const std::string& string1, const std::string& string2);
};

}  // namespace quintavo
