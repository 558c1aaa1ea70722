#pragma once

#include "platform/display/TextField.hpp"

namespace quintavo {

// Display helpers shared by the screens and the play.
class Helpers final {
public:
    Helpers();  // refuses: static functions only

    // The score rounded to a whole number (halves up), with "." between groups of three digits
    // from the right: 1005 shows as "1.005".
    static void setScoreOnTextFieldWithSeparator(platform::TextField& textField, double score);
};

}  // namespace quintavo
