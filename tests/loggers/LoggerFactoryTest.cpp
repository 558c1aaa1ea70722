/*
 * Follows a log call from a named logger through the level filter to the registered targets, which
 * record the finished lines. The factory is static state shared by all tests in the process, so
 * the fixture initializes it before each test and destroys it afterwards. Loggers and targets can
 * be obtained in either order. A logger that a caller still holds after its removal, or after the
 * factory is destroyed, stays usable as an object but writes nothing.
 */
#include "loggers/LoggerFactory.hpp"

#include <gtest/gtest.h>

#include "errors/KelvornError.hpp"
#include "loggers/targets/OutputableLoggingTarget.hpp"
#include "support/RecordingLogTarget.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo {
namespace {

// Empty because only its class name matters, which becomes the name of the logger.
struct Engine {};

class LoggerFactoryTest : public ::testing::Test {
protected:
    // The level is WARNING at the start, so a test that expects debug or info lines has to raise
    // it itself.
    void SetUp() override { LoggerFactory::initialize(LoggerLevels::WARNING); }
    void TearDown() override { LoggerFactory::destroy(); }
    // Returns the very object that was registered, so a test can read its lines and later pass it
    // to removeTarget.
    std::shared_ptr<test::RecordingLogTarget> addRecorder() {
        auto target = std::make_shared<test::RecordingLogTarget>();
        LoggerFactory::addTarget(target);
        return target;
    }
};

TEST_F(LoggerFactoryTest, WritesTheLineFormatWithFlattenedListsAndAbsentValues) {
    auto target = addRecorder();
    LoggerFactory::setMaxOutputLevel(LoggerLevels::ALL);
    auto log = LoggerFactory::getLogger("Engine");
    log->warning("x", 3);
    log->debug("a", nullptr, "b");
    // The list is spread into the line with the same comma that parts the arguments, giving p,q.
    // The nullptr above leaves an empty place, hence the two commas in a,,b.
    log->error(std::vector<std::string>{"p", "q"}, 0.5, 1e21);
    EXPECT_EQ(target->lines, (std::vector<std::string>{"[Engine] [WARNING] x,3", "[Engine] [DEBUG] a,,b",
                                                       "[Engine] [ERROR] p,q,0.5,1000000000000000000000"}));
}

TEST_F(LoggerFactoryTest, FiltersByTheMaximumLevel) {
    auto target = addRecorder();
    auto log = LoggerFactory::getLogger("L");
    struct Case {
        int32_t max;
        std::vector<std::string> expected;
    };
    // A maximum lets through its own level and the graver ones: WARNING keeps w and e and drops d
    // and i.
    const Case cases[] = {
        {LoggerLevels::WARNING, {"[L] [WARNING] w", "[L] [ERROR] e"}},
        {LoggerLevels::NO_OUTPUT, {}},
        {LoggerLevels::ALL, {"[L] [DEBUG] d", "[L] [INFO] i", "[L] [WARNING] w", "[L] [ERROR] e"}},
    };
    for (const auto& c : cases) {
        // One target and one logger serve all rows. The old lines have to go first, and the logger
        // has to follow a level that changes after it was made.
        target->lines.clear();
        LoggerFactory::setMaxOutputLevel(c.max);
        log->debug("d");
        log->info("i");
        log->warning("w");
        log->error("e");
        EXPECT_EQ(target->lines, c.expected) << "max level " << c.max;
    }
}

TEST_F(LoggerFactoryTest, WithoutTargetsNothingIsTurnedIntoText) {
    // Counts how often it is turned into text. The counter is mutable because toString is const,
    // and the comma operator raises it before the text is returned.
    struct Counting {
        mutable int calls = 0;
        std::string toString() const { return ++calls, "counted"; }
    } value;
    test::TraceCapture trace;
    // An error passes the WARNING level, so the lack of targets is the only thing left that can
    // stop the conversion.
    LoggerFactory::getLogger("Quiet")->error(value);
    EXPECT_EQ(value.calls, 0);
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(LoggerFactoryTest, SharesOneLoggerPerNameAndPerClass) {
    EXPECT_EQ(LoggerFactory::getLogger("A"), LoggerFactory::getLogger("A"));
    Engine first, second;
    auto log = LoggerFactory::getLoggerOfClassFromInstance(first);
    // A second instance leads to the same logger, because the class supplies the name and not the
    // object.
    EXPECT_EQ(log, LoggerFactory::getLoggerOfClassFromInstance(second));
    EXPECT_EQ(log->name(), "Engine");
}

TEST_F(LoggerFactoryTest, LateTargetsReachExistingLoggersAndDuplicatesAreRefused) {
    auto log = LoggerFactory::getLogger("Early");
    test::TraceCapture trace;
    auto target = addRecorder();
    // The repeat is reported on the trace instead of thrown. Had it been entered twice, the line
    // logged below would be recorded twice.
    LoggerFactory::addTarget(target);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"The same logTarget is already registered in database"}));
    log->error("once");
    EXPECT_EQ(target->lines, (std::vector<std::string>{"[Early] [ERROR] once"}));

    LoggerFactory::removeTarget(target);
    // The second removal finds nothing and merely reports it. The logger obtained before both of
    // them loses the target as well.
    LoggerFactory::removeTarget(target);
    EXPECT_EQ(trace.lines.back(), "This logTarget isn't registered in database");
    log->error("gone");
    EXPECT_EQ(target->lines.size(), 1u);
}

TEST_F(LoggerFactoryTest, RemovedLoggerIsSilentAndTheNameGetsAFreshOne) {
    auto target = addRecorder();
    auto old = LoggerFactory::getLogger("Beacon");
    EXPECT_TRUE(LoggerFactory::removeLogger("Beacon"));
    EXPECT_FALSE(LoggerFactory::removeLogger("Beacon"));
    // The removed logger is still a valid object, but it is cut off from the targets, so this
    // leaves no line.
    old->error("dropped");
    EXPECT_TRUE(target->lines.empty());
    auto fresh = LoggerFactory::getLogger("Beacon");
    // The old logger is still held, so its address cannot be reused and the inequality proves a
    // new object.
    EXPECT_NE(fresh, old);
    fresh->error("kept");
    EXPECT_EQ(target->lines, (std::vector<std::string>{"[Beacon] [ERROR] kept"}));
}

TEST_F(LoggerFactoryTest, DestroySilencesHeldLoggersAndRefusesFurtherUse) {
    auto target = addRecorder();
    auto log = LoggerFactory::getLogger("Held");
    LoggerFactory::destroy();
    // Destroying the factory destroys its targets too, and this one exactly once.
    EXPECT_EQ(target->destroyCount, 1);
    log->error("after destroy");
    EXPECT_TRUE(target->lines.empty());
    // Until initialize runs again, both asking for a logger and setting the level throw.
    EXPECT_THROW(LoggerFactory::getLogger("Held"), KelvornError);
    EXPECT_THROW(LoggerFactory::setMaxOutputLevel(1), KelvornError);
    LoggerFactory::initialize(LoggerLevels::WARNING);  // restarts with empty tables
    EXPECT_NE(LoggerFactory::getLogger("Held"), log);
}

TEST_F(LoggerFactoryTest, OutputableTargetColoursLinesByLevel) {
    // Keeps each text with the colour it arrived in, so that the two can be checked together.
    struct Sink : IOutputable {
        std::vector<std::pair<std::string, int32_t>> lines;
        void appendText(const std::string& t, int32_t c) override { lines.emplace_back(t, c); }
    };
    auto sink = std::make_shared<Sink>();
    LoggerFactory::addTarget(std::make_shared<OutputableLoggingTarget>(sink));
    LoggerFactory::setMaxOutputLevel(LoggerLevels::ALL);
    auto log = LoggerFactory::getLogger("C");
    log->error("e");
    log->info("i");
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(sink->lines.size(), 2u);
    EXPECT_EQ(sink->lines[0], std::make_pair(std::string("[C] [ERROR] e"), 0xFF0000));
    EXPECT_EQ(sink->lines[1].second, 0x993300);
}

TEST(LoggerLevels, NamesAndColoursOutsideTheKnownLevelsAreAll) {
    // 0 and 5 lie just below and just above the known levels.
    for (int32_t level : {0, 5, -1, LoggerLevels::ALL}) {
        EXPECT_EQ(LoggerLevels::logLevelToString(level), "ALL");
        EXPECT_EQ(LoggerLevels::logLevelToColor(level), 0);
    }
    EXPECT_EQ(LoggerLevels::logLevelToString(2), "WARNING");
    EXPECT_EQ(LoggerLevels::logLevelToColor(2), 0xFF9900);
    EXPECT_THROW(LoggerLevels(), KelvornError);
    EXPECT_THROW(LoggerFactory(), KelvornError);
}

}  // namespace
}  // namespace quintavo
