/*
 * Drives the marble queue through touches on a test stage and through its own clock, using the
 * real pool and cannon with recording fakes for sounds and the tutorial. A wave runs onRoundInit,
 * then start, then enough time for the marbles to settle; until then there is no marble to shoot
 * and taps do nothing. A shot, a swap or a used power-up sets the marbles moving again, and the
 * next action counts once they have settled. The tests follow this through marble positions, the
 * missile list, the slots, the waiting stack and the recorded calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LoggingFixture.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/cannon/CannonManager.hpp"
#include "game/menus/view/types/level1/interaction/InteractionManager.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"
#include "support/play/FakeTutorialLevel.hpp"
#include "support/play/PlayScreen.hpp"

namespace quintavo {
namespace {

using platform::Point;
using platform::PointerPhase;
using test::PlayScreen;

// The queue on the test screen: U = (160, 40), D = (160, 80), so d = 40; the slots, listed right,
// left, middle in the layout, stand at x 260, 60 and 160 on y 460.
class Queue : public test::LoggingFixture {
protected:
    static constexpr double D = 40;

    // The type creator is static and outlives a test, so it is reset before use and again in
    // TearDown. The pool gets its textures and the cannon its layout before the queue is
    // initialised, since the queue was given both.
    void SetUp() override {
        LoggingFixture::SetUp();
        MissileTypeCreator::reset();
        MissileTypeCreator::initialize(3, true);
        pool->init(art.textures());
        cannon->init(view.screen, nullptr, view.menu("level1").child("cannon"));
        queue->init(view.screen, view.menu("level1").child("interaction"));
    }
    void TearDown() override {
        queue->destroy();
        pool->destroy();
        MissileTypeCreator::reset();
        LoggingFixture::TearDown();
    }

    // The touch goes through the stage, so whether anything reacts depends on what lies at that
    // point and is touchable. Both phases use the same spot, which makes it a tap and not a drag.
    void tap(double x, double y) {
        art.stage().handlePointer({PointerPhase::Began, static_cast<float>(x), static_cast<float>(y)});
        art.stage().handlePointer({PointerPhase::Ended, static_cast<float>(x), static_cast<float>(y)});
    }
    // The area spans x 100 to 220 and y 0 to 90, so this point is well inside it.
    void tapSwapArea() { tap(160, 45); }
    void tapSlot(double x) { tap(x, 460); }
    // Moves the queue's own clock by hand; no test waits for real time.
    void step(double seconds) { queue->advanceTime(seconds); }
    // A wave's queue, settled and taking touches.
    void startWave() {
        queue->onRoundInit();
        queue->start();
        step(0.25);
        tutorial->calls.clear();
        sounds->played.clear();
    }
    static Point at(const MissilePtr& missile) { return missile->view().position(); }
    size_t countSwaps() const { return static_cast<size_t>(std::count(sounds->played.begin(), sounds->played.end(), "swap")); }
    // Each marble of the queue once.
    void expectEachOnce() const {
        // Works on a copy, because sorting the queue's own list would destroy its order. Once
        // sorted by pointer, a marble held twice stands next to itself.
        auto sorted = queue->missiles();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }

    test::MarbleArt art;
    PlayScreen view{art};
    std::shared_ptr<MissileViewFactory> pool = std::make_shared<MissileViewFactory>();
    std::shared_ptr<CannonManager> cannon = std::make_shared<CannonManager>();
    std::shared_ptr<test::FakeTutorialLevel> tutorial = std::make_shared<test::FakeTutorialLevel>();
    std::shared_ptr<test::FakeSoundManagerMenus> sounds = std::make_shared<test::FakeSoundManagerMenus>();
    // Declared last because members are initialised in order of declaration and this one is built
    // from the four above.
    std::shared_ptr<InteractionManager> queue = std::make_shared<InteractionManager>(pool, cannon, tutorial, sounds);
};

TEST_F(Queue, InitSizesTheSwapAreaAndFindsTheSlots) {
    const auto& area = *queue->swapArea();
    EXPECT_EQ(area.width(), 120) << "the width of pathWidth's child";
    EXPECT_EQ(area.height(), 90) << "the height of pathHeight's child";
    EXPECT_EQ(area.x(), 100);
    EXPECT_EQ(area.y(), 0);
    EXPECT_EQ(area.alpha(), 0);
    EXPECT_TRUE(area.touchable());
    // As the last child the area lies on top of the screen, where touches reach it although its
    // alpha is 0.
    EXPECT_EQ(view.screen->children().back().get(), &area);
    EXPECT_DOUBLE_EQ(queue->spacePositionY(), 0.933 * 90);

    std::vector<Point> points;
    for (const auto& slot : queue->slots()) {
        points.push_back(slot->globalPt);
        EXPECT_FALSE(slot->view);
        EXPECT_FALSE(slot->used);
    }
    // Before the first award the slots keep the layout's order; the first award sorts them by x.
    EXPECT_EQ(points, (std::vector<Point>{{260, 460}, {60, 460}, {160, 460}}));

    // A second game's init replaces the area and the slots.
    queue->init(view.screen, view.menu("sparse").child("interaction"));
    // Counts the quads on the screen: one means that the area of the first init was taken away,
    // not covered by another.
    EXPECT_EQ(std::count_if(view.screen->children().begin(), view.screen->children().end(),
                            [](const auto& child) { return std::dynamic_pointer_cast<platform::Quad>(child) != nullptr; }),
              1);
    EXPECT_TRUE(queue->slots().empty());
    // This layout has no slots, so there is nowhere to put a power-up and the award is refused.
    EXPECT_FALSE(queue->addPowerup());
}

TEST_F(Queue, RefusesALayoutWhosePathsNameNoChild) {
    InteractionManager other(pool, cannon, tutorial, sounds);
    EXPECT_THROW(other.init(view.screen, view.menu("missing").child("interaction")), KelvornError);
    EXPECT_THROW(other.init(view.screen, pugi::xml_node()), KelvornError) << "an empty path names nothing";
}

TEST_F(Queue, AWaveSlidesItsFirstTwoMarblesInAndSettlesTheCannonMarble) {
    queue->onRoundInit();
    ASSERT_EQ(queue->missiles().size(), 2u);
    const MissilePtr first = queue->missiles()[0];
    const MissilePtr second = queue->missiles()[1];
    // Both marbles start at y 0. The first has 80 to travel and the second 40 in the same time.
    EXPECT_EQ(at(first), (Point{160, 80 - 2 * D}));
    EXPECT_EQ(at(second), (Point{160, 40 - D}));
    EXPECT_EQ(first->body().world(), nullptr);

    queue->start();
    // Stops just short of the 0.25 seconds that the slide takes, to look at the queue in motion.
    step(0.2);
    EXPECT_FALSE(queue->missileToShot());
    EXPECT_GT(at(first).y, 0);
    EXPECT_LT(at(first).y, 80);
    tapSwapArea();
    EXPECT_EQ(countSwaps(), 0u) << "touches are not on yet";
    step(0.05);
    EXPECT_EQ(queue->missileToShot(), first);
    EXPECT_EQ(at(first), (Point{160, 80}));
    EXPECT_EQ(at(second), (Point{160, 40}));
    EXPECT_EQ(cannon->missileColor(), MissileType::getMissileColor(first->type()));
    // The tutorial hears of the marble when it settles on the cannon, not when it is drawn.
    EXPECT_EQ(tutorial->calls, std::vector<std::string>{"onMissileOnCannon " + std::to_string(first->type())});
    tapSwapArea();
    EXPECT_EQ(countSwaps(), 1u);
}

TEST_F(Queue, StartedWithoutTouchesItSettlesButIgnoresTaps) {
    queue->onRoundInit();
    // The argument leaves touches off while the marbles still slide in and settle; wakeup turns
    // them on later.
    queue->start(false);
    step(0.25);
    EXPECT_TRUE(queue->missileToShot());
    tapSwapArea();
    EXPECT_EQ(countSwaps(), 0u);
    queue->wakeup();
    queue->wakeup();
    tapSwapArea();
    EXPECT_EQ(countSwaps(), 1u) << "one swap per tap, however often it was woken";
}

TEST_F(Queue, TheFirstTwoMarblesOfEachWaveFollowTheTutorial) {
    tutorial->firstDone = false;
    for (int wave = 0; wave < 2; ++wave) {
        MissileTypeCreator::initialize(0, false);  // as each wave's set-up does
        const auto normals = MissileTypeCreator::currentNormals();
        startWave();
        // The first draw takes the second normal colour and goes to the cannon, and the next draw
        // takes the first one. Each pass initialises the creator anew, so the colours are read
        // again for each wave.
        EXPECT_EQ(queue->missiles()[0]->type(), normals[1]);
        EXPECT_EQ(queue->missiles()[1]->type(), normals[0]);
        queue->onCannonShot();
        // Later draws are free: the tutorial's rule would repeat the inner colour.
        EXPECT_NE(queue->missiles().back()->type(), normals[0]);
        // Ends the wave so that the next pass begins with an empty queue, as a new wave would.
        queue->destroy();
    }
}

TEST_F(Queue, ATapSwapsTheTwoMarbles) {
    startWave();
    const MissilePtr a = queue->missiles()[0];
    const MissilePtr b = queue->missiles()[1];
    ASSERT_TRUE(queue->addPowerup());
    const MissilePtr power = queue->missiles()[2];

    tapSwapArea();
    EXPECT_EQ(sounds->played.back(), "swap");
    EXPECT_FALSE(queue->missileToShot());
    // The list is not the firing order. The marble on its way to the cannon is now listed last,
    // behind the power-up, so missileToShot is the one to ask for what fires next.
    EXPECT_EQ(queue->missiles(), (MissileList{a, power, b}));
    tapSwapArea();
    EXPECT_EQ(countSwaps(), 1u) << "no swap while the marbles move";
    // Completes the swap: the two marbles have changed places, and only now is there a marble to
    // shoot again.
    step(0.25);
    EXPECT_EQ(at(a), (Point{160, 40}));
    EXPECT_EQ(at(b), (Point{160, 80}));
    EXPECT_EQ(queue->missileToShot(), b);
    EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"onMissileSwitch", "onMissileOnCannon " + std::to_string(b->type())}));

    // Swaps without a touch, but with the same sound and the same settling time as a tap.
    queue->forceSwapMissiles();
    step(0.25);
    EXPECT_EQ(queue->missileToShot(), a);
    EXPECT_EQ(countSwaps(), 2u);
}

TEST_F(Queue, AShotMovesTheQueueOnAndDrawsANewNextMarble) {
    startWave();
    const MissilePtr a = queue->missiles()[0];
    const MissilePtr b = queue->missiles()[1];
    queue->onCannonShot();
    EXPECT_EQ(tutorial->calls, std::vector<std::string>{"onMissileShot " + std::to_string(a->type())});
    // Nothing can be fired between a shot and the settling of the next marble, although the list
    // already holds two again.
    EXPECT_FALSE(queue->missileToShot());
    ASSERT_EQ(queue->missiles().size(), 2u);
    EXPECT_EQ(queue->missiles()[0], b);
    const MissilePtr c = queue->missiles()[1];
    EXPECT_NE(c, a);
    // The new marble starts one step of 40 above the upper place, at y 0, and slides down while b
    // moves to the cannon.
    EXPECT_EQ(at(c), (Point{160, 40 - D}));
    EXPECT_NE(c->type(), b->type()) << "a different colour from the last drawn";
    step(0.25);
    EXPECT_EQ(queue->missileToShot(), b);
    EXPECT_EQ(at(b), (Point{160, 80}));
    EXPECT_EQ(at(c), (Point{160, 40}));

    // A shot with nothing settled is not taken.
    queue->onCannonShot();
    queue->onCannonShot();
    EXPECT_EQ(queue->missiles().size(), 2u);
}

TEST_F(Queue, AwardsFillTheSlotsLeftToRight) {
    startWave();
    script({0.1, 0.9, 0.4});  // the voices: 1, 2, 1
    ASSERT_TRUE(queue->addPowerup());
    const auto& slots = queue->slots();
    std::vector<double> xs;
    for (const auto& slot : slots) xs.push_back(slot->globalPt.x);
    // The list itself is now in left to right order, so index 0 is the leftmost slot from here on.
    EXPECT_EQ(xs, (std::vector<double>{60, 160, 260}));
    const MissilePtr bomb = slots[0]->view;
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->type(), MissileType::POWER_BOMB);
    EXPECT_EQ(at(bomb), (Point{60, 460}));
    EXPECT_EQ(queue->missiles().back(), bomb);
    // A power-up enters by growing and fading in, starting from 0.01 for both scale and alpha.
    EXPECT_FLOAT_EQ(bomb->view().displayObject()->scaleX(), 0.01f);
    EXPECT_FLOAT_EQ(static_cast<float>(bomb->view().alpha()), 0.01f);
    // The slot already holds its marble, but it counts as used only when the entry has finished;
    // until then a tap on it is ignored.
    EXPECT_FALSE(slots[0]->used);

    // Still entering: not yet to be tapped.
    tapSlot(60);
    EXPECT_EQ(queue->missileToShot(), queue->missiles()[0]);
    step(0.25);
    EXPECT_TRUE(slots[0]->used);
    EXPECT_EQ(bomb->view().displayObject()->scaleX(), 1);
    EXPECT_EQ(bomb->view().alpha(), 1);

    ASSERT_TRUE(queue->addPowerup());
    step(0.25);
    ASSERT_TRUE(queue->addPowerup());
    EXPECT_EQ(slots[1]->view->type(), MissileType::POWER_RADIUS);
    EXPECT_EQ(slots[2]->view->type(), MissileType::POWER_RAINBOW);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"newPowerup", "voice_powerup1", "newPowerup",
                                                         "voice_powerup2", "newPowerup", "voice_powerup1"}));
    // Every slot holds a marble now: the bomb's is offered to the tutorial, which declines.
    EXPECT_EQ(tutorial->calls, std::vector<std::string>{"onPowerAppear 7 60 460"});
    tutorial->calls.clear();
    step(0.25);

    sounds->played.clear();
    // With every slot taken, the award fails without a sound or a new marble, but the bomb is
    // offered to the tutorial once more. The list stays at two ordinary marbles plus three
    // power-ups.
    EXPECT_FALSE(queue->addPowerup());
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(queue->missiles().size(), 5u);
    EXPECT_EQ(tutorial->calls, std::vector<std::string>{"onPowerAppear 7 60 460"});
    expectEachOnce();
}

TEST_F(Queue, TheTutorialsBombStepHoldsTheShotAndPutsTheBombOnTheCannon) {
    tutorial->answerPowerAppear = true;
    startWave();
    cannon->setCanShoot(true);
    const MissilePtr a = queue->missiles()[0];
    const MissilePtr b = queue->missiles()[1];
    // Two awards leave one of the three slots empty, so the tutorial has not been asked yet and
    // the cannon may still shoot.
    for (int award = 0; award < 2; ++award) {
        queue->addPowerup();
        step(0.25);
    }
    EXPECT_TRUE(cannon->canShoot());
    queue->addPowerup();
    EXPECT_EQ(tutorial->calls, std::vector<std::string>{"onPowerAppear 7 60 460"});
    // The tutorial accepted the bomb, so shooting and touches stay off until it calls back.
    EXPECT_FALSE(cannon->canShoot());
    tapSwapArea();
    EXPECT_EQ(countSwaps(), 0u) << "asleep during the step";
    step(0.25);

    // Taken before the callback, which empties the slot at once.
    const MissilePtr bomb = queue->slots()[0]->view;
    // The tutorial's callback with the bomb's position takes the place of a tap on the slot: it
    // allows shooting again and starts the bomb towards the cannon.
    tutorial->powerAppearDone(60, 460);
    EXPECT_TRUE(cannon->canShoot());
    EXPECT_EQ(countSwaps(), 1u);
    EXPECT_FALSE(queue->slots()[0]->view);
    EXPECT_FALSE(queue->slots()[0]->used);
    step(0.25);
    EXPECT_EQ(queue->missileToShot(), bomb);
    EXPECT_EQ(at(bomb), (Point{160, 80}));
    // The bomb takes the cannon, a moves from there to the upper place, and b, which stood there,
    // waits on the stack.
    EXPECT_EQ(queue->waitingStack(), MissileList{b});
    EXPECT_EQ(at(a), (Point{160, 40}));
    EXPECT_EQ(cannon->missileColor(), MissileType::getMissileColor(MissileType::POWER_BOMB));
    // A power-up used by the tutorial step is not reported back to it, unlike one that the player
    // taps.
    EXPECT_EQ(std::count(tutorial->calls.begin(), tutorial->calls.end(), "onPowerUsed 7"), 0);
    tapSwapArea();
    EXPECT_EQ(countSwaps(), 2u) << "awake again";
}

TEST_F(Queue, TwoPowerupsInARowPushTwoMarblesThatComeBackLastInFirst) {
    startWave();
    const MissilePtr a = queue->missiles()[0];
    const MissilePtr b = queue->missiles()[1];
    queue->addPowerup();
    step(0.25);
    queue->addPowerup();
    step(0.25);
    const MissilePtr bomb = queue->slots()[0]->view;
    const MissilePtr radius = queue->slots()[1]->view;

    // The middle slot at x 160 holds the second award, the radius power-up.
    tapSlot(160);
    EXPECT_EQ(tutorial->calls, std::vector<std::string>{"onPowerUsed 6"});
    EXPECT_FALSE(queue->slots()[1]->view);
    tapSlot(60);
    EXPECT_EQ(tutorial->calls.size(), 1u) << "no tap while the marbles move";
    step(0.25);
    EXPECT_EQ(queue->missileToShot(), radius);
    // The marble pushed out of the upper place waits at y 0, the height from which new marbles
    // slide in.
    EXPECT_EQ(at(b), (Point{160, 40 - D}));
    tapSlot(60);
    step(0.25);
    EXPECT_EQ(queue->missileToShot(), bomb);
    // The first power-up pushed b and the second pushed a, so a is on top and comes back first.
    EXPECT_EQ(queue->waitingStack(), (MissileList{b, a}));
    EXPECT_EQ(at(radius), (Point{160, 40}));
    expectEachOnce();
    EXPECT_EQ(countSwaps(), 2u);

    std::vector<MissilePtr> fired;
    for (int shot = 0; shot < 4; ++shot) {
        // Read before the shot, because the shot leaves missileToShot empty until the queue has
        // settled.
        fired.push_back(queue->missileToShot());
        queue->onCannonShot();
        step(0.25);
        expectEachOnce();
    }
    // After the bomb the radius moves up and a returns above it; after the radius a moves up and b
    // returns. Then the stack is empty and new marbles are drawn again, so the count ends at two.
    EXPECT_EQ(fired, (std::vector<MissilePtr>{bomb, radius, a, b}));
    EXPECT_TRUE(queue->waitingStack().empty());
    EXPECT_EQ(queue->missiles().size(), 2u);
}

TEST_F(Queue, AWaveEndKeepsTheSlotsAndDropsTheRest) {
    startWave();
    queue->addPowerup();
    step(0.25);
    queue->addPowerup();
    // Less than the entry time, so the second power-up is still growing when the wave ends.
    step(0.1);
    const MissilePtr bomb = queue->slots()[0]->view;
    const MissilePtr entering = queue->slots()[1]->view;
    // Starts the queue moving, so that destroy has a pending settling to cancel.
    queue->onCannonShot();
    queue->destroy();
    EXPECT_TRUE(queue->missiles().empty());
    EXPECT_FALSE(queue->missileToShot());
    // Far longer than the settling takes, so a callback that survived destroy would show up here.
    step(1);
    EXPECT_FALSE(queue->missileToShot()) << "the settling was dropped with the clock";
    // A power-up still entering is kept, in place.
    EXPECT_TRUE(queue->slots()[1]->used);
    EXPECT_EQ(entering->view().displayObject()->scaleX(), 1);
    EXPECT_EQ(entering->view().alpha(), 1);

    queue->onRoundInit();
    // Two newly drawn marbles come first, followed by the two power-ups kept in the slots from the
    // last wave.
    ASSERT_EQ(queue->missiles().size(), 4u);
    EXPECT_EQ(queue->missiles()[2], bomb);
    EXPECT_EQ(queue->missiles()[3], entering);
    queue->start();
    step(0.25);
    // A kept power-up can be used in the new wave just like one awarded there.
    tapSlot(60);
    step(0.25);
    EXPECT_EQ(queue->missileToShot(), bomb);
}

}  // namespace
}  // namespace quintavo
