#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

using namespace rt;

namespace {

struct Tree {
    std::shared_ptr<Sprite> root = make<Sprite>();
    std::shared_ptr<Sprite> mid = make<Sprite>();
    std::shared_ptr<Sprite> leaf = make<Sprite>();
    Tree() {
        root->setName("root");
        mid->setName("mid");
        leaf->setName("leaf");
        root->addChild(mid);
        mid->addChild(leaf);
    }
};

}  // namespace

TEST(Events, CaptureTargetBubbleOrder) {
    Tree t;
    std::vector<std::string> log;
    auto rec = [&](const std::string& who) {
        return [&log, who](Event& e) {
            log.push_back(who + ":" + std::to_string(int(e.eventPhase())) + ":" +
                          static_cast<DisplayObject*>(e.currentTarget())->name());
        };
    };
    t.root->addEventListener("ping", rec("rootCap"), true);
    t.mid->addEventListener("ping", rec("midCap"), true);
    t.leaf->addEventListener("ping", rec("leafCap"), true);  // capture on the target: not called
    t.leaf->addEventListener("ping", rec("leaf"));
    t.mid->addEventListener("ping", rec("mid"));
    t.root->addEventListener("ping", rec("root"));

    Event bubbling("ping", true);
    t.leaf->dispatchEvent(bubbling);
    EXPECT_EQ(log,
              (std::vector<std::string>{"rootCap:1:root", "midCap:1:mid", "leaf:2:leaf", "mid:3:mid", "root:3:root"}));
    EXPECT_EQ(bubbling.target(), t.leaf.get());

    log.clear();
    Event flat("ping", false);
    t.leaf->dispatchEvent(flat);  // no bubbling: capture and target only
    EXPECT_EQ(log, (std::vector<std::string>{"rootCap:1:root", "midCap:1:mid", "leaf:2:leaf"}));
}

TEST(Events, StopPropagationAndImmediate) {
    Tree t;
    std::vector<std::string> log;
    t.leaf->addEventListener("x", [&](Event& e) {
        log.push_back("a");
        e.stopPropagation();
    });
    t.leaf->addEventListener("x", [&](Event&) { log.push_back("b"); });
    t.mid->addEventListener("x", [&](Event&) { log.push_back("mid"); });
    Event e("x", true);
    t.leaf->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // same object still runs, parents do not

    log.clear();
    Tree u;
    u.leaf->addEventListener("x", [&](Event& ev) {
        log.push_back("a");
        ev.stopImmediatePropagation();
    });
    u.leaf->addEventListener("x", [&](Event&) { log.push_back("b"); });
    Event f("x", true);
    u.leaf->dispatchEvent(f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(Events, PriorityThenInsertionOrder) {
    EventDispatcher d;
    std::string order;
    d.addEventListener("t", [&](Event&) { order += "1"; });
    d.addEventListener("t", [&](Event&) { order += "2"; });
    d.addEventListener(
        "t", [&](Event&) { order += "H"; }, false, 10);
    d.addEventListener(
        "t", [&](Event&) { order += "L"; }, false, -5);
    d.addEventListener("t", [&](Event&) { order += "3"; });
    d.dispatchEvent("t");
    EXPECT_EQ(order, "H123L");
}

TEST(Events, ListenersChangedDuringDispatch) {
    EventDispatcher d;
    std::string order;
    ListenerId second = 0;
    d.addEventListener("t", [&](Event&) {
        order += "a";
        d.removeEventListener(second);                           // removed before its turn: not called
        d.addEventListener("t", [&](Event&) { order += "n"; });  // waits for the next dispatch
    });
    second = d.addEventListener("t", [&](Event&) { order += "b"; });
    d.dispatchEvent("t");
    EXPECT_EQ(order, "a");
    order.clear();
    d.dispatchEvent("t");
    EXPECT_EQ(order, "an");
}

TEST(Events, ListenerScopeRemovesAndSurvivesDeadTarget) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    {
        ListenerScope scope;
        scope.listen(*d, "t", [&](Event&) { ++calls; });
        d->dispatchEvent("t");
    }
    d->dispatchEvent("t");
    EXPECT_EQ(calls, 1);
    ListenerScope scope;
    scope.listen(*d, "t", [&](Event&) { ++calls; });
    d.reset();  // the scope outlives its target
    scope.clear();
}

TEST(Events, ListenerMayDestroyItsDispatcher) {
    auto holder = std::make_shared<std::shared_ptr<Sprite>>(make<Sprite>());
    int after = 0;
    (*holder)->addEventListener("t", [holder](Event&) { holder->reset(); });
    (*holder)->addEventListener("t", [&](Event&) { ++after; });
    auto keep = *holder;  // keep the object alive across the call, as the stage does
    keep->dispatchEvent("t");
    EXPECT_EQ(after, 1);
}

TEST(Events, LifeTokenTellsWhetherTheDispatcherStillLives) {
    Runtime::get().reset();
    EXPECT_FALSE(LifeToken().alive());
    // A call scheduled by an object that may be gone when it runs.
    std::vector<std::string> ran;
    auto schedule = [&](EventDispatcher& d, const char* name) {
        Runtime::get().schedule(10, [&ran, &d, name, life = d.lifeToken()] {
            if (!life.alive()) return;
            d.dispatchEvent("t");
            ran.push_back(name);
        });
    };
    auto kept = std::make_unique<EventDispatcher>();
    auto dropped = std::make_unique<EventDispatcher>();
    schedule(*kept, "kept");
    schedule(*dropped, "dropped");
    const LifeToken life = dropped->lifeToken();
    EXPECT_TRUE(life.alive());
    dropped.reset();
    EXPECT_FALSE(life.alive());
    Runtime::get().advance(10);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

TEST(Events, RedispatchSendsAFreshCopy) {
    EventDispatcher a, b;
    EventDispatcher* seen = nullptr;
    b.addEventListener("t", [&](Event& e) { seen = e.target(); });
    Event e("t");
    a.dispatchEvent(e);
    b.dispatchEvent(e);
    EXPECT_EQ(seen, &b);
}

TEST(Events, AddedAndStageEvents) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto parent = make<Sprite>();
    parent->setName("parent");
    auto child = make<Sprite>();
    parent->addChild(child);
    std::vector<std::string> log;
    child->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("child+stage"); });
    child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("child-stage"); });
    parent->addEventListener(
        Event::ADDED, [&](Event& e) { log.push_back("added:" + static_cast<DisplayObject*>(e.target())->name()); });
    auto extra = make<Sprite>();
    extra->setName("extra");
    parent->addChild(extra);  // "added" bubbles from the new child
    stage->addChild(parent);
    EXPECT_TRUE(child->stage() == stage.get());
    stage->removeChild(parent);
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"added:extra", "added:parent", "child+stage", "child-stage"}));
}

TEST(Events, ChildAddedWhileJoiningTheStageIsToldOnce) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto parent = make<Sprite>();
    auto late = make<Sprite>();
    auto early = make<Sprite>();
    parent->addChild(early);
    int lateCount = 0, earlyCount = 0;
    late->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++lateCount; });
    early->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++earlyCount; });
    parent->addEventListener(Event::ADDED_TO_STAGE, [&](Event& e) {
        if (e.target() == parent.get()) parent->addChild(late);
    });
    stage->addChild(parent);
    EXPECT_EQ(lateCount, 1);
    EXPECT_EQ(earlyCount, 1);
}
