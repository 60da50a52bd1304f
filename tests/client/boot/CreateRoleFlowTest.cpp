// Role creation end to end: the whole client boots against the test server
// with the shipped "no role" scenario (tools/testserver/http/demo-norole.json),
// the LOGIN reply says the account has no role, the role-creation screen
// opens from its skin library of the loader list, and a player drives it
// with taps and keys: vocations and looks, random names, a taken name, a
// refused name, an empty name, and a name that creates the role. The
// requests the game server received are checked byte for byte.
#include <fstream>

#include "BootFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Session.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/LoginCommand/Net/S_CreateRoleCmd.h"
#include "GameMvc/Mediator/login/CreateRoleMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "PacketBytes.h"
#include "SkinCheck.h"
#include "VO/GeneralCore.h"
#include "rt/assets/SkinAssets.h"
#include "rt/display/MovieClip.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/sound/Sound.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"
#include "tool/SoundTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"
#include "xmlUtils/InfoXmlUtild.h"
#include "xmlUtils/VocationXmlUtild.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

nlohmann::json noRoleScenario() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/testserver/http/demo-norole.json");
    return nlohmann::json::parse(in);
}

std::vector<uint8_t> fromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

class CreateRoleFlow : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        rt::installSkinAssets();  // the screen's pictures, as the game installs them
        SoundTool::reset();
        SoundTool::setPlaySoundEffect(true);
        sound = &rt::SoundSystem::resetToNull();
        texts = {};
    }
    void TearDown() override {
        SoundTool::reset();
        rt::SkinLibrary::setImageResolver(nullptr);
        BootFixture::TearDown();
    }

    // Boots, waits for the LOGIN reply and opens the screen as that reply
    // does for an account without a role.
    void openScreen() {
        startServers(kRes, {}, noRoleScenario());
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{PacketConst::LOGIN_R.name, EventConst::SHOW_UI.name, EventConst::HIDE_UI.name,
                                     EventConst::CREATE_ROLE_ERROR.name},
            "CreateRoleFlowNotes");
        GameFacade::getInstance().registerMediator(notes);
        boot();
        ASSERT_TRUE(pumpUntil([&] { return notes->count(PacketConst::LOGIN_R) == 1; }))
            << InitCmd::stateName(InitCmd::state());
        auto& facade = GameFacade::getInstance();
        if (!facade.hasCommand(PacketConst::LOGIN_R)) {
            GameConst::CREATE_ROLE_CONST.desc = InfoXmlUtild::getBeforeClientInfo(10);
            facade.send(EventConst::SHOW_UI, &GameConst::CREATE_ROLE_CONST);
            facade.send(EventConst::HIDE_UI, std::string("LoginMediator"));
        }
        screen = rt::find<CreateRoleMediator>();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(pumpUntil([&] { return screen->isStage(); })) << "the screen never showed";
        view = screen->viewContainer();
        bottom = dynamic_cast<rt::DisplayObjectContainer*>(view->getChildByName("bottomMC").get());
        ASSERT_TRUE(bottom);
        nameInput = std::dynamic_pointer_cast<rt::TextField>(bottom->getChildByName("nameInput"));
        notie2 = std::dynamic_pointer_cast<rt::TextField>(bottom->getChildByName("notie2"));
        ASSERT_TRUE(nameInput && notie2);
        texts.placeholder = InfoXmlUtild::getClientInfo(12);
        texts.hint = InfoXmlUtild::getClientInfo(13);
    }

    // A tap at a point of the object (its own units).
    void tap(const rt::DisplayObject& o, double x = 20, double y = 20) {
        const rt::Point p = o.localToGlobal({x, y});
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }
    void tapChild(const rt::DisplayObjectContainer& parent, const char* name, double x = 20, double y = 20) {
        auto c = parent.getChildByName(name);
        ASSERT_TRUE(c) << name;
        tap(*c, x, y);
    }
    rt::MovieClip& button(int position, int look) { return *screen->vocationBtnArr()[size_t(position * 2 + look)]; }
    int frameOf(const char* name) const {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(view->getChildByName(name));
        return clip ? clip->currentFrame() : -1;
    }
    // Replaces the field's text as typing does.
    void type(const std::string& s) {
        stage->setFocus(nameInput.get());
        while (nameInput->length() > 0) {
            nameInput->setSelection(nameInput->length(), nameInput->length());
            nameInput->handleEditKey(8);
        }
        if (!s.empty()) nameInput->typeText(s);
    }
    std::vector<nlohmann::json> requests() const { return game.frames(); }
    size_t soundPlays(const std::string& file) const {
        size_t n = 0;
        for (auto& c : sound->calls())
            if (c.op == "play" && c.path.find(file) != std::string::npos) ++n;
        return n;
    }
    std::string hint() const { return notie2->htmlText(); }
    static std::string htmlOf(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }
    void screenshot(const std::string& file) {
        auto renderer = rt::createCairoRenderer();
        std::vector<uint32_t> pixels(size_t(stage->stageWidth()) * size_t(stage->stageHeight()));
        rt::RenderTarget target{pixels.data(), stage->stageWidth(), stage->stageHeight(), stage->stageWidth() * 4};
        renderer->render(*stage, target);
        EXPECT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/" + file, target));
    }

    std::shared_ptr<testsupport::NoteRecorder> notes;
    std::shared_ptr<CreateRoleMediator> screen;
    rt::DisplayObjectContainer* view = nullptr;
    rt::DisplayObjectContainer* bottom = nullptr;
    std::shared_ptr<rt::TextField> nameInput, notie2;
    rt::NullSoundBackend* sound = nullptr;
    struct {
        std::string placeholder, hint;
    } texts;
};

const char* kFirstName[2] = {"王大锤", "林晓梅"};         // the first name of each look's kind
const char* kSecondName[2] = {"司徒长风破", "欧阳春燕"};  // the second, cut to five characters

TEST_F(CreateRoleFlow, APlayerChoosesDrawsNamesIsRefusedAndCreatesTheRole) {
    ASSERT_NO_FATAL_FAILURE(openScreen());
    EXPECT_TRUE(skincheck::hasChildren(
        "createRoleSwf", "CreateRoleSkin",
        {"bottomMC:sprite", "bottomMC.sureBtn:sprite", "bottomMC.sureBtn.label:text", "bottomMC.randomBtn:sprite",
         "bottomMC.nameInput:text", "bottomMC.notie2:text", "vocationNameMC:clip", "descText1:text", "descText2:text",
         "soundMC:clip", "swfProgressText:text", "btn10:clip", "btn11:clip", "btn40:clip", "btn41:clip", "btn50:clip",
         "btn51:clip"}));
    EXPECT_EQ(notes->bodies(EventConst::HIDE_UI).front(), "LoginMediator") << "the development login goes first";
    EXPECT_EQ(SoundTool::currentMusicUrl().find(CreateRoleMediator::MUSIC) != std::string::npos, true);

    // Opening: op 7 once and one random name for the look chosen at random.
    const int p0 = screen->lastSelectedIndex(), l0 = screen->lastSelectedType();
    ASSERT_TRUE(p0 >= 0 && p0 < 3 && (l0 == 0 || l0 == 1));
    ASSERT_TRUE(pumpUntil([&] { return nameInput->text() == kFirstName[l0]; })) << nameInput->text();
    EXPECT_EQ(screen->lastRandomName(), kFirstName[l0]);
    EXPECT_EQ(screen->nameArr()[size_t(l0)], std::vector<std::string>{kFirstName[l0]});
    EXPECT_TRUE(screen->nameType().empty());
    EXPECT_EQ(frameOf("vocationNameMC"), p0 + 1);
    EXPECT_EQ(frameOf("soundMC"), 2);
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(screen->vocationBtnArr()[size_t(b)]->currentFrame(), b == p0 * 2 + l0 ? 2 : 3);
    const VocationVOPtr v0 = screen->vocationArr()[size_t(p0)];
    EXPECT_EQ(screen->rolePicture()->url(), GameConst::IMAGE_URL + "vocationimage/" + v0->skinID[size_t(l0)] + ".p");
    auto sure = bottom->getChildByName("sureBtn");
    auto random = bottom->getChildByName("randomBtn");
    EXPECT_TRUE(sure->filters().empty()) << "a drawn name enables the confirm button";
    EXPECT_TRUE(random->filters().empty());

    // Another vocation in the other look: new texts and picture, and a name
    // for the new look, since the field still holds the drawn name.
    const int p1 = (p0 + 1) % 3, l1 = 1 - l0;
    rt::MovieClip& chosen = button(p1, l1);
    tap(chosen, 48, 40);
    EXPECT_EQ(soundPlays("click.mp3"), 1u);
    EXPECT_EQ(frameOf("vocationNameMC"), p1 + 1);
    const VocationVOPtr v1 = screen->vocationArr()[size_t(p1)];
    auto desc1 = std::dynamic_pointer_cast<rt::TextField>(view->getChildByName("descText1"));
    EXPECT_NE(desc1->text().find(v1->name), std::string::npos) << desc1->text();
    EXPECT_EQ(screen->rolePicture()->url(), GameConst::IMAGE_URL + "vocationimage/" + v1->skinID[size_t(l1)] + ".p");
    ASSERT_TRUE(pumpUntil([&] { return nameInput->text() == kFirstName[l1]; })) << nameInput->text();

    // The pointer over another button lights it; leaving puts it back. The
    // chosen one rests on frame 1 after the pointer leaves it.
    rt::MovieClip& other = button(p0, l0);
    rt::Point at = other.localToGlobal({48, 40});
    stage->pointerMove(at.x, at.y);
    EXPECT_EQ(other.currentFrame(), 2);
    at = chosen.localToGlobal({48, 40});
    stage->pointerMove(at.x, at.y);
    EXPECT_EQ(other.currentFrame(), 3);
    stage->pointerMove(1, 470);
    EXPECT_EQ(chosen.currentFrame(), 1);
    EXPECT_GE(soundPlays("over.mp3"), 2u);

    // The chosen button again: no sound, no request.
    const size_t before = requests().size();
    tap(chosen, 48, 40);
    EXPECT_EQ(soundPlays("click.mp3"), 1u);

    // The random button: one request until the reply, a second tap waits.
    tap(*random, 22, 22);
    EXPECT_TRUE(screen->waitRandom);
    EXPECT_EQ(ToolTip::instance()->area(), random.get()) << "the button's tip shows";
    ToolTip::hideTip();
    tap(*random, 22, 22);
    ASSERT_TRUE(pumpUntil([&] { return nameInput->text() == kSecondName[l1]; })) << nameInput->text();
    EXPECT_FALSE(screen->waitRandom);
    EXPECT_EQ(requests().size(), before + 1);

    // A typed name survives a change of look and asks for nothing; the
    // server finds it taken (Enter confirms).
    type("王大锤");
    EXPECT_EQ(hint(), htmlOf(13));
    tap(button(p1, l0), 48, 40);
    EXPECT_EQ(nameInput->text(), "王大锤");
    EXPECT_EQ(requests().size(), before + 1);
    stage->setFocus(nameInput.get());
    stage->keyUp(13);
    ASSERT_TRUE(pumpUntil([&] { return notes->count(EventConst::CREATE_ROLE_ERROR) == 1; }));
    EXPECT_EQ(hint(), htmlOf(2));

    // A name the server refuses (the confirm button).
    type("**");
    EXPECT_EQ(hint(), htmlOf(13)) << "editing resets the hint line";
    tap(*sure, 60, 20);
    ASSERT_TRUE(pumpUntil([&] { return notes->count(EventConst::CREATE_ROLE_ERROR) == 2; }));
    EXPECT_EQ(hint(), htmlOf(11));
    screenshot("create_role.png");

    // An empty name: the button is off, Enter shows client text 1 and
    // sends nothing.
    type("");
    EXPECT_EQ(sure->filters(), (std::vector<std::shared_ptr<rt::BitmapFilter>>{FilterEffect::grayFilter()}));
    stage->keyUp(13);
    EXPECT_EQ(hint(), htmlOf(1));
    stage->setFocus(nullptr);
    EXPECT_EQ(nameInput->text(), texts.placeholder) << "leaving the empty field shows the placeholder";

    // The music toggle.
    tapChild(*view, "soundMC");
    EXPECT_FALSE(SoundTool::isPlayMusic());
    EXPECT_EQ(frameOf("soundMC"), 1);
    tapChild(*view, "soundMC");
    EXPECT_TRUE(SoundTool::isPlayMusic());
    EXPECT_EQ(frameOf("soundMC"), 2);

    // A good name creates the role and opens the main HUD.
    stage->setFocus(nameInput.get());
    EXPECT_EQ(nameInput->text(), "") << "the placeholder goes when the field gets the focus";
    type("铁锤");
    tap(*sure, 60, 20);
    auto login = rt::find<LoginProxy>();
    ASSERT_TRUE(pumpUntil([&] { return login->firstLogin(); }));
    const VocationVOPtr v2 = screen->vocationArr()[size_t(p1)];
    const uint32_t template2 = uint32_t(std::stoul(v2->generalID[size_t(l0)]));
    EXPECT_EQ(login->createId(), int32_t(template2));
    auto self = rt::find<GeneralInfosProxy>()->selfGeneral();
    EXPECT_EQ(coreOf(*self).index, "1000" + std::to_string(template2 - 10000))
        << "the scenario's index for that template";
    EXPECT_EQ(coreOf(*self).name, "新兵");
    EXPECT_EQ(notes->bodies(EventConst::HIDE_UI).back(), "CreateRoleMediator");
    EXPECT_EQ(notes->last(EventConst::SHOW_UI)->uiConst, &GameConst::MAINUI_CONST);
    EXPECT_EQ(GameConst::MAINUI_CONST.desc, InfoXmlUtild::getBeforeClientInfo(11));
    EXPECT_FALSE(screen->isStage());
    EXPECT_FALSE(screen->rolePicture()->parent()) << "the role picture leaves with the screen";

    // What the game server received, byte for byte.
    auto frames = requests();
    std::vector<int> ops;
    for (auto& f : frames) ops.push_back(f["op"].get<int>());
    EXPECT_EQ(ops, (std::vector<int>{1, 7, 6, 6, 6, 3, 3, 3}));
    EXPECT_TRUE(game.errors().empty()) << game.errors().front().dump();
    auto body = [&](size_t i) { return fromHex(frames[i]["body"].get<std::string>()); };
    auto kind = [](int look) { return std::vector<uint8_t>{uint8_t(look == 0 ? 2 : 1)}; };
    EXPECT_TRUE(body(1).empty());
    EXPECT_EQ(body(2), kind(l0));
    EXPECT_EQ(body(3), kind(l1));
    EXPECT_EQ(body(4), kind(l1));
    auto create = [&](const std::string& name, const VocationVOPtr& v, int look) {
        return PacketBytes()
            .text(name)
            .i32(ServerInfoUtils::PlatformId)
            .i32(int32_t(std::stoul(v->generalID[size_t(look)])))
            .i32(S_CreateRoleCmd::MUSIC_ON)  // music on, effects on
            .bytes();
    };
    EXPECT_EQ(body(5), create("王大锤", v1, l0));
    EXPECT_EQ(body(6), create("**", v1, l0));
    EXPECT_EQ(body(7), create("铁锤", v1, l0));
}

}  // namespace
