// The add-friend dialog on the display tree: its texts and frame, the name
// rule (the first blank dropped, two characters to send), OK against Enter,
// closing and reopening, and the add reply that closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Mediator/social/SocialSearchMediator.h"
#include "WireFixture.h"
#include "rt/core/Event.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// Plays the add-friend dialog through taps, typing and key events on a live display tree, then
// compares the packets that went out. SetUp loads the skin, brings up the HUD and opens the
// dialog, so a test starts with an open dialog and an emptied request log. requests() hands over
// what was sent since its last call, so the order of these calls decides which step a packet is
// counted for. The expected request is op 313 with the name and a type byte, 0 for the friend
// list.
Sent added(const std::string& name) { return {313, Fields().str(name).byte(0)}; }

class SocialDialog : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // Must come before open(), which asserts that the input and both buttons were built from
        // this skin.
        rt::registerSkinLibrary("socialSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/socialSwf.xml"));
        showHud();
        dialog = rt::find<SocialSearchMediator>();
        ASSERT_TRUE(dialog) << "registered at start";
        open();
    }
    // Also called in the middle of a test to reopen the dialog. The closing requests() drops
    // whatever opening sent, so later comparisons start from nothing. A failed ASSERT leaves
    // open() alone, but when SetUp made the call, gtest still skips the test body.
    void open() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::SOCIAL_SEARCH_CONST));
        advance(100);
        ASSERT_TRUE(dialog->isStage());
        ASSERT_TRUE(dialog->searchTxt && dialog->okBtn && dialog->cancelBtn);
        requests();
    }
    // Types into the focused input as the player does.
    void type(const std::string& text) {
        // typeText adds to what the field holds: " J" followed by "o" gives " Jo". A test that
        // needs a fresh name clears the field first.
        stage->setFocus(dialog->searchTxt.get());
        dialog->searchTxt->typeText(text);
    }
    void backspace() { dialog->searchTxt->handleEditKey(8); }
    // Sends the key release straight to the input, then gives the dialog time to act on it.
    void enter() {
        rt::KeyboardEvent up(rt::KeyboardEvent::KEY_UP, SocialSearchMediator::ENTER_KEY);
        dialog->searchTxt->dispatchEvent(up);
        advance(50);
    }
    void ok() {
        tapAt(*dialog->okBtn);
        advance(50);
    }
    // A disabled button is recognised by its filters; one filter of whatever kind counts as grey.
    static bool greyed(const rt::DisplayObject& part) { return !part.filters().empty(); }

    std::shared_ptr<SocialSearchMediator> dialog;
};

TEST_F(SocialDialog, ShowsItsTextsWithoutFrameOrMask) {
    EXPECT_EQ(dialog->titleText1->text(), InfoXmlUtild::getClientInfo(219));
    EXPECT_FALSE(InfoXmlUtild::getClientInfo(219).empty());
    for (auto [button, id] : {std::pair{dialog->okBtn, 220u}, {dialog->cancelBtn, 221u}}) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
        ASSERT_TRUE(box);
        auto label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), InfoXmlUtild::getClientInfo(id));
    }
    EXPECT_EQ(dialog->bgType(), BoardFrame::Bare);
    EXPECT_FALSE(dialog->isMask()) << "the bare frame turns the descriptor's mask off";
    EXPECT_FALSE(dialog->okEnabled());
    EXPECT_TRUE(greyed(*dialog->okBtn));
}

TEST_F(SocialDialog, TheNameDropsItsFirstBlankAndNeedsTwoCharacters) {
    struct Case {
        const char* typed;
        std::string name;
        bool enabled;
    };
    // Example: "T o m" loses the blank after the T and becomes "To m", four characters. Two blanks
    // shrink to one blank, a single character, so OK stays off. A single Chinese letter takes
    // three bytes in UTF-8 yet still counts as one.
    const std::vector<Case> cases{
        {"", "", false},     {"T", "T", false},       {" T", "T", false},  // a blank and one letter is one character
        {"To", "To", true},  {"T o m", "To m", true},                      // only the first blank goes
        {"  ", " ", false},  {"汤姆", "汤姆", true},                       // characters, not bytes
        {"汤", "汤", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->searchTxt->setText("");
        type(c.typed);
        // Typing no characters makes no edit, so Backspace provides one and the dialog works out
        // its state for this case too.
        if (!*c.typed) backspace();  // an edit of the empty field
        EXPECT_EQ(dialog->typedName(), c.name);
        EXPECT_EQ(dialog->okEnabled(), c.enabled);
        EXPECT_EQ(greyed(*dialog->okBtn), !c.enabled);
    }
    dialog->searchTxt->setText("");
    type("Ab");
    EXPECT_TRUE(dialog->okEnabled());
    backspace();
    EXPECT_FALSE(dialog->okEnabled()) << "deleting a letter disables OK again";
}

TEST_F(SocialDialog, OkSendsAndWaitsForTheReplyEnterSendsAndCloses) {
    type("T o m");
    ok();
    EXPECT_EQ(requests(), std::vector<Sent>{added("To m")});
    EXPECT_EQ(dialog->saveName, "To m");
    EXPECT_TRUE(dialog->isStage()) << "OK leaves the dialog open";

    // A reply for the blacklist, or for another name, leaves it open.
    reply(PacketConst::FRIEND_ADD, Fields().str("To m").byte(1).byte(1).byte(1).shortv(5).byte(0));
    // "Tom" is not the saved "To m": the reply is matched against the name as sent, with its
    // remaining blank.
    reply(PacketConst::FRIEND_ADD, Fields().str("Tom").byte(0).byte(1).byte(1).shortv(5).byte(0));
    advance(50);
    EXPECT_TRUE(dialog->isStage());
    // Name and type byte 0 both match now, so this is the reply the dialog was waiting for.
    reply(PacketConst::FRIEND_ADD, Fields().str("To m").byte(0).byte(1).byte(1).shortv(5).byte(0));
    advance(50);
    EXPECT_FALSE(dialog->isStage()) << "the friend's add reply closes it";

    open();
    EXPECT_EQ(dialog->searchTxt->text(), "") << "reopened empty";
    EXPECT_FALSE(dialog->okEnabled());
    ok();
    EXPECT_TRUE(requests().empty()) << "a disabled OK sends nothing";

    type(" J");
    enter();
    EXPECT_TRUE(requests().empty()) << "Enter with one character sends nothing";
    EXPECT_TRUE(dialog->isStage());
    EXPECT_EQ(dialog->saveName, "J") << "Enter keeps the name even when too short";

    // The field now holds " Jo"; without its first blank that is "Jo", just long enough to send.
    type("o");
    rt::KeyboardEvent other(rt::KeyboardEvent::KEY_UP, 65);
    dialog->searchTxt->dispatchEvent(other);
    EXPECT_TRUE(requests().empty()) << "only key 13 confirms";
    enter();
    EXPECT_EQ(requests(), std::vector<Sent>{added("Jo")});
    EXPECT_FALSE(dialog->isStage()) << "Enter closes at once";
    EXPECT_EQ(dialog->saveName, "Jo");
}

TEST_F(SocialDialog, CancelClosesAndEmptiesTheInput) {
    type("Tom");
    tapAt(*dialog->cancelBtn);
    advance(50);
    EXPECT_FALSE(dialog->isStage());
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(dialog->searchTxt->text(), "");
    EXPECT_FALSE(dialog->okEnabled());
    EXPECT_TRUE(greyed(*dialog->okBtn));
    // Typing leaves saveName alone; OK and Enter are what set it.
    EXPECT_EQ(dialog->saveName, "") << "nothing was confirmed";
}

}  // namespace
}  // namespace hud
