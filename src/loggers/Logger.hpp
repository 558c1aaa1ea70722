/*
 * Declares the concrete logger, which joins a name, a maximum level and a list of shared targets.
 * LoggerFactory adjusts the level and the targets on the same object that callers write to, so
 * changes reach them at once.
 */
#pragma once

#include <memory>
#include <vector>

#include "interfaces/IDestroyable.hpp"
#include "loggers/ILogger.hpp"
#include "loggers/targets/ILoggingTarget.hpp"

namespace quintavo {

// The logger that LoggerFactory hands out; callers hold it as an ILogger.
class Logger final : public ILogger, public IDestroyable {
public:
    explicit Logger(std::string name, int32_t maxOutputLevel = LoggerLevels::ALL);

    const std::string& name() const override { return _name; }
    bool passes(int32_t level) const override;
    void send(int32_t level, const LogValues& values) override;

    int32_t maxOutputLevel() const { return _maxOutputLevel; }
    void setMaxOutputLevel(int32_t level) { _maxOutputLevel = level; }
    void addOutputTarget(const std::shared_ptr<ILoggingTarget>& target);
    // False when the target was not registered.
    bool removeOutputTarget(const std::shared_ptr<ILoggingTarget>& target);
    void destroy() override;

private:
    std::string _name;
    int32_t _maxOutputLevel;
    // Free of duplicates, which addOutputTarget refuses by comparing pointers.
    std::vector<std::shared_ptr<ILoggingTarget>> _targets;
};

}  // namespace quintavo
