// The fight seats (a table with its invariants), the display-tree tests,
// filters, deep copies, talk bubble timing and recharge buttons.
#include <gtest/gtest.h>

#include <set>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "rt/core/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "rt/text/TextField.h"
#include "tool/BubbleDialogueTool.h"
#include "tool/CloneTool.h"
#include "tool/IosTool.h"
#include "tool/NestObjTool.h"
#include "tool/ObjectPool.h"
#include "tool/ObjectUtils.h"
#include "tool/PointTool.h"
#include "tool/RechargeTool.h"

namespace {

// Seats are numbered front to back, three to a column, with seat 0 at the front and seat 8 at the
// back. The left side grows towards smaller x and the right side towards larger x, so the two
// back-to-front differences are taken in opposite order to come out positive.
TEST(PointTable, SeatsAndPlacesHoldTheirShape) {
    ASSERT_EQ(PointTool::L_Points.size(), 9u);
    ASSERT_EQ(PointTool::R_Points.size(), 9u);
    EXPECT_EQ(PointTool::L_Points[0].x - PointTool::L_Points[8].x, PointTool::DIS_POINT);
    EXPECT_EQ(PointTool::R_Points[8].x - PointTool::R_Points[0].x, PointTool::DIS_POINT);
    EXPECT_EQ(PointTool::R_Points[1], (rt::Point{39, 37}));
    // Three rows of three seats: the rows stand at the same three heights on
    // both sides, and the front seat of each side faces the other side.
    for (size_t seat = 0; seat < 9; ++seat) {
        // The row is the seat number modulo 3: seat 5 is in row 2 and must lie within 3 of 37 * 2
        // = 74. The tolerance leaves room for small offsets between seats of one row.
        EXPECT_NEAR(PointTool::L_Points[seat].y, 37.0 * double(seat % 3), 3) << "left seat " << seat;
        EXPECT_NEAR(PointTool::R_Points[seat].y, 37.0 * double(seat % 3), 3) << "right seat " << seat;
        EXPECT_LE(PointTool::L_Points[seat].x, PointTool::L_Points[0].x);
        EXPECT_GE(PointTool::R_Points[seat].x, PointTool::R_Points[0].x);
    }
    for (const auto* list :
         {&PointTool::monsterPoints, &PointTool::monsterPointInFb, &PointTool::monsterPointInPVE_CROSS}) {
        ASSERT_EQ(list->size(), 3u);
        for (const rt::Point& p : *list)
            EXPECT_EQ(p.y, PointTool::FIGHT_POINT_L.y) << "monsters stand on the fight line";
        EXPECT_LT((*list)[0].x, (*list)[1].x);
        EXPECT_LT((*list)[1].x, (*list)[2].x);
    }
    EXPECT_EQ(PointTool::TreasurePoint.size(), 2u);
    EXPECT_EQ(PointTool::WorldBossBlockPoint, (std::vector<rt::Point>{{327, 169}}));
    EXPECT_EQ(PointTool::CROSS_FIRE_DOOR_POINT, (std::vector<rt::Point>{{90, 333}}));
}

// Worked for width 800 and gap 222: the left front seat is at (800 - 222) / 2 = 289 and the anchor
// 237 further left, at 52. The right anchor is (800 + 222) / 2 = 511 and is itself the front seat,
// so its back seat is at 511 + 237 = 748.
TEST(PointTable, FightPointsOfAnEightHundredStage) {
    const double range = 222, width = 800;
    const rt::Point left{std::trunc((width - range) / 2) - 237, 303}, right{std::trunc((width + range) / 2), 303};
    EXPECT_EQ(left, (rt::Point{52, 303}));
    EXPECT_EQ(right, (rt::Point{511, 303}));
    FightPoints p = PointTool::getFightPoints(left, right);
    EXPECT_EQ(p.leftPointArr[0], (rt::Point{289, 303}));
    EXPECT_EQ(p.leftPointArr[8], (rt::Point{52, 379}));
    EXPECT_EQ(p.rightPointArr[0], (rt::Point{511, 303}));
    EXPECT_EQ(p.rightPointArr[8], (rt::Point{748, 379}));
    EXPECT_EQ(p.rightPointArr[0].x - p.leftPointArr[0].x, range) << "the front seats stand monsterRange apart";
}

// The gap follows the stage width and scale until it would fall below 150. The left anchor follows
// from it: (720 - 354) / 2 - 237 = -54, and (853 - 150) / 2 = 351.5, cut to 351, less 237 gives
// 114. A negative x is a valid result on the small stage.
TEST(PointTable, TheGapHasAFloorOf150) {
    const double scale = IosTool::scale;
    const uint32_t width = GameConst::STAGE_WIDTH;
    IosTool::scale = 0.67;  // 480 x 320
    GameConst::STAGE_WIDTH = 720;
    PointTool::initPoints();
    EXPECT_EQ(PointTool::monsterRange, 354);
    EXPECT_EQ(PointTool::FIGHT_POINT_L, (rt::Point{-54, 303}));
    IosTool::scale = 1.5;
    GameConst::STAGE_WIDTH = 853;
    PointTool::initPoints();
    EXPECT_EQ(PointTool::monsterRange, 150);
    EXPECT_EQ(PointTool::FIGHT_POINT_L, (rt::Point{114, 303}));
    // Scale, width and point tables are static and shared with the other tests. Both inputs go
    // back first, because initPoints computes the tables from them. The checks above are EXPECT,
    // not ASSERT, so a failing one still reaches these lines.
    IosTool::scale = scale;
    GameConst::STAGE_WIDTH = width;
    PointTool::initPoints();
}

class Derived : public rt::Sprite {};

// isObject climbs from its first argument towards the second, so the order matters: the label is
// inside the button, not the reverse. An object counts as inside itself, and a null start gives
// false.
TEST(NestObjTool, AncestryAndKinds) {
    auto button = rt::make<Derived>();
    auto label = rt::make<rt::TextField>();
    button->addChild(label);
    EXPECT_TRUE(NestObjTool::isObject(label.get(), button.get()));
    EXPECT_TRUE(NestObjTool::isObject(button.get(), button.get()));
    EXPECT_FALSE(NestObjTool::isObject(button.get(), label.get()));
    EXPECT_TRUE(NestObjTool::isClass<rt::Sprite>(label.get())) << "a derived kind counts";
    EXPECT_EQ(NestObjTool::getClassInstance<Derived>(label.get()), button.get());
    auto lone = rt::make<rt::TextField>();
    EXPECT_FALSE(NestObjTool::isClass<rt::Sprite>(lone.get())) << "no parent at all";
    EXPECT_FALSE(NestObjTool::isObject(nullptr, button.get()));
}

// Grey is not a switch: two calls with true stack two matrices on the glow, which makes three
// filters, and one call with false takes both away. Filters of other kinds keep their place and
// identity.
TEST(ObjectUtils, GreyOnAndOff) {
    rt::Sprite s;
    ObjectUtils::gray(s, false);
    EXPECT_TRUE(s.filters().empty());
    auto glow = std::make_shared<rt::GlowFilter>();
    ObjectUtils::addFilter(s, glow);
    ObjectUtils::gray(s, true);
    ObjectUtils::gray(s, true);
    EXPECT_EQ(s.filters().size(), 3u) << "each call appends one more";
    ObjectUtils::gray(s, false);
    ASSERT_EQ(s.filters().size(), 1u);
    EXPECT_EQ(s.filters()[0], glow) << "only colour matrices go";
    const auto& m = ObjectUtils::grayFilter()->matrix;
    // The three weights add up to 1 (0.3086 + 0.6094 + 0.082).
    EXPECT_EQ(m[0], 0.3086);
    EXPECT_EQ(m[1], 0.6094);
    EXPECT_EQ(m[2], 0.082);
    EXPECT_EQ(m[18], 1);
    ObjectUtils::removeFilter<rt::GlowFilter>(s);
    EXPECT_TRUE(s.filters().empty());
}

struct Part {
    int level = 1;
};
struct Card {
    int id = 0;
    std::string name;
    std::shared_ptr<Part> part;
    std::vector<std::shared_ptr<Part>> extras;
    std::shared_ptr<Card> next;
    // Hands the cloner the members that hold pointers. The plain ones, id and name, reach the copy
    // without being listed. A new pointer member has to be added here, or the copy would go on
    // sharing its object with the original.
    template <class F>
    void cloneFields(F& field) {
        field(part);
        field(extras);
        field(next);
    }
};
struct Base {
    virtual ~Base() = default;
    virtual std::shared_ptr<Base> cloneObject() const = 0;
    int shared = 1;
};
// Base is abstract, so a clone through a Base pointer depends on this override: here *this is a
// Kind, and the copy is made as one.
struct Kind : Base {
    int own = 2;
    std::shared_ptr<Base> cloneObject() const override { return CloneTool::copyOf(*this); }
};

// Covers a direct pointer, a vector of pointers and a pointer nested one card down. A null element
// stays null in its slot, and cloning a null pointer returns null.
TEST(CloneTool, TheCopySharesNothing) {
    auto card = std::make_shared<Card>();
    card->id = 7;
    card->name = "王牌";
    card->part = std::make_shared<Part>();
    card->extras = {std::make_shared<Part>(), nullptr};
    card->next = std::make_shared<Card>();
    card->next->part = std::make_shared<Part>();
    auto copy = CloneTool::clone(card);
    ASSERT_TRUE(copy && copy != card);
    EXPECT_EQ(copy->id, 7);
    EXPECT_EQ(copy->name, "王牌");
    EXPECT_NE(copy->part, card->part);
    EXPECT_NE(copy->extras[0], card->extras[0]);
    EXPECT_EQ(copy->extras[1], nullptr);
    EXPECT_NE(copy->next->part, card->next->part);
    copy->part->level = 9;
    EXPECT_EQ(card->part->level, 1);

    std::shared_ptr<Base> kind = std::make_shared<Kind>();
    auto same = CloneTool::clone(kind);
    EXPECT_NE(same, kind);
    EXPECT_TRUE(std::dynamic_pointer_cast<Kind>(same)) << "the copy keeps the object's own class";
    EXPECT_EQ(CloneTool::clone(std::shared_ptr<Card>()), nullptr);
}

TEST(CloneTool, ACycleIsCutAtTheDepthLimit) {
    auto card = std::make_shared<Card>();
    card->next = card;
    auto copy = CloneTool::clone(card);
    int depth = 0;
    // The walk ends at a null link or at a link back to the original, whichever the cut leaves;
    // the bound of 1000 keeps a copy that is itself a cycle from looping forever.
    for (auto c = copy; c && c != card && depth < 1000; c = c->next) ++depth;
    EXPECT_EQ(depth, CloneTool::kMaxDepth + 1) << "the object and as many levels below it";
    // The card owns itself through next, so without this its reference count would never reach
    // zero.
    card->next = nullptr;
}

// Log entries carry the runtime's timer value, so each test checks order and moment together. The
// runtime is reset before each test, which makes the stamps equal the delays counted from 0.
class Bubbles : public ::testing::Test {
protected:
    void SetUp() override { rt::Runtime::get().reset(); }
    // The logged functions hold a pointer to this fixture, so the schedule is dropped before the
    // fixture goes away.
    void TearDown() override {
        BubbleDialogueTool::clear("pubMediator");
        rt::Runtime::get().reset();
    }
    std::vector<std::string> log;
    BubbleDialogueTool::Fn show(const char* tag) {
        return [this, tag] {
            log.push_back(std::string("show") + tag + "@" + std::to_string(rt::Runtime::get().getTimer()));
        };
    }
    BubbleDialogueTool::Fn hide(const char* tag) {
        return [this, tag] {
            log.push_back(std::string("hide") + tag + "@" + std::to_string(rt::Runtime::get().getTimer()));
        };
    }
};

// The period is 5000 and each hide comes 4000 after its show. The clock stops at 13999, one
// millisecond before the second hide is due at 14000.
TEST_F(Bubbles, RepeatingShowsEachScheduleAHide) {
    BubbleDialogueTool::show("pubMediator", 5000, show(""), 4000, hide(""));
    rt::Runtime::get().advance(13999);
    EXPECT_EQ(log, (std::vector<std::string>{"show@5000", "hide@9000", "show@10000"}));
}

// A delay of 0 shows within the call itself, before the clock moves, and does not repeat. Once the
// hide has run, nothing stays scheduled under the name.
TEST_F(Bubbles, ImmediateNoticeShowsOnceAndHidesOnce) {
    BubbleDialogueTool::show("pubMediator", 0, show(""), 3000, hide(""));
    EXPECT_EQ(log, std::vector<std::string>{"show@0"});
    rt::Runtime::get().advance(10000);
    EXPECT_EQ(log, (std::vector<std::string>{"show@0", "hide@3000"}));
    EXPECT_FALSE(BubbleDialogueTool::scheduled("pubMediator"));
}

// Both calls use one name, so A, due at 5000, never appears. B repeats every 2000; clearing at
// 6100 drops the hide due at 7000 as well as the show due at 8000. Clearing an unknown name is
// allowed.
TEST_F(Bubbles, ASecondShowReplacesTheFirstAndClearDoesNotHide) {
    BubbleDialogueTool::show("pubMediator", 5000, show("A"), 4000, hide("A"));
    BubbleDialogueTool::show("pubMediator", 2000, show("B"), 1000, hide("B"));
    rt::Runtime::get().advance(5500);
    EXPECT_EQ(log, (std::vector<std::string>{"showB@2000", "hideB@3000", "showB@4000", "hideB@5000"}));
    rt::Runtime::get().advance(600);  // showB at 6000 schedules a hide at 7000
    BubbleDialogueTool::clear("pubMediator");
    rt::Runtime::get().advance(5000);
    EXPECT_EQ(log.back(), "showB@6000") << "cleared: no further show, and no hide";
    BubbleDialogueTool::clear("never shown");
}

TEST_F(Bubbles, ANewGameStopsTheBubblesOfTheGameBefore) {
    // Their functions belong to the boards of the game that is gone.
    BubbleDialogueTool::show("pubMediator", 5000, show("A"), 4000, hide("A"));
    BubbleDialogueTool::show("taskMediator", 0, show("B"), 3000, hide("B"));
    // B has been shown already and its hide at 3000 is still pending; the reset drops that hide
    // along with A's first show.
    GameFacade::reset(ClassScope::Game);
    rt::Runtime::get().advance(20000);
    EXPECT_EQ(log, std::vector<std::string>{"showB@0"});
    EXPECT_FALSE(BubbleDialogueTool::scheduled("pubMediator"));
    EXPECT_FALSE(BubbleDialogueTool::scheduled("taskMediator"));
}

// The plain and the keyed pool hold the same type but count separately. Size counts the objects
// lying idle, so taking one and giving it back leaves 1. The references stay usable after the
// reset, and the keyed pool keeps its factory.
TEST(ObjectPools, ANewGameEmptiesEveryPool) {
    auto& plain = ObjectPool<rt::Sprite>::getPool();
    auto& keyed = ObjectPool<rt::Sprite>::getPoolByKey("restEffect", [] { return rt::make<rt::Sprite>(); });
    plain.returnObject(rt::make<rt::Sprite>());
    keyed.returnObject(keyed.getObject());
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(keyed.size(), 1u);
    GameFacade::reset(ClassScope::Game);
    EXPECT_EQ(plain.size(), 0u);
    EXPECT_EQ(keyed.size(), 0u);
    EXPECT_NE(keyed.getObject(), nullptr) << "the pool still makes new ones";
}

// The count is static because the facade gets its command from a factory, and the test never holds
// the instance that runs.
struct RechargeSpy : rt::Command {
    static inline int count = 0;
    void execute(const rt::Notification& n) override {
        EXPECT_FALSE(n.hasBody());
        ++count;
    }
};

TEST(RechargeTool, EveryClickOpensTheRechargeBoard) {
    RechargeSpy::count = 0;
    rt::Facade::getInstance().registerCommand(EventConst::RECHARGE_EVENT,
                                              [] { return std::make_unique<RechargeSpy>(); });
    auto button = rt::make<rt::Sprite>();
    RechargeTool::registerRechargeCmd(button.get());
    // A null button is accepted and adds nothing to the count.
    RechargeTool::registerRechargeCmd(nullptr);
    for (int i = 0; i < 3; ++i) button->dispatchEvent(rt::MouseEvent::CLICK, true);
    EXPECT_EQ(RechargeSpy::count, 3);
    // The facade is shared, so a spy left registered would also answer recharge events sent by
    // later tests.
    rt::Facade::getInstance().removeCommand(EventConst::RECHARGE_EVENT);
}

}  // namespace
