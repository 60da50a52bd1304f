/*
 * Checks how the facade singleton delivers notifications to commands and mediators, keeps proxies,
 * and how dotted property paths resolve over exposed members and display children. Recorder and
 * PingCmd append what happens to them to the vector behind `journal`, which the fixture points at
 * its own `log`, so the delivery tests can compare the exact order of events. Registering a
 * mediator writes to that log too, so it is cleared before a send whose entries are compared. The
 * facade outlives a single test, so it is reset both before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/core/Exposable.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

using namespace rt;

namespace {

// Not owned: SetUp points it at the running fixture's log, and the reset in TearDown still finds
// that log alive, so a mediator removed there can write its entry.
std::vector<std::string>* journal = nullptr;

struct Recorder : Mediator {
    Recorder(std::string name, std::vector<std::string> interests, std::function<void(const Notification&)> also = {})
        : Mediator(std::move(name)), interests_(std::move(interests)), also_(std::move(also)) {}
    std::vector<std::string> listNotificationInterests() const override { return interests_; }
    void handleNotification(const Notification& n) override {
        journal->push_back(getMediatorName() + "<" + n.name);
        // The entry is written before the callback runs, so whatever the callback causes appears
        // after it in the log.
        if (also_) also_(n);
    }
    void onRegister() override { journal->push_back(getMediatorName() + " registered"); }
    void onRemove() override { journal->push_back(getMediatorName() + " removed"); }
    std::vector<std::string> interests_;
    std::function<void(const Notification&)> also_;
};

struct PingCmd : Command {
    void execute(const Notification& n) override {
        journal->push_back("PingCmd<" + n.name);
        sendNotification("PONG", 7);  // delivered completely before the command returns
        journal->push_back("PingCmd done");
    }
};

struct CountProxy : Proxy {
    CountProxy() : Proxy("CountProxy", 0) {}
};

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Facade::getInstance().reset();
        journal = &log;
    }
    void TearDown() override { Facade::getInstance().reset(); }
    Facade& f() { return Facade::getInstance(); }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(FacadeTest, CommandThenMediatorsNestedSendsFirst) {
    f().registerCommand<PingCmd>("PING");
    f().registerMediator(std::make_shared<Recorder>("A", std::vector<std::string>{"PING", "PONG"}));
    f().registerMediator(std::make_shared<Recorder>("B", std::vector<std::string>{"PING"}));
    log.clear();
    f().sendNotification("PING");
    // PingCmd sends PONG from inside execute, so A's PONG entry falls between the command's own
    // two. Only then does PING itself reach A and B, in the order they were registered.
    EXPECT_EQ(log, (std::vector<std::string>{"PingCmd<PING", "A<PONG", "PingCmd done", "A<PING", "B<PING"}));

    log.clear();
    f().sendNotification("NOBODY");  // silently reaches nobody
    EXPECT_TRUE(log.empty());
}

TEST_F(FacadeTest, BodiesTypesAndTheEmptyName) {
    std::string seenType;
    int seenBody = 0;
    f().registerMediator(std::make_shared<Recorder>("M", std::vector<std::string>{""}, [&](const Notification& n) {
        seenType = n.type;
        // A null result leaves seenBody at 0, so the check for 42 also shows that the body can be
        // read back as an int.
        if (auto* b = n.bodyAs<int>()) seenBody = *b;
    }));
    f().sendNotification("", 42, "start");
    EXPECT_EQ(seenBody, 42);
    EXPECT_EQ(seenType, "start");
}

TEST_F(FacadeTest, RegisterAndRemoveDuringDelivery) {
    auto late = std::make_shared<Recorder>("Late", std::vector<std::string>{"GO"});
    f().registerMediator(std::make_shared<Recorder>("First", std::vector<std::string>{"GO"}, [&](const Notification&) {
        f().removeMediator("Second");  // removed before its turn: not called
        f().registerMediator(late);    // registered now: waits for the next send
    }));
    f().registerMediator(std::make_shared<Recorder>("Second", std::vector<std::string>{"GO"}));
    log.clear();
    f().sendNotification("GO");
    // The entries that are absent matter as much as those present: neither "Second<GO" nor
    // "Late<GO" may appear. The other two come from onRemove and onRegister, run inside First's
    // callback.
    EXPECT_EQ(log, (std::vector<std::string>{"First<GO", "Second removed", "Late registered"}));
    log.clear();
    f().sendNotification("GO");
    // First's callback runs again in this send. Removing the absent Second and registering Late a
    // second time leave no entries, and Late is called just once.
    EXPECT_EQ(log, (std::vector<std::string>{"First<GO", "Late<GO"}));
    EXPECT_TRUE(f().hasMediator("Late"));
    EXPECT_FALSE(f().hasMediator("Second"));
    EXPECT_EQ(f().retrieveMediator("late"), nullptr);  // names are exact-case
}

TEST_F(FacadeTest, ProxiesAndCommandRebinding) {
    f().registerProxy(std::make_shared<CountProxy>());
    EXPECT_TRUE(f().hasProxy("CountProxy"));
    EXPECT_NE(f().retrieve<CountProxy>("CountProxy"), nullptr);
    EXPECT_EQ(f().retrieveProxy("Missing"), nullptr);
    EXPECT_NE(f().removeProxy("CountProxy"), nullptr);
    EXPECT_FALSE(f().hasProxy("CountProxy"));

    int first = 0, second = 0;
    // `n` has no initial value; each factory below sets it before handing the command over.
    struct C1 : Command { int* n; void execute(const Notification&) override { ++*n; } };
    f().registerCommand("X", [&] { auto c = std::make_unique<C1>(); c->n = &first; return c; });
    f().registerCommand("X", [&] { auto c = std::make_unique<C1>(); c->n = &second; return c; });  // replaces
    f().sendNotification("X");
    f().sendNotification("X");
    // The counter that moves tells which factory made the command: 0 and 2 mean that both sends
    // used the second registration alone.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    f().removeCommand("X");
    f().sendNotification("X");
    EXPECT_EQ(second, 2);
}

TEST_F(FacadeTest, PropertyPaths) {
    struct TabBar : Sprite {
        TabBar() {
            for (int i = 0; i < 3; ++i) {
                tabs[i] = make<Sprite>();
                // `i` is captured by value, so each getter keeps its own index after the loop
                // ends: "tab2" answers tabs[2], and no name above it exists.
                expose("tab" + std::to_string(i), [this, i] { return tabs[i].get(); });
            }
        }
        std::shared_ptr<Sprite> tabs[3];
    };
    struct Board : Mediator {
        Board() : Mediator("Board", make<Sprite>()) {
            bar = make<TabBar>();
            expose("menuTabBar", [this] { return bar.get(); });
            // The cast holds because the constructor has just passed a Sprite as the view
            // component.
            auto skin = std::static_pointer_cast<Sprite>(viewComponent());
            auto panel = make<Sprite>();
            // The panel is not exposed anywhere; its display name is what lets a path find it as a
            // child of the skin.
            panel->setName("chatPanel");
            skin->addChild(panel);
            expose("skin", [this] { return viewComponent().get(); });
        }
        std::shared_ptr<TabBar> bar;
        std::shared_ptr<Sprite> hidden = make<Sprite>();  // not exposed
    };
    Board b;
    EXPECT_EQ(resolvePath(&b, "menuTabBar.tab2"), b.bar->tabs[2].get());
    EXPECT_EQ(resolvePath(&b, "menuTabBar"), b.bar.get());
    EXPECT_NE(resolvePathAs<Sprite>(&b, "skin.chatPanel"), nullptr);  // a named child
    // An unknown last part, a member that was not exposed and an empty part in the middle all give
    // null, not the last object that did resolve.
    EXPECT_EQ(resolvePath(&b, "menuTabBar.tab9"), nullptr);
    EXPECT_EQ(resolvePath(&b, "hidden"), nullptr);
    EXPECT_EQ(resolvePath(&b, "skin..chatPanel"), nullptr);
    // Board does not expose "viewComponent" itself, yet the path reaches the same child as "skin".
    // The earlier check that skin.chatPanel is not null keeps this from passing as null equal to
    // null.
    EXPECT_EQ(resolvePath(&b, "viewComponent.chatPanel"), resolvePath(&b, "skin.chatPanel"));
}
