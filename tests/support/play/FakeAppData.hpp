#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/model/appdata/IAppData.hpp"
#include "core/service/adverts/IAdverts.hpp"

namespace quintavo::test {

// The app data as the play's presentation uses it: the stored tutorial text, the achievement list
// and scripted answers to the shot reports (the ids each report unlocks, in turn), with a record
// of what was reported.
class FakeAppData final : public IAppData {
public:
    void initializeForMenus(const pugi::xml_node&) override {}
    std::optional<std::string> getTutorialData() override { return tutorial; }
    void saveTutorialData(const std::string& data) override {
        tutorial = data;
        ++tutorialWrites;
    }
    void achievements_onRoundStarted() override { ++roundsStarted; }
    const std::vector<std::string>& achievements_onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                                                                std::span<const int32_t> cleared) override {
        reports.push_back({missileLife, missileShotType, std::vector<int32_t>(cleared.begin(), cleared.end())});
        _answer.clear();
        if (!unlocks.empty()) {
            _answer = unlocks.front();
            unlocks.pop_front();
        }
        return _answer;
    }
    void achievements_onSocialButtonClicked(const std::string&) override {}
    const IAchievementsData::AchievementList& achievements() const override { return list; }
    double volume() override { return _volume; }
    void setVolume(double value) override { _volume = value; }
    std::string version() override { return {}; }
    void setVersion(const std::string&) override {}
    double playerScore() override { return 0; }
    void setPlayerScore(double) override {}
    double currentPlayerScore() const override { return _currentScore; }
    void setCurrentPlayerScore(double value) override { _currentScore = value; }

    struct Report {
        int32_t missileLife;
        uint32_t missileShotType;
        std::vector<int32_t> cleared;
    };

    std::optional<std::string> tutorial;
    int tutorialWrites = 0;
    int roundsStarted = 0;
    std::vector<Report> reports;
    std::deque<std::vector<std::string>> unlocks;
    IAchievementsData::AchievementList list;

private:
    std::vector<std::string> _answer;
    double _volume = 1;
    double _currentScore = 0;
};

// A banner service whose banner is on screen when the test says so.
class FakeAdverts final : public IAdverts {
public:
    void show(const std::string& type) override { shown.push_back(type); }
    void hide() override { ++hidden; }
    bool isShowingNow() const override { return showing; }
    void destroy() override {}

    bool showing = false;
    std::vector<std::string> shown;
    int hidden = 0;
};

}  // namespace quintavo::test
