// The dialogue box (TalkMediator, "SHOW_TALK"): its library loaded behind
// the load bar on first use, its skin and placement, the typing on the
// runtime clock, taps, skips by kind, choices, portraits and list flags.
// Taps go through the stage onto the display tree.
#include <gtest/gtest.h>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/TalkMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "HudFixture.h"
#include "SkinCheck.h"
#include "StageInput.h"
#include "TraceCapture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/Bitmap.h"
#include "rt/io/Files.h"
#include "rt/text/TextField.h"
#include "view/loadBar/LoadBarRequest.h"

namespace hud {
namespace {

// Runs the dialogue box from its first request to its last callback, with real skin and portrait
// files and a clock the tests move by hand. The fixture queues the files without loading them, so
// a test can watch the load itself or skip it with built. Requests go in through the SHOW_TALK
// note, and the outcome is read from three places: the box's fields, the recorded notes, and
// calls, which keeps the callback's answers. Loading takes loop turns and typing takes clock time;
// the two are kept apart, so show can finish a load without a character being typed.
const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";
// The loader names for the portrait numbers used below: the player's skin 101, the numbers 7 and
// 3, and 1705, which is the picture shown for number 17.
const std::vector<std::string> kPortraits = {"role_icon101", "npc_icon7", "npc_icon3", "npc_icon1705"};

// The defaults make a line that touches nothing else: left side, a portrait number below 0 that
// leaves the pictures as they are, and a name, since an empty one would bring in the player's.
TalkVOPtr lineOf(const std::string& talk, const std::string& align = "l", int32_t roleImg = -1,
                 const std::string& name = "情报官") {
    auto line = std::make_shared<TalkVO>();
    line->talk = talk;
    line->align = align;
    line->roleImg = roleImg;
    line->name = name;
    return line;
}

class TalkBox : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        auto generals = rt::find<GeneralInfosProxy>();
        // The name and the skin number below are written to this general, so without it the tests
        // could not go on.
        ASSERT_TRUE(generals && generals->selfGeneral());
        coreOf(*generals->selfGeneral()).name = "铁壁指挥官";
        // Portrait number 0 stands for the player, and this skin number then leads to
        // role_icon101.
        lookOf(*generals->selfGeneral()).setSkinId(101);
        auto& queue = rt::AssetQueue::get();
        // Created but not loaded, so the first dialogue has to fetch it; tests that don't care
        // call built.
        library = queue.create(rt::AssetKind::Skin, "talkSwf", rt::pathToFileUrl(kRes + "skins/talkSwf.xml"));
        for (const auto& name : kPortraits)
            queue.create(rt::AssetKind::Image, name, rt::pathToFileUrl(kRes + "assets/image/talkicon/" + name + ".p"));
        // Records the notes the box sends when a dialogue is skipped, and those that show and hide
        // the load bar.
        talks = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SKIP_TALK, EventConst::SKIP_TALK_MOVIE, EventConst::LOADBAR_VISIBLE},
            "TalkTestLog");
        rt::Facade::getInstance().registerMediator(talks);
    }

    // Loop turns without time: local files arrive.
    static void pump() {
        // A fixed number of turns, ample for local files; the clock stands still meanwhile, so
        // typing and timers do not move.
        for (int i = 0; i < 60; ++i) rt::Runtime::get().pump();
    }
    void load(const std::string& name) {
        auto loader = rt::AssetQueue::get().findLoader(name);
        // An ASSERT in a helper ends the helper and not the test, so a file that fails to load is
        // reported here while the test runs on.
        ASSERT_TRUE(loader);
        loader->load();
        pump();
        ASSERT_TRUE(loader->completed()) << name;
    }
    // The box built, as after its first dialogue.
    void built() {
        load("talkSwf");
        TalkRequest none;
        // An empty list makes the box build itself without putting a line on it, so each test
        // starts with nothing shown and no callback pending.
        none.talkkArr = std::vector<TalkVOPtr>{};
        send(EventConst::SHOW_TALK, none);
        ASSERT_TRUE(box() && box()->usable());
        // Clears what the building sent, so the counts and orders checked later hold the test's
        // own notes.
        talks->notes.clear();
    }
    // Sends and then pumps, so a portrait asked for is in place on return, while the typing still
    // stands before its first tick.
    void show(TalkRequest request) {
        send(EventConst::SHOW_TALK, std::move(request));
        pump();
    }
    // A request of one line with a callback that notes how it was called.
    TalkRequest one(TalkVOPtr line, int32_t kind) {
        TalkRequest r;
        // A single line and a list go into the same field. The box treats them differently: a
        // single line replaces the one on screen and leaves the queue alone.
        r.talkkArr = std::move(line);
        r.sType = kind;
        r.callBackFun = recorder();
        return r;
    }
    // Leaves sType at its default, which the skip test runs as TALK_LIST.
    TalkRequest list(std::vector<TalkVOPtr> lines) {
        TalkRequest r;
        r.talkkArr = std::move(lines);
        r.callBackFun = recorder();
        return r;
    }
    TalkCallback recorder() {
        // Keeps the answer as text: "none" for a dialogue that simply ended, otherwise the number
        // of the choice. It captures the fixture, so it must not be called after the test is over.
        return [this](TalkCallback::Choice c) { calls.push_back(c ? std::to_string(*c) : "none"); };
    }

    static void generalsName(const std::string& name) {
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).name = name;
    }
    std::shared_ptr<TalkMediator> box() const { return rt::find<TalkMediator>(); }
    // Tells whether the box is showing, since it leaves the talk layer when a dialogue ends. It
    // tolerates a box that is not built yet, which the loading tests rely on.
    bool onTalkLayer() const {
        auto b = box();
        return b && b->viewComponent() && b->viewComponent()->parent() == layers->talkLayer();
    }
    // The plain text of the side now speaking, without tags; before the first line there is no
    // such field.
    std::string shown() const { return box()->currentField() ? box()->currentField()->text() : "<none>"; }
    void tap(const rt::DisplayObject& target) { testsupport::tapOn(*stage, target); }
    // A tap on the strip away from the buttons and choices.
    void tapStrip() { testsupport::tapAt(*stage, 300, 470); }

    std::shared_ptr<rt::AssetLoader> library;
    std::shared_ptr<NoteLog> talks;
    std::vector<std::string> calls;
};

TEST_F(TalkBox, TheSkinsHaveEveryChildTheirCodeLooksUp) {
    load("talkSwf");
    // A dotted name leads into a child, and the part after the colon is the type it must have. A
    // renamed or retyped child fails here by name, before the behaviour tests stumble over it.
    EXPECT_TRUE(skincheck::hasChildren(
        "talkSwf", TalkMediator::SKIN_CLASS,
        {"bottom", "bottom.lNameLabel:text", "bottom.lDescText:text", "bottom.selectText:text",
         "bottom.selectText1:text", "bottom.selectText2:text", "bottom.selectText3:text", "bottom.mouseMc",
         "bottom.redoText:text", "bottom.right", "bottom.right.rNameLabel:text", "bottom.right.rDescText:text",
         "bottom.right.skipBtn:button", "bottom.right.quitBtn:button"}));
    EXPECT_TRUE(
        skincheck::hasChildren("mainUISwf", "Arrow", {"up", "down", "left", "right", "descText:text", "textBg"}));
}

TEST_F(TalkBox, TheFirstDialogueLoadsTheLibraryBehindTheLoadBarAndBuildsTheBox) {
    // Sent without pumping, so the load bar can be seen while the library is still on its way.
    send(EventConst::SHOW_TALK, one(lineOf("你好"), 3));
    ASSERT_FALSE(talks->notes.empty());
    const auto* bar = talks->notes.front().body(EventConst::LOADBAR_VISIBLE);
    ASSERT_TRUE(bar && std::holds_alternative<LoadBarRequest>(*bar));
    EXPECT_EQ(std::get<LoadBarRequest>(*bar).descID, 99u);
    EXPECT_FALSE(onTalkLayer());
    pump();
    ASSERT_TRUE(library->completed());
    // One note to show the bar and one to hide it. The second matters most, as a bar left standing
    // would cover the dialogue.
    ASSERT_EQ(talks->count(EventConst::LOADBAR_VISIBLE), 2);
    const auto* hidden = talks->notes.back().body(EventConst::LOADBAR_VISIBLE);
    EXPECT_TRUE(hidden && std::holds_alternative<bool>(*hidden) && !std::get<bool>(*hidden)) << "the bar goes";
    ASSERT_TRUE(onTalkLayer());
    EXPECT_EQ(layers->talkLayer()->numChildren(), 1) << "alone on the talk layer";

    // Built once: both name labels at size 20, the choice caption and the
    // tap hint from the client texts, quit and the choices hidden, the strip
    // on the bottom edge and "right" at the right edge.
    auto b = box();
    EXPECT_EQ(b->lNameLabel->defaultTextFormat().size, 20);
    EXPECT_EQ(b->rNameLabel->defaultTextFormat().size, 20);
    EXPECT_EQ(b->selectText->text(), "请选择:");
    EXPECT_FALSE(b->selectText->visible());
    EXPECT_EQ(b->redoText->text(), "点击屏幕继续");
    EXPECT_FALSE(b->quitBtn->visible());
    for (const auto& field : b->choiceTexts) EXPECT_FALSE(field->visible());
    // The strip overlaps the bottom edge by one: its lower end lies at 481 on a stage 480 high.
    EXPECT_EQ(b->bottom->y(), 480 - b->bottom->height() + 1);
    EXPECT_EQ(b->right->x(), 800 - b->right->width());
    // The right holder's origin is the stage edge itself, so pictures on that side have to extend
    // to the left of it.
    EXPECT_EQ(b->holder(TalkMediator::RIGHT)->x(), 800);
    EXPECT_EQ(b->holder(TalkMediator::LEFT)->y(), b->bottom->y());

    // A resize places them again.
    GameConst::STAGE_WIDTH = 864;
    stage->resize(1296, 720);
    EXPECT_EQ(b->right->x(), 864 - b->right->width());
    EXPECT_EQ(b->holder(TalkMediator::RIGHT)->x(), 864);
    // Back to 800, the width that the other placements in this group are reckoned from.
    GameConst::STAGE_WIDTH = 800;
}

TEST_F(TalkBox, RequestsDuringTheLoadFollowInOrder) {
    send(EventConst::SHOW_TALK, list({lineOf("一"), lineOf("二")}));
    // Both requests arrive before the library. They are carried out in order once it is there, so
    // the single line ends up replacing the list's first line.
    send(EventConst::SHOW_TALK, one(lineOf("插话", "r"), 3));
    EXPECT_FALSE(onTalkLayer());
    pump();
    ASSERT_TRUE(onTalkLayer());
    EXPECT_EQ(box()->currentField(), box()->rDescText.get()) << "the later line replaced the first";
    EXPECT_EQ(box()->queued(), 1u) << "the list's second line follows it";
}

TEST_F(TalkBox, ALibraryThatDoesNotLoadEndsTheDialogueAsSkipped) {
    // Puts a loader of the same name in place whose file does not exist, so the box meets an
    // ordinary failed load.
    rt::AssetQueue::get().remove("talkSwf");
    rt::AssetQueue::get().create(rt::AssetKind::Skin, "talkSwf", rt::pathToFileUrl(kRes + "skins/missing.xml"));
    testsupport::TraceCapture trace;
    show(one(lineOf("你好"), 3));  // a fight's talk: its playback goes on
    show(one(lineOf("你好"), 1));  // a tutorial's
    // One callback for two requests: a fight's talk ends through its callback, while a tutorial's
    // ends through the SKIP_TALK note. Whatever waits on either one would hang if a failed load
    // stayed silent.
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
    EXPECT_EQ(talks->count(EventConst::SKIP_TALK), 1);
    EXPECT_EQ(trace.count("the dialogue box cannot show"), 2u);
    EXPECT_FALSE(onTalkLayer());
}

// Typing: one character every 40 ms from the start, tags jumped whole, so a
// text of n plain characters is whole at (n + 1) x 40 ms.
TEST_F(TalkBox, TypingOnTheRuntimeClock) {
    built();
    struct Case {
        std::string talk;
        std::vector<std::string> ticks;  // the plain text after each tick
    };
    // The first tick shows nothing, and a tag uses up a tick of its own without adding text. So
    // "a<b>bc</b>d" needs seven: empty, a, a for the opening tag, ab, abc, abc for the closing
    // tag, abcd.
    const std::vector<Case> cases = {
        {"一二三", {"", "一", "一二", "一二三"}},
        {"a<b>bc</b>d", {"", "a", "a", "ab", "abc", "abc", "abcd"}},
        {"a<font color='#ff0000'>b</font>", {"", "a", "a", "ab", "ab"}},
    };
    for (const Case& c : cases) {
        show(one(lineOf(c.talk), 3));
        EXPECT_TRUE(box()->typing()) << c.talk;
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            // Still typing ahead of every tick, the last one included, so a closing tag at the end
            // costs its tick as well.
            EXPECT_TRUE(box()->typing()) << c.talk << " before tick " << i + 1;
            advance(40);
            EXPECT_EQ(shown(), c.ticks[i]) << c.talk << " tick " << i + 1;
        }
        EXPECT_FALSE(box()->typing()) << c.talk << " whole on tick " << c.ticks.size();
        // Five more ticks' worth of time must change nothing once the text is whole.
        advance(200);
        EXPECT_EQ(shown(), c.ticks.back());
    }
    // The markup shown whole keeps its tags.
    EXPECT_NE(box()->currentField()->htmlText().find("#ff0000"), std::string::npos);

    // Ten characters: whole at 440 ms; a tap at 200 ms shows them at once,
    // the next tap moves on (the list is over: the callback runs).
    show(one(lineOf("0123456789"), 3));
    advance(200);
    // The fifth tick: the first showed nothing, so four characters are out.
    EXPECT_EQ(shown(), "0123");
    tapStrip();
    EXPECT_EQ(shown(), "0123456789");
    EXPECT_FALSE(box()->typing());
    // Runs past the 440 ms at which the typing would have ended, to show that the tap stopped the
    // timer and did not just fill the field.
    advance(400);
    EXPECT_EQ(shown(), "0123456789");
    // The tap that completes the text does not count as moving on. The lines replaced in the loop
    // above have not called back either.
    EXPECT_TRUE(calls.empty());
    tapStrip();
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
    EXPECT_FALSE(onTalkLayer());
}

TEST_F(TalkBox, ALessThanWithoutItsTagStopsTheTypingWithOneLine) {
    built();
    testsupport::TraceCapture trace;
    show(one(lineOf("ab<c"), 3));
    // Two ticks give "a". The third would bring "ab", but it finds a tag that never closes,
    // reports it and leaves the text where it is.
    advance(40 * 2);
    EXPECT_EQ(shown(), "a");
    EXPECT_EQ(trace.count(TalkMediator::MARKUP_ERROR), 0u);
    advance(40);  // the cursor reaches the "<"
    EXPECT_EQ(trace.count(TalkMediator::MARKUP_ERROR), 1u);
    advance(400);
    EXPECT_EQ(trace.count(TalkMediator::MARKUP_ERROR), 1u) << "the typing has stopped";
    EXPECT_EQ(shown(), "a");
    // The stopped line still counts as unfinished, so the first tap completes it and the second
    // moves on. Without that the player would be stuck on half a line.
    tapStrip();
    EXPECT_FALSE(box()->typing()) << "a tap shows the whole text";
    EXPECT_EQ(shown(), "ab") << "the renderer drops the unfinished tag";
    EXPECT_TRUE(calls.empty());
    tapStrip();
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
}

TEST_F(TalkBox, SkipActsByTheKindOfTheLine) {
    built();
    struct Case {
        int32_t kind;
        std::vector<std::string> notes;
        std::vector<std::string> calls;
    };
    // Tutorials and movies end by a note and leave the callback alone; fights and lists send no
    // note and call back without a choice.
    for (const Case& c :
         {Case{TALK_TUTORIAL, {EventConst::SKIP_TALK}, {}}, Case{TALK_MOVIE, {EventConst::SKIP_TALK_MOVIE}, {}},
          Case{TALK_FIGHT, {}, {"none"}}, Case{TALK_LIST, {}, {"none"}}}) {
        talks->notes.clear();
        calls.clear();
        TalkRequest r = c.kind == TALK_LIST ? list({lineOf("一"), lineOf("二")}) : one(lineOf("一二三四"), c.kind);
        show(r);
        ASSERT_TRUE(box()->skipBtn->visible()) << c.kind;
        // Two ticks, which leaves one character on show. The check after another 400 ms compares
        // with it to prove that the typing timer is dead.
        advance(80);
        tap(*box()->skipBtn);
        EXPECT_FALSE(onTalkLayer()) << c.kind;
        EXPECT_EQ(talks->order(), c.notes) << c.kind;
        EXPECT_EQ(calls, c.calls) << c.kind;
        // For the list, its second line must go too, or it would appear with the next dialogue.
        EXPECT_EQ(box()->queued(), 0u) << "the remaining lines are dropped";
        EXPECT_FALSE(box()->listening());
        advance(400);
        EXPECT_EQ(shown(), "一") << "the typing stopped at the skip";
    }
    auto choice = lineOf("选吧");
    choice->select = "<a href='event:a'>甲</a>";
    show(one(choice, TALK_CHOICES));
    EXPECT_FALSE(box()->skipBtn->visible()) << "a line with choices cannot be skipped";
}

TEST_F(TalkBox, ChoicesShowThreeAndOnlyLinksAnswer) {
    built();
    auto line = lineOf("你选哪个?");
    // Bars separate the choices. There are three fields for four choices, and the second is given
    // without a link, as one the player may not pick.
    line->select = "<a href='event:0'>进攻</a>|<font color='#808080'>撤退</font>|<a href='event:2'>固守</a>|第四";
    show(one(line, TALK_CHOICES));
    auto b = box();
    EXPECT_EQ(b->lNameLabel->x(), 12);
    EXPECT_EQ(b->lDescText->x(), 15);
    EXPECT_FALSE(b->redoText->visible());
    EXPECT_FALSE(b->mouseMc->visible());
    EXPECT_FALSE(b->quitBtn->visible()) << "the choices show once the text is typed";
    // Five characters are whole after six ticks, 240 ms; the seventh is spare.
    advance(40 * 7);
    EXPECT_TRUE(b->selectText->visible());
    EXPECT_TRUE(b->quitBtn->visible());
    for (const auto& field : b->choiceTexts) EXPECT_TRUE(field->visible());
    EXPECT_EQ(b->choiceTexts[1]->text(), "撤退");
    EXPECT_EQ(b->selectArr().size(), 4u) << "the fourth is kept but not shown";

    // Neither a choice without a link nor the strip may end the dialogue, because the callback
    // needs an answer.
    tap(*b->choiceTexts[1]);  // greyed: no link
    tapStrip();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(onTalkLayer());
    tap(*b->choiceTexts[2]);
    // The answer is taken from the link, "event:2", and not from the position of the field.
    EXPECT_EQ(calls, std::vector<std::string>{"2"});
    EXPECT_FALSE(onTalkLayer());
    EXPECT_FALSE(b->selectText->visible());
    EXPECT_FALSE(b->quitBtn->visible());
    EXPECT_TRUE(b->selectArr().empty());
    for (const auto& field : b->choiceTexts) EXPECT_FALSE(field->visible());

    // Two choices: the third field is emptied and hidden; quit answers 3.
    line->select = "<a href='event:0'>是</a>|<a href='event:1'>否</a>";
    // The same line object with a new choice text, shown after the first round has ended and
    // cleared its fields.
    show(one(line, TALK_CHOICES));
    tapStrip();  // typing: shows the whole text and the choices
    EXPECT_TRUE(b->choiceTexts[1]->visible());
    EXPECT_FALSE(b->choiceTexts[2]->visible());
    EXPECT_EQ(b->choiceTexts[2]->text(), "");
    tap(*b->quitBtn);
    // Quit answers 3, one past the highest of the three possible links, so it cannot be mistaken
    // for a choice.
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "3"}));
    // A new line replaces one whose choices show: they go with it.
    show(one(line, TALK_CHOICES));
    tapStrip();
    ASSERT_TRUE(b->quitBtn->visible());
    // Without choices the left side stands at 141 and 144 again.
    show(one(lineOf("好"), 3));
    // Choices left over from the replaced line would answer for a dialogue that is no longer
    // there.
    EXPECT_FALSE(b->selectText->visible());
    EXPECT_FALSE(b->choiceTexts[0]->visible());
    // The first tap completes the text and the second ends the dialogue, which shows that taps on
    // the strip work again after a line with choices.
    tapStrip();
    tapStrip();
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "3", "none"})) << "the box moves on";
    show(one(lineOf("好"), 3));
    EXPECT_EQ(b->lNameLabel->x(), 141);
    EXPECT_EQ(b->lDescText->x(), 144);
    EXPECT_TRUE(b->redoText->visible());
}

TEST_F(TalkBox, NamesSidesAndThePlayersName) {
    built();
    // The empty name stands for the player, and the text holds the placeholder twice to show how
    // far the replacement goes.
    auto line = lineOf("{p0},{p0}!", "r", -1, "");
    show(one(line, 3));
    tapStrip();
    auto b = box();
    EXPECT_EQ(shown(), "铁壁指挥官,{p0}!") << "only the first {p0}";
    EXPECT_EQ(b->currentField(), b->rDescText.get());
    EXPECT_EQ(b->rNameLabel->text(), "铁壁指挥官") << "an empty name is the player's";
    // The side not speaking is cleared, so an earlier speaker does not stay beside the new one.
    EXPECT_EQ(b->lNameLabel->text(), "");
    EXPECT_EQ(b->lDescText->text(), "");

    // The player's name is a server text: it enters the markup escaped.
    generalsName("<b>x&");
    show(one(lineOf("{p0}", "r", -1, ""), 3));
    tapStrip();
    EXPECT_EQ(shown(), "<b>x&");
    EXPECT_EQ(b->rNameLabel->text(), "<b>x&");
    generalsName("铁壁指挥官");
    // Brings the earlier line back, so the empty talk below has known contents to leave untouched.
    show(one(line, 3));
    tapStrip();

    // An empty talk leaves the name and text on screen and types nothing.
    show(one(lineOf("", "l", -1, "别人"), 3));
    // The empty line names another speaker on the other side, yet neither its name nor its side
    // takes effect.
    EXPECT_EQ(b->rNameLabel->text(), "铁壁指挥官");
    EXPECT_EQ(shown(), "铁壁指挥官,{p0}!");
    EXPECT_FALSE(b->typing());
}

TEST_F(TalkBox, PortraitsByNumberSideAndMirroring) {
    built();
    for (const auto& name : kPortraits) load(name);
    auto b = box();
    auto picture = [&](TalkMediator::Side side) -> std::shared_ptr<rt::DisplayObject> {
        auto holder = b->holder(side);
        // Returns null unless there is exactly one picture, so a leftover under the new one fails
        // as plainly as a missing one.
        return holder->numChildren() == 1 ? holder->getChildAt(0) : nullptr;
    };
    struct Case {
        int32_t roleImg;
        std::string align;
        int32_t xScale;
        std::string name;
        TalkMediator::Side side;
        double x;  // the picture's x, in widths
    };
    // Mirroring flips a picture about the holder's origin, so its x has to shift by one width to
    // cover the same strip. On the left a plain picture lies at 0; a mirrored one lies at -1 width
    // and, once flipped, covers 0 to 1 width. On the right it is the other way round.
    for (const Case& c :
         {Case{7, "l", 1, "npc_icon7", TalkMediator::LEFT, 0}, Case{7, "l", -1, "npc_icon7", TalkMediator::LEFT, -1},
          Case{0, "r", 1, "role_icon101", TalkMediator::RIGHT, -1},
          Case{0, "r", -1, "role_icon101", TalkMediator::RIGHT, 0},
          Case{17, "r", 1, "npc_icon1705", TalkMediator::RIGHT, -1}}) {
        auto line = lineOf("话", c.align, c.roleImg);
        line->xScale = c.xScale;
        show(one(line, 3));
        // Only the speaker's side shows a portrait, so the other holder must be hidden after each
        // line.
        const auto other = c.side == TalkMediator::LEFT ? TalkMediator::RIGHT : TalkMediator::LEFT;
        EXPECT_EQ(b->lastPlaced(), c.name);
        EXPECT_TRUE(b->holder(c.side)->visible()) << c.name;
        EXPECT_FALSE(b->holder(other)->visible()) << c.name;
        EXPECT_EQ(b->holder(c.side)->scaleX(), c.xScale);
        auto shownPicture = picture(c.side);
        ASSERT_TRUE(shownPicture) << c.name;
        // The picture's origin is its top edge and the holder lies at the top of the strip, so
        // minus its height puts its feet there.
        EXPECT_EQ(shownPicture->y(), -shownPicture->height()) << "standing on the strip";
        EXPECT_EQ(shownPicture->x(), c.x * shownPicture->width()) << c.name << " " << c.xScale;
        // The picture covers the strip of its side, mirrored or not.
        const rt::Rect r = shownPicture->getBounds(b->viewComponent().get());
        // Measured in the box's coordinates, after scaling: the outer edge touches the stage edge,
        // 0 on the left and 800 on the right.
        if (c.side == TalkMediator::LEFT) EXPECT_EQ(r.x, 0) << c.name;
        else EXPECT_EQ(r.x + r.width, 800) << c.name;
    }
    // A line below 0 keeps the portrait shown; a number the loader list
    // does not name shows none.
    show(one(lineOf("话", "l", -1), 3));
    // The picture from the last case above, still on the right although the new line speaks on the
    // left.
    EXPECT_EQ(b->portraitOf(TalkMediator::RIGHT), "npc_icon1705");
    EXPECT_TRUE(picture(TalkMediator::RIGHT));
    testsupport::TraceCapture trace;
    show(one(lineOf("话", "l", 42), 3));
    // The old left picture goes as well, so a wrong face never stands beside the text; the missing
    // name is traced once.
    EXPECT_FALSE(picture(TalkMediator::LEFT));
    EXPECT_EQ(trace.count("npc_icon42"), 1u);
}

TEST_F(TalkBox, APortraitStillLoadingGivesWayToTheNextOne) {
    built();
    // Loaded ahead, so the second portrait can be placed at once while the first is still on its
    // way.
    load("npc_icon3");
    auto b = box();
    auto slow = rt::AssetQueue::get().findLoader("npc_icon7");
    // Sent without pumping, which keeps this load unfinished when the next line comes.
    send(EventConst::SHOW_TALK, one(lineOf("一", "l", 7), 3));  // starts its load
    EXPECT_EQ(slow->status(), rt::AssetStatus::Loading);
    send(EventConst::SHOW_TALK, one(lineOf("二", "l", 3), 3));  // loaded: placed at once
    EXPECT_EQ(b->lastPlaced(), "npc_icon3");
    // Enough turns for the first file to arrive if its load were still running; a late arrival
    // would put the wrong portrait on screen.
    pump();
    EXPECT_FALSE(slow->completed()) << "paused and unloaded";
    EXPECT_EQ(b->lastPlaced(), "npc_icon3");
    EXPECT_EQ(b->holder(TalkMediator::LEFT)->numChildren(), 1);
}

TEST_F(TalkBox, AListWithAuto2MovesOnByItselfAndCallsBackAfterTheLast) {
    built();
    TalkRequest r = list({lineOf("一二"), lineOf("三", "r")});
    r.auto2 = true;
    show(r);
    EXPECT_TRUE(box()->listening()) << "auto2 alone still takes taps";
    // Two characters are whole on the third tick, at 120 ms, and the second line begins on that
    // tick, still empty.
    advance(3 * 40);
    EXPECT_EQ(shown(), "") << "the second line started the moment the first was typed";
    EXPECT_EQ(box()->currentField(), box()->rDescText.get());
    EXPECT_TRUE(calls.empty());
    // One character takes two ticks, 80 ms; being the last line, it ends the dialogue and calls
    // back without a tap.
    advance(2 * 40);
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
    EXPECT_FALSE(onTalkLayer());
}

TEST_F(TalkBox, AutoShowsEachLineWholeAndMovesOnEvery1500Ms) {
    built();
    TalkRequest r = list({lineOf("一二三"), lineOf("四五")});
    r.auto_ = true;
    show(r);
    // With auto_ there is no typing: the line is whole before any time has passed.
    EXPECT_EQ(shown(), "一二三");
    // One millisecond short of the change, so this and the next step pin the pause to exactly 1500
    // ms.
    advance(1499);
    EXPECT_EQ(shown(), "一二三");
    advance(1);
    EXPECT_EQ(shown(), "四五");
    tapStrip();  // a tap moves on at once
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
    // Cleared so that the next dialogue does not inherit it. The request r is a separate copy and
    // keeps auto_ set, which the second half of the test builds on.
    EXPECT_FALSE(box()->flags().auto_) << "cleared at the callback";

    r.auto2 = true;
    calls.clear();
    // A plain line first, so the box is known to be taking taps when the automatic list replaces
    // it.
    show(one(lineOf("正在说"), 3));
    EXPECT_TRUE(box()->listening());
    show(r);
    EXPECT_FALSE(box()->listening()) << "auto with auto2 takes no taps";
    // Two lines at 1500 ms each, and then the callback, once; the replaced line's own callback
    // does not run.
    advance(3000);
    EXPECT_EQ(calls, std::vector<std::string>{"none"});
}

TEST_F(TalkBox, IsEffectFadesTheRightPortraitIn) {
    built();
    load("npc_icon7");
    // The line speaks on the left, yet the effect acts on the right holder.
    TalkRequest r = list({lineOf("一", "l", 7)});
    r.isEffect = true;
    show(r);
    auto right = box()->holder(TalkMediator::RIGHT);
    EXPECT_EQ(right->alpha(), 0);
    // Part of the way through: the fade is still running after 5 s and has finished at 10.1 s.
    advance(5000);
    EXPECT_GT(right->alpha(), 0);
    EXPECT_LT(right->alpha(), 1);
    advance(5100);
    EXPECT_EQ(right->alpha(), 1);
}

TEST_F(TalkBox, ANewDialogueReplacesATypingLineAndQueuedLinesFollow) {
    built();
    // Five characters need 240 ms, so the line is cut off in mid-typing by the request that comes
    // after 80.
    show(list({lineOf("一二三四五"), lineOf("后")}));
    advance(80);
    show(one(lineOf("新的"), 3));
    EXPECT_EQ(box()->queued(), 1u);
    // The first tick of the new text, which shows nothing. Had the old cursor been kept,
    // characters would be there already.
    advance(40);
    EXPECT_EQ(shown(), "") << "the new text types from its start";
    advance(80);
    EXPECT_EQ(shown(), "新的");
    // The new text is whole, so this tap brings up the line left over from the list.
    tapStrip();
    EXPECT_EQ(shown(), "");
    advance(80);
    EXPECT_EQ(shown(), "后");
    // One character is whole after 80 ms, so this tap ends the dialogue. The second finds the box
    // gone and must not call back again.
    tapStrip();
    tapStrip();
    EXPECT_EQ(calls, std::vector<std::string>{"none"}) << "the callback given last, once";
}

}  // namespace
}  // namespace hud
