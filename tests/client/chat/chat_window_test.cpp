// The chat board on the shipped skin, headless: what it builds, the tabs
// and the send channel, the sending rules as a table, whispers prepared by
// other screens, lines posted by other screens (also before the board was
// ever built), redraws and the output's size.
#include <gtest/gtest.h>

#include "ChatWindowFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "VO/GeneralCore.h"
#include "VO/mount/MountVo.h"
#include "VO/zippo/ZippoVO.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "view/Tab/TabBar.h"

namespace chattest {
namespace {

using nettest::Bytes;
using nettest::hex;

// The text of a tab button's label.
std::string title(const TabBar& bar, int index) {
    // A missing tab, or a label that is not a text field, gives "?", so a comparison with an
    // expected title fails instead of following a null pointer.
    auto tab = bar.getBar(index);
    auto* label = tab ? dynamic_cast<rt::TextField*>(tab->getChildByName("label").get()) : nullptr;
    return label ? label->text() : "?";
}

// The whisper frame of op 1281: server, name, message, four zero bytes.
Bytes whisper(const std::string& server, const std::string& name, const std::string& msg) {
    // The server comes before the name, although the player types only the name. The caller
    // therefore has to say which server the board should have added.
    PacketBytes b;
    b.text(server).text(name).text(msg).i8(0).i8(0).boolean(false).boolean(false);
    return b.bytes();
}
// The body of a public line names no channel. The op alone carries it: 1285 for send channel 1,
// 1283 for 6 and 1286 for 7 in the tests below.
Bytes line(const std::string& msg) {
    PacketBytes b;
    b.text(msg).i8(0).i8(0).boolean(false).boolean(false);
    return b.bytes();
}

TEST_F(ChatWindowTest, TheBoardIsBuiltWithItsTabsLabelsOutputAndInput) {
    open();
    ASSERT_TRUE(board->isStage());
    const auto& view = board->viewComponent();
    EXPECT_EQ(view->x(), 0);
    // The cast cuts the half pixel that an odd height would give: a view 401 high stands at 39,
    // not 39.5.
    EXPECT_EQ(view->y(), double(int((480 - view->height()) / 2))) << "centred vertically";

    ASSERT_TRUE(board->tabBar());
    ASSERT_EQ(board->tabBar()->tabCount(), 6);
    const char* titles[] = {"全部", "世界", "私聊", "系统", "队伍", "军团"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(title(*board->tabBar(), i), titles[i]);
    EXPECT_EQ(board->tabBar()->selectItem(), 0);
    ASSERT_TRUE(board->sendLabel());
    EXPECT_EQ(board->sendLabel()->text(), "世界") << "send channel 1";
    auto label = std::dynamic_pointer_cast<rt::MovieClip>(board->part("sendLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->currentFrame(), 2);
    auto sendBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(board->part("sendBtn"));
    ASSERT_TRUE(sendBtn);
    auto* sendText = dynamic_cast<rt::TextField*>(sendBtn->getChildByName("label").get());
    ASSERT_TRUE(sendText);
    EXPECT_EQ(sendText->text(), "发送");

    auto output = board->output();
    ASSERT_TRUE(output);
    // The area ends at 59 + 308 = 367. The redraw tests measure the text's last line against that
    // bottom edge.
    EXPECT_EQ(board->outputArea(), (rt::Rect{9, 59, 432, 308}));
    EXPECT_EQ(output->x(), 9);
    EXPECT_EQ(output->boxWidth(), 432);
    EXPECT_EQ(output->mask(), board->part("outputMask_mc"));
    EXPECT_FALSE(output->selectable());
    EXPECT_TRUE(output->wordWrap());
    auto input = board->input();
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->isInput());
    EXPECT_EQ(input->maxChars(), 35);
    EXPECT_EQ(input->x(), 76);
    EXPECT_EQ(input->y(), 435);
    EXPECT_EQ(input->boxWidth(), 260);
    EXPECT_EQ(input->boxHeight(), 50);

    // The note carries the tab's index, not a channel number: tab 0 is announced as 0 while the
    // shown channel becomes 5.
    EXPECT_EQ(sent->bodies(EventConst::CHAT_CHANGE_CHANNEL), std::vector<int32_t>{0}) << "the showing";
    EXPECT_EQ(shownChannel(), 5);
    EXPECT_FALSE(trace.contains("ChatMobileMediator")) << "every skin part is there";

    // The close button hides it; a new showing sends the tab again.
    board->selectTab(4);
    auto close = board->part("closeBtn");
    ASSERT_TRUE(close);
    rt::MouseEvent click(rt::MouseEvent::CLICK);
    close->dispatchEvent(click);
    settle();
    EXPECT_FALSE(board->isStage());
    // Choosing tab 4 above already sent a note. Dropping it here means that the 4 expected below
    // can only come from the new showing.
    sent->clear();
    open();
    EXPECT_EQ(sent->bodies(EventConst::CHAT_CHANGE_CHANNEL), std::vector<int32_t>{4}) << "the tab survives hiding";
    EXPECT_EQ(board->sendChannel(), 6);
}

TEST_F(ChatWindowTest, ChoosingATabSetsTheSendChannelAndTheShownChannel) {
    open();
    struct Case {
        int tab;
        int32_t sendChannel;
        const char* label;
        int32_t shown;
    };
    // The order of the rows matters, because tabs 0 and 3 leave the send channel as they find it.
    // The first row for tab 3 keeps the 6 set by tab 4, tab 0 keeps the 7 set by tab 5, and the
    // last row keeps the 3 set by tab 2. Neighbouring rows must also name different tabs, as a
    // repeated choice sends no note.
    const Case cases[] = {
        {4, 6, "队伍", 6}, {3, 6, "队伍", 4}, {1, 1, "世界", 1}, {5, 7, "军团", 7},
        {0, 7, "军团", 5}, {2, 3, "私聊", 3}, {3, 3, "私聊", 4},
    };
    for (const auto& c : cases) {
        sent->clear();
        board->selectTab(c.tab);
        EXPECT_EQ(board->sendChannel(), c.sendChannel) << c.tab;
        EXPECT_EQ(board->sendLabel()->text(), c.label) << c.tab;
        EXPECT_EQ(sent->bodies(EventConst::CHAT_CHANGE_CHANNEL), std::vector<int32_t>{c.tab});
        EXPECT_EQ(shownChannel(), c.shown) << c.tab;
    }
    // The table ended on tab 3, so the next choice is a repeat.
    sent->clear();
    board->selectTab(3);
    EXPECT_EQ(sent->count(EventConst::CHAT_CHANGE_CHANNEL), 0u) << "the tab already chosen sends nothing";
}

TEST_F(ChatWindowTest, TheSendingRules) {
    // One row is one typed line. It gives the state before it, the one frame or game-master note
    // it may cause, and what stays in the input and the send channel afterwards.
    struct Case {
        const char* what;
        bool gm;
        int tab;  // chosen before typing (-1: none)
        std::string typed;
        uint32_t op;  // 0: nothing sent
        Bytes body;
        std::string gmCommand;  // "GM_SEND_MESSAGE_S", "" for none
        std::string inputAfter;
        int32_t sendChannelAfter;
    };
    // The rows run in order on one board, so a row with tab -1 depends on the one before it:
    // "plain" is refused because the whisper above it moved the send channel to 3 while the world
    // tab stayed chosen. A sent whisper leaves "/name " in the input for the next one. Names are
    // limited by characters, not bytes: the seven Chinese characters take 21 bytes in UTF-8 and
    // still pass, while eight Latin letters do not.
    const Case cases[] = {
        {"world", false, 1, "hi", 1285, line("hi"), "", "", 1},
        {"angle brackets", false, 1, "a<b>c", 1285, line("a《b》c"), "", "", 1},
        {"a slash without a blank", false, 1, "/gm", 0, {}, "", "", 1},
        {"a blank right after the slash", false, 1, "/ hi", 0, {}, "", "", 1},
        {"gm for a game master", true, 1, "/GM test", 0, {}, "test", "/gm ", 1},
        {"gm alone", true, 1, "/gm ", 0, {}, "", "/gm ", 1},
        {"gm for another player", false, 1, "/GM test", 0, {}, "", "", 1},
        {"gm alone for another player", false, 1, "/gm ", 0, {}, "", "", 1},
        {"a name of 8 characters", false, 1, "/abcdefgh hi", 0, {}, "", "", 1},
        {"a name of 7 characters", false, 1, "/abcdefg hi", 1281, whisper("s1", "abcdefg", "hi"), "", "/abcdefg ", 3},
        {"a name of 7 letters of Chinese", false, 1, "/一二三四五六七 hi", 1281, whisper("s1", "一二三四五六七", "hi"),
         "", "/一二三四五六七 ", 3},
        {"a whisper under the world tab", false, 1, "/abc hi", 1281, whisper("s1", "abc", "hi"), "", "/abc ", 3},
        {"a plain line while the send channel is 3", false, -1, "plain", 0, {}, "", "", 3},
        {"the world tab chosen again", false, 1, "plain", 1285, line("plain"), "", "", 1},
        {"the prepared text alone", false, 2, "/abc ", 0, {}, "", "/abc ", 3},
        {"a plain line under the private tab", false, 2, "hi", 0, {}, "", "", 3},
        {"team", false, 4, "go", 1283, line("go"), "", "", 6},
        {"corps", false, 5, "go", 1286, line("go"), "", "", 7},
    };
    open();
    for (const auto& c : cases) {
        // The flag is set for each row, since all rows share the same general and a value left
        // from the row before would change how "/gm" is handled.
        coreOf(*generals->selfGeneral()).isGM = c.gm;
        if (c.tab >= 0) {
            // Choosing the tab already chosen does nothing, so a neighbour is chosen first to make
            // the second choice a real change. That is what puts the send channel back to 1 after
            // a whisper under the world tab. The remainder keeps the neighbour in range: for tab 5
            // it is (5 + 1) % 6 = 0.
            board->selectTab((c.tab + 1) % 6);
            board->selectTab(c.tab);
        }
        // The clock moves past the send interval, so a line sent by the row before cannot hold
        // this one back.
        rt::Runtime::get().advance(3001);
        // Frames still waiting are taken and dropped, so that those read after the typing belong
        // to this row alone.
        requests();
        sent->clear();
        sendText(c.typed);
        const auto frames = requests();
        if (c.op == 0) {
            EXPECT_TRUE(frames.empty()) << c.what;
        } else {
            // This has to stop the test when the count is wrong, because the next lines read the
            // first frame.
            ASSERT_EQ(frames.size(), 1u) << c.what;
            EXPECT_EQ(frames[0].op, c.op) << c.what;
            EXPECT_EQ(frames[0].body, c.body) << c.what;
        }
        // A game-master command leaves as a note with the bare text after "/gm ", and no frame
        // goes out with it. "/gm " with nothing behind it sends neither.
        EXPECT_EQ(sent->bodies(PacketConst::GM_SEND_MESSAGE_S),
                  c.gmCommand.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.gmCommand})
            << c.what;
        EXPECT_EQ(board->input()->text(), c.inputAfter) << c.what;
        EXPECT_EQ(board->sendChannel(), c.sendChannelAfter) << c.what;
    }
    EXPECT_TRUE(chat->lines(11).empty());
    // Only the two "/GM test" rows contain this word, one typed as a game master and one as
    // another player, so finding it would mean that a command had been recorded.
    for (const auto& text : history->messages())
        EXPECT_EQ(text.find("test"), std::string::npos) << "game-master commands stay out of the history";
}

TEST_F(ChatWindowTest, AGameMasterCommandIsNotHeldBackByTheSendInterval) {
    coreOf(*generals->selfGeneral()).isGM = true;
    open();
    // The wait comes before "hi" only. That line starts a new interval, and both commands then
    // follow with no time passing.
    rt::Runtime::get().advance(3001);
    sendText("hi");
    sendText("/gm one");
    sendText("/gm two");
    EXPECT_EQ(sent->bodies(PacketConst::GM_SEND_MESSAGE_S), (std::vector<std::string>{"one", "two"}));
    // The single frame is "hi"; the commands went out as notes.
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_TRUE(chat->lines(4).empty()) << "no warning line";
}

TEST_F(ChatWindowTest, AWhisperPreparedByAnotherScreen) {
    open();
    // Starting from the world tab makes the switch to tab 2 and send channel 3 visible below.
    board->selectTab(1);
    sent->clear();
    rt::Facade::getInstance().send(EventConst::CHAT_WHISPER_SHOW, WhisperShow("/abc ", "华北二区"));
    settle();
    EXPECT_EQ(board->currentChannel(), 2);
    EXPECT_EQ(board->sendChannel(), 3);
    EXPECT_EQ(shownChannel(), 3);
    EXPECT_EQ(board->input()->text(), "/abc ");
    // The caret stands behind the five characters of "/abc ", so typing goes on with the message
    // and not in front of the name.
    EXPECT_EQ(board->input()->caretIndex(), 5);
    EXPECT_EQ(board->targetSever(), "华北二区");

    rt::Runtime::get().advance(3001);
    // The whole input is replaced, prefix included. The name is read from the text again on
    // sending, while the server comes from what the other screen prepared.
    board->input()->setText("/abc hi");
    board->sendHandle();
    auto frames = requests();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, whisper("华北二区", "abc", "hi"));
    // The server stays set: another name goes with it.
    rt::Runtime::get().advance(3001);
    sendText("/bob yo");
    frames = requests();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, whisper("华北二区", "bob", "yo"));

    // Typing stops at 35 characters, the prepared text counted.
    board->input()->setText("/abc ");
    board->input()->setSelection(5, 5);
    // Five characters are already there, so 30 of the 40 fit: 5 + 30 = 35, the input's limit.
    board->input()->typeText(std::string(40, 'x'));
    EXPECT_EQ(board->input()->text(), "/abc " + std::string(30, 'x'));

    // A text body: the player's own server.
    rt::Facade::getInstance().send(EventConst::CHAT_WHISPER_SHOW, WhisperShow("/cid "));
    // The body without a server replaces the one set earlier. Without that, a whisper to "cid"
    // would still go to the earlier server.
    EXPECT_EQ(board->targetSever(), "s1");
    EXPECT_EQ(board->input()->text(), "/cid ");
}

TEST_F(ChatWindowTest, ChangeChannelOpensThePrivateTabBuiltOrNot) {
    // The unbuilt case must come first, since its pass builds the board that the second pass
    // hides.
    for (bool built : {false, true}) {
        if (built) {
            // Another tab is chosen before hiding, so the second pass shows that the note both
            // opens the board and changes the tab.
            board->selectTab(4);
            board->hide();
            settle();
            ASSERT_FALSE(board->isStage());
        }
        // The note carries a channel number, not a tab index: channel 3 belongs to tab 2, and
        // channel 7 further down to tab 5.
        rt::Facade::getInstance().send(EventConst::CHAT_CHANGECHANNEL, ChatChannelSwitch{3, "/abc "});
        settle();
        ASSERT_TRUE(board->isStage()) << built;
        EXPECT_EQ(board->currentChannel(), 2) << built;
        EXPECT_EQ(board->sendChannel(), 3) << built;
        EXPECT_EQ(shownChannel(), 3) << built;
        EXPECT_EQ(board->input()->text(), "/abc ") << built;
        EXPECT_EQ(board->targetSever(), "s1") << built;
    }
    // Another channel opens its tab.
    board->hide();
    settle();
    rt::Facade::getInstance().send(EventConst::CHAT_CHANGECHANNEL, ChatChannelSwitch{7, ""});
    settle();
    EXPECT_TRUE(board->isStage());
    EXPECT_EQ(board->currentChannel(), 5);
    EXPECT_EQ(board->sendChannel(), 7);
}

TEST_F(ChatWindowTest, EnteringATeamRoomChoosesTheTeamTabOnlyOnceTheBoardIsBuilt) {
    rt::Facade::getInstance().send(EventConst::CHAT_CHANGECHANNEL_IN_COPY, int32_t(6));
    settle();
    EXPECT_FALSE(board->hasComponent()) << "nothing opens";
    open();
    // The earlier note was not kept for later: the new board starts on tab 0, not on the team tab.
    EXPECT_EQ(board->currentChannel(), 0);
    board->hide();
    settle();
    rt::Facade::getInstance().send(EventConst::CHAT_CHANGECHANNEL_IN_COPY, int32_t(7));
    settle();
    EXPECT_FALSE(board->isStage()) << "it stays hidden";
    // A board that is built but hidden does take the note, so the next showing starts on the corps
    // tab.
    EXPECT_EQ(board->currentChannel(), 5);
    EXPECT_EQ(board->sendChannel(), 7);
}

TEST_F(ChatWindowTest, LinesPostedByOtherScreens) {
    auto mount = std::make_shared<MountVo>();
    mount->name = "黑风";
    auto zippo = std::make_shared<ZippoVO>();
    zippo->name = "火";
    struct Case {
        const char* what;
        ChatPost post;
        uint32_t op;
        Bytes body;
    };
    // The last two booleans tell the kinds apart: the first is set for a mount, the second for a
    // zippo. The text itself holds the name in brackets of its kind.
    auto flags = [](const std::string& msg, bool m, bool z) {
        PacketBytes b;
        b.text(msg).i8(0).i8(0).boolean(m).boolean(z);
        return b.bytes();
    };
    const std::string advert = "<a href='event:corpsAdvertisementMsg,Wolves'><u>join</u></a>";
    const Case before[] = {
        {"a plain line before the board exists goes on channel 1", ChatPost::plain("yo"), 1285, line("yo")},
        {"a mount before the board exists", ChatPost::ofMount(mount), 1285, flags("「黑风」", true, false)},
    };
    for (const auto& c : before) {
        rt::Runtime::get().advance(3001);
        rt::Facade::getInstance().send(EventConst::CHAT_SENDMSG, c.post);
        const auto frames = requests();
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].op, c.op) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
    EXPECT_FALSE(board->hasComponent()) << "posting opens nothing";

    open();
    // Tab 4 sets the send channel to 6, whose op is 1283. The advertisement must still leave with
    // op 1285.
    board->selectTab(4);
    // Posted text keeps its angle brackets, unlike typed text, where they are replaced. The
    // advertisement needs this for its link, and the row "a<b" shows that it holds for plain posts
    // too.
    const Case after[] = {
        {"the advertisement goes to the world while the send channel is 6", ChatPost::world(advert), 1285,
         line(advert)},
        {"a zippo on the send channel", ChatPost::ofZippo(zippo), 1283, flags("〖火〗", false, true)},
        {"a plain line on the send channel", ChatPost::plain("a<b"), 1283, line("a<b")},
    };
    for (const auto& c : after) {
        rt::Runtime::get().advance(3001);
        rt::Facade::getInstance().send(EventConst::CHAT_SENDMSG, c.post);
        const auto frames = requests();
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].op, c.op) << c.what;
        EXPECT_EQ(frames[0].body, c.body) << c.what;
    }
}

TEST_F(ChatWindowTest, RedrawsFollowTheNewestLineAndHostileNamesShowAsTyped) {
    rt::Facade::getInstance().send(EventConst::CHAT_CHANGE_MESSAGE, ChatLines{{"<p>before</p>"}});
    open();
    EXPECT_EQ(outputText(), "") << "nothing drawn before the board existed";
    rt::Runtime::get().advance(600);
    reply(PacketConst::CHAT_WORLD, PacketBytes().boolean(false).text("<i>x").text("hi"));
    runFrames(2);  // the output is laid out on the next frame
    EXPECT_EQ(outputText(), "[世界] <i>x说:hi");
    // The name's link gives the name back as typed.
    std::string url;
    // The first run whose link starts with "event:" is taken, and cutting six characters removes
    // just that prefix. The name behind it must come back unescaped, because the menu opened by
    // the tap uses it.
    for (const auto& run : board->output()->runs())
        if (url.empty() && run.format.url.rfind("event:", 0) == 0) url = run.format.url.substr(6);
    EXPECT_EQ(url, "<i>x");
    rt::TextEvent tap(rt::TextEvent::LINK, url);
    board->output()->dispatchEvent(tap);
    const auto menu = sent->last(EventConst::CHAT_PLAYER_MENU_SHOW);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Name, "<i>x");
    EXPECT_EQ(menu->type, 1);
    // The menu is handed the board's own view.
    EXPECT_EQ(menu->skin, board->viewComponent());

    // The empty answer keeps the output; a long list stands at its end.
    rt::Facade::getInstance().send(EventConst::CHAT_CHANGE_MESSAGE, ChatLines{});
    // The frames are run so that a wrongly accepted empty list would have had time to clear the
    // text.
    runFrames(2);
    EXPECT_EQ(outputText(), "[世界] <i>x说:hi");
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) many.push_back("line " + std::to_string(i));
    rt::Facade::getInstance().send(EventConst::CHAT_CHANGE_MESSAGE, ChatLines{many});
    runFrames(2);
    auto output = board->output();
    EXPECT_EQ(output->numLines(), 40);
    // The list has to be taller than the area, or the next check would not show scrolling. With a
    // height of 640, for example, the output would stand at 367 - 640 = -273.
    EXPECT_GT(output->boxHeight(), 308);
    EXPECT_DOUBLE_EQ(output->y() + output->boxHeight(), 59 + 308) << "the last line meets the area's bottom";
    // The friends list unfolded: the output below it, still at its end.
    rt::Facade::getInstance().send(EventConst::CLOSE_FRIEND_PANEL, false);
    EXPECT_EQ(board->outputArea(), (rt::Rect{9, 258, 432, 108}));
    // No frame runs in between: the note moves the area, the mask and the text at once.
    EXPECT_DOUBLE_EQ(output->y() + output->boxHeight(), 258 + 108);
    EXPECT_EQ(board->part("outputMask_mc")->y(), 258);
    EXPECT_EQ(board->part("outputMask_mc")->height(), 108);
    rt::Facade::getInstance().send(EventConst::CLOSE_FRIEND_PANEL, true);
    EXPECT_EQ(board->outputArea(), (rt::Rect{9, 59, 432, 308}));
    // A tab without lines empties it.
    board->selectTab(5);
    // Choosing a tab without lines clears the text, whereas the empty note above left it standing.
    settle();
    EXPECT_EQ(outputText(), "");
}

// Lists that arrive one note at a time within a frame are laid out once,
// on the next frame, with the newest of them: the same text as laying out
// each in turn would end with.
TEST_F(ChatWindowTest, ListsOfOneFrameAreLaidOutOnceWithTheNewest) {
    open();
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back("<p>line " + std::to_string(i) + "</p>");
        // Each list repeats the lines before it and adds one, so the last alone holds the full
        // text. Adding the lists up would give six lines instead of three.
        rt::Facade::getInstance().send(EventConst::CHAT_CHANGE_MESSAGE, ChatLines{lines});
    }
    EXPECT_EQ(outputText(), "") << "nothing laid out before the frame";
    runFrames(2);
    EXPECT_EQ(outputText(), "line 0\nline 1\nline 2");
    EXPECT_EQ(board->output()->numLines(), 3);
    // A text shorter than the area also rests on the bottom edge, with the free space above it.
    EXPECT_DOUBLE_EQ(board->output()->y() + board->output()->boxHeight(), 59 + 308) << "at its end";
}

}  // namespace
}  // namespace chattest
