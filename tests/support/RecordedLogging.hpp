#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "loggers/LoggerFactory.hpp"
#include "support/RecordingLogTarget.hpp"

namespace quintavo::test {

// Logging at every level into a recording target for the lifetime of the object; declare it before
// the objects under test, since they take their loggers when they are made.
class RecordedLogging {
public:
    RecordedLogging() {
        LoggerFactory::initialize(LoggerLevels::ALL);
        LoggerFactory::addTarget(_target);
    }
    ~RecordedLogging() { LoggerFactory::destroy(); }
    RecordedLogging(const RecordedLogging&) = delete;
    RecordedLogging& operator=(const RecordedLogging&) = delete;

    std::vector<std::string>& lines() { return _target->lines; }
    const std::vector<std::string>& lines() const { return _target->lines; }
    bool has(const std::string& line) const {
        return std::find(_target->lines.begin(), _target->lines.end(), line) != _target->lines.end();
    }
    bool hasPrefix(const std::string& prefix) const {
        return std::any_of(_target->lines.begin(), _target->lines.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    bool contains(const std::string& fragment) const {
        return std::any_of(_target->lines.begin(), _target->lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

private:
    std::shared_ptr<RecordingLogTarget> _target = std::make_shared<RecordingLogTarget>();
};

}  // namespace quintavo::test
