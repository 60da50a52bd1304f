// Announcements (op 315): the highest-gate gate, the chat copy, the
// banner's coloured copy and where each position sends the note.
#include "GainFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralLook.h"
#include "VO/ItemVo.h"
#include "tool/StringTool.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/ZippoUtild.h"

using namespace gain;

namespace {

constexpr int32_t kItemId = 145402401;

// The attachments of one announcement; the default has none. The cases fill it by position as
// item, general, mount, mount quality, zippo, so the order of the fields matters.
struct Blocks {
    bool item = false;
    std::string general;  // a tip of template 20001 under this name
    std::string mount;    // present when named
    int32_t mountQuality = 0;
    int32_t zippo = 0;  // a configured zippo id, 0 none
};

// Builds a whole body: type, count, position and text, then the item, general, mount and zippo
// blocks in that fixed order. An absent block still writes its zero marker, because the reader
// needs it to find the next block.
PacketBytes announcement(int8_t type, int8_t count, int8_t position, const std::string& text, const Blocks& b = {}) {
    PacketBytes p;
    p.i8(type).i8(count).i8(position).text(text);
    if (b.item) p.i8(1).i8(1).i32(kItemId);
    else p.i8(0);
    if (!b.general.empty()) {
        // One general: the marker, then the same tip record the gain notices use, which is two
        // ints, the name, nine ints, a byte, an int, five ints and a closing int.
        p.i8(1).i32(7).i32(20001).text(b.general);
        for (int i = 0; i < 9; ++i) p.i32(10 + i);
        p.i8(1).i32(301);
        for (int i = 0; i < 5; ++i) p.i32(20 + i);
        p.i32(0);
    } else {
        p.i8(0);
    }
    if (!b.mount.empty()) {
        p.boolean(true).text(b.mount);
        // Seven ints come before the quality, which ends the mount block. Only the zippo block
        // follows, and the short-body test relies on that.
        for (int32_t v : {9, 1, 2, 3, 4, 5, 600}) p.i32(v);
        p.i32(b.mountQuality);
    } else {
        p.boolean(false);
    }
    if (b.zippo) {
        p.boolean(true).i32(b.zippo);
        for (int i = 0; i < 6; ++i) p.i32(i);
    } else {
        p.boolean(false);
    }
    return p;
}

// The expected markup for a name in its quality colour. Quality 1 takes entry 0 and quality 4
// entry 3, so the argument has to be 1 or more.
std::string inQuality(const std::string& bracketed, int64_t quality) {
    return StringTool::getColorStr(bracketed, GameConst::QUALITY_COLORS[size_t(quality - 1)]);
}

class Announcement : public GainTest {
protected:
    void SetUp() override {
        GainTest::SetUp();
        // One above the highest gate at which announcements are ignored, so the tests start with
        // them let through. The first test lowers it again.
        gates->maxNote = 6;
    }
};

TEST_F(Announcement, UpToGateFiveNothingIsReadOrShown) {
    for (int32_t gate : {0, 5}) {
        gates->maxNote = gate;
        reply(PacketConst::AFFICHE, announcement(0, 1, 2, "公告"));
        reply(PacketConst::AFFICHE, announcement(0, 1, 3, "公告"));
        // A body of one byte would leave a trace line if it were read, as the last test shows for
        // a cut body. The empty trace below proves that the gate is checked before any reading.
        reply(PacketConst::AFFICHE, PacketBytes().i8(1));  // not even read: no short-body line
    }
    EXPECT_TRUE(chat->lines(ChatProxy::CHAT_ALL).empty());
    EXPECT_TRUE(chat->lines(ChatProxy::CHAT_SYSTEM).empty());
    EXPECT_TRUE(banner->notes().empty());
    EXPECT_TRUE(trace.lines().empty()) << testing::PrintToString(trace.lines());

    // The same two packets again with only the gate changed, which shows that the silence above
    // came from the gate and not from the packets.
    gates->maxNote = 6;
    reply(PacketConst::AFFICHE, announcement(0, 1, 2, "公告"));
    reply(PacketConst::AFFICHE, announcement(0, 1, 3, "公告"));
    EXPECT_EQ(chat->lines(ChatProxy::CHAT_ALL).size(), 1u);
    EXPECT_EQ(banner->notes().size(), 1u);
}

TEST_F(Announcement, PositionTwoIsAChatLineUnderSystemAndAllAndRedrawsThoseChannels) {
    // Seven shown channels with one announcement each. The recorder is cleared every round but the
    // chat lists are not, hence the seven lines at the end.
    for (int32_t shown : {1, 3, 4, 5, 6, 7, 10}) {
        SCOPED_TRACE(shown);
        recorder->notes.clear();
        chat->currentChannel = shown;
        chat->showChatIntervalTime = 0;
        reply(PacketConst::AFFICHE, announcement(0, 1, 2, "<b>公告</b>【x】", {true, "", "", 0, 0}));
        // Of the channels tried, 4, 5 and 10 redraw when the line arrives; 1, 3, 6 and 7 still get
        // it filed but announce no change.
        const bool redraws = shown == 4 || shown == 5 || shown == 10;
        EXPECT_EQ(recorder->count(EventConst::CHAT_CHANGE_MESSAGE), redraws ? 1u : 0u);
    }
    EXPECT_EQ(chat->lines(ChatProxy::CHAT_SYSTEM).size(), 7u);
    EXPECT_EQ(chat->lines(ChatProxy::CHAT_ALL).size(), 7u);
    // Neither the tags nor the bracketed part is touched, although an item block came along. Only
    // the end of the line is compared, so whatever stands before the text does not matter here.
    EXPECT_TRUE(chat->lines(ChatProxy::CHAT_ALL).back().ends_with("<b>公告</b>【x】")) << "the text as it came";
    EXPECT_TRUE(banner->notes().empty()) << "position 2 never reaches the banner";
}

TEST_F(Announcement, TheBannerCopyColoursEachAttachedNameOnceInItsOwnBrackets) {
    auto item = ItemXmlUtil::createItemById(kItemId, -1);
    auto general = GeneralXmlUtild::createGeneralById(20001);
    auto zippo = ZippoUtild::getZippoByID(1);
    ASSERT_TRUE(item && general && zippo);
    // The names come from the configuration, so the expected texts follow the data. Each kind has
    // its own brackets: 【】 for items, 『』 for generals, 「」 for mounts and 〖〗 for zippos.
    const std::string i = "【" + item->plainName() + "】", z = "〖" + zippo->name + "〗";
    struct Case {
        const char* what;
        Blocks blocks;
        std::string text, content;
    };
    // Each case pairs a raw text with the banner's copy of it. A mount of quality 7 leaves 「赤兔」
    // plain, quality 0 gives it the colour of quality 1, and a general named 巴顿 does not colour
    // 【巴顿】, because the brackets are part of the match.
    const std::vector<Case> cases = {
        {"each kind in its brackets",
         {true, "巴顿", "赤兔", 4, 1},
         i + "『巴顿』「赤兔」" + z,
         inQuality(i, item->quality) + inQuality("『巴顿』", lookOf(*general).quality()) + inQuality("「赤兔」", 4) +
             inQuality(z, zippo->quality)},
        {"the first occurrence only", {true, "", "", 0, 0}, i + "和" + i, inQuality(i, item->quality) + "和" + i},
        {"a general's name in item brackets", {false, "巴顿", "", 0, 0}, "【巴顿】", "【巴顿】"},
        {"a quality outside 1 to 6", {false, "", "赤兔", 7, 0}, "「赤兔」", "「赤兔」"},
        {"a quality of 0 reads as 1", {false, "", "赤兔", 0, 0}, "「赤兔」", inQuality("「赤兔」", 1)},
        {"a name the text lacks", {false, "", "赤兔", 3, 0}, "「的卢」", "「的卢」"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply(PacketConst::AFFICHE, announcement(0, 1, 1, c.text, c.blocks));
        ASSERT_FALSE(banner->notes().empty());
        // The queue is not emptied between cases. Type 0 notes join at the end, so the last one is
        // the note just received.
        EXPECT_EQ(banner->notes().back()->content, c.content);
    }
}

TEST_F(Announcement, ThePositionDecidesWhatTheNoteKeepsAndAShortBodyLeavesNoTrace) {
    reply(PacketConst::AFFICHE, announcement(3, 2, 3, "甲"));
    // Position 7 is neither the chat position nor the one that says its showings in the chat, yet
    // the note still reaches the banner. The count of -1 is kept as it came.
    reply(PacketConst::AFFICHE, announcement(1, -1, 7, "乙"));
    ASSERT_EQ(banner->notes().size(), 2u);
    const auto& front = *banner->notes().front();  // type 3 went to the front
    EXPECT_EQ(front.content, "甲");
    EXPECT_EQ(front.type, 3);
    EXPECT_EQ(front.count, 2);
    // Fatal, because the checks below read through the chat copy.
    ASSERT_TRUE(front.msg);
    EXPECT_EQ(front.msg->channel, ChatProxy::ANNOUNCEMENT);
    EXPECT_EQ(front.msg->systemType, 0);
    EXPECT_EQ(front.msg->msg, "甲");
    EXPECT_FALSE(banner->notes().back()->msg) << "a banner-only note keeps no chat copy";
    EXPECT_EQ(banner->notes().back()->count, -1);
    EXPECT_TRUE(chat->lines(ChatProxy::CHAT_ALL).empty()) << "position 3 reaches the chat when it shows";

    const auto whole = announcement(0, 1, 1, "丙", {false, "", "赤兔", 0, 0}).bytes();
    // Six bytes off the end reach back into the mount block, as only the zippo marker follows it.
    // The text and the earlier fields are whole, yet no note is queued: the body is dropped as a
    // unit, with one trace line.
    reply(PacketConst::AFFICHE, PacketBytes().append(std::vector<uint8_t>(whole.begin(), whole.end() - 6)));
    EXPECT_EQ(banner->notes().size(), 2u);
    EXPECT_EQ(trace.lines().size(), 1u) << testing::PrintToString(trace.lines());
}

}  // namespace
