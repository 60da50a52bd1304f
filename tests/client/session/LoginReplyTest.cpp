// The LOGIN reply: a role opens the HUD (and the later ENTER carries its
// index), no role opens the role creation, a refusal changes nothing; the
// login board is asked to hide after either screen.
#include "SessionFixture.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.boards/Session.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/assets/AssetQueue.h"

using namespace session;

namespace {

class LoginReply : public SessionFixture {
protected:
    // Notifications with other names are not recorded, so a comparison with order() speaks only
    // about these three.
    std::shared_ptr<Recorder> screens() {
        return record({EventConst::SHOW_UI, EventConst::HIDE_UI, EventConst::SHOW_ALERT});
    }
};

TEST_F(LoginReply, WithARoleTheRecordTakesItsKeysBeforeTheHudOpens) {
    // The probe runs as each notification arrives, so seen[0] is the record at the moment of
    // SHOW_UI and not its final state. Had the command sent SHOW_UI before storing the texts, the
    // probe would have seen just "/".
    auto r = record({EventConst::SHOW_UI, EventConst::HIDE_UI}, [this] {
        return coreOf(*generals->selfGeneral()).index + "/" + coreOf(*generals->selfGeneral()).name;
    });
    // The body holds the accepted flag, the role flag, then the role's index and name.
    receive(PacketConst::LOGIN, PacketBytes().boolean(true).boolean(true).text("17").text("铁壁"));

    ASSERT_EQ(r->order(), (std::vector<std::string>{"SHOW_UI", "HIDE_UI"}));
    EXPECT_EQ(r->seen[0], "17/铁壁") << "the record holds the reply's texts when the HUD is asked for";
    const auto* show = r->notes[0].body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    // The address is compared, because the notification must point at the shared constant itself.
    // Its desc is global state, which TearDown resets.
    EXPECT_EQ(show->uiConst, &GameConst::MAINUI_CONST);
    EXPECT_EQ(GameConst::MAINUI_CONST.desc.value_or(""), "正在加载主界面...");  // start-up text 11
    EXPECT_EQ(*r->notes[1].body(EventConst::HIDE_UI), "LoginMediator");

    // The HUD's first build sends the enter request with exactly that index.
    buildHud();
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, PacketConst::ENTER);
    // The index travels as text with its length in front: "17" is the four bytes 02 00 31 37.
    EXPECT_EQ(sent[0].body, text("17"));
    EXPECT_TRUE(login->isEnterGame());
}

TEST_F(LoginReply, WithoutARoleTheRoleCreationIsAskedFor) {
    auto r = screens();
    // Nothing follows a false role flag, so the reply is complete without the two texts.
    receive(PacketConst::LOGIN, PacketBytes().boolean(true).boolean(false));
    ASSERT_EQ(r->order(), (std::vector<std::string>{"SHOW_UI", "HIDE_UI"}));
    EXPECT_EQ(r->notes[0].body(EventConst::SHOW_UI)->uiConst, &GameConst::CREATE_ROLE_CONST);
    EXPECT_EQ(GameConst::CREATE_ROLE_CONST.desc.value_or(""), "正在加载创建角色界面...");  // start-up text 10
    EXPECT_EQ(coreOf(*generals->selfGeneral()).index, "");
    EXPECT_TRUE(requests().empty());
}

TEST_F(LoginReply, ARefusalOrAShortReplyChangesNothing) {
    struct Case {
        const char* what;
        PacketBytes body;
        bool alert;
    };
    // A refusal ends the reading, whatever bytes follow it. A reply that breaks off is a different
    // case: it raises no alert and leaves a trace line. Where only the name is missing, the index
    // "9" was there to be read and must still not be stored.
    for (const Case& c :
         {Case{"refused", PacketBytes().boolean(false), true},
          Case{"refused, with bytes behind", PacketBytes().boolean(false).boolean(true).text("9"), true},
          Case{"the name is missing", PacketBytes().boolean(true).boolean(true).text("9"), false},
          Case{"the role flag is missing", PacketBytes().boolean(true), false}}) {
        auto r = screens();
        // Without this, a line traced by an earlier case could satisfy the contains() checks
        // below.
        trace.clear();
        receive(PacketConst::LOGIN, c.body);
        EXPECT_EQ(coreOf(*generals->selfGeneral()).index, "") << c.what;
        EXPECT_EQ(coreOf(*generals->selfGeneral()).name, "") << c.what;
        EXPECT_TRUE(r->named(EventConst::SHOW_UI).empty()) << c.what;
        EXPECT_TRUE(r->named(EventConst::HIDE_UI).empty()) << c.what;
        ASSERT_EQ(r->named(EventConst::SHOW_ALERT).size(), c.alert ? 1u : 0u) << c.what;
        if (c.alert) {
            const auto* alert = r->named(EventConst::SHOW_ALERT)[0]->body(EventConst::SHOW_ALERT);
            EXPECT_EQ(alert->desc, R_LoginCmd::TEXT_REFUSED);
            EXPECT_TRUE(alert->isMask);
            EXPECT_TRUE(trace.contains("R_LoginCmd: the server refused the login")) << c.what;
        } else {
            EXPECT_TRUE(trace.contains("ends early")) << c.what;
        }
        // The facade lives through the whole loop and every Recorder registers under the same
        // name, so each case takes its own away before the next one registers.
        GameFacade::getInstance().removeMediator(r->getMediatorName());
    }
    EXPECT_TRUE(requests().empty());
}

TEST_F(LoginReply, AfterARoleCreationTheHudDressesThePlayerAndAsksForTheCutScene) {
    // These two values stand for what a role creation leaves behind; no LOGIN reply is received in
    // this test.
    login->setFirstLogin(true);
    login->setCreateId(10102);
    auto& queue = rt::AssetQueue::get();
    // The queue is shared by the whole process. It is reset here so that a group left by another
    // test cannot be found, and again at the end for the tests that follow.
    queue.reset();
    // The asset is created beforehand so that the check below can ask for this very object in the
    // cut scene's group.
    auto cutScene = queue.create(rt::AssetKind::Skin, "LF_102", "skins/lf_102.xml");
    auto r = record({EventConst::SHOW_UI, PacketConst::ENTER_S});
    buildHud();
    const PlayerVO& self = *generals->selfGeneral();
    EXPECT_EQ(lookOf(self).rImgS, 102u);
    EXPECT_EQ(lookOf(self).rImgB, 102u);
    EXPECT_EQ(lookOf(self).aImg, 102u);
    ASSERT_TRUE(fightOf(self).vocation);
    EXPECT_EQ(fightOf(self).vocation->id, 1u);
    EXPECT_EQ(skinIdOf(self), 102);
    ASSERT_EQ(r->order(), (std::vector<std::string>{"ENTER_S", "SHOW_UI"}));
    // ENTER_S comes first in the order, so the request for the cut scene is the second note.
    EXPECT_EQ(r->notes[1].body(EventConst::SHOW_UI)->uiConst, &GameConst::CG1_CONST);
    ASSERT_TRUE(queue.findGroup(MainUIMediator::CG_GROUP));
    EXPECT_TRUE(queue.findGroup(MainUIMediator::CG_GROUP)->contains(*cutScene));
    EXPECT_EQ(requests().size(), 1u);
    queue.reset();
}

TEST_F(LoginReply, AfterARoleCreationOfAnUnknownTemplateTheHudOnlyEnters) {
    login->setFirstLogin(true);
    // No template has this id, so the look stays 0 and no cut scene is asked for, but ENTER_S must
    // still go out.
    login->setCreateId(999);
    auto r = record({EventConst::SHOW_UI, PacketConst::ENTER_S});
    buildHud();
    EXPECT_EQ(r->order(), (std::vector<std::string>{"ENTER_S"}));
    EXPECT_EQ(lookOf(*generals->selfGeneral()).rImgS, 0u);
}

}  // namespace
