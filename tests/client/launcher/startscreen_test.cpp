// The start quote screen: a quote typed letter by letter over a black
// backdrop on top of the root, a tap that completes it, the fade, and the
// screen and its mediator gone at the end.
#include "GameLogic/GameConst/EventConst.h"
#include "GameMvc/Command/startGame/ShowStartGameUiCommand.h"
#include "GameMvc/Mediator/startGame/StartGameUiMediator.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "LauncherFixture.h"
#include "rt/display/Sprite.h"
#include "xmlUtils/StartGameUiUtild.h"

namespace launcher {
namespace {

// Runs the start quote screen from its notification to its removal. The set-up registers what the
// command needs: the root under the layers mediator's name, the login proxy and the command
// itself. A test first writes a quote file with quotes(), then show() sends the notification and
// waits for the file, and from there the test moves the clock by hand. Typing takes one character
// per 50 ms and the closing one tick per 35 ms, so the tests count ticks exactly.
class StartScreen : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        IosTool::getScreenSize(1280, 720);
        root = rt::make<rt::Sprite>();
        // With a layer already there, being the last child of the root shows that the screen was
        // put on top.
        root->addChild(rt::make<rt::Sprite>());  // a layer below
        auto& f = rt::Facade::getInstance();
        f.registerMediator(std::make_shared<rt::Mediator>(StartGameUiMediator::LAYERS, root));
        login = std::make_shared<LoginProxy>();
        f.registerProxy(login);
        f.registerCommand<ShowStartGameUiCommand>(EventConst::START_GAME_UI_SHOW);
    }
    void quotes(const std::string& xml) {
        ASSERT_TRUE(rt::writeTextFile(temp + "/quotes.xml", xml));
        // The file is registered under the loader name the mediator uses, so this has to come
        // before show(). A second show() in the same test can do without it.
        rt::AssetQueue::get().create(rt::AssetKind::Xml, StartGameUiMediator::LOADER, temp + "/quotes.xml");
    }
    // Sends the notification and waits until the quote file is read.
    std::shared_ptr<StartGameUiMediator> show() {
        rt::Facade::getInstance().send(EventConst::START_GAME_UI_SHOW);
        auto m = rt::find<StartGameUiMediator>();
        EXPECT_TRUE(m);
        // Without a usable quote the screen goes straight to closing and never types, so waiting
        // for typing alone would time out.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return m->typing() || m->closing(); }));
        return m;
    }
    bool gone() const { return !rt::Facade::getInstance().hasMediator(StartGameUiMediator::NAME); }

    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<LoginProxy> login;
};

TEST_F(StartScreen, TypesTheQuoteThenFadesAndRemovesItself) {
    quotes("<r><Data><body>守住阵地</body><speaker>老兵</speaker></Data></r>");
    auto m = show();
    ASSERT_TRUE(m->typing());
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), m->component()) << "on top of the root";
    EXPECT_EQ(m->component()->width(), 853);
    EXPECT_EQ(m->bodyText()->text(), "");
    rt::Runtime::get().advance(50);
    EXPECT_EQ(m->bodyText()->text(), " ");
    // 1 tick above and 11 here make 12 characters: eight spaces and the four of the body. The
    // speaker starts only on the next tick.
    rt::Runtime::get().advance(50 * 11);
    EXPECT_EQ(m->bodyText()->text(), "        守住阵地") << "eight spaces, then the body";
    EXPECT_EQ(m->speakerText()->text(), "");
    // Three ticks for the speaker: the dash, which is not in the file, and two characters.
    rt::Runtime::get().advance(50 * 3);
    EXPECT_EQ(m->speakerText()->text(), "—老兵");
    EXPECT_FALSE(m->typing());
    EXPECT_TRUE(m->closing());
    EXPECT_GT(m->speakerText()->x(), m->bodyText()->x());
    EXPECT_GT(m->speakerText()->y(), m->bodyText()->y());
    // The closing takes 29 ticks: 10 that leave the text opaque, 18 more with the screen still
    // registered, and the last one that removes it.
    rt::Runtime::get().advance(35 * 10);
    EXPECT_DOUBLE_EQ(m->textContainer()->alpha(), 1) << "ten ticks only wait";
    rt::Runtime::get().advance(35 * 18);
    EXPECT_FALSE(gone());
    rt::Runtime::get().advance(35);
    EXPECT_TRUE(gone()) << "29 ticks";
    // The mediator is no longer registered, but m still owns it, so its component can be looked
    // at.
    EXPECT_EQ(m->component()->parent(), nullptr);
}

TEST_F(StartScreen, ATapCompletesTheQuoteOnlyWhileTyping) {
    quotes("<r><Data><body>一</body><speaker></speaker></Data><Data><body>二</body><speaker></speaker></Data></r>");
    auto m = show();
    // One tick types a single space, so the tap lands in the middle of typing.
    rt::Runtime::get().advance(50);
    const rt::Rect r = m->component()->getBounds(nullptr);
    auto stage = rt::make<rt::Stage>(853, 480);
    stage->addChild(root);
    tapAt(*stage, r.width / 2, r.height / 2);
    EXPECT_FALSE(m->typing());
    // The quote is picked at random from the two, so either is right.
    EXPECT_TRUE(m->bodyText()->text() == "        一" || m->bodyText()->text() == "        二");
    EXPECT_EQ(m->speakerText()->text(), "—") << "an empty speaker keeps its dash";
    tapAt(*stage, r.width / 2, r.height / 2);  // during the fade: nothing more
    rt::Runtime::get().advance(35 * 29);
    EXPECT_TRUE(gone());
    // Shown again: a new screen.
    auto again = show();
    // m still holds the old mediator, so a new one cannot have the same address and the comparison
    // is sound.
    EXPECT_NE(again, m);
}

// The quote is HTML text: its markup formats the characters and is not
// typed out; an entity is one character.
TEST_F(StartScreen, TheQuoteIsHtmlTypedByTheCharactersItShows) {
    quotes(
        "<r><Data><body>&lt;font color=\"#ff0000\"&gt;守住&lt;/font&gt;阵地&amp;</body>"
        "<speaker>&lt;b&gt;老兵&lt;/b&gt;</speaker></Data></r>");
    auto m = show();
    // Ten ticks give eight spaces and two characters. The red range is therefore 8 to 10, and the
    // three that follow, the entity among them, fill 10 to 13 in white.
    rt::Runtime::get().advance(50 * 10);
    EXPECT_EQ(m->bodyText()->text(), "        守住");
    EXPECT_EQ(m->bodyText()->getTextFormat(8, 10).color, std::optional<uint32_t>(0xff0000));
    rt::Runtime::get().advance(50 * 3);
    EXPECT_EQ(m->bodyText()->text(), "        守住阵地&");
    EXPECT_EQ(m->bodyText()->getTextFormat(10, 13).color, std::optional<uint32_t>(0xffffff));
    rt::Runtime::get().advance(50 * 3);
    EXPECT_EQ(m->speakerText()->text(), "—老兵");
    EXPECT_FALSE(m->typing()) << "three characters of the speaker, none of its markup";
}

TEST_F(StartScreen, WithoutAQuoteTheBackdropDoesNotStay) {
    for (bool first : {false, true}) {
        login->setIsFirst(first);
        // Drops the quote file of the previous round, so that the same loader name can stand for
        // the new one.
        rt::AssetQueue::get().reset();
        // Each round has one reason for no quote: first a good file but not the first scene, then
        // the first scene but a file without Data elements.
        quotes(first ? "<r/>" : "<r><Data><body>x</body><speaker>y</speaker></Data></r>");
        auto m = show();
        EXPECT_FALSE(m->typing());
        EXPECT_TRUE(m->closing());
        rt::Runtime::get().advance(35 * 29);
        EXPECT_TRUE(gone()) << (first ? "an empty file" : "not the first scene");
        EXPECT_EQ(m->component()->parent(), nullptr);
    }
}

TEST(StartGameUiUtild, RandomTalkOfTheDataElements) {
    EXPECT_EQ(StartGameUiUtild::getRandomTalk(), std::nullopt);
    StartGameUiUtild::setXml(
        rt::parseXml("<r><Data><body>b1</body><speaker>s1</speaker></Data>"
                     "<Data><body>b2</body><speaker>s2</speaker></Data></r>",
                     "quotes"));
    std::set<std::string> seen;
    // The fixed seed makes the 40 draws the same on every run, enough for both quotes to turn up.
    rt::Runtime::get().seedRandom(7);
    for (int i = 0; i < 40; ++i) {
        auto t = StartGameUiUtild::getRandomTalk();
        ASSERT_TRUE(t);
        seen.insert(t->body + "/" + t->speaker);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"b1/s1", "b2/s2"}));
    StartGameUiUtild::setXml(rt::parseXml("<r/>", "quotes"));
    EXPECT_EQ(StartGameUiUtild::getRandomTalk(), std::nullopt);
    // The quotes are static and outlive the test, so they are put back to none, the state the
    // first check expects.
    StartGameUiUtild::setXml(nullptr);
}

}  // namespace
}  // namespace launcher
