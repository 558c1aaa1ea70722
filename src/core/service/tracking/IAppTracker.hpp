#pragma once

#include <cstdint>
#include <string>

namespace quintavo {

// Analytics hits of the app: screen views, timings (seconds), social hits and exceptions. Every
// operation does nothing where there is no analytics.
class IAppTracker {
public:
    virtual ~IAppTracker() = default;

    virtual void startApp() = 0;
    virtual void exitApp(double time) = 0;
    virtual void enterMenu(const std::string& menuID) = 0;
    virtual void exitMenu(const std::string& menuID, double time) = 0;
    virtual void linkToSocial(const std::string& socialID) = 0;
    virtual void shareHighScore(const std::string& socialID, int64_t score) = 0;
    virtual void enterLevel(int32_t level) = 0;
    virtual void exitLevel(int32_t level, double time, bool isGameOver) = 0;
    virtual void logError(const std::string& message) = 0;
};

}  // namespace quintavo
