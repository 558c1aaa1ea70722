/*
 * Checks the order in which listeners hear an event, and what happens when they stop it or change
 * the listeners and the tree while it is being sent. An event goes to the listeners of its target
 * first and, if it bubbles, then to each parent in turn. The listeners of the chain write into one
 * shared list, so a single comparison shows both who was called and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

namespace quintavo::platform::test {
namespace {

// Three nested objects with a log. An entry reads tag@current<target: "b@middle<leaf" means that
// listener b on middle heard an event sent to leaf.
struct Chain {
    std::shared_ptr<DisplayObjectContainer> top = DisplayObjectContainer::create();
    std::shared_ptr<DisplayObjectContainer> middle = DisplayObjectContainer::create();
    std::shared_ptr<Quad> leaf = Quad::create(1, 1);
    std::vector<std::string> heard;

    Chain() {
        top->setName("top");
        middle->setName("middle");
        leaf->setName("leaf");
        top->addChild(middle);
        middle->addChild(leaf);
    }
    ListenerId listen(DisplayObject& node, const std::string& tag, std::function<void(Event&)> extra = nullptr) {
        // The tag and the extra action are copied because they are used after this call returns.
        // The log is reached through this, so a Chain must stay where it was built.
        return node.addEventListener("ping", [this, tag, extra](Event& e) {
            heard.push_back(tag + "@" + static_cast<DisplayObject*>(e.currentTarget())->name() + "<" +
                            static_cast<DisplayObject*>(e.target())->name());
            // Runs after the entry is written, so a listener that stops the event or removes
            // itself is still logged.
            if (extra) extra(e);
        });
    }
};

TEST(EventDispatcherTest, BubblingEventsClimbToTheTopAndOthersStayAtTheTarget) {
    Chain chain;
    chain.listen(*chain.leaf, "a");
    chain.listen(*chain.middle, "b");
    chain.listen(*chain.top, "c");
    chain.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(chain.heard, (std::vector<std::string>{"a@leaf<leaf", "b@middle<leaf", "c@top<leaf"}));
    chain.heard.clear();
    chain.leaf->dispatchEventWith("ping", false);
    EXPECT_EQ(chain.heard, (std::vector<std::string>{"a@leaf<leaf"}));
}

TEST(EventDispatcherTest, StoppingEndsTheClimbAtTheCurrentObjectOrAtOnce) {
    Chain chain;
    // stopPropagation keeps the event from climbing but lets the other listeners of the same
    // object finish; stopImmediatePropagation below silences those as well.
    chain.listen(*chain.middle, "first", [](Event& e) { e.stopPropagation(); });
    chain.listen(*chain.middle, "second");
    chain.listen(*chain.top, "never");
    chain.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(chain.heard, (std::vector<std::string>{"first@middle<leaf", "second@middle<leaf"}));

    Chain immediate;
    immediate.listen(*immediate.middle, "first", [](Event& e) { e.stopImmediatePropagation(); });
    immediate.listen(*immediate.middle, "second");
    immediate.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(immediate.heard, (std::vector<std::string>{"first@middle<leaf"}));
}

TEST(EventDispatcherTest, ListenersChangedDuringADispatchTakeEffectSafely) {
    Chain chain;
    // Declared before the listener that captures them by reference; they get their values before
    // the first dispatch reads them.
    ListenerId second = 0;
    ListenerId self = 0;
    self = chain.listen(*chain.leaf, "removesItselfAndTheNext", [&](Event&) {
        chain.leaf->removeEventListener(self);
        chain.leaf->removeEventListener(second);
        chain.listen(*chain.leaf, "addedLate");
    });
    second = chain.listen(*chain.leaf, "removed");
    chain.listen(*chain.leaf, "third");
    chain.leaf->dispatchEventWith("ping");
    // A listener removed during the dispatch is skipped although its turn had not come, while one
    // added during it waits for the next dispatch.
    EXPECT_EQ(chain.heard, (std::vector<std::string>{"removesItselfAndTheNext@leaf<leaf", "third@leaf<leaf"}));
    chain.heard.clear();
    chain.leaf->dispatchEventWith("ping");
    EXPECT_EQ(chain.heard, (std::vector<std::string>{"third@leaf<leaf", "addedLate@leaf<leaf"}));
}

TEST(EventDispatcherTest, ListenerMayDropTheLastReferenceToTheObjectItListensOn) {
    auto parent = DisplayObjectContainer::create();
    auto quad = Quad::create(1, 1);
    parent->addChild(quad);
    int parentHeard = 0;
    parent->addEventListener("ping", [&](Event&) { ++parentHeard; });
    std::weak_ptr<Quad> watch = quad;
    // Uses a weak pointer, since a shared one inside the quad's own listener would keep the quad
    // alive for good.
    quad->addEventListener("ping", [&](Event&) { parent->removeChild(*watch.lock()); });
    Quad* raw = quad.get();
    // Leaves the parent as the only owner, so the listener's removeChild gives up the last lasting
    // reference in the middle of the dispatch.
    quad.reset();
    raw->dispatchEventWith("ping", true);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(parentHeard, 0);  // it had left its parent before the event could climb
}

TEST(EventDispatcherTest, RemovingByTypeKeepsTheOtherTypes) {
    auto quad = Quad::create(1, 1);
    int pings = 0, pongs = 0;
    quad->addEventListener("ping", [&](Event&) { ++pings; });
    quad->addEventListener("pong", [&](Event&) { ++pongs; });
    quad->removeEventListeners("ping");
    EXPECT_FALSE(quad->hasEventListener("ping"));
    EXPECT_TRUE(quad->hasEventListener("pong"));
    quad->dispatchEventWith("ping");
    quad->dispatchEventWith("pong");
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(pongs, 1);
}

}  // namespace
}  // namespace quintavo::platform::test
