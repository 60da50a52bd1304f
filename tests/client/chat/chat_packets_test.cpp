/*
 * Checks the chat's packets in both directions against hand-built bytes. Incoming bodies go
 * through reply() and end as stored lines, whisper partners and redraw notes; outgoing lines start
 * as a send note and end as request frames or a refusal. The attachment readers are called
 * directly, since what matters there is how far each one moves through the body. Sending depends
 * on the runtime clock, so tests advance it by hand, and recorded notes are cleared between steps
 * because the fixture collects them across calls.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/Chat/Net/R_ChatAddMessageCmd.h"
#include "VO/ItemVo.h"
#include "VO/mount/MountVo.h"
#include "VO/zippo/ZippoVO.h"
#include "rt/core/Runtime.h"
#include "rt/mvc/Facade.h"

namespace chattest {
namespace {

using nettest::Bytes;
using nettest::hex;

// A received chat line: isGm, name, the server of a team line, the server
// and other name of a whisper, the message.
PacketBytes line(bool gm, const std::string& name, const std::string& server, const std::string& other,
                 const std::string& msg, uint16_t op) {
    PacketBytes b;
    b.boolean(gm).text(name);
    // The fields between name and message depend on the op and are read in sequence without tags.
    // Adding or leaving out one of them would shift the message that follows.
    if (op == PacketConst::CHAT_TEAM) b.text(server);
    if (op == PacketConst::CHAT_PRIVATE) b.text(server).text(other);
    b.text(msg).i32(77);  // bytes after the message are not read
    return b;
}

TEST_F(ChatTest, EveryChatOpFilesItsLine) {
    struct Case {
        uint16_t op;
        int32_t channel;
        std::string name, server, other;
        std::string text, partner;
    };
    // The whisper rows show how direction is decided: when the sender's name is the player's own,
    // "Me", the line is headed as sent and the partner is the other name, bob; otherwise the
    // partner is the sender, abc. The message of the system row gets a line break after its head.
    const Case cases[] = {
        {PacketConst::CHAT_WORLD, 1, "abc", "", "", "[世界] abc说:hi", ""},
        {PacketConst::CHAT_ADD_SCENE_MESSAGE, 2, "abc", "", "", "[场景] abc说:hi", ""},
        {PacketConst::CHAT_PRIVATE, 3, "abc", "s2", "Me", "[私聊] abc 对你说:hi", "abc"},
        {PacketConst::CHAT_PRIVATE, 3, "Me", "s2", "bob", "[私聊] 你对 bob说:hi", "bob"},
        {PacketConst::CHAT_SYSTEM, 4, "", "", "", "[公告]\nhi", ""},
        {PacketConst::CHAT_TEAM, 6, "Me", "s2", "", "[队伍][s2]我说:hi", ""},
        {PacketConst::CHAT_CORPS, 7, "abc", "", "", "[军团] abc说:hi", ""},
    };
    for (const auto& c : cases) {
        // The line's own channel is put on show and any open redraw window is cleared, so the
        // redraw is neither skipped nor put off. Without this the window's note would be missing
        // from the order checked below.
        chat->currentChannel = c.channel;
        chat->showChatIntervalTime = 0;
        reply(c.op, line(false, c.name, c.server, c.other, "hi", c.op));
        ASSERT_FALSE(chat->lines(c.channel).empty()) << c.op;
        EXPECT_EQ(shown(chat->lines(c.channel).back()).text, c.text) << c.op;
        if (!c.partner.empty()) {
            EXPECT_EQ(recent->names().back(), c.partner) << "the newest whisper partner";
        }
        EXPECT_EQ(recorder->order(), (std::vector<std::string>{"CHAT_CHANGE_MESSAGE", "MINI_CHAT_CHANGE_MESSAGE"}))
            << c.op;
        recorder->notes.clear();
    }
    EXPECT_EQ(recent->names(), (std::vector<std::string>{"abc", "bob"}));
    // The four extra bytes after each message must not be reported: a body may be longer than what
    // is read, just not shorter.
    EXPECT_FALSE(trace.contains("ends early"));
}

TEST_F(ChatTest, AReceivedLineRedrawsOnlyWhereItShows) {
    // The team channel is on show, so a world line gives the window nothing to redraw, but the
    // mini chat is told regardless of the chosen tab.
    chat->currentChannel = 6;
    reply(PacketConst::CHAT_WORLD, line(false, "abc", "", "", "hi", PacketConst::CHAT_WORLD));
    EXPECT_EQ(recorder->order(), std::vector<std::string>{"MINI_CHAT_CHANGE_MESSAGE"});
    const auto* mini = recorder->notes[0].body(EventConst::MINI_CHAT_CHANGE_MESSAGE);
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->size(), 1u);

    recorder->notes.clear();
    chat->currentChannel = 5;
    // With all on show, a system line does redraw the window although it is not filed there. The
    // mini chat's note repeats the world line from before.
    reply(PacketConst::CHAT_SYSTEM, line(false, "", "", "", "sys", PacketConst::CHAT_SYSTEM));
    EXPECT_EQ(recorder->order(), (std::vector<std::string>{"CHAT_CHANGE_MESSAGE", "MINI_CHAT_CHANGE_MESSAGE"}));
    mini = recorder->notes[1].body(EventConst::MINI_CHAT_CHANGE_MESSAGE);
    ASSERT_TRUE(mini);
    EXPECT_EQ(*mini, chat->getMiniChatInfo()) << "the unchanged last lines of all";
    EXPECT_EQ(mini->size(), 1u);

    recorder->notes.clear();
    // The message text is left out, so reading runs past the end of the body. The count of 1 below
    // is the line filed at the start of this test.
    reply(PacketConst::CHAT_WORLD, PacketBytes().boolean(false).text("abc"));
    EXPECT_TRUE(trace.contains("ends early")) << "a short body: one line, nothing filed";
    EXPECT_EQ(chat->lines(1).size(), 1u);
}

TEST_F(ChatTest, SentLinesAreWrittenByteForByteOnTheirChannelsOp) {
    // Sending is refused until the clock has passed 3000 ms, so the first row needs this head
    // start; the advance at the end of the loop does the same for each later row.
    rt::Runtime::get().advance(3001);
    struct Case {
        const char* what;
        ChatSendVo line;
        uint32_t op;
        Bytes body;
    };
    auto mount = std::make_shared<MountVo>();
    auto zippo = std::make_shared<ZippoVO>();
    // Texts are written as a two-byte length, low byte first, and then their bytes: 02 00 68 69 is
    // "hi". Of the four bytes after the message the third turns to 01 with a mount and the fourth
    // with a zippo. A whisper puts server and name first: 02 00 "s1", 03 00 "abc", 05 00 "hello".
    const Case cases[] = {
        {"world", {1, "hi", "", "", nullptr, nullptr}, PacketConst::CHAT_WORLD, hex("02 00 68 69 00 00 00 00")},
        {"world with a mount", {1, "hi", "", "", mount, nullptr}, 1285, hex("02 00 68 69 00 00 01 00")},
        {"corps with a zippo", {7, "hi", "", "", nullptr, zippo}, 1286, hex("02 00 68 69 00 00 00 01")},
        {"scene", {2, "hi", "", "", nullptr, nullptr}, 1282, hex("02 00 68 69 00 00 00 00")},
        {"team", {6, "hi", "", "", nullptr, nullptr}, 1283, hex("02 00 68 69 00 00 00 00")},
        {"whisper",
         {3, "hello", "s1", "abc", nullptr, nullptr},
         1281,
         hex("02 00 73 31 03 00 61 62 63 05 00 68 65 6c 6c 6f 00 00 00 00")},
        {"system: nothing is sent", {4, "x", "", "", nullptr, nullptr}, 0, {}},
        {"no channel: nothing is sent", {0, "y", "", "", nullptr, nullptr}, 0, {}},
    };
    for (const auto& c : cases) {
        rt::Facade::getInstance().send(PacketConst::CHAT_ADD_SCENE_MESSAGE_S, c.line);
        const auto frames = requests();
        if (c.op == 0) {
            EXPECT_TRUE(frames.empty()) << c.what;
        } else {
            ASSERT_EQ(frames.size(), 1u) << c.what;
            EXPECT_EQ(frames[0].op, c.op) << c.what;
            EXPECT_EQ(frames[0].body, c.body) << c.what;
        }
        // The text is entered in the history even where no frame goes out, as in the last two
        // rows. Comparing just the front is enough because a repeated text such as "hi" moves back
        // there.
        EXPECT_EQ(history->messages().front(), MessageHistoryProxy::wrap(c.line.msg)) << "history: " << c.what;
        rt::Runtime::get().advance(3001);
    }
    EXPECT_TRUE(chat->lines(4).empty()) << "the sender adds no line of its own";
}

TEST_F(ChatTest, TheSendIntervalRefusesWithAWarningLine) {
    auto sendHi = [] {
        rt::Facade::getInstance().send(PacketConst::CHAT_ADD_SCENE_MESSAGE_S,
                                       ChatSendVo{1, "hi", "", "", nullptr, nullptr});
    };
    auto& clock = rt::Runtime::get();
    clock.advance(3000);
    sendHi();
    EXPECT_TRUE(requests().empty()) << "at start the clock must exceed the interval";
    EXPECT_EQ(texts(4), std::vector<std::string>{"[系统]\n请1秒后再发言"});
    clock.advance(1);
    sendHi();
    EXPECT_EQ(requests().size(), 1u);
    // Two refusals in a row show that a refused line does not restart the interval. After 1200 ms
    // the warning says 2 seconds; after 1200 + 1800 = 3000 ms the line is still refused and the
    // warning says 1, not 0; one more millisecond lets it through.
    clock.advance(1200);
    sendHi();
    clock.advance(1800);
    sendHi();
    EXPECT_TRUE(requests().empty());
    clock.advance(1);
    sendHi();
    EXPECT_EQ(requests().size(), 1u) << "3001 ms after the last line that went";
    EXPECT_EQ(texts(4),
              (std::vector<std::string>{"[系统]\n请1秒后再发言", "[系统]\n请2秒后再发言", "[系统]\n请1秒后再发言"}));
    EXPECT_EQ(texts(5), texts(4)) << "warnings show under all too";
    EXPECT_EQ(history->messages().size(), 1u) << "refused lines stay out of the history";
    EXPECT_EQ(redraws(), (std::vector<int>{1, 2, 3})) << "all is shown: each warning clears the window and redraws";
}

TEST_F(ChatTest, RecentPartnersKeepTheLastFiveInPacketOrder) {
    PacketBytes body;
    // The count says six names and all six are read, but the list holds five, so "a", the first in
    // the packet, falls out.
    body.i8(6);
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) body.text(n);
    reply(PacketConst::CHATRECENTLY_INIT, body);
    EXPECT_EQ(recent->names(), (std::vector<std::string>{"b", "c", "d", "e", "f"}));

    // The count is a signed byte: 0x82 is -126, not 130, so none of the 130
    // names after it is read and the partners stay as they were.
    PacketBytes negative;
    negative.i8(-126);
    for (int i = 0; i < 130; ++i) negative.text("n" + std::to_string(i));
    reply(PacketConst::CHATRECENTLY_INIT, negative);
    EXPECT_EQ(recent->names(), (std::vector<std::string>{"b", "c", "d", "e", "f"}));
}

// Reads one block and tells where the body stands after it.
template <class Read>
auto readBlock(const PacketBytes& bytes, Read read, size_t* used) {
    // The op passed here has no bearing on the result, as the block readers are called directly.
    // The position is taken after the read, so it equals the bytes that the reader consumed.
    RecvPacket p = bytes.packet(1);
    auto result = read(p);
    *used = p.position();
    return result;
}

TEST_F(ChatTest, AttachmentBlocksReadInStep) {
    size_t used = 0;
    // The trailing 9 is a byte that belongs to whatever follows the block. A reader that took it
    // would leave the next block out of step. A count of 0 gives no list at all, while a negative
    // count gives a list that is present but empty.
    EXPECT_FALSE(readBlock(PacketBytes().i8(0).i8(9), R_ChatAddMessageCmd::readItemVo, &used).has_value());
    EXPECT_EQ(used, 1u) << "an empty item block is one byte";
    auto items = readBlock(PacketBytes().i8(-1).i8(9), R_ChatAddMessageCmd::readItemVo, &used);
    ASSERT_TRUE(items.has_value());
    EXPECT_TRUE(items->empty()) << "a negative count: an empty list";
    EXPECT_EQ(used, 1u);
    // One count byte and two entries of 1 + 4 bytes make 11. The entry with the unknown id 999 is
    // still read in full before it is dropped, otherwise the position would be off for the next
    // block.
    items = readBlock(PacketBytes().i8(2).i8(1).i32(145402401).i8(1).i32(999).i8(9), R_ChatAddMessageCmd::readItemVo,
                      &used);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 1u) << "an id no table holds is left out";
    EXPECT_EQ((*items)[0]->id, 145402401);
    EXPECT_EQ(used, 11u);

    EXPECT_FALSE(readBlock(PacketBytes().i8(0), R_ChatAddMessageCmd::readGenearlInfo, &used).has_value());
    EXPECT_EQ(used, 1u);
    EXPECT_TRUE(readBlock(PacketBytes().i8(-3), R_ChatAddMessageCmd::readGenearlInfo, &used)->empty());

    EXPECT_EQ(readBlock(PacketBytes().boolean(false).i8(9), R_ChatAddMessageCmd::readMountInfo, &used), nullptr);
    EXPECT_EQ(used, 1u) << "an absent mount is one byte";
    PacketBytes mountBytes;
    mountBytes.boolean(true).text("马");
    // These eight numbers take 32 bytes; before them come the flag, the two-byte length and the
    // three UTF-8 bytes of the name. Their order is what the checks rely on: the first is the id
    // 5, the sixth is sAttack, the seventh hp and the last the quality.
    for (int32_t v : {5, 1, 2, 3, 4, 6, 700, 0}) mountBytes.i32(v);
    auto mount = readBlock(mountBytes, R_ChatAddMessageCmd::readMountInfo, &used);
    ASSERT_TRUE(mount);
    EXPECT_EQ(used, 1u + 2 + 3 + 32);
    EXPECT_EQ(mount->name, "马");
    EXPECT_EQ(mount->id, 5);
    EXPECT_EQ(mount->mAttack, 1);
    EXPECT_EQ(mount->sAttack, 6);
    EXPECT_EQ(mount->hp, 700);
    EXPECT_EQ(mount->quality, 1) << "quality 0 is taken as 1";

    // The block is a flag, an id and six stats: 1 + 4 + 6 * 4 = 29 bytes, with one more byte
    // behind it that must stay unread.
    auto zippoBytes = [](int32_t id) {
        PacketBytes b;
        b.boolean(true).i32(id);
        for (int32_t v : {11, 12, 13, 14, 15, 16}) b.i32(v);
        return b.i8(9);
    };
    auto zippo = readBlock(zippoBytes(1), R_ChatAddMessageCmd::readZippoInfo, &used);
    ASSERT_TRUE(zippo);
    EXPECT_EQ(used, 29u);
    EXPECT_EQ(zippo->name, "铁皮火机") << "the configured zippo";
    EXPECT_EQ(zippo->mAttack, 11);
    EXPECT_EQ(zippo->hp, 16) << "with the received stats";
    // An unknown id gives null just as an absent zippo does; the difference is in the bytes used,
    // 29 here, so the stats must be consumed before the result is given up.
    EXPECT_EQ(readBlock(zippoBytes(424242), R_ChatAddMessageCmd::readZippoInfo, &used), nullptr);
    EXPECT_EQ(used, 29u) << "an unknown zippo is read past";
    EXPECT_EQ(readBlock(PacketBytes().boolean(false), R_ChatAddMessageCmd::readZippoInfo, &used), nullptr);
}

}  // namespace
}  // namespace chattest
