/*
 * Defines the receiving end of a logger, which gets messages as values already in text form.
 */
#pragma once

#include <cstdint>
#include <string>

#include "interfaces/IDestroyable.hpp"
#include "loggers/LogValue.hpp"

namespace quintavo {

class ILoggingTarget : public IDestroyable {
public:
    virtual void logMessage(const std::string& loggerName, int32_t level, const LogValues& values) = 0;
};

}  // namespace quintavo
