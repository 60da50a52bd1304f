/*
 * Drives the one shared Facade through registration, sending and lookup, and compares what its
 * receivers wrote down, line for line. The Recorder mediators and some of the commands append to
 * the vector that journal points at, which the fixture sets to its own log before a test body
 * runs. A test that checks order registers its receivers, clears the lines that registration
 * wrote, sends, and compares the whole log. The path and findShown tests leave the log aside and
 * check the pointers they get back. Typed notes are checked both by static_assert and by sending
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TraceCapture.h"
#include "rt/core/Exposable.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "rt/mvc/FindShown.h"

using namespace rt;

namespace {

// Recorder and the commands dereference this without a check, so SetUp must have set it before
// anything is registered or sent.
std::vector<std::string>* journal = nullptr;

struct Recorder : Mediator {
    Recorder(std::string name, std::vector<std::string> interests, std::function<void(const Notification&)> also = {})
        : Mediator(std::move(name)), interests_(std::move(interests)), also_(std::move(also)) {}
    std::vector<std::string> listNotificationInterests() const override { return interests_; }
    void handleNotification(const Notification& n) override {
        // Written before also_ runs, so whatever the callback causes is logged after this line.
        journal->push_back(getMediatorName() + "<" + n.name);
        // The callback is optional, and calling an empty std::function throws.
        if (also_) also_(n);
    }
    void onRegister() override { journal->push_back(getMediatorName() + " registered"); }
    void onRemove() override { journal->push_back(getMediatorName() + " removed"); }
    std::vector<std::string> interests_;
    std::function<void(const Notification&)> also_;
};

struct PingCmd : Command {
    // The two lines bracket the nested send: a receiver of PONG that logs between them was called
    // inside execute, not after it.
    void execute(const Notification& n) override {
        journal->push_back("PingCmd<" + n.name);
        sendByName("PONG", 7);  // delivered completely before the command returns
        journal->push_back("PingCmd done");
    }
};

struct CountProxy : Proxy {
    CountProxy() : Proxy("CountProxy", 0) {}
};

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Facade outlives a test, so receivers left in it would also get this test's
        // notifications.
        Facade::getInstance().reset();
        journal = &log;
    }
    // The test body has returned by now, and Recorder callbacks may hold references to its local
    // variables; the receivers have to go before anything is sent again.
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
    f().sendByName("PING");
    // The command comes before the mediators. Its PONG reaches A, which lists that name, while
    // PingCmd is still running; then PING goes to A and B in the order they were registered.
    EXPECT_EQ(log, (std::vector<std::string>{"PingCmd<PING", "A<PONG", "PingCmd done", "A<PING", "B<PING"}));

    log.clear();
    f().sendByName("NOBODY");  // silently reaches nobody
    EXPECT_TRUE(log.empty());
}

TEST_F(FacadeTest, BodiesTypesAndTheEmptyName) {
    std::string seenType;
    int seenBody = 0;
    f().registerMediator(std::make_shared<Recorder>("M", std::vector<std::string>{""}, [&](const Notification& n) {
        seenType = n.type;
        // The pointer is null when there is no int to read, and seenBody would then stay 0.
        if (auto* b = n.bodyAs<int>()) seenBody = *b;
    }));
    f().sendByName("", 42, "start");
    EXPECT_EQ(seenBody, 42);
    EXPECT_EQ(seenType, "start");
}

TEST_F(FacadeTest, RegisterAndRemoveDuringDelivery) {
    // Made outside the callback, so both runs of the callback register the same object.
    auto late = std::make_shared<Recorder>("Late", std::vector<std::string>{"GO"});
    f().registerMediator(std::make_shared<Recorder>("First", std::vector<std::string>{"GO"}, [&](const Notification&) {
        f().removeMediator("Second");  // removed before its turn: not called
        f().registerMediator(late);    // registered now: waits for the next send
    }));
    f().registerMediator(std::make_shared<Recorder>("Second", std::vector<std::string>{"GO"}));
    log.clear();
    f().sendByName("GO");
    EXPECT_EQ(log, (std::vector<std::string>{"First<GO", "Second removed", "Late registered"}));
    log.clear();
    f().sendByName("GO");
    // First's callback runs on this send too. Removing the absent Second and registering Late
    // again write no line, and Late gets GO once.
    EXPECT_EQ(log, (std::vector<std::string>{"First<GO", "Late<GO"}));
    EXPECT_TRUE(f().hasMediator("Late"));
    EXPECT_FALSE(f().hasMediator("Second"));
    EXPECT_EQ(f().retrieveMediator("late"), nullptr);  // names are exact-case
}

TEST_F(FacadeTest, ProxiesAndCommandRebinding) {
    f().registerProxy(std::make_shared<CountProxy>());
    EXPECT_TRUE(f().hasProxy("CountProxy"));
    EXPECT_NE(rt::find<CountProxy>("CountProxy"), nullptr);
    EXPECT_EQ(f().retrieveProxy("Missing"), nullptr);
    EXPECT_NE(f().removeProxy("CountProxy"), nullptr);
    EXPECT_FALSE(f().hasProxy("CountProxy"));

    int first = 0, second = 0;
    struct C1 : Command {
        // A local class cannot use the function's local variables, so the factory passes the
        // counter in. The count then does not depend on how long a command object lives.
        int* n;
        void execute(const Notification&) override { ++*n; }
    };
    f().registerCommand("X", [&] {
        auto c = std::make_unique<C1>();
        c->n = &first;
        return c;
    });
    f().registerCommand("X", [&] {
        auto c = std::make_unique<C1>();
        c->n = &second;
        return c;
    });  // replaces
    f().sendByName("X");
    f().sendByName("X");
    // Both sends went to the second factory: 0 and 2, where a binding that was added instead of
    // replaced would give 2 and 2.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    f().removeCommand("X");
    f().sendByName("X");
    EXPECT_EQ(second, 2);
}

TEST_F(FacadeTest, PropertyPaths) {
    struct TabBar : Sprite {
        TabBar() {
            for (int i = 0; i < 3; ++i) {
                tabs[i] = make<Sprite>();
                // i is captured by value because the loop variable is gone when the getter runs.
                // The getter reads tabs[i] at the time of the walk.
                expose("tab" + std::to_string(i), [this, i] { return tabs[i].get(); });
            }
        }
        std::shared_ptr<Sprite> tabs[3];
    };
    struct Board : Mediator {
        Board() : Mediator("Board", make<Sprite>()) {
            bar = make<TabBar>();
            expose("menuTabBar", [this] { return bar.get(); });
            // The unchecked cast holds because the constructor above passed a Sprite as the view.
            auto skin = std::static_pointer_cast<Sprite>(viewComponent());
            auto panel = make<Sprite>();
            panel->setName("chatPanel");
            skin->addChild(panel);
            expose("skin", [this] { return viewComponent().get(); });
        }
        std::shared_ptr<TabBar> bar;
        std::shared_ptr<Sprite> hidden = make<Sprite>();  // not exposed
    };
    Board b;
    // The first segment runs Board's getter and gives bar; the second is looked up on bar and
    // gives tabs[2].
    EXPECT_EQ(resolvePath(&b, "menuTabBar.tab2"), b.bar->tabs[2].get());
    EXPECT_EQ(resolvePath(&b, "menuTabBar"), b.bar.get());
    EXPECT_NE(resolvePathAs<Sprite>(&b, "skin.chatPanel"), nullptr);  // a named child
    EXPECT_EQ(resolvePath(&b, "menuTabBar.tab9"), nullptr);
    EXPECT_EQ(resolvePath(&b, "hidden"), nullptr);
    // An empty segment between two dots fails the walk; it is not skipped.
    EXPECT_EQ(resolvePath(&b, "skin..chatPanel"), nullptr);
    // Board does not expose viewComponent itself, yet the name resolves. The check on
    // skin.chatPanel above rules out two equal nulls.
    EXPECT_EQ(resolvePath(&b, "viewComponent.chatPanel"), resolvePath(&b, "skin.chatPanel"));
}

TEST_F(FacadeTest, PathWalksTellWhereTheyStopAndHoldWhatTheyFind) {
    struct Panel : Sprite {
        Panel() {
            // The member initializers run before this body, so field already holds its Sprite
            // although it is declared below.
            expose("field", field);
            expose("watched", watched);
        }
        std::shared_ptr<Sprite> field = make<Sprite>();
        std::weak_ptr<Sprite> watched;
    };
    auto panel = make<Panel>();
    auto label = make<Sprite>();
    label->setName("label");
    panel->field->addChild(label);

    PathWalk walk = walkPath(panel.get(), "field.label");
    EXPECT_EQ(walk.object, label.get());
    EXPECT_EQ(walk.segments, 2);
    EXPECT_EQ(walk.missingAt, -1);
    // missingAt counts segments from 0: field (0) is found, gone (1) is not. With label still to
    // come after it, the walk broke inside the path.
    walk = walkPath(panel.get(), "field.gone.label");
    EXPECT_EQ(walk.object, nullptr);
    EXPECT_EQ(walk.missingAt, 1);
    EXPECT_TRUE(walk.brokenInside());
    walk = walkPath(panel.get(), "field.gone");
    EXPECT_EQ(walk.missingAt, 1);
    EXPECT_FALSE(walk.brokenInside()) << "only the last segment is missing";
    EXPECT_EQ(walkPath(panel.get(), "").object, panel.get());

    // A field entry reads the field as it is now.
    auto replaced = make<Sprite>();
    panel->field = replaced;
    EXPECT_EQ(resolvePath(panel.get(), "field"), replaced.get());
    // label is a child of the former Sprite, and the new one has no children.
    EXPECT_EQ(resolvePath(panel.get(), "field.label"), nullptr);
    panel->field.reset();
    EXPECT_EQ(resolvePath(panel.get(), "field"), nullptr);

    // A weak field whose object died names nothing; a found object is held.
    {
        auto shortLived = make<Sprite>();
        panel->watched = shortLived;
        std::shared_ptr<DisplayObject> held = resolveDisplay(panel.get(), "watched");
        EXPECT_EQ(held.get(), shortLived.get());
        shortLived.reset();
        // The weak field does not count as an owner and shortLived has let go, so held is the last
        // owner. It ends with this block, which is why the next lookup finds nothing.
        EXPECT_EQ(held.use_count(), 1) << "the result keeps the object alive";
        EXPECT_EQ(resolveDisplay(panel.get(), "watched"), held);
    }
    EXPECT_EQ(resolveDisplay(panel.get(), "watched"), nullptr);
    // A child taken out of its container is no longer found by name.
    panel->field = make<Sprite>();
    panel->field->addChild(label);
    EXPECT_EQ(resolveDisplay(panel.get(), "field.label"), label);
    // The test's own pointer keeps label alive, so the failed lookup comes from the removal and
    // not from a dead object.
    panel->field->removeChild(label);
    EXPECT_EQ(resolveDisplay(panel.get(), "field.label"), nullptr);
}

namespace {

struct Point2 {
    int x = 0, y = 0;
};
// The type argument is the body that goes with the name. A Note also converts to a plain string,
// which lets it stand in a Recorder's list of interests.
constexpr Note<Point2> MOVE{"MOVE"};
constexpr Note<std::string> LABEL{"LABEL"};
constexpr Note<void> CLEAR{"CLEAR"};
constexpr Note<UndeclaredBody> LATER{"LATER"};

// True when the call to send compiles with these arguments; with no B it asks for a send without a
// body. The refusal has to come from send's signature, since an error inside its body would not
// make the concept false.
template <class N, class... B>
concept Sendable = requires(Facade& f, const N& note, B... body) {
    f.send(note, body...);
};

// A body of the wrong type, or a body for a name without one, does not
// compile; a name whose body is not declared yet can be sent only by text.
static_assert(Sendable<decltype(MOVE), Point2>);
static_assert(!Sendable<decltype(MOVE), int>);
static_assert(!Sendable<decltype(MOVE)>);
// The body need not have the exact type: a const char* is accepted because it converts to
// std::string.
static_assert(Sendable<decltype(LABEL), const char*>);
static_assert(Sendable<decltype(CLEAR)>);
static_assert(!Sendable<decltype(CLEAR), int>);
static_assert(!Sendable<decltype(LATER), int>);
static_assert(!Sendable<decltype(LATER)>);

struct MoveCmd : Command {
    void execute(const Notification& n) override {
        // Without a Point2 to read the command runs but logs nothing, which the test of bodies
        // sent by text relies on.
        if (const Point2* p = n.body(MOVE)) journal->push_back("MoveCmd " + std::to_string(p->x));
    }
};

}  // namespace

TEST_F(FacadeTest, TypedSendAndReceive) {
    f().registerCommand<MoveCmd>(MOVE);
    std::string label;
    bool cleared = false;
    f().registerMediator(
        std::make_shared<Recorder>("M", std::vector<std::string>{MOVE, LABEL, CLEAR}, [&](const Notification& n) {
            if (const std::string* s = n.body(LABEL)) label = *s;
            // Keeps an earlier true, so a note that comes after CLEAR cannot undo it.
            cleared = cleared || n.is(CLEAR);
            if (n.is(MOVE)) {
                EXPECT_EQ(n.body(LABEL), nullptr) << "another name";
            }
        }));
    log.clear();
    f().send(MOVE, Point2{3, 4});
    f().send(LABEL, "text");  // held as std::string
    f().send(CLEAR);
    EXPECT_EQ(log, (std::vector<std::string>{"MoveCmd 3", "M<MOVE", "M<LABEL", "M<CLEAR"}));
    EXPECT_EQ(label, "text");
    EXPECT_TRUE(cleared);
}

TEST_F(FacadeTest, DeclaredBodiesAreCheckedWhenSentByText) {
    // Each row holds a name, the tag of its body type and the text that diagnostics print for that
    // type, which is why the CLEAR message says "-".
    const DeclaredBody declared[] = {{MOVE.name, bodyTag<Point2>(), "Point2"}, {CLEAR.name, bodyTag<void>(), "-"}};
    f().declareBodies(declared);
    f().registerCommand<MoveCmd>(MOVE);
    f().registerMediator(std::make_shared<Recorder>("M", std::vector<std::string>{MOVE, CLEAR, "FREE"}));
    testsupport::TraceCapture capture;
    log.clear();
    f().sendByName(MOVE.name, Point2{1, 2});  // by text, the right type
    f().sendByName(MOVE.name, 7);
    f().sendByName(CLEAR.name, std::string("x"));
    f().sendByName(MOVE.name);  // no body: left to the receivers
    f().sendByName("FREE", 7);  // not declared: anything goes
    // Point2{1, 2} gives the first two entries. The int and the string are stopped before the
    // command and the mediator alike. The MOVE without a body reaches both, but MoveCmd finds no
    // Point2 and logs nothing, so M's line stands alone.
    EXPECT_EQ(log, (std::vector<std::string>{"MoveCmd 1", "M<MOVE", "M<MOVE", "M<FREE"}));
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   "Facade: MOVE is declared with Point2 but carries int; it is not delivered",
                                   "Facade: CLEAR is declared with - but carries std::string; it is not delivered"}));
    ASSERT_NE(f().declaredBody("MOVE"), nullptr);
    f().reset();
    // The fixture only resets, so these declarations also stay for later tests in the same
    // process: there, MOVE sent by text with another body type is not delivered.
    EXPECT_NE(f().declaredBody("MOVE"), nullptr) << "a reset keeps the declarations";
}

TEST_F(FacadeTest, NotesTraceNamesTheCommandAndTheMediators) {
    f().registerCommand<MoveCmd>(MOVE);
    f().registerMediator(std::make_shared<Recorder>("A", std::vector<std::string>{MOVE, CLEAR}));
    f().registerMediator(std::make_shared<Recorder>("B", std::vector<std::string>{MOVE}));
    testsupport::TraceCapture capture;
    f().send(MOVE, Point2{});
    EXPECT_TRUE(capture.lines().empty()) << "off unless trace.notes is on";
    // Takes effect on receivers that are already registered.
    Settings::get().set("trace.notes", "true");
    f().send(MOVE, Point2{});
    f().send(CLEAR);
    f().send(LABEL, "x");
    // The fixture does not reset Settings, so the trace must be turned off here or it would stay
    // on for later tests.
    Settings::get().set("trace.notes", "false");
    // The lines contain type names with their namespace, so renaming or moving Point2 or MoveCmd
    // changes the expected text. Mediators appear in order of registration, and only those that
    // list the name.
    EXPECT_EQ(
        capture.lines(),
        (std::vector<std::string>{
            "note \"MOVE\" ((anonymous namespace)::Point2) command (anonymous namespace)::MoveCmd; mediators A, B",
            "note \"CLEAR\" (no body) no command; mediators A",
            "note \"LABEL\" (std::string) reaches nobody",
        }));
}

namespace {
struct ShownBoard : Mediator {
    // The lookups below pass a type and no name, so the class carries the name it registers under.
    static constexpr const char* NAME = "Board";
    ShownBoard() : Mediator(NAME) {}
};
// Never registered; it shares the name so that a lookup meets a ShownBoard and has to refuse it by
// type.
struct OtherBoard : Mediator {
    static constexpr const char* NAME = "Board";  // another class under the same name
    OtherBoard() : Mediator(NAME) {}
};
}  // namespace

// findShown finds a registered mediator of its type only while it holds its
// view; find finds it either way.
TEST_F(FacadeTest, FindShownNeedsTheViewAndTheType) {
    EXPECT_EQ(rt::findShown<ShownBoard>(), nullptr) << "nothing registered";

    auto board = std::make_shared<ShownBoard>();
    f().registerMediator(board);
    EXPECT_EQ(rt::find<ShownBoard>(), board);
    EXPECT_EQ(rt::findShown<ShownBoard>(), nullptr) << "registered, but no view yet";

    // The view is set after registration, so findShown must look at what the mediator holds at the
    // time of the call.
    board->setViewComponent(make<Sprite>());
    EXPECT_EQ(rt::findShown<ShownBoard>(), board);
    // The board has its view at this point, so only the type can be the reason for null.
    EXPECT_EQ(rt::findShown<OtherBoard>(), nullptr) << "the name's mediator is no OtherBoard";

    board->setViewComponent(nullptr);
    EXPECT_EQ(rt::findShown<ShownBoard>(), nullptr) << "the view let go";
    f().removeMediator(ShownBoard::NAME);
    EXPECT_EQ(rt::findShown<ShownBoard>(), nullptr);
}
