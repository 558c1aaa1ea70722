/*
 * Keeps the process-wide registry of loggers and targets. The static functions share one
 * FactoryState: getLogger gives a new logger the current level and targets, and later changes are
 * passed on to the loggers already registered. initialize has to run first, and after destroy the
 * other operations throw until it runs again.
 */
#include "loggers/LoggerFactory.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "errors/KelvornError.hpp"
#include "loggers/Logger.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo {

namespace {

struct FactoryState {
    bool initialized = false;
    int32_t maxOutputLevel = LoggerLevels::ALL;
    // Held as Logger, not ILogger, because the factory needs the level and target functions.
    std::map<std::string, std::shared_ptr<Logger>> loggers;
    std::vector<std::shared_ptr<ILoggingTarget>> targets;
};

FactoryState& state() {
    // Built on first use, so static initialisers in other files cannot reach it before it exists.
    static FactoryState s;
    return s;
}

}  // namespace

LoggerFactory::LoggerFactory() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void LoggerFactory::initialize(int32_t maxOutputLevel) {
    FactoryState& s = state();
    s.loggers.clear();
    s.targets.clear();
    // Has to be set before the next call, which throws while the factory is not initialised.
    s.initialized = true;
    setMaxOutputLevel(maxOutputLevel);
}

void LoggerFactory::destroy() noexcept {
    FactoryState& s = state();
    s.initialized = false;
    // The map is moved out first, so the loop runs over a local copy that no call into the factory
    // can change. The clear gives the moved-from map a definite empty state.
    auto loggers = std::move(s.loggers);
    s.loggers.clear();
    // Loggers go before targets, so the registered ones have dropped their targets by the time
    // those are destroyed.
    for (auto& [name, logger] : loggers) logger->destroy();
    auto targets = std::move(s.targets);
    s.targets.clear();
    for (auto& target : targets) target->destroy();
}

bool LoggerFactory::isInitialized() { return state().initialized; }

void LoggerFactory::requireInitialized() {
    if (!state().initialized) throw KelvornError(KelvornError::NOT_INITIALIZED, "LoggerFactory");
}

void LoggerFactory::setMaxOutputLevel(int32_t level) {
    requireInitialized();
    FactoryState& s = state();
    s.maxOutputLevel = std::min(level, LoggerLevels::ALL);
    for (auto& [name, logger] : s.loggers) logger->setMaxOutputLevel(s.maxOutputLevel);
}

int32_t LoggerFactory::maxOutputLevel() {
    requireInitialized();
    return state().maxOutputLevel;
}

std::shared_ptr<ILogger> LoggerFactory::getLogger(const std::string& name) {
    requireInitialized();
    FactoryState& s = state();
    // An unknown name gets an empty slot here, filled just below; a known name returns the same
    // logger as before.
    auto& slot = s.loggers[name];
    if (!slot) {
        slot = std::make_shared<Logger>(name, s.maxOutputLevel);
        for (const auto& target : s.targets) slot->addOutputTarget(target);
    }
    return slot;
}

bool LoggerFactory::removeLogger(const std::string& name) {
    requireInitialized();
    FactoryState& s = state();
    const auto it = s.loggers.find(name);
    if (it == s.loggers.end()) return false;
    // This extra pointer keeps the logger alive after the erase so that it can still be destroyed.
    // Callers who hold it are left with a silent logger, and a later getLogger makes a new one for
    // the name.
    auto logger = it->second;
    s.loggers.erase(it);
    logger->destroy();
    return true;
}

void LoggerFactory::addTarget(const std::shared_ptr<ILoggingTarget>& target) {
    requireInitialized();
    FactoryState& s = state();
    if (std::find(s.targets.begin(), s.targets.end(), target) != s.targets.end()) {
        platform::Trace::write("The same logTarget is already registered in database");
        return;
    }
    s.targets.push_back(target);
    for (auto& [name, logger] : s.loggers) logger->addOutputTarget(target);
}

// Only unlinks the target from the factory and its loggers; it does not call the target's destroy.
void LoggerFactory::removeTarget(const std::shared_ptr<ILoggingTarget>& target) {
    requireInitialized();
    FactoryState& s = state();
    const auto it = std::find(s.targets.begin(), s.targets.end(), target);
    if (it == s.targets.end()) {
        platform::Trace::write("This logTarget isn't registered in database");
        return;
    }
    s.targets.erase(it);
    for (auto& [name, logger] : s.loggers) logger->removeOutputTarget(target);
}

std::string LoggerFactory::shortClassName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc and must be freed by the caller. On failure it is
    // null, which free accepts, and the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    // Drop template arguments, then the namespace path.
    if (const auto angle = full.find('<'); angle != std::string::npos) full.erase(angle);
    const auto sep = full.rfind("::");
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace quintavo
