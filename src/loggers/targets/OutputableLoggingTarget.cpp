/*
 * Passes lines built by the inherited createMessage to a text output, with the level's colour.
 */
#include "loggers/targets/OutputableLoggingTarget.hpp"

#include "loggers/LoggerLevels.hpp"

namespace quintavo {

OutputableLoggingTarget::OutputableLoggingTarget(std::shared_ptr<IOutputable> output) : _output(std::move(output)) {}

void OutputableLoggingTarget::logMessage(const std::string& loggerName, int32_t level, const LogValues& values) {
    // Messages are dropped without an output, as after destroy.
    if (_output) _output->appendText(createMessage(loggerName, level, values), LoggerLevels::logLevelToColor(level));
}

void OutputableLoggingTarget::destroy() { _output.reset(); }

}  // namespace quintavo
