/*
 * Checks skin libraries from their XML to the display trees built from them: classes, instances,
 * buttons, text fields, timelines and the diagnostics for bad input. The fixture resets the
 * runtime, installs an image reader, loads the sample library and registers it as sampleSwf, so
 * tests can reach it directly or through the registry by name. Tests then build objects, move the
 * pointer or the clock, and read back the resulting state. Problems are read from captured trace
 * lines. The image reader and the registry are shared state, so they are set before the load and
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>
#include <vector>

#include "SkinCheck.h"
#include "TempDir.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/io/Files.h"
#include "rt/skin/SimpleButton.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

// Images through SDL2_image, as the asset loader would decode them.
std::shared_ptr<BitmapData> readImage(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    // Converting to ARGB8888 makes each pixel one 32-bit value of the form 0xAARRGGBB, whatever
    // format the file had, so the copy loop can pass it on unchanged. The raw surface is freed
    // before the result is tested, so a failed conversion leaks nothing.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return nullptr;
    auto bmp = std::make_shared<BitmapData>(s->w, s->h, true, 0);
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may include padding after the last pixel, so the row offset
        // is added to a byte pointer before the cast to 32-bit pixels. Stepping by width alone
        // would skew padded images.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) bmp->setPixel32(x, y, row[x]);
    }
    SDL_FreeSurface(s);
    return bmp;
}

// Ends in a slash: callers append a file name directly, and the picture test passes it as the base
// folder for relative sources.
std::string sampleDir() { return std::string(GAME_SOURCE_DIR) + "/res/skins/"; }

class SkinTest : public ::testing::Test {
protected:
    // The resolver goes in before the load so that pictures can be read from then on, and the
    // registry is emptied first so that names start from nothing. A failed assertion here makes
    // gtest skip the test body, which is why tests use lib without checking it.
    void SetUp() override {
        Runtime::get().reset(true, 0);
        SkinLibrary::setImageResolver(readImage);
        clearSkinLibraries();
        lib = SkinLibrary::load(sampleDir() + "sample.xml");
        ASSERT_TRUE(lib);
        registerSkinLibrary("sampleSwf", lib);
    }
    void TearDown() override {
        clearSkinLibraries();
        SkinLibrary::setImageResolver(nullptr);
    }

    std::shared_ptr<SkinLibrary> lib;
    // A member rather than a local of SetUp, so it exists before the sample is loaded and lives
    // through the whole test body.
    testsupport::TraceCapture trace;
};

// Returns null both when the path leads nowhere and when the object found is not a T, so one
// assertion on the result covers presence and type. Going through self() gives shared ownership in
// place of the raw pointer that the path lookup returns.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<DisplayObject>& root, const std::string& path) {
    auto* found = dynamic_cast<DisplayObject*>(resolvePath(root.get(), path));
    return found ? std::dynamic_pointer_cast<T>(found->self()) : nullptr;
}

// Advances the manual clock by whole frames.
void frames(int n) { Runtime::get().advance(n * 1000.0 / Runtime::get().frameRate() + 0.01); }

TEST_F(SkinTest, SampleLibraryReadsCleanlyAndListsItsClasses) {
    EXPECT_EQ(lib->problems(), 0) << ::testing::PrintToString(trace.lines());
    EXPECT_EQ(lib->name(), "sample");
    // The vectors are compared element by element, so the order of the classes matters as well as
    // their names.
    EXPECT_EQ(skincheck::classes(*lib),
              (std::vector<std::string>{"Dot", "ClickSound", "CloseButton", "PanelSkin", "TabItemSkin", "ActionSkin",
                                        "TreasureBoxSkin", "TabBarSkin"}));
    EXPECT_EQ(lib->classKind("Dot"), SkinClassKind::Picture);
    EXPECT_EQ(lib->classKind("ClickSound"), SkinClassKind::Sound);
    EXPECT_EQ(lib->classKind("PanelSkin"), SkinClassKind::Display);
    EXPECT_EQ(lib->getClass("ClickSound").soundPath(), sampleDir() + "sample/click.wav");
    // A sound class is found and knows its file, but it has nothing to display, so create() gives
    // null.
    EXPECT_FALSE(lib->getClass("ClickSound").create());

    // Children by path, through instances and over every frame; nodes under
    // an unnamed sprite are not reachable by path and not listed.
    auto paths = skincheck::childPaths(*lib, "TabBarSkin", true);
    for (const char* p : {"tab0:clip", "tab0.label:text", "tab0.back:shape", "tab1.tip:shape", "box:clip",
                          "box.closed:bitmap", "box.lid:shape"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), p), paths.end()) << p;
    auto panel = skincheck::childPaths(*lib, "PanelSkin");
    EXPECT_EQ(std::find(panel.begin(), panel.end(), "content.unreachable"), panel.end());
    EXPECT_TRUE(skincheck::hasChildren(*lib, "PanelSkin", {"closeBtn:button", "content.icon:bitmap", "titleText"}));
    // Two different failures in one call: closeBtn exists but is a button, not a text, and nope
    // does not exist at all. The message must name the absent one.
    auto bad = skincheck::hasChildren("sampleSwf", "PanelSkin", {"closeBtn:text", "nope"});
    EXPECT_FALSE(bad);
    EXPECT_NE(std::string(bad.message()).find("missing nope"), std::string::npos);
    // Even an empty list of wanted children fails when the library itself is not registered.
    EXPECT_FALSE(skincheck::hasChildren("otherSwf", "PanelSkin", {}));
}

TEST_F(SkinTest, EachCreateBuildsANewTreeWithSharedPictures) {
    SkinClass cls = getSkinClass("sampleSwf", "PanelSkin");
    ASSERT_TRUE(cls);
    auto a = cls.createAs<Sprite>(), b = cls.createAs<Sprite>();
    ASSERT_TRUE(a && b);
    // Neither the roots nor the named children inside them may be shared, or moving a button in
    // one panel would move it in the other. Only the pixel data is common to both.
    EXPECT_NE(a, b);
    auto btn = child<SimpleButton>(a, "closeBtn");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->x(), 176);
    EXPECT_NE(btn, child<SimpleButton>(b, "closeBtn"));

    auto iconA = child<Bitmap>(a, "content.icon"), iconB = child<Bitmap>(b, "content.icon");
    ASSERT_TRUE(iconA && iconA->bitmapData());
    EXPECT_EQ(iconA->bitmapData(), iconB->bitmapData());  // read once
    EXPECT_EQ(iconA->bitmapData(), lib->picture("Dot"));
    // Opaque red also proves the channel order of the image reader: with red and blue swapped this
    // would be 0xff0000ff.
    EXPECT_EQ(iconA->bitmapData()->getPixel32(0, 0), 0xffff0000u);
    // A width of 16 at scale 4 means the picture itself is 4 pixels wide. For a bitmap the size
    // shows up as a scale, unlike the text fields in the next test.
    EXPECT_EQ(iconA->scaleX(), 4);
    EXPECT_EQ(iconA->width(), 16);
    EXPECT_EQ(child<DisplayObject>(a, "content")->y(), 36);

    // The panel's own drawing: a filled and outlined round rectangle.
    const auto& items = a->graphics().items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].hasFill && items[0].hasLine);
    EXPECT_EQ(items[0].fillColor, 0x202830u);
    EXPECT_DOUBLE_EQ(items[0].fillAlpha, 0.9);
    EXPECT_EQ(items[0].lineColor, 0xc0a060u);
    EXPECT_EQ(items[0].lineThickness, 2);
    ASSERT_EQ(items[0].paths.size(), 1u);
    EXPECT_EQ(items[0].paths[0].kind, GraphicsSubPath::Kind::RoundRect);
    EXPECT_EQ(items[0].paths[0].rect, (Rect{0, 0, 200, 120}));

    // A picture class makes a bitmap over the shared pixels.
    auto dot = createSkin("sampleSwf", "Dot");
    ASSERT_TRUE(std::dynamic_pointer_cast<Bitmap>(dot));
    EXPECT_EQ(std::static_pointer_cast<Bitmap>(dot)->bitmapData(), lib->picture("Dot"));
}

TEST_F(SkinTest, TextFieldsTakeFormatTextAndInputFlags) {
    auto panel = lib->create("PanelSkin");
    auto title = child<TextField>(panel, "titleText");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "标题");
    EXPECT_EQ(title->x(), 10);
    EXPECT_EQ(title->boxWidth(), 160);
    EXPECT_EQ(title->boxHeight(), 24);
    EXPECT_EQ(title->scaleX(), 1);  // a field's width is its box, not a scale
    const TextFormat& f = title->defaultTextFormat();
    EXPECT_EQ(f.size, 16);
    EXPECT_EQ(f.color, 0xffd200u);
    EXPECT_EQ(f.bold, true);
    EXPECT_EQ(f.align, TextAlign::Center);
    EXPECT_FALSE(title->selectable());
    EXPECT_FALSE(title->isInput());

    auto label = child<TextField>(panel, "content.label");
    ASSERT_TRUE(label);
    // The text carries no markup; the bold part is kept as a format on the runs. The runs are
    // checked for being non-empty before the first is indexed.
    EXPECT_EQ(label->text(), "3 gold");
    ASSERT_FALSE(label->runs().empty());
    EXPECT_TRUE(label->runs()[0].format.bold);

    auto input = child<TextField>(panel, "nameInput");
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->isInput());
    EXPECT_EQ(input->maxChars(), 8);
    // The restriction is optional, so the comparison also proves that one is set at all.
    EXPECT_EQ(input->restrict(), std::optional<std::string>("a-z0-9"));
    EXPECT_TRUE(input->border());
    EXPECT_EQ(input->borderColor(), 0xc0a060u);
    EXPECT_TRUE(input->background());
    EXPECT_EQ(input->backgroundColor(), 0x000000u);
    EXPECT_EQ(input->text(), "");
}

TEST_F(SkinTest, MissingClassesAndLibrariesGiveADiagnosticAndNoObject) {
    // A failed lookup returns a class object that tests false and can still be asked to create,
    // which gives null. Callers therefore need only check the final object.
    SkinClass none = lib->getClass("NoSuchSkin");
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.create());
    EXPECT_TRUE(trace.contains("no class named NoSuchSkin"));
    EXPECT_FALSE(createSkin("notLoadedSwf", "PanelSkin"));
    EXPECT_TRUE(trace.contains("no skin library loaded as notLoadedSwf"));
    EXPECT_FALSE(skinLibrary("notLoadedSwf"));
    // The failed lookups above must not have added their names to the registry.
    EXPECT_EQ(skinLibraryNames(), std::vector<std::string>{"sampleSwf"});
}

TEST_F(SkinTest, ButtonFollowsThePointerAndTakesItOnItsHitArea) {
    auto stage = make<Stage>(400, 300);
    auto panel = lib->create("PanelSkin");
    stage->addChild(panel);
    auto btn = child<SimpleButton>(panel, "closeBtn");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->state(), "up");
    // The button holds just the object of its current state as a child, so each change of state
    // swaps what is at index 0.
    EXPECT_EQ(btn->numChildren(), 1);
    int clicks = 0;
    btn->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });

    // The hit square covers the corner the circle leaves out.
    stage->pointerMove(177, 5);
    // The button stands at x 176, so x 177 is one pixel to the right of its origin, near the
    // corner of the hit square.
    EXPECT_EQ(stage->hitTarget(177, 5), btn.get());
    EXPECT_EQ(btn->state(), "over");
    stage->pointerDown(177, 5);
    EXPECT_EQ(btn->state(), "down");
    EXPECT_EQ(btn->getChildAt(0), btn->downState());
    stage->pointerUp(177, 5);
    EXPECT_EQ(btn->state(), "over");
    // Press and release on the same button make one click, and the state falls back to over, not
    // up, because the pointer is still on it.
    EXPECT_EQ(clicks, 1);
    stage->pointerMove(5, 5);
    EXPECT_EQ(btn->state(), "up");
    EXPECT_EQ(btn->getChildAt(0), btn->upState());
}

TEST_F(SkinTest, TwoFrameClipKeepsItsCaptionAndSwapsItsLook) {
    auto tab = lib->getClass("TabItemSkin").createAs<MovieClip>();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->totalFrames(), 2);
    EXPECT_FALSE(tab->isPlaying());
    EXPECT_EQ(tab->currentFrameLabel(), "normal");
    auto label = tab->getChildByName("label");
    auto tip = tab->getChildByName("tip");
    auto back1 = std::dynamic_pointer_cast<Shape>(tab->getChildByName("back"));
    ASSERT_TRUE(label && tip && back1);
    EXPECT_FALSE(tip->visible());
    EXPECT_EQ(back1->graphics().items()[0].fillColor, 0x404040u);
    label->setX(3);  // code moves a child the timeline does not drive
    frames(5);
    EXPECT_EQ(tab->currentFrame(), 1);  // stopped

    tab->gotoAndStop("selected");
    auto back2 = std::dynamic_pointer_cast<Shape>(tab->getChildByName("back"));
    ASSERT_TRUE(back2);
    // Each frame declares its own child named back, so the same name gives a different object
    // after the jump. The one left behind loses its parent but is not discarded, as the return to
    // frame 1 shows below.
    EXPECT_NE(back1, back2);
    EXPECT_EQ(back2->graphics().items()[0].fillColor, 0xc08020u);
    EXPECT_EQ(back1->parent(), nullptr);
    EXPECT_EQ(tab->getChildByName("label"), label);  // the same caption on both frames
    EXPECT_EQ(label->x(), 3);
    // The caption and the tip take indexes 0 and 1; the tip counts although it is invisible. The
    // frame's own back therefore comes at 2.
    EXPECT_EQ(tab->getChildIndex(back2.get()), 2);  // frame children above the clip's own
    tab->gotoAndStop(1);
    EXPECT_EQ(tab->getChildByName("back"), back1);  // identity kept across visits
}

TEST_F(SkinTest, ActionClipStandsStillThenStopsOnFrame64WithAPlainStopEvent) {
    auto holder = make<Sprite>();
    auto clip = lib->getClass("ActionSkin").createAs<MovieClip>();
    ASSERT_TRUE(clip);
    holder->addChild(clip);
    int stops = 0, bubbled = 0;
    clip->addEventListener("stop", [&](Event& e) {
        ++stops;
        EXPECT_FALSE(e.bubbles());
        EXPECT_EQ(clip->currentFrame(), 64);
    });
    holder->addEventListener("stop", [&](Event& e) {
        // Only events that started below the holder are counted, so the count stays at 0 if the
        // clip's stop does not bubble.
        if (e.target() != holder.get()) ++bubbled;
    });
    EXPECT_EQ(clip->totalFrames(), 64);
    frames(10);
    EXPECT_EQ(clip->currentFrame(), 1);
    auto flash = clip->getChildByName("flash");
    EXPECT_EQ(flash->scaleX(), 1);

    clip->play();
    // The frame counts add up from frame 1: one step gives 2, 29 more give 31, one more gives 32,
    // where the next keyframe sets the scale to 2.
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(flash->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(flash->alpha(), 0.8);
    frames(29);
    EXPECT_EQ(clip->currentFrame(), 31);
    EXPECT_EQ(flash->scaleY(), 1.5);  // held between keyframes
    frames(1);
    EXPECT_EQ(flash->scaleX(), 2);
    // From frame 32, 40 steps would lead to 72, past the end. The clip must halt on 64 and send
    // its event once, not again for the remaining steps.
    frames(40);
    EXPECT_EQ(clip->currentFrame(), 64);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(flash->scaleX(), 2);  // an action-only frame keeps the values
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(bubbled, 0);
    // Going back restores the declared values of what the timeline drives.
    clip->gotoAndStop(1);
    EXPECT_EQ(flash->scaleX(), 1);
    EXPECT_EQ(flash->alpha(), 1);
}

TEST_F(SkinTest, LabelledSequenceEndsWithABubblingStopThroughAnInstance) {
    auto bar = lib->create("TabBarSkin");
    ASSERT_TRUE(bar);
    auto box = child<MovieClip>(bar, "box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x(), 200);
    EXPECT_EQ(box->y(), 40);
    EXPECT_EQ(box->totalFrames(), 20);
    auto tab0 = child<MovieClip>(bar, "tab0"), tab1 = child<MovieClip>(bar, "tab1");
    ASSERT_TRUE(tab0 && tab1);
    EXPECT_NE(tab0, tab1);
    EXPECT_EQ(tab1->x(), 82);

    // Idle: frames 1 to 10 in a loop.
    for (int i = 0; i < 4; ++i) {
        // Two steps of 7 would take a clip that ran straight on from frame 1 to frame 15, so the
        // upper limit of 10 fails as soon as the jump back is missed.
        frames(7);
        EXPECT_GE(box->currentFrame(), 1);
        EXPECT_LE(box->currentFrame(), 10);
        EXPECT_TRUE(box->getChildByName("closed"));
    }
    int stops = 0;
    // The listener is on the bar, not the box, so the event has to climb from the instance to its
    // container. The target must still be the box, which tells the container which child has
    // finished.
    bar->addEventListener("stop", [&](Event& e) {
        ++stops;
        EXPECT_EQ(e.target(), box.get());
        EXPECT_EQ(e.eventPhase(), EventPhase::Bubbling);
    });
    box->gotoAndPlay("open");
    // The jump rebuilds the children at once: closed is gone and the lid is there before the clock
    // moves.
    EXPECT_FALSE(box->getChildByName("closed"));
    auto lid = box->getChildByName("lid");
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->y(), 0);
    frames(4);
    // The label open is on frame 11, so four steps give 15. Ten more would give 25, but the clip
    // stops on its last frame, 20.
    EXPECT_EQ(box->currentFrame(), 15);
    EXPECT_EQ(lid->y(), -10);
    frames(10);
    EXPECT_EQ(box->currentFrame(), 20);
    EXPECT_FALSE(box->isPlaying());
    EXPECT_EQ(lid->y(), -20);
    EXPECT_DOUBLE_EQ(lid->alpha(), 0.5);
    EXPECT_EQ(stops, 1);
}

TEST_F(SkinTest, InstancesAcrossLibrariesAndSelfContainingClasses) {
    const char* xml = R"(<skins name="other">
      <sprite class="UsesSample"><instance name="tab" class="TabItemSkin" library="sampleSwf" y="5"/>
        <instance name="ghost" class="Nowhere" library="absentSwf"/></sprite>
      <sprite class="Loop"><instance name="again" class="Loop"/></sprite>
      <sprite class="A"><instance name="b" class="B"/></sprite>
      <sprite class="B"><instance name="a" class="A"/></sprite>
    </skins>)";
    auto other = SkinLibrary::parse(xml, "");
    ASSERT_TRUE(other);
    // The direct loop is reported while parsing, before anything is created.
    EXPECT_TRUE(trace.contains("Loop would contain itself"));
    auto uses = other->create("UsesSample");
    ASSERT_TRUE(uses);
    auto tab = child<MovieClip>(uses, "tab");
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->y(), 5);
    // The instance from a library that is not loaded is left out with a diagnostic, while its
    // sibling tab is still built.
    EXPECT_FALSE(child<DisplayObject>(uses, "ghost"));
    EXPECT_TRUE(trace.contains("absentSwf which is not loaded"));
    // A class that would contain itself builds once, without the inner copy.
    auto loop = other->create("Loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(std::static_pointer_cast<Sprite>(loop)->numChildren(), 0);
    auto a = std::static_pointer_cast<Sprite>(other->create("A"));
    ASSERT_TRUE(a);
    auto b = child<Sprite>(a, "b");
    ASSERT_TRUE(b);
    // Here the loop runs through two classes: A holds b, and b would hold another A. Building
    // stops at that second A, so b exists but is empty.
    EXPECT_EQ(b->numChildren(), 0);
}

TEST_F(SkinTest, BrokenDocumentsAndElementsAreReportedAndLeftOut) {
    std::string err;
    EXPECT_FALSE(SkinLibrary::parse("<skins><sprite class='A'>", "", &err));
    EXPECT_NE(err.find("not a skin library"), std::string::npos);
    EXPECT_FALSE(SkinLibrary::parse("<library/>", "", &err));
    EXPECT_NE(err.find("<library>"), std::string::npos);
    EXPECT_FALSE(SkinLibrary::parse("", "", &err));
    EXPECT_FALSE(SkinLibrary::load("/nonexistent/skin.xml"));
    {
        // An empty library file: the line names the file, not its folder.
        testsupport::TempDir dir;
        ASSERT_TRUE(rt::writeTextFile(dir / "emptySwf.xml", ""));
        // Hides the fixture's capture inside this block and starts empty, so the count of exactly
        // one line covers this load alone.
        testsupport::TraceCapture trace;
        EXPECT_FALSE(SkinLibrary::load(dir / "emptySwf.xml"));
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_NE(trace.lines()[0].find("emptySwf.xml:"), std::string::npos) << trace.lines()[0];
    }
    // A root without any classes is still a library, not an error.
    EXPECT_TRUE(SkinLibrary::parse("\xEF\xBB\xBF<skins/>", ""));  // a byte order mark is fine

    struct Case {
        const char* element;  // inside <sprite class="S">
        const char* diagnostic;
    };
    const Case cases[] = {
        {"<polygon/>", "line 3: unknown element <polygon>"},
        {"<sprite>\n<sprite>\n<polygon/></sprite></sprite>", "line 5: unknown element <polygon>"},
        {"<rect x='ten' width='5' height='5'/>", "line 3: attribute x is not a number: ten"},
        {"<rect widht='5'/>", "unknown attribute widht"},
        {"<rect width='-5' height='5'/>", "negative size"},
        {"<bitmap src='../../secret.png'/>", "must be a path inside the library's folder"},
        {"<bitmap src='/etc/passwd'/>", "must be a path inside the library's folder"},
        {"<bitmap/>", "needs either src or picture"},
        {"<instance name='x' class='Missing'/>", "instance of Missing which the library lacks"},
        {"<shape fill='red'/>", "unknown attribute fill"},
        {"<clip><frame><gotoAndStop label='nowhere'/></frame></clip>", "goes to a label the clip lacks: nowhere"},
        {"<clip><frame index='5'/><frame index='3'/></clip>", "does not come after"},
        {"<clip><frame><set ref='ghost' x='1'/></frame></clip>", "refers to no earlier child named ghost"},
        {"<clip><frame><dispatch/></frame></clip>", "<dispatch> needs an event"},
        {"<clip><sprite name='s' frames='3-1'/></clip>", "not a list of frame ranges"},
        {"<sprite visible='maybe'/>", "not true or false: maybe"},
        {"<button><over/></button>", "has no <up> state"},
        {"<text align='middle'/>", "attribute align must be one of left, center, right, justify: middle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Without this, a diagnostic left by an earlier case could satisfy a later one; the first
        // two both report an unknown polygon.
        trace.clear();
        std::string doc = std::string("<skins name='bad'>\n<sprite class='S'>\n") + c.element +
                          "\n<shape name='ok'/></sprite>\n</skins>";
        auto bad = SkinLibrary::parse(doc, "/res/skins/");
        ASSERT_TRUE(bad);
        // A lower bound, so an element that raises further diagnostics does not fail its case.
        EXPECT_GE(bad->problems(), 1);
        EXPECT_TRUE(trace.contains(c.diagnostic)) << ::testing::PrintToString(trace.lines());
        auto s = std::dynamic_pointer_cast<Sprite>(bad->create("S"));
        ASSERT_TRUE(s);  // the rest of the class still builds
        EXPECT_TRUE(s->getChildByName("ok"));
    }

    trace.clear();
    auto dup = SkinLibrary::parse("<skins><sprite class='A' x='1'/><sprite class='A' x='2'/><stop/></skins>", "");
    ASSERT_TRUE(dup);
    EXPECT_TRUE(trace.contains("class A is defined twice"));
    EXPECT_TRUE(trace.contains("<stop> at the top needs a class name"));
    // The first definition wins: x is 1, not the 2 of the second.
    EXPECT_EQ(dup->create("A")->x(), 1);
}

TEST_F(SkinTest, PicturesThatCannotBeReadAreReportedOnceAndShowNothing) {
    auto pics = SkinLibrary::parse(
        "<skins name='pics'><picture class='Gone' src='gone.png'/>"
        "<sprite class='S'><bitmap name='a' picture='Gone'/><bitmap name='b' src='gone.png'/></sprite></skins>",
        sampleDir());
    ASSERT_TRUE(pics);
    auto s = std::static_pointer_cast<Sprite>(pics->create("S"));
    // With two bitmaps in each of two trees, one by picture class and one by source, the same
    // missing file is wanted four times. The single report counted below shows that a failed read
    // is remembered across all of them.
    auto again = pics->create("S");
    auto a = child<Bitmap>(s, "a");
    ASSERT_TRUE(a);
    // The bitmap itself is still built and found by name, only without pixels, so code that looks
    // up its children keeps working.
    EXPECT_FALSE(a->bitmapData());
    int reports = 0;
    for (auto& l : trace.lines()) reports += l.find("cannot read the image") != std::string::npos;
    EXPECT_EQ(reports, 1);

    SkinLibrary::setImageResolver(nullptr);
    // A fresh library is loaded because lib was set up while a reader was present. Having no
    // reader does not fail the load; only the picture is missing.
    auto fresh = SkinLibrary::load(sampleDir() + "sample.xml");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->picture("Dot"));
    EXPECT_TRUE(trace.contains("no image reader is set"));
}

TEST_F(SkinTest, TimelineDetailsHoldSpanAndRanges) {
    // Frame a is 1, the span of 3 covers 2 to 4, and c is 5. The declared total of 8 extends the
    // clip past its last frame element, so 6 to 8 hold what frame 5 shows.
    auto l = SkinLibrary::parse(R"(<skins>
      <clip class="C" totalFrames="8">
        <shape name="always"/>
        <shape name="early" frames="1-2,7"/>
        <frame label="a"><shape name="f1"/></frame>
        <frame span="3"><set ref="f1" x="4"/></frame>
        <frame label="c"><shape name="f3"/><set ref="f1" rotation="90"/></frame>
      </clip></skins>)",
                                "");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->problems(), 0) << ::testing::PrintToString(trace.lines());
    auto c = l->getClass("C").createAs<MovieClip>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->totalFrames(), 8);
    // Lists the children from bottom to top, each followed by a space, so a comparison checks both
    // presence and stacking order.
    auto names = [&] {
        std::string s;
        for (auto& k : c->children()) s += k->name() + " ";
        return s;
    };
    EXPECT_EQ(names(), "always early f1 ");
    c->gotoAndStop(2);
    // The shape f1 is declared only in frame a; it stays because the next frame changes it through
    // a set.
    EXPECT_EQ(names(), "always early f1 ");
    EXPECT_EQ(c->getChildByName("f1")->x(), 4);
    c->gotoAndStop(4);  // held from frame 2
    // The child early drops out since its ranges are 1-2 and 7.
    EXPECT_EQ(names(), "always f1 ");
    c->gotoAndStop("c");
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_EQ(names(), "always f3 f1 ");  // f1 kept by its change, after the new child
    // Frame 5 sets only the rotation, so the x given on frame 2 carries over.
    EXPECT_EQ(c->getChildByName("f1")->x(), 4);
    EXPECT_EQ(c->getChildByName("f1")->rotation(), 90);
    c->gotoAndStop(7);
    // On its return early takes its declared place right after always, not the top of the stack.
    EXPECT_EQ(names(), "always early f3 f1 ");
    std::vector<FrameLabel> labels = c->currentLabels();
    // The middle frame has no label, so it is not listed, but its span still counts: c starts at 1
    // + 3 + 1 = 5.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].name, "c");
    EXPECT_EQ(labels[1].frame, 5);
}

}  // namespace
