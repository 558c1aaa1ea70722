/*
 * Tests log calls against a maximum level and passes them to the targets in the order these were
 * added. The ILogger templates ask passes first and build the values only on success; send does
 * not test the level again.
 */
#include "loggers/Logger.hpp"

#include <algorithm>

#include "platform/trace/Trace.hpp"

namespace quintavo {

Logger::Logger(std::string name, int32_t maxOutputLevel) : _name(std::move(name)), _maxOutputLevel(maxOutputLevel) {}

// With a maximum of WARNING (2), ERROR (1) passes and INFO (3) does not.
bool Logger::passes(int32_t level) const { return level <= _maxOutputLevel && !_targets.empty(); }

void Logger::send(int32_t level, const LogValues& values) {
    // A copy: a target may change the list while it writes.
    const auto targets = _targets;
    for (const auto& target : targets) target->logMessage(_name, level, values);
}

void Logger::addOutputTarget(const std::shared_ptr<ILoggingTarget>& target) {
    if (std::find(_targets.begin(), _targets.end(), target) != _targets.end()) {
        platform::Trace::write("This target is already registered in this logger");
        return;
    }
    _targets.push_back(target);
}

bool Logger::removeOutputTarget(const std::shared_ptr<ILoggingTarget>& target) {
    const auto it = std::find(_targets.begin(), _targets.end(), target);
    if (it == _targets.end()) return false;
    _targets.erase(it);
    return true;
}

// Callers may still hold the logger; without targets passes returns false, so their calls write
// nothing.
void Logger::destroy() {
    _name.clear();
    _targets.clear();
}

}  // namespace quintavo
