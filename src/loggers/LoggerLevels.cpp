/*
 * Gives each log level the word and the colour that logging targets use for it.
 */
#include "loggers/LoggerLevels.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

LoggerLevels::LoggerLevels() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::string LoggerLevels::logLevelToString(int32_t level) {
    switch (level) {
        case ERROR: return "ERROR";
        case WARNING: return "WARNING";
        case INFO: return "INFO";
        case DEBUG: return "DEBUG";
        // NO_OUTPUT, ALL and unlisted numbers all end here and read "ALL".
        default: return "ALL";
    }
}

int32_t LoggerLevels::logLevelToColor(int32_t level) {
    switch (level) {
        case ERROR: return 0xFF0000;
        case WARNING: return 0xFF9900;
        case INFO: return 0x993300;
        case DEBUG: return 0x0000FF;
        // The same levels get black here.
        default: return 0x000000;
    }
}

}  // namespace quintavo
