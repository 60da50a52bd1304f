// INFO (op 257) and the notices switched off for today (op 264, both ways).
#include "ChatBodies.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/R_InfoCmd.h"
#include "NoticesFixture.h"
#include "view/Alert.h"

using namespace notices;

namespace {

using ServerNotices = NoticesTest;

// Builds an INFO body: the kind byte, the kind's own payload, the flag byte and, if extra is set,
// one more byte. With kind 2, a text and flags 7 the flags come right after the text.
PacketBytes info(int8_t kind, const PacketBytes& what, int8_t flags, bool extra) {
    PacketBytes b;
    b.i8(kind).append(what).i8(flags);
    // The tests expect the same line with or without this byte, so its value plays no part.
    if (extra) b.i8(9);
    return b;
}
// Payload of kind 1: the number of an entry in the error list.
PacketBytes code(int32_t c) {
    PacketBytes b;
    b.i32(c);
    return b;
}
// Payload of kind 2: the text itself, shown with its markup unchanged.
PacketBytes text(const std::string& s) {
    PacketBytes b;
    b.text(s);
    return b;
}

}  // namespace

TEST_F(ServerNotices, TextKindsAndTheOptionalLastByte) {
    struct Case {
        int8_t kind;
        PacketBytes what;
        bool extra;
        std::string line;
    };
    const std::vector<Case> cases = {
        {1, code(2), false, "金条不足"},
        {1, code(99), true, "未知的错误!!!错误代码99"},  // a code the error list lacks
        {2, text("<b>维护</b>"), true, "<b>维护</b>"},
        {2, text("维护"), false, "维护"},
        {3, {}, false, ""},  // any other kind: the empty text, nothing follows
        {0, {}, true, ""},
    };
    // The channel keeps the lines of earlier replies, so the expected list grows with each case
    // and is compared once, order included. The two empty texts count as lines too, which makes
    // six.
    std::vector<std::string> want;
    for (const Case& c : cases) {
        // Only the chat flag is set, so an alert or a floating message would show up as a note
        // below.
        reply(PacketConst::INFO, info(c.kind, c.what, R_InfoCmd::CHAT, c.extra));
        want.push_back(c.line);
    }
    EXPECT_EQ(systemLines(), want);
    EXPECT_TRUE(recorder->notes.empty()) << "the chat window shows another channel";
}

TEST_F(ServerNotices, FlagsActInOrderAndTheSystemChannelIsRedrawnWhenShown) {
    chat->currentChannel = ChatProxy::CHAT_SYSTEM;
    // 7 is 1 + 2 + 4, all three flags at once: the chat line, then the alert, then the message at
    // the mouse.
    reply(PacketConst::INFO, info(2, text("停服"), 7, false));
    EXPECT_EQ(systemLines(), std::vector<std::string>{"停服"});
    EXPECT_EQ(recorder->order(),
              (std::vector<std::string>{"CHAT_CHANGE_MESSAGE", "SHOW_ALERT", "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"}));
    const ChatLines* lines = recorder->notes[0].body(EventConst::CHAT_CHANGE_MESSAGE);
    // The body is a pointer to a handle, so both levels are checked before the double dereference.
    ASSERT_TRUE(lines && *lines);
    EXPECT_EQ(testsupport::chatBodies(**lines), std::vector<std::string>{"停服"});
    const AlertOptions* alert = recorder->notes[1].body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "停服");
    EXPECT_TRUE(alert->isMask);
    EXPECT_FALSE(alert->hasNoBtn) << "the confirm button only";
    EXPECT_EQ(*recorder->notes[2].body(EventConst::SYSTEM_MESSAGE_ADD), "停服");

    // From here on the notes are only those of the later replies.
    recorder->notes.clear();
    // One flag at a time: 4 gives the floating message, 2 the alert, and 0 nothing at all, hence
    // two notes for three replies.
    reply(PacketConst::INFO, info(2, text("a"), 4, false));
    reply(PacketConst::INFO, info(2, text("b"), 2, true));
    reply(PacketConst::INFO, info(2, text("c"), 0, false));
    EXPECT_EQ(recorder->order(), (std::vector<std::string>{"FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD", "SHOW_ALERT"}));
    EXPECT_EQ(systemLines(), std::vector<std::string>{"停服"}) << "no chat line without flag 1";

    PacketBytes cut;
    cut.i8(2).text("x");  // ends before the flags
    reply(PacketConst::INFO, cut);
    // Still the notes of "a" and "b"; the cut body adds none.
    EXPECT_EQ(recorder->notes.size(), 2u);
}

TEST_F(ServerNotices, TheSwitchListIsThePositionsOfTheOnes) {
    // Sends a reply and returns the indexes then held in the static Alert::notPointArr. Each key
    // has to hold an int32_t for std::get to succeed.
    auto switched = [&](const PacketBytes& body) {
        reply(PacketConst::TODAY_NOTICE_SWITCH_ADD, body);
        std::vector<int32_t> out;
        for (const auto& key : Alert::notPointArr) out.push_back(std::get<int32_t>(key));
        return out;
    };
    // Positions count from 0, so the ones of "0101" are 1 and 3.
    EXPECT_EQ(switched(text("0101")), (std::vector<int32_t>{1, 3}));
    // The x is not a one but still takes up position 2, which keeps the last one at 6.
    EXPECT_EQ(switched(text("11x0001")), (std::vector<int32_t>{0, 1, 6}));
    EXPECT_EQ(switched(text("")), std::vector<int32_t>{});
    // The case before left the list empty, so a key is put in first; only then does an empty
    // result prove that the reply replaced the list.
    Alert::notPointArr = {AlertOptions::TodayKey{int32_t(5)}};
    EXPECT_EQ(switched(PacketBytes()), std::vector<int32_t>{}) << "an empty text written as nothing";
}

TEST_F(ServerNotices, SwitchingANoticeOffSendsItsIndex) {
    rt::Facade::getInstance().send(PacketConst::TODAY_NOTICE_SWITCH_ADD_S, AlertOptions::TodayKey{int32_t(35)});
    auto frames = requests();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].op, 264u);
    // The body is the bare index as an int32, not the string of ones and zeros that the reply
    // carries.
    EXPECT_EQ(frames[0].body, int32Bytes(35));
}
