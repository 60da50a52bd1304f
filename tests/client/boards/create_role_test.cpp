// The role-creation screen's rules on the display tree, with its replies
// given as packets (the flow against the test server is in tests/client/boot):
// the random-name queue and cache, names cut to five characters, the name
// field's placeholder, and the reply codes that change nothing.
#include <memory>
#include <string>
#include <vector>

#include "BoardsFixture.h"
#include "GameLogic/Event/CreateRoleRequest.h"
#include "GameLogic/GameConst/EventConst/Session.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/LoginCommand/Net/R_CreateRoleCmd.h"
#include "GameMvc/Command/LoginCommand/Net/R_RandomNameCmd.h"
#include "GameMvc/Mediator/login/CreateRoleMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "PacketBytes.h"
#include "VO/GeneralCore.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/SkinAssets.h"
#include "rt/core/Runtime.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/XmlConvertTool.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace boards {
namespace {

// Wraps a body as a received packet, so a test can answer a request without a server. The op is
// narrowed to 16 bits.
RecvPacketPtr reply(uint32_t op, const PacketBytes& body) {
    return std::make_shared<RecvPacket>(body.packet(uint16_t(op)));
}

class CreateRoleTest : public BoardsTest {
protected:
    // The base set-up comes first because it resets the client, and what is registered here has to
    // come after that.
    void SetUp() override {
        BoardsTest::SetUp();
        rt::installSkinAssets();
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
        rt::registerSkinLibrary(CreateRoleMediator::SKIN_LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/createRoleSwf.xml"));
        auto& f = rt::Facade::getInstance();
        f.registerProxy(std::make_shared<LoginProxy>());
        f.registerProxy(std::make_shared<GeneralInfosProxy>());
        // The real reply commands are registered, so a packet sent as a notification takes its
        // usual way to the screen.
        f.registerCommand<R_RandomNameCmd>(PacketConst::RANDOM_NAME_R);
        f.registerCommand<R_CreateRoleCmd>(PacketConst::CREATE_ROLE_R);
        screen = std::make_shared<CreateRoleMediator>();
        f.registerMediator(screen);
        // Listens apart from the fixture's own recorder, for the two requests and for SHOW_UI.
        requests = std::make_shared<Recorder>(
            std::vector<std::string>{PacketConst::RANDOM_NAME_S, PacketConst::CREATE_ROLE_S, EventConst::SHOW_UI},
            "CreateRoleRequests");
        f.registerMediator(requests);
    }
    // The resource root, image resolver and skin parser are static, so they are put back here or
    // they would carry over into the next test.
    void TearDown() override {
        XmlConvertTool::setResourceRoot("");
        rt::SkinLibrary::setImageResolver(nullptr);
        rt::AssetLoader::setSkinParser(nullptr);
        BoardsTest::TearDown();
    }
    // Shows the screen and picks out the parts the tests touch, which are valid only after this
    // call. A failed assertion leaves this helper but not the test that called it.
    void open() {
        show(GameConst::CREATE_ROLE_CONST);
        ASSERT_TRUE(screen->isStage());
        auto* bottom =
            dynamic_cast<rt::DisplayObjectContainer*>(screen->viewContainer()->getChildByName("bottomMC").get());
        nameInput = std::dynamic_pointer_cast<rt::TextField>(bottom->getChildByName("nameInput"));
        notie2 = std::dynamic_pointer_cast<rt::TextField>(bottom->getChildByName("notie2"));
        randomBtn = bottom->getChildByName("randomBtn");
    }
    void name(const std::string& n) {
        send(PacketConst::RANDOM_NAME_R, reply(PacketConst::RANDOM_NAME, PacketBytes().text(n)));
    }
    // The kind asked for in each name request, oldest first.
    std::vector<int32_t> kinds() const {
        std::vector<int32_t> out;
        for (const auto* n : requests->named(PacketConst::RANDOM_NAME_S))
            out.push_back(*n->body(PacketConst::RANDOM_NAME_S));
        return out;
    }
    void tap(const rt::DisplayObject& o, double x, double y) {
        const rt::Point p = o.localToGlobal({x, y});
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }
    // The buttons are stored in pairs, two looks per position: position 1 with look 0 is index 2.
    void choose(int position, int look) { tap(*screen->vocationBtnArr()[size_t(position * 2 + look)], 48, 40); }

    std::shared_ptr<CreateRoleMediator> screen;
    std::shared_ptr<Recorder> requests;
    std::shared_ptr<rt::TextField> nameInput, notie2;
    std::shared_ptr<rt::DisplayObject> randomBtn;
};

// Follows two overlapping name requests through their replies, and shows that a reply goes to the
// look that asked first, not to the one chosen now.
TEST_F(CreateRoleTest, DrawnNamesAreFiledUnderTheOldestLookAndCutToFiveCharacters) {
    name("没人要");
    EXPECT_TRUE(screen->nameArr()[0].empty() && screen->nameArr()[1].empty()) << "a screen never built ignores it";

    // Makes the screen's random first choice repeatable. The test still reads that choice back
    // instead of assuming it.
    rt::Runtime::get().seedRandom(7);
    open();
    const int p = screen->lastSelectedIndex(), l = screen->lastSelectedType();
    // The requested kind runs opposite to the look: look 0 asks for kind 2, look 1 for kind 1.
    const int32_t kind = l == 0 ? 2 : 1, otherKind = l == 0 ? 1 : 2;
    EXPECT_EQ(kinds(), std::vector<int32_t>{kind});
    EXPECT_EQ(nameInput->text(), screen->placeholder());

    // No answer yet: the field still shows the placeholder, so a change of
    // look asks again, for the other look.
    choose(p, 1 - l);
    EXPECT_EQ(kinds(), (std::vector<int32_t>{kind, otherKind}));
    // Both requests are still open, queued in the order they were sent.
    EXPECT_EQ(screen->nameType(), (std::vector<int>{l, 1 - l}));

    name("一二三四五六");
    // The other look is selected by now, yet the name is filed under l, the front of the queue.
    // Six characters are cached and five shown.
    EXPECT_EQ(screen->nameArr()[size_t(l)], std::vector<std::string>{"一二三四五六"}) << "filed whole";
    EXPECT_EQ(nameInput->text(), "一二三四五") << "shown cut";
    name("七");
    EXPECT_EQ(screen->nameArr()[size_t(1 - l)], std::vector<std::string>{"七"});
    EXPECT_EQ(nameInput->text(), "七");
    EXPECT_TRUE(screen->nameType().empty());
    name("八");  // nothing outstanding: not filed, still shown
    EXPECT_EQ(screen->nameArr()[0].size() + screen->nameArr()[1].size(), 2u);
    EXPECT_EQ(nameInput->text(), "八");

    // The field's placeholder comes and goes with the focus.
    nameInput->setText("");
    // Focus is cleared first so that the next call is a real change; gaining and then losing it
    // with an empty field brings the placeholder back.
    stage->setFocus(nullptr);
    stage->setFocus(nameInput.get());
    stage->setFocus(nullptr);
    EXPECT_EQ(nameInput->text(), screen->placeholder());
    stage->setFocus(nameInput.get());
    EXPECT_EQ(nameInput->text(), "");
}

TEST_F(CreateRoleTest, AFullCacheDrawsWithoutAsking) {
    open();
    const int l = screen->lastSelectedType();
    // Answers the request that opening the screen sent, so the cache holds one name before the
    // loop.
    name("首");
    for (int i = 0; i < CreateRoleMediator::TOTAL_NAME_COUNT; ++i) {
        tap(*randomBtn, 22, 22);
        // Set while a request is out. Each tap is answered before the next one, so no two requests
        // overlap here.
        EXPECT_TRUE(screen->waitRandom);
        ToolTip::hideTip();  // each tap also shows the button's tip, which holds its taps while it shows
        name("兵" + std::to_string(i));
    }
    // One name from opening plus 50 from the taps makes 51, with as many requests sent.
    ASSERT_EQ(screen->nameArr()[size_t(l)].size(), 51u);
    const size_t asked = kinds().size();
    ASSERT_EQ(asked, 51u);
    tap(*randomBtn, 22, 22);
    EXPECT_EQ(kinds().size(), asked) << "more than 50 names: no request";
    EXPECT_FALSE(screen->waitRandom);
    const auto& cache = screen->nameArr()[size_t(l)];
    // The draw is random, so only membership in the cache is checked. The longest name, such as
    // "兵49", has three characters and is never cut, so the shown text equals its cache entry.
    EXPECT_NE(std::find(cache.begin(), cache.end(), nameInput->text()), cache.end()) << nameInput->text();
}

TEST_F(CreateRoleTest, OnlyKnownCodesReachTheHintAndAShortSuccessChangesNothing) {
    open();
    const std::string hint = notie2->htmlText();
    // A refusal is a false flag followed by one code byte.
    auto refused = [](int8_t code) { return PacketBytes().boolean(false).i8(code); };
    send(PacketConst::CREATE_ROLE_R, reply(PacketConst::CREATE_ROLE, refused(3)));
    // Code 3 has no hint of its own, so the text from opening stays. Codes 1 and 2 below show
    // client texts 2 and 11.
    EXPECT_EQ(notie2->htmlText(), hint);
    send(PacketConst::CREATE_ROLE_R, reply(PacketConst::CREATE_ROLE, refused(1)));
    EXPECT_EQ(notie2->htmlText(), InfoXmlUtild::getClientInfo(2));
    send(PacketConst::CREATE_ROLE_R, reply(PacketConst::CREATE_ROLE, refused(2)));
    EXPECT_EQ(notie2->htmlText(), InfoXmlUtild::getClientInfo(11));

    // Name and template missing.
    send(PacketConst::CREATE_ROLE_R, reply(PacketConst::CREATE_ROLE, PacketBytes().boolean(true).text("1000101")));
    // The packet reports success but ends after its first text. Neither the login state nor the
    // player's own general may be half filled from it, and the screen stays open.
    auto login = rt::find<LoginProxy>();
    EXPECT_FALSE(login->firstLogin());
    EXPECT_TRUE(coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).index.empty());
    EXPECT_TRUE(screen->isStage());
    // The one SHOW_UI is what open sent; a second would mean the reply had opened another screen.
    EXPECT_TRUE(requests->named(EventConst::SHOW_UI).size() == 1u) << "only the screen's own showing";
}

}  // namespace
}  // namespace boards
