#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "loggers/ILogger.hpp"
#include "loggers/targets/ILoggingTarget.hpp"

namespace quintavo {

class Logger;

// Keeps one logger per name, one maximum level and the ordered list of output targets. Every
// operation except initialize and destroy throws NOT_INITIALIZED outside that span.
class LoggerFactory final {
public:
    LoggerFactory();  // refuses: static members only

    static void initialize(int32_t maxOutputLevel);
    static void destroy() noexcept;
    static bool isInitialized();

    static void setMaxOutputLevel(int32_t level);
    static int32_t maxOutputLevel();
    static std::shared_ptr<ILogger> getLogger(const std::string& name);
    template <typename T>
    static std::shared_ptr<ILogger> getLoggerOfClassFromInstance(const T& instance) {
        return getLogger(shortClassName(typeid(instance)));
    }
    static bool removeLogger(const std::string& name);
    static void addTarget(const std::shared_ptr<ILoggingTarget>& target);
    static void removeTarget(const std::shared_ptr<ILoggingTarget>& target);

    // The class's own name without its namespaces ("quintavo::Engine" -> "Engine").
    static std::string shortClassName(const std::type_info& type);

private:
    static void requireInitialized();
};

}  // namespace quintavo
