/*
 * Checks which play objects the configured context shares and which it makes anew. Each test
 * configures and initializes a context with AppConfig, adds the services that the play objects
 * need, then resolves an interface twice and compares the pointers. Equal pointers show one
 * instance for the app, different ones an instance for each request.
 */
#include <gtest/gtest.h>

#include "AppConfig.hpp"
#include "AppConsts.hpp"
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "game/menus/view/types/level1/animations/IAnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/circle/ICompoundCenter.hpp"
#include "game/menus/view/types/level1/graph/IGraphManager.hpp"
#include "game/menus/view/types/level1/mistakes/IMistakesManager.hpp"
#include "game/menus/view/types/level1/out/IOutChecker.hpp"
#include "game/menus/view/types/level1/score/IScoreManager.hpp"
#include "support/RecordedLogging.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"
#include "support/play/FakeTutorialLevel.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo {
namespace {

// The play's judges and cluster as the context makes them, with the services whose rows are still
// to come stood in for.
class AppConfigPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        context->configure(std::make_shared<AppConfig>());
        context->initialize();
        auto& injector = context->injector();
        // These mappings have to be in place before a test resolves a play object that needs them.
        injector.mapValue<IResolutionMatcher>(std::make_shared<ResolutionMatcher>(480, 800));
        injector.mapValue<ISoundManagerMenus>(std::make_shared<test::FakeSoundManagerMenus>());
        injector.mapValue<ITutorialLevel>(std::make_shared<test::FakeTutorialLevel>());
    }
    void TearDown() override {
        // AppConsts is static and would carry this test's context over into the next one.
        AppConsts::context.reset();
        AppConsts::mediatorMap.reset();
        AppConsts::appEventDispatcher.reset();
    }
    template <class I>
    void expectOneForTheApp() {
        auto& injector = context->injector();
        const auto first = injector.get<I>();
        // A failed ASSERT leaves only this helper, so the test still goes on to the other
        // interfaces.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(injector.get<I>(), first) << typeid(I).name();
    }

    // Declared before the context, so both captures exist before it is made and outlive it.
    test::TraceCapture trace;
    test::RecordedLogging logging;
    std::shared_ptr<platform::Context> context = platform::Context::create();
};

TEST_F(AppConfigPlayTest, JudgesAndTheEntryAreOneForTheAppAndEachWaveGetsItsOwnCluster) {
    expectOneForTheApp<IGraphManager>();
    expectOneForTheApp<IMistakesManager>();
    expectOneForTheApp<IScoreManager>();
    expectOneForTheApp<IOutChecker>();
    expectOneForTheApp<IAnimationEnterOnWheel>();
    auto& injector = context->injector();
    const auto first = injector.get<ICompoundCenter>();
    const auto second = injector.get<ICompoundCenter>();
    ASSERT_NE(first, nullptr);
    // The first cluster is still held here, so the second cannot merely reuse its address.
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace quintavo
