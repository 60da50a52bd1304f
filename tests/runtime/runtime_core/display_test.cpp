/*
 * Exercises the display list from the outside: child order, bounds and transforms, hit testing,
 * pointer and key input, dragging and pixel access. Small helpers build named sprites and filled
 * rectangles, and many checks reduce behaviour to a string or a list of strings, so that one
 * comparison covers both what happened and in what order. Input tests reset the shared Runtime,
 * put sprites on a Stage, feed it pointer or key calls and read what the listeners logged. Hit
 * targets take two layers: a Shape supplies the area, while the sprite around it is what the stage
 * reports.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {
std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = make<Sprite>();
    s->setName(n);
    return s;
}
// Joins the names from index 0 upwards, so the leftmost letter is the bottom child and the
// rightmost is drawn on top. This reads well only with one-letter names.
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (auto& ch : c.children()) s += ch->name();
    return s;
}
// The rectangle is drawn at (x, y) inside the shape, whose own position stays (0, 0). A box made
// with x = 200 therefore still has x() == 0, and only its bounds start at 200.
std::shared_ptr<Shape> box(double x, double y, double w, double h, double alpha = 1) {
    auto s = make<Shape>();
    s->graphics().beginFill(0xff0000, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}
// Writes "<name>:<type>" into log for each of the events on each object.
// Listeners hold their object by a plain pointer: a strong one would keep
// it alive for ever.
void logEvents(std::vector<std::string>& log, std::initializer_list<std::shared_ptr<Sprite>> objects,
               std::initializer_list<const char*> types) {
    // The log is captured by reference and must outlive the objects. The type is kept as a bare
    // pointer, so its text must live as long as the listener, as the MouseEvent constants do.
    for (const auto& s : objects)
        for (const char* type : types)
            s->addEventListener(type,
                                [&log, self = s.get(), type](Event&) { log.push_back(self->name() + ":" + type); });
}
// "a" over (0, 0)-(100, 100) and "b" over (200, 0)-(300, 100) on the stage.
std::pair<std::shared_ptr<Sprite>, std::shared_ptr<Sprite>> twoBoxes(Stage& stage) {
    // Each box goes inside a named sprite because a Shape is no pointer target itself. Both
    // sprites stay at (0, 0), so local coordinates in b equal stage coordinates.
    auto a = named("a");
    a->addChild(box(0, 0, 100, 100));
    auto b = named("b");
    b->addChild(box(200, 0, 100, 100));
    stage.addChild(a);
    stage.addChild(b);
    return {a, b};
}
}  // namespace

TEST(DisplayTree, ChildOrderOperations) {
    auto p = make<Sprite>();
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    p->addChild(a);
    p->addChild(b);
    p->addChild(c);
    EXPECT_EQ(order(*p), "abc");
    p->addChildAt(d, 1);  // below b
    EXPECT_EQ(order(*p), "adbc");
    // The index counts after the object has been taken out: "adbc" without a is "dbc", and index 3
    // then appends it.
    p->setChildIndex(a.get(), p->numChildren() - 1);  // to the top
    EXPECT_EQ(order(*p), "dbca");
    p->setChildIndex(a.get(), 0);
    EXPECT_EQ(order(*p), "adbc");
    p->swapChildren(a.get(), c.get());
    EXPECT_EQ(order(*p), "cdba");
    p->addChild(c);  // re-adding moves to the top
    EXPECT_EQ(order(*p), "dbac");
    EXPECT_EQ(p->getChildByName("b"), b);
    EXPECT_EQ(p->getChildByName("zz"), nullptr);
    EXPECT_EQ(p->getChildIndex(a.get()), 2);
    // An index past the end gives null instead of throwing.
    EXPECT_EQ(p->getChildAt(9), nullptr);

    // Some children in front in a given order, the rest behind in theirs;
    // what is no child and repeats are passed over.
    auto stranger = named("s");
    // From "dbac" the list picks c and then a; the stranger, the second c and the null are
    // skipped, and d and b follow in their old order.
    p->putFirst({c, stranger, a, c, nullptr});
    EXPECT_EQ(order(*p), "cadb");
    p->putFirst({});
    EXPECT_EQ(order(*p), "cadb");
    p->putFirst({d, b});
    EXPECT_EQ(order(*p), "dbca");
    // Turns "dbca" into "dbac", so that taking b out below leaves "dac".
    p->swapChildren(c.get(), a.get());

    auto other = make<Sprite>();
    other->addChild(b);  // moving to another parent removes it here
    EXPECT_EQ(order(*p), "dac");
    EXPECT_EQ(b->parent(), other.get());
    auto grand = named("g");
    // Puts g two levels below other, so contains() has to search the whole subtree. An object also
    // counts as containing itself.
    b->addChild(grand);
    EXPECT_TRUE(other->contains(grand.get()));
    EXPECT_TRUE(other->contains(other.get()));
    EXPECT_FALSE(p->contains(grand.get()));
    // b is already a child of other, so this call would make other its own descendant. It is
    // refused with null.
    EXPECT_EQ(b->addChild(other), nullptr);  // no cycles

    // The children lose their parent but are not destroyed here, since the test holds its own
    // strong pointers to them.
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    p->addChild(a);  // a removed object is still usable
    EXPECT_EQ(order(*p), "a");
}

TEST(DisplayTree, EachClassSaysWhatItDrawsAs) {
    // A class derived from a drawing class draws as its base does.
    struct Picture : Bitmap {};
    struct Panel : Sprite {};
    struct Plain : InteractiveObject {};
    struct Case {
        const char* what;
        std::shared_ptr<DisplayObject> object;
        DrawKind kind;
    };
    // The table covers plain classes, local subclasses without a drawing kind of their own, and
    // the two ends of the range: a stage draws as a plain container, and an interactive object
    // that is neither draws as nothing.
    const Case cases[] = {
        {"bitmap", make<Bitmap>(), DrawKind::Bitmap},
        {"derived bitmap", make<Picture>(), DrawKind::Bitmap},
        {"text field", make<TextField>(), DrawKind::Text},
        {"shape", make<Shape>(), DrawKind::Shape},
        {"sprite", make<Sprite>(), DrawKind::Sprite},
        {"derived sprite", make<Panel>(), DrawKind::Sprite},
        {"movie clip", make<MovieClip>(), DrawKind::Sprite},
        {"container", make<DisplayObjectContainer>(), DrawKind::Container},
        {"stage", make<Stage>(8, 8), DrawKind::Container},
        {"interactive object", make<Plain>(), DrawKind::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.object->drawKind(), c.kind);
        // The dynamic cast serves as the reference answer. isContainer() and both overloads of
        // asContainer() must agree with it, for containers and for the rest; as_const selects the
        // const overload.
        auto* container = dynamic_cast<DisplayObjectContainer*>(c.object.get());
        EXPECT_EQ(c.object->isContainer(), container != nullptr);
        EXPECT_EQ(c.object->asContainer(), container);
        EXPECT_EQ(std::as_const(*c.object).asContainer(), container);
    }
}

TEST(DisplayTree, BoundsAndSizeWrites) {
    auto p = make<Sprite>();
    p->setPosition(100, 50);
    auto s = box(0, 0, 40, 20);
    s->setPosition(10, 5);
    p->addChild(s);
    auto s2 = box(-10, -10, 10, 10);
    p->addChild(s2);
    // The union of (10, 5)-(50, 25) and (-10, -10)-(0, 0) runs from (-10, -10) to (50, 25), which
    // is 60 by 35.
    EXPECT_EQ(p->localBounds(), (Rect{-10, -10, 60, 35}));
    // With no target space given, p's own position (100, 50) is added: -10 + 100 = 90 and -10 + 50
    // = 40.
    EXPECT_EQ(p->getBounds(nullptr), (Rect{90, 40, 60, 35}));
    EXPECT_EQ(s->getBounds(p.get()), (Rect{10, 5, 40, 20}));
    EXPECT_DOUBLE_EQ(p->width(), 60);

    // The scale follows from the unscaled width: 120 / 60 = 2.
    p->setWidth(120);  // writing the size scales
    EXPECT_DOUBLE_EQ(p->scaleX(), 2);
    EXPECT_DOUBLE_EQ(p->width(), 120);
    p->setScaleX(-2);  // mirrored objects keep their mirror when sized
    // 60 / 60 gives a scale of 1, and the negative sign already there is kept, so the result is
    // -1.
    p->setWidth(60);
    EXPECT_DOUBLE_EQ(p->scaleX(), -1);
    EXPECT_DOUBLE_EQ(p->width(), 60);

    auto r = box(0, 0, 10, 20);
    r->setRotation(90);
    // A quarter turn exchanges width and height. The tolerance is for the sine and cosine, which
    // are not exact here.
    EXPECT_NEAR(r->width(), 20, 1e-9);
    EXPECT_NEAR(r->height(), 10, 1e-9);

    auto clip = make<Sprite>();
    clip->addChild(box(0, 0, 500, 500));
    // The scroll rectangle replaces the 500 by 500 content as the object's extent: the bounds take
    // its size and start at the object's own origin. The content point (100, 100) is what now
    // appears at that origin.
    clip->setScrollRect(Rect{100, 100, 80, 60});
    EXPECT_EQ(clip->boundsInParent(), (Rect{0, 0, 80, 60}));
    EXPECT_EQ(clip->globalToLocal({0, 0}), (Point{100, 100}));
}

// A container keeps its children's bounds until something below it changes;
// its own position and scroll rectangle leave them as they were.
TEST(DisplayTree, CachedBoundsFollowChangesBelowOnly) {
    // Counts how often a parent asks for the bounds, which makes a recomputation visible. The
    // counter is mutable because localBounds() is const.
    struct Counted : Sprite {
        mutable int asked = 0;
        Rect localBounds() const override {
            ++asked;
            return Sprite::localBounds();
        }
    };
    auto outer = make<Sprite>(), list = make<Sprite>();
    outer->addChild(list);
    std::vector<std::shared_ptr<Counted>> rows;
    for (int i = 0; i < 40; ++i) {
        auto row = make<Counted>();
        row->addChild(box(0, 0, 100, 20));
        // Rows are 20 high and 25 apart, so the last one starts at 39 * 25 = 975 and the list ends
        // at 995.
        row->setY(i * 25.0);
        list->addChild(row);
        rows.push_back(row);
    }
    EXPECT_EQ(list->localBounds(), (Rect{0, 0, 100, 995}));
    // Read only after the first full computation, so that any later increase means the cache was
    // thrown away without need.
    const int asked = rows[7]->asked;
    for (int k = 0; k < 5; ++k) {  // scrolling and moving the list
        list->setScrollRect(Rect{0, k * 30.0, 100, 200});
        list->setPosition(k, 2.0 * k);
        list->setAlpha(0.5 + k * 0.1);
        EXPECT_EQ(list->localBounds(), (Rect{0, 0, 100, 995}));
        // The outer bounds must follow the list's new position and the size of its scroll
        // rectangle, even though the list's own content bounds stay cached.
        EXPECT_EQ(outer->localBounds(), (Rect{double(k), 2.0 * k, 100, 200}));
    }
    EXPECT_EQ(rows[7]->asked, asked);

    // Only the left edge changes: the row now begins at -30 while the others still end at 100, so
    // the width is 130.
    rows[39]->setX(-30);  // a row moves
    EXPECT_EQ(list->localBounds(), (Rect{-30, 0, 130, 995}));
    // The change happens two levels below the list, so it must invalidate the row and the list
    // above it. The height becomes 20 * 3 = 60.
    rows[2]->getChildAt(0)->setScaleY(3);  // something inside a row grows
    EXPECT_EQ(rows[2]->localBounds(), (Rect{0, 0, 100, 60}));
    // childBounds() is indexed like the children and measured in the list's space: row 2 sits at y
    // = 2 * 25 = 50.
    EXPECT_EQ(list->childBounds()[2], (Rect{0, 50, 100, 60}));
    // Without the scroll rectangle the list's full content reaches the outer bounds again. At
    // position (0, 0) both rectangles are the same.
    list->setScrollRect(std::nullopt);
    list->setPosition(0, 0);
    EXPECT_EQ(outer->localBounds(), (Rect{-30, 0, 130, 995}));
    rows[39]->setRotation(90);  // turned about its origin at (-30, 975)
    // Compares the sum of the four differences with a small limit, since exact equality would fail
    // on rounding from the rotation.
    auto near = [](Rect a, Rect b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.width - b.width) + std::abs(a.height - b.height) <
               1e-9;
    };
    // The 100 by 20 row turns into one 20 wide and 100 high that extends left and down from its
    // origin: x from -50 to -30, y from 975 to 1075.
    EXPECT_TRUE(near(list->childBounds()[39], Rect{-50, 975, 20, 100}));
    EXPECT_TRUE(near(outer->localBounds(), Rect{-50, 0, 150, 1075}));
}

// A class may report less than everything it holds.
TEST(DisplayTree, OverriddenBounds) {
    struct OnlyFirst : Sprite {
        Rect localBounds() const override { return getChildAt(0) ? getChildAt(0)->boundsInParent() : Rect{}; }
    };
    auto o = make<OnlyFirst>();
    o->addChild(box(0, 0, 10, 10));
    o->addChild(box(0, 0, 300, 300));
    // The second child is 300 wide but does not count, because width() goes through the overridden
    // localBounds().
    EXPECT_DOUBLE_EQ(o->width(), 10);
    auto outer = make<Sprite>();
    outer->addChild(o);
    // The parent must ask the child's override as well, rather than join the grandchildren's
    // bounds by itself.
    EXPECT_DOUBLE_EQ(outer->width(), 10);
}

TEST(DisplayTree, TransformsRoundTrip) {
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    a->addChild(b);
    a->setPosition(10, 20);
    a->setScale(2);
    b->setPosition(5, 5);
    b->setRotation(90);
    b->setScaleX(-1);
    // Traced by hand: the mirror turns (3, 4) into (-3, 4), the quarter turn into (-4, -3), and
    // b's position into (1, 2). Then a doubles and shifts it to (12, 24).
    Point g = b->localToGlobal({3, 4});
    Point back = b->globalToLocal(g);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
    EXPECT_NEAR(g.x, 10 + 2 * (5 - 4), 1e-9);
    EXPECT_NEAR(g.y, 20 + 2 * (5 - 3), 1e-9);
    // Angles read back within one turn: 450 - 360 and -270 + 360 both give 90.
    b->setRotation(450);
    EXPECT_DOUBLE_EQ(b->rotation(), 90);
    b->setRotation(-270);
    EXPECT_DOUBLE_EQ(b->rotation(), 90);
}

TEST(HitTest, ShapesFillsAndHoles) {
    auto clear = box(0, 0, 100, 100, 0.0);  // an invisible fill still takes hits
    EXPECT_TRUE(clear->hitTestPoint(50, 50, true));
    EXPECT_FALSE(clear->hitTestPoint(150, 50, true));

    // A screen rectangle with a hole cut out: the hole is not part of it.
    auto blocker = make<Shape>();
    blocker->graphics().beginFill(0, 0.5);
    blocker->graphics().drawRect(0, 0, 800, 480);
    // Both rectangles belong to the same fill, because endFill() comes only after the second. The
    // area where they overlap is what becomes the hole.
    blocker->graphics().drawRect(100, 100, 50, 30);
    blocker->graphics().endFill();
    EXPECT_TRUE(blocker->hitTestPoint(10, 10, true));
    EXPECT_FALSE(blocker->hitTestPoint(120, 110, true));
    EXPECT_TRUE(blocker->hitTestPoint(120, 110, false));  // bounds test ignores the hole

    auto circle = make<Shape>();
    circle->graphics().beginFill(0xff);
    circle->graphics().drawCircle(50, 50, 10);
    // (55, 55) is 5 off in each direction, 25 + 25 = 50 against a squared radius of 100. (59, 59)
    // gives 162: it lies inside the bounding square but outside the circle.
    EXPECT_TRUE(circle->hitTestPoint(55, 55, true));
    EXPECT_FALSE(circle->hitTestPoint(59, 59, true));

    auto tri = make<Shape>();
    tri->graphics().beginFill(0xff);
    tri->graphics().moveTo(0, 0);
    tri->graphics().lineTo(100, 0);
    tri->graphics().lineTo(0, 100);
    // The edge from (0, 100) back to the start is never drawn, so the fill has to close the path
    // by itself.
    tri->graphics().endFill();
    EXPECT_TRUE(tri->hitTestPoint(10, 10, true));
    EXPECT_FALSE(tri->hitTestPoint(90, 90, true));

    // a and b share the square from 5 to 10, while c begins at 50, well clear of a.
    auto a = box(0, 0, 10, 10), b = box(5, 5, 10, 10), c = box(50, 50, 1, 1);
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*c));
}

TEST(HitTest, PointerTargets) {
    // The runtime is shared between tests, so it is reset before the stage is built and nothing
    // from an earlier test carries over.
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto button = named("button");
    button->addChild(box(0, 0, 100, 40));
    auto label = box(10, 10, 20, 20);
    button->addChild(label);
    stage->addChild(button);

    // Shapes are not targets: the sprite holding them is.
    EXPECT_EQ(stage->hitTarget(15, 15), button.get());
    // Where no object is hit, the stage itself is the target, not null.
    EXPECT_EQ(stage->hitTarget(500, 300), stage.get());

    auto overlay = named("overlay");
    auto inner = named("inner");
    // The box covers the whole stage, but its holder inner is the deepest interactive object and
    // so wins over both overlay and button.
    inner->addChild(box(0, 0, 800, 480));
    overlay->addChild(inner);
    stage->addChild(overlay);
    EXPECT_EQ(stage->hitTarget(15, 15), inner.get());
    overlay->setMouseChildren(false);  // the container takes hits inside it
    EXPECT_EQ(stage->hitTarget(15, 15), overlay.get());
    overlay->setMouseEnabled(false);  // and with input off everything passes through
    EXPECT_EQ(stage->hitTarget(15, 15), button.get());
    // Hides the overlay before turning its input back on, so that only its invisibility can
    // explain the next result.
    overlay->setVisible(false);
    overlay->setMouseEnabled(true);
    EXPECT_EQ(stage->hitTarget(15, 15), button.get());

    // Taps inside a hole reach what lies below.
    auto blocker = named("blocker");
    auto s = make<Shape>();
    s->graphics().beginFill(0, 0);
    s->graphics().drawRect(0, 0, 800, 480);
    // The hole lies exactly over the button. The fill has alpha 0, so the blocker would otherwise
    // swallow the tap unseen.
    s->graphics().drawRect(0, 0, 100, 40);
    blocker->addChild(s);
    stage->addChild(blocker);
    EXPECT_EQ(stage->hitTarget(15, 15), button.get());
    EXPECT_EQ(stage->hitTarget(300, 300), blocker.get());

    // Masks and scroll rectangles clip hits.
    auto masked = named("masked");
    masked->addChild(box(0, 0, 800, 480));
    // The mask is a separate shape on the stage covering (700, 0)-(800, 100). Outside that area
    // the full-size box of masked takes no hits, and the blocker below it answers.
    auto m = box(700, 0, 100, 100);
    stage->addChild(m);
    masked->setMask(m);
    stage->addChild(masked);
    EXPECT_EQ(stage->hitTarget(750, 50), masked.get());
    EXPECT_EQ(stage->hitTarget(300, 300), blocker.get());
}

TEST(HitTest, ABitmapHitByPixelsTakesOnlyItsDrawnPixels) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto ground = named("ground");
    ground->addChild(box(0, 0, 800, 480));
    stage->addChild(ground);
    auto figure = named("figure");
    auto data = std::make_shared<BitmapData>(20, 40, true, 0);
    // Columns 5 to 14 are filled. With the figure at (100, 100), stage x 102 falls on empty column
    // 2 and x 110 on filled column 10.
    data->fillRect({5, 0, 10, 40}, 0xff336633);  // the body; the sides are empty
    auto picture = make<Bitmap>(data);
    figure->addChild(picture);
    figure->setPosition(100, 100);
    stage->addChild(figure);

    EXPECT_EQ(stage->hitTarget(102, 120), figure.get()) << "the whole rectangle by default";
    picture->setHitByPixels(true);
    EXPECT_EQ(stage->hitTarget(102, 120), ground.get()) << "beside the body";
    EXPECT_EQ(stage->hitTarget(110, 120), figure.get()) << "on the body";
    EXPECT_TRUE(picture->hitTestPoint(102, 120, false)) << "bounds tests keep the rectangle";
    // The last argument asks for the exact shape, and only then does the pixel setting matter.
    EXPECT_FALSE(picture->hitTestPoint(102, 120, true));
}

TEST(HitTest, ClickNeedsDownAndUpOnTheSameObject) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto [a, b] = twoBoxes(*stage);
    std::vector<std::string> log;
    for (auto& s : {a, b})
        for (auto* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
            s->addEventListener(type, [&log, self = s.get(), type](Event& e) {
                auto* me = e.as<MouseEvent>();
                log.push_back(self->name() + ":" + type + "@" + std::to_string(int(me->localX)));
            });
    // The stage hears three releases: two bubble up from a and b, and the last one, over empty
    // ground, has the stage as its target.
    int stageUps = 0;
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++stageUps; });
    stage->pointerDown(10, 10);
    stage->pointerUp(20, 10);
    stage->pointerDown(10, 10);
    stage->pointerUp(250, 10);   // released elsewhere: no click
    stage->pointerUp(500, 400);  // released over nothing: the stage hears it
    // A click carries the release position, hence 20 and not 10. For b, localX is 250 because the
    // box is offset inside the sprite, not the sprite on the stage.
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown@10", "a:mouseUp@20", "a:click@20", "a:mouseDown@10",
                                             "b:mouseUp@250"}));
    EXPECT_EQ(stageUps, 3);
}

TEST(HitTest, AListenerThatFailsEndsNeitherTheInputNorTheRun) {
    Runtime::get().reset();
    // Set up before the input, so that the messages of the failing listeners are caught.
    testsupport::TraceCapture trace;
    auto stage = make<Stage>(800, 480);
    auto button = named("button");
    button->addChild(box(0, 0, 100, 100));
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(MouseEvent::MOUSE_UP, [](Event&) { throw std::runtime_error("the board is gone"); });
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [](Event&) { throw std::out_of_range("no such key"); });
    stage->pointerDown(10, 10);
    EXPECT_NO_THROW(stage->pointerUp(10, 10));
    EXPECT_EQ(clicks, 1) << "the click after the failed release still arrives";
    // Starts as true, so the false checked below can only come from keyDown().
    bool allowed = true;
    EXPECT_NO_THROW(allowed = stage->keyDown(65));
    EXPECT_FALSE(allowed) << "a failed key listener counts as prevented";
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"runtime: mouseUp failed: the board is gone",
                                                       "runtime: keyDown failed: no such key"}));
}

TEST(HitTest, ASecondClickSoonOnTheSameObjectIsADoubleClick) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto [a, b] = twoBoxes(*stage);
    // Only a opts in; b stays at the default and must go on sending plain clicks.
    a->setDoubleClickEnabled(true);
    std::vector<std::string> log;
    logEvents(log, {a, b}, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    auto tap = [&](double x) {
        stage->pointerDown(x, 10);
        stage->pointerUp(x, 10);
    };
    // The double click replaces the second click rather than following it, so every tap here
    // yields exactly one log entry.
    tap(10), Runtime::get().advance(300), tap(10);  // in time: the second click is the double click
    tap(10);                                        // a third starts again
    Runtime::get().advance(501), tap(10);           // too late: two clicks
    tap(210), tap(210);                             // b takes no double clicks
    tap(10), tap(210), tap(10);                     // a click elsewhere in between breaks the pair
    EXPECT_EQ(log, (std::vector<std::string>{"a:click", "a:doubleClick", "a:click", "a:click", "b:click", "b:click",
                                             "a:click", "b:click", "a:click"}));
}

TEST(HitTest, RollOverAndOut) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto outer = named("outer");
    outer->addChild(box(0, 0, 200, 200));
    auto inner = named("inner");
    inner->addChild(box(0, 0, 50, 50));
    outer->addChild(inner);
    stage->addChild(outer);
    std::vector<std::string> log;
    // logEvents() does not check the target, so a roll event passed on from inner to outer would
    // show up as an extra entry.
    logEvents(log, {outer, inner}, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    stage->pointerMove(100, 100);
    // Moving onto inner does not leave outer, as the pointer is still within its parent. outer
    // hears its roll out only at the last move, when the pointer leaves both.
    stage->pointerMove(10, 10);
    stage->pointerMove(100, 100);
    stage->pointerMove(500, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:rollOver", "inner:rollOver", "inner:rollOut", "outer:rollOut"}));
}

TEST(HitTest, PointerLeavingTheStage) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto outer = named("outer");
    outer->addChild(box(0, 0, 200, 200));
    auto inner = named("inner");
    inner->addChild(box(0, 0, 50, 50));
    outer->addChild(inner);
    stage->addChild(outer);
    std::vector<std::string> log;
    // The casts give the stage and the sprites one common pointer type, which the braced list
    // needs.
    for (DisplayObject* s : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(outer.get()),
                             static_cast<DisplayObject*>(inner.get())})
        for (auto* type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
            s->addEventListener(type, [&log, s, type](Event& e) {
                // Logs only events sent to the object itself, not those passing through. The stage
                // has no name, so it is given one for the log.
                if (e.target() == e.currentTarget())
                    log.push_back((s->name().empty() ? "stage" : s->name()) + ":" + type);
            });
    stage->pointerLeave();  // never entered: the stage alone hears it
    stage->pointerMove(10, 10);
    stage->pointerLeave();
    stage->pointerMove(500, 400);
    stage->pointerLeave();
    // Entering goes from the outside in (stage, outer, inner) and leaving from the inside out. The
    // last pair comes from empty ground, where only the stage is concerned.
    EXPECT_EQ(log, (std::vector<std::string>{"stage:rollOut", "stage:rollOver", "outer:rollOver", "inner:rollOver",
                                             "inner:rollOut", "outer:rollOut", "stage:rollOut", "stage:rollOver",
                                             "stage:rollOut"}));
}

TEST(DisplayTree, StageKeysGoToFocus) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto s = named("field");
    stage->addChild(s);
    std::vector<uint32_t> keys;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) { keys.push_back(e.as<KeyboardEvent>()->keyCode); });
    s->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) { e.preventDefault(); });
    // Without a focus the key goes to the stage itself. Nobody prevents it, so the result is true.
    EXPECT_TRUE(stage->keyDown(27));
    stage->setFocus(s.get());
    EXPECT_FALSE(stage->keyDown(13));  // the focused object prevented it; it still bubbles to the stage
    EXPECT_EQ(keys, (std::vector<uint32_t>{27, 13}));
    // A focus alone is not enough: the focused object here is a plain sprite, not a text field.
    EXPECT_FALSE(stage->focusIsTextInput());
}

TEST(DisplayTree, DragFollowsPointerWithinBounds) {
    Runtime::get().reset();
    auto stage = make<Stage>(800, 480);
    auto panel = named("panel");
    panel->addChild(box(0, 0, 100, 100));
    stage->addChild(panel);
    stage->pointerDown(10, 10);
    // The first argument is false, so the panel keeps the distance at which it was grabbed, here
    // (10, 10), rather than jump to the pointer.
    panel->startDrag(false, Rect{0, 0, 300, 200});
    stage->pointerMove(60, 40);
    EXPECT_EQ((Point{panel->x(), panel->y()}), (Point{50, 30}));
    // The pointer asks for (890, 890), which is limited to (300, 200). The rectangle limits the
    // panel's position, not its far edge, which ends up at 400.
    stage->pointerMove(900, 900);
    EXPECT_EQ((Point{panel->x(), panel->y()}), (Point{300, 200}));
    panel->stopDrag();
    stage->pointerMove(0, 0);
    EXPECT_EQ(panel->x(), 300);
}

TEST(BitmapData, PixelsAndAlpha) {
    BitmapData bd(4, 4, true, 0x00000000);
    bd.fillRect({1, 1, 2, 2}, 0x80ff0000);
    EXPECT_EQ(bd.alphaAt(0, 0), 0);
    EXPECT_EQ(bd.alphaAt(1, 1), 0x80);
    uint32_t px = bd.getPixel32(1, 1);
    EXPECT_EQ(px >> 24, 0x80u);
    // The colour may be off by a little from rounding at partial alpha, while the alpha value
    // itself must be exact.
    EXPECT_NEAR(double((px >> 16) & 0xff), 255, 2);
    // Reading outside the bitmap gives 0, not an error.
    EXPECT_EQ(bd.getPixel32(-1, 9), 0u);

    BitmapData dst(4, 4, true, 0xff0000ff);
    // Copied with an offset of (1, 0), source pixel (1, 1) lands on (2, 1). Half-transparent red
    // over opaque blue must leave a good share of both colours and full opacity.
    dst.copyPixels(bd, {0, 0, 4, 4}, {1, 0}, true);
    uint32_t mixed = dst.getPixel32(2, 1);
    EXPECT_EQ(mixed >> 24, 0xffu);
    EXPECT_GT((mixed >> 16) & 0xff, 100u);
    EXPECT_GT(mixed & 0xff, 100u);
    auto copy = dst.clone();
    EXPECT_EQ(copy->getPixel32(2, 1), mixed);
    // Disposing the copy empties it alone; dst keeps its size, as a clone does not share its
    // pixels.
    copy->dispose();
    EXPECT_EQ(copy->width(), 0);
    EXPECT_EQ(dst.width(), 4);

    auto bmp = make<Bitmap>(std::make_shared<BitmapData>(30, 10));
    bmp->setScaleX(-1);
    EXPECT_EQ(bmp->boundsInParent(), (Rect{-30, 0, 30, 10}));
}
