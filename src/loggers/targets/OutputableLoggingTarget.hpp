#pragma once

#include <memory>

#include "interfaces/IOutputable.hpp"
#include "loggers/targets/TraceLoggingTarget.hpp"

namespace quintavo {

// Hands each line, coloured by its level, to a text sink such as the developer console.
class OutputableLoggingTarget final : public TraceLoggingTarget {
public:
    explicit OutputableLoggingTarget(std::shared_ptr<IOutputable> output);
    void logMessage(const std::string& loggerName, int32_t level, const LogValues& values) override;
    void destroy() override;

private:
    std::shared_ptr<IOutputable> _output;
};

}  // namespace quintavo
