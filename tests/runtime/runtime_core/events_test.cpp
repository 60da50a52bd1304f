/*
 * Pins down how events travel and what happens when listeners change the very thing that is
 * calling them. The tests attach listeners that append to a log or string, dispatch, and compare
 * the exact order. They cover the capture, target and bubble phases, priorities, lifetimes of
 * dispatchers and scopes, stage notifications, the numbering of event types, and frame events. The
 * latter differ in that runFrame() on the shared Runtime calls the listeners, so those tests also
 * check the listener count and how places in the list are kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

using namespace rt;

namespace {

// A fixed chain of root, mid and leaf, held by strong pointers for the length of a test. It is
// never put on a stage, which shows that an event's path needs only parents.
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
    // Makes a listener that logs its label, the phase number and the name of the object being
    // visited. The label is copied into the listener, since the argument is gone by the time an
    // event arrives.
    auto rec = [&](const std::string& who) {
        return [&log, who](Event& e) {
            // The cast holds because the listeners are attached to sprites only. The phase numbers
            // read 1 for capture, 2 for the target and 3 for bubbling.
            log.push_back(who + ":" + std::to_string(int(e.eventPhase())) + ":" +
                          static_cast<DisplayObject*>(e.currentTarget())->name());
        };
    };
    // The trailing true registers for the capture phase, which runs from the root down before the
    // target is reached.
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
    // The target remains readable after the dispatch and is the leaf, although root was visited
    // last.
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
    // A new tree is used so that the listeners from the first half, which would log too, take no
    // part.
    Tree u;
    u.leaf->addEventListener("x", [&](Event& ev) {
        log.push_back("a");
        // Unlike stopPropagation(), this also cuts off the remaining listeners on the same object,
        // so "b" is missing.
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
    // The last argument is the priority; higher runs first and the default lies between 10 and -5.
    // Equal priorities keep the order of adding, giving "123" in the middle.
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
    // Declared ahead of the first listener, which captures it by reference; the id is filled in
    // only when the second listener is added.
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
    // The first listener runs again and adds another "n", but only the one added in the previous
    // round is heard, hence "an" and not "ann".
    d.dispatchEvent("t");
    EXPECT_EQ(order, "an");
}

TEST(Events, ListenerScopeRemovesAndSurvivesDeadTarget) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    {
        // Leaving the block destroys the scope, which takes its listener off, so the dispatch
        // after it is not counted.
        ListenerScope scope;
        scope.listen(*d, "t", [&](Event&) { ++calls; });
        d->dispatchEvent("t");
    }
    d->dispatchEvent("t");
    EXPECT_EQ(calls, 1);
    ListenerScope scope;
    scope.listen(*d, "t", [&](Event&) { ++calls; });
    d.reset();  // the scope outlives its target
    // The scope still remembers a listener on a dispatcher that is gone; clearing it must not
    // touch the dead object.
    scope.clear();
}

TEST(Events, ListenerMayDestroyItsDispatcher) {
    // The outer pointer lets the listener, which holds a copy of it, drop the sprite's reference.
    // Until then holder, sprite and listener keep one another alive in a ring, which the reset
    // breaks.
    auto holder = std::make_shared<std::shared_ptr<Sprite>>(make<Sprite>());
    int after = 0;
    (*holder)->addEventListener("t", [holder](Event&) { holder->reset(); });
    (*holder)->addEventListener("t", [&](Event&) { ++after; });
    // Without this second reference the reset would destroy the sprite, and its list of listeners,
    // in the middle of the dispatch. With it the second listener still gets its turn.
    auto keep = *holder;  // keep the object alive across the call, as the stage does
    keep->dispatchEvent("t");
    EXPECT_EQ(after, 1);
}

TEST(Events, LifeTokenTellsWhetherTheDispatcherStillLives) {
    Runtime::get().reset();
    // A token that was never tied to a dispatcher counts as not alive.
    EXPECT_FALSE(LifeToken().alive());
    // A call scheduled by an object that may be gone when it runs.
    std::vector<std::string> ran;
    // The scheduled call refers to the dispatcher by plain reference, which may dangle when it
    // runs. The copied token must therefore be asked first, before anything of d is touched.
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
    // Taken while the dispatcher lives; the same token must change its answer once the dispatcher
    // is destroyed.
    const LifeToken life = dropped->lifeToken();
    EXPECT_TRUE(life.alive());
    dropped.reset();
    EXPECT_FALSE(life.alive());
    // Both calls fall due now, but the one for the destroyed object returns early and leaves no
    // trace in ran.
    Runtime::get().advance(10);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

TEST(Events, RedispatchSendsAFreshCopy) {
    EventDispatcher a, b;
    EventDispatcher* seen = nullptr;
    b.addEventListener("t", [&](Event& e) { seen = e.target(); });
    Event e("t");
    // After this first dispatch the event has already been sent with a as its target. Sending it
    // on through b must report b, not the earlier one.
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
    // Added after child has joined, so child's own arrival is not in the log.
    parent->addEventListener(
        Event::ADDED, [&](Event& e) { log.push_back("added:" + static_cast<DisplayObject*>(e.target())->name()); });
    auto extra = make<Sprite>();
    extra->setName("extra");
    parent->addChild(extra);  // "added" bubbles from the new child
    // The parent hears "added" for itself first, and then the child below it learns of the stage.
    // The child gets no "added" entry, as its parent did not change.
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
    // Adds a child while the stage is still telling the subtree about its arrival. The late child
    // could be told twice, by its own adding and by the walk over the children, and must hear it
    // once. The target check limits the adding to the parent's own notice.
    parent->addEventListener(Event::ADDED_TO_STAGE, [&](Event& e) {
        if (e.target() == parent.get()) parent->addChild(late);
    });
    stage->addChild(parent);
    EXPECT_EQ(lateCount, 1);
    EXPECT_EQ(earlyCount, 1);
}

TEST(Events, TypesAreNumberedOnceAndAskingNamesNone) {
    // The second text is put together at run time, so the two can match only by content, not by
    // the address of a literal.
    EXPECT_EQ(EventType::of("ev-numbered"), EventType::of(std::string("ev-") + "numbered"));
    EXPECT_NE(EventType::of("ev-numbered"), EventType::of("ev-other"));
    EXPECT_EQ(EventType::of("ev-numbered").text(), "ev-numbered");
    EXPECT_EQ(Event("ev-numbered").eventType(), EventType::of("ev-numbered"));
    // The frame loop's types have their fixed numbers under their texts.
    for (auto [type, text] :
         {std::pair{EventType::ENTER_FRAME, Event::ENTER_FRAME}, std::pair{EventType::EXIT_FRAME, Event::EXIT_FRAME},
          std::pair{EventType::RENDER, Event::RENDER}}) {
        // Looking a frame type up by its text must lead to the predefined constant rather than to
        // a new number.
        EXPECT_EQ(EventType::of(text), type) << text;
        EXPECT_EQ(type.text(), text);
        EXPECT_TRUE(type.isFrame());
    }
    EXPECT_FALSE(EventType::of(Event::COMPLETE).isFrame());
    // Questions about a type no one named leave it unnamed.
    Tree t;
    // These three calls must not register the name, which find() confirms afterwards. The check
    // works only as long as nothing else in the process gives this name a number.
    EXPECT_FALSE(t.leaf->hasEventListener("ev-never-named"));
    EXPECT_FALSE(t.leaf->willTrigger("ev-never-named"));
    t.leaf->removeEventListeners("ev-never-named");
    EXPECT_FALSE(EventType::find("ev-never-named"));
    // A type's last listener gone, no one listens, below or above.
    const ListenerId id = t.root->addEventListener("ev-numbered", [](Event&) {});
    // willTrigger() also looks at the parents and finds the listener on root; hasEventListener()
    // answers for the object alone.
    EXPECT_TRUE(t.leaf->willTrigger("ev-numbered"));
    EXPECT_FALSE(t.leaf->hasEventListener("ev-numbered"));
    EXPECT_TRUE(t.root->removeEventListener(id));
    EXPECT_FALSE(t.root->hasEventListener(EventType::of("ev-numbered")));
    EXPECT_FALSE(t.leaf->willTrigger("ev-numbered"));
    // Removing by the same id again is harmless and reports false.
    EXPECT_FALSE(t.root->removeEventListener(id));
}

TEST(Events, ListenersOfSeveralTypesChangedDuringDispatch) {
    EventDispatcher d;
    std::string order;
    // Zero until the later listener exists; the listener below reads it only during the dispatch.
    ListenerId laterA = 0;
    d.addEventListener("b", [&](Event&) { order += "x"; });
    d.addEventListener("a", [&](Event&) {
        order += "1";
        d.removeEventListener(laterA);  // not called any more
        d.removeEventListeners("b");    // every listener of another type
        d.addEventListener("b", [&](Event&) { order += "B"; });
        d.addEventListener("a", [&](Event&) { order += "n"; });  // waits for the next dispatch
        d.dispatchEvent("b");                                    // a dispatch inside a dispatch
    });
    laterA = d.addEventListener("a", [&](Event&) { order += "2"; });
    d.addEventListener(
        "a", [&](Event&) { order += "H"; }, false, 5);
    // H runs first by priority, then the second listener clears type b, so "x" is gone, and adds
    // "B". The inner dispatch is a new one for b, so "B" is heard at once, while "n" was added to
    // the running a and has to wait.
    d.dispatchEvent("a");
    EXPECT_EQ(order, "H1B");
    order.clear();
    // In this round the old "B" is removed before a new one is added, so one "B" is heard, and the
    // single "n" left from the first round follows it.
    d.dispatchEvent("a");
    EXPECT_EQ(order, "H1Bn") << "the second round adds its own listeners again";

    // The last listener of a type removing itself, and one more added by it.
    EventDispatcher e;
    ListenerId self = 0;
    int calls = 0, added = 0;
    self = e.addEventListener("c", [&](Event&) {
        ++calls;
        // The listener removes itself and then goes on using its captures, so the function being
        // run must stay intact until it returns.
        e.removeEventListener(self);
        e.addEventListener("c", [&](Event&) { ++added; });
    });
    e.dispatchEvent("c");
    EXPECT_FALSE(e.removeEventListener(self));
    // Only the replacement is left: calls stays at 1 and added becomes 1.
    e.dispatchEvent("c");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(added, 1);
}

TEST(Events, CaptureAndBubbleListenersChangedDuringDispatch) {
    Tree t;
    std::vector<std::string> log;
    // Both ids are set after the root's capture listener is registered, yet before the dispatch in
    // which it uses them.
    ListenerId rootBubble = 0, midCapture = 0;
    t.root->addEventListener(
        "p",
        [&](Event&) {
            log.push_back("root-capture");
            t.root->removeEventListener(rootBubble);  // its bubble turn comes later: not called
            t.mid->removeEventListener(midCapture);   // further down the capture: not called
            // An object not yet reached hears a listener added now in the same dispatch.
            t.mid->addEventListener(
                "p", [&](Event& e) { log.push_back("mid-bubble-new:" + std::to_string(int(e.eventPhase()))); });
        },
        true);
    midCapture = t.mid->addEventListener(
        "p", [&](Event&) { log.push_back("mid-capture"); }, true);
    rootBubble = t.root->addEventListener("p", [&](Event&) { log.push_back("root-bubble"); });
    t.leaf->addEventListener("p", [&](Event&) { log.push_back("leaf"); });
    Event e("p", true);
    t.leaf->dispatchEvent(e);
    // Removal takes effect along the whole path at once. The listener added to mid is heard
    // because mid's bubble turn, phase 3, had not begun when it was added.
    EXPECT_EQ(log, (std::vector<std::string>{"root-capture", "leaf", "mid-bubble-new:3"}));

    // A capture listener above a target of an event that does not bubble,
    // added by the target's own listener, hears the next dispatch.
    log.clear();
    Tree u;
    u.leaf->addEventListener("q", [&](Event&) {
        // The size check adds the capture listener in the first dispatch only. By then the capture
        // phase is over, so root is heard from the second dispatch on, ahead of the leaf.
        log.push_back("leaf");
        if (log.size() == 1)
            u.root->addEventListener(
                "q", [&](Event&) { log.push_back("root-capture"); }, true);
    });
    u.leaf->dispatchEvent("q");
    u.leaf->dispatchEvent("q");
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "root-capture", "leaf"}));
}

TEST(Events, FrameEventsReachTheirListenersInOrderAndChangesWaitForTheNextFrame) {
    Runtime::get().reset();
    // Listeners may exist outside this test, so the counts below are compared with this starting
    // value.
    const size_t before = Runtime::get().frameListenerCount(EventType::ENTER_FRAME);
    std::string heard;
    // Held by unique pointers so that a single dispatcher can be destroyed during a frame while
    // the others stay where they are.
    std::vector<std::unique_ptr<EventDispatcher>> d;
    std::vector<ListenerId> ids;
    for (int i = 0; i < 6; ++i) d.push_back(std::make_unique<EventDispatcher>());
    // Starts object i listening and returns the id. Object 0 does not go through here, so ids[k]
    // belongs to object k + 1.
    auto listen = [&](int i) {
        return d[size_t(i)]->addEventListener(Event::ENTER_FRAME, [&heard, i](Event& e) {
            // Frame events go straight to the listening object, with no capture or bubble phase.
            EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
            heard += char('0' + i);
        });
    };
    // Object 0 begins first and changes the others in its first frame.
    bool changed = false;
    d[0]->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        heard += '0';
        // The changes are made in the first frame only; otherwise later frames would take
        // listeners away and add them again.
        if (changed) return;
        changed = true;
        d[1]->removeEventListener(ids[0]);  // before its turn: not heard
        d[3]->removeEventListener(ids[2]);
        d[4].reset();                       // gone before its turn
        d[5]->removeEventListener(ids[4]);  // stops and begins again: goes last, from the next frame
        // Object 5 begins again before object 1, so in the next frame they come last in that
        // order: 0, 2, 5, 1.
        ids[4] = listen(5);
        ids[0] = listen(1);
    });
    for (int i = 1; i < 6; ++i) ids.push_back(listen(i));
    EXPECT_EQ(Runtime::get().frameListenerCount(EventType::ENTER_FRAME), before + 6);
    Runtime::get().runFrame();
    EXPECT_EQ(heard, "02");
    heard.clear();
    Runtime::get().runFrame();
    EXPECT_EQ(heard, "0251") << "in the order they began to listen";
    // Objects 0, 2, 5 and 1 remain of the six; 3 was removed and 4 destroyed.
    EXPECT_EQ(Runtime::get().frameListenerCount(EventType::ENTER_FRAME), before + 4);
    // Destroying the dispatchers must take their entries out of the frame list, with no explicit
    // removal.
    d.clear();
    EXPECT_EQ(Runtime::get().frameListenerCount(EventType::ENTER_FRAME), before);
}

TEST(Events, FrameListenersKeepTheirPlacesWhenTheListIsPacked) {
    Runtime::get().reset();
    // Many objects stop listening (most of the list's places empty, so it
    // is packed); those that stay keep their order and can still leave.
    constexpr int kCount = 40;
    std::vector<std::shared_ptr<Sprite>> objects;
    std::vector<ListenerId> ids;
    std::vector<int> heard;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(make<Sprite>());
        ids.push_back(objects.back()->addEventListener(Event::EXIT_FRAME, [&heard, i](Event&) { heard.push_back(i); }));
    }
    // Half of them leave during a frame, by the first one's listener.
    objects[0]->addEventListener(Event::EXIT_FRAME, [&](Event&) {
        // This is object 0's second listener, added after all the others, yet it must run before
        // object 1. An object's place in the frame order therefore comes from its first listener.
        // Exchanging the id for 0 keeps a later frame from removing it twice.
        for (int i = 1; i < kCount; i += 2)
            if (ids[size_t(i)]) objects[size_t(i)]->removeEventListener(std::exchange(ids[size_t(i)], 0));
    });
    Runtime::get().runFrame();
    EXPECT_EQ(heard.size(), size_t(kCount / 2)) << "those gone before their turn are not heard";
    // Then a few more between frames, and one object goes for good.
    for (int i = 2; i < kCount; i += 4) objects[size_t(i)]->removeEventListener(std::exchange(ids[size_t(i)], 0));
    // Object 36 is a multiple of 4 and so was still listening; its destruction has to free its
    // place like a removal does.
    objects[kCount - 4].reset();
    heard.clear();
    Runtime::get().runFrame();
    // Odd indices left during the frame, and 2, 6, 10 and so on between frames. What stays is 0,
    // 4, up to 32, nine objects in their first order.
    std::vector<int> expected;
    for (int i = 0; i < kCount; i += 4)
        if (i != kCount - 4) expected.push_back(i);
    EXPECT_EQ(heard, expected);
    // Each one still leaves its own place.
    for (int i = 0; i < kCount; i += 4)
        if (objects[size_t(i)]) objects[size_t(i)]->removeEventListener(ids[size_t(i)]);
    // Object 0 still has its second listener, but the ids it looks at are 0 by now, so it does
    // nothing and logs nothing.
    heard.clear();
    Runtime::get().runFrame();
    EXPECT_TRUE(heard.empty());
}
