// Gain notices (op 317): where the flags send the notice, the colours of
// the text and of the names, the bag place, and bodies that end early.
#include "GainFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralLook.h"
#include "VO/ItemVo.h"
#include "tool/StringTool.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace gain;

namespace {

constexpr int32_t kItemId = 145402401;
constexpr int32_t kGeneralTemplate = 20001;

// A general tip record (the general block's entry) of template 20001.
PacketBytes generalTip(const std::string& name) {
    PacketBytes b;
    b.i32(7).i32(kGeneralTemplate).text(name);
    for (int i = 0; i < 9; ++i) b.i32(10 + i);  // lv to tenacity
    b.i8(1).i32(301);                           // vocation, skill
    for (int i = 0; i < 5; ++i) b.i32(20 + i);  // the five attacks and defences
    return b.i32(0);                            // bookNum
}

// A whole body: flags, text, colour index, bag place, the generals' tips.
PacketBytes body(int8_t flags, const std::string& text, int8_t colour = 2, int16_t place = 0,
                 const std::vector<std::string>& generals = {}) {
    // The number of generals is written from the list itself, so a complete body always agrees
    // with its tips. The bodies cut short are built by hand in their own test.
    PacketBytes b;
    b.i8(flags).text(text).i8(colour).i16(place).i8(int8_t(generals.size()));
    for (const auto& g : generals) b.append(generalTip(g));
    return b;
}

// The expected wrapping for colour index 2, the default of body(). It encloses the whole notice,
// including any name that has a colour of its own.
std::string green(const std::string& s) { return "<font color='#71fd00'>" + s + "</font>"; }
// Quality 1 takes the table's entry 0, so the argument has to be 1 or more.
std::string inQuality(const std::string& bracketed, int64_t quality) {
    return StringTool::getColorStr(bracketed, GameConst::QUALITY_COLORS[size_t(quality - 1)]);
}

class GainNotice : public GainTest {
protected:
    void SetUp() override {
        GainTest::SetUp();
        item = ItemXmlUtil::createItemById(kItemId, -1);
        ASSERT_TRUE(item);
        // Puts the item at bag place 0, the place body() sends by default. It is set before the
        // item is added to the bag.
        item->index = 0;
        bag->addItem(item);
        // With the system channel showing, a filed chat line also announces a redraw, which the
        // flag test counts.
        chat->currentChannel = ChatProxy::CHAT_SYSTEM;
    }
    std::string named() const { return "【" + item->plainName() + "】"; }
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto& a : recorder->bodies(EventConst::SHOW_ALERT)) {
            // Checked in the helper, so each alert any test collects has to be a masking one.
            EXPECT_TRUE(a.isMask) << "the alert covers the screen behind it";
            out.push_back(a.desc);
        }
        return out;
    }
    std::vector<std::string> floating() const { return recorder->bodies(EventConst::SYSTEM_MESSAGE_ADD); }
    ItemVoPtr item;
};

TEST_F(GainNotice, EachFlagBitChoosesOnePlaceAndOnlyTheChatLineKeepsTheNoticeColourOnTheName) {
    // All combinations of the three bits: 1 files a chat line, 2 raises an alert and 4 floats a
    // message. Flags 5, for example, give the chat line and the floating message but no alert, and
    // 0 gives nothing.
    for (int8_t flags = 0; flags < 8; ++flags) {
        SCOPED_TRACE(int(flags));
        recorder->notes.clear();
        // The recorder is cleared each round but the chat list keeps growing, so the line is
        // checked against the length before the packet.
        const size_t before = chat->lines(ChatProxy::CHAT_SYSTEM).size();
        reply(PacketConst::BAG_ADD_ITEM_INFO, body(flags, "获得" + named() + "一个"));

        const std::string t = green("获得" + named() + "一个");
        // The name's own colour sits inside the green of the notice. The alert and the floating
        // message get this form, while the chat line gets the plain green one above.
        const std::string t2 = green("获得" + inQuality(named(), item->quality) + "一个");
        const auto system = lines(ChatProxy::CHAT_SYSTEM);
        ASSERT_EQ(system.size(), before + ((flags & 1) ? 1 : 0));
        // At flags 0 the list is still empty, so back() may only be read when a line was filed.
        if (flags & 1) {
            EXPECT_EQ(system.back(), t);
        }
        EXPECT_TRUE(chat->lines(ChatProxy::CHAT_ALL).empty()) << "a gain notice is never filed under all";
        EXPECT_EQ(recorder->count(EventConst::CHAT_CHANGE_MESSAGE), (flags & 1) ? 1u : 0u);
        EXPECT_EQ(alerts(), (flags & 2) ? std::vector<std::string>{t2} : std::vector<std::string>{});
        EXPECT_EQ(floating(), (flags & 4) ? std::vector<std::string>{t2} : std::vector<std::string>{});
    }
}

TEST_F(GainNotice, TheChatLineRedrawsOnlyWhileTheSystemChannelShows) {
    for (int32_t shown : {1, 3, 5, 6, 7}) {
        chat->currentChannel = shown;
        reply(PacketConst::BAG_ADD_ITEM_INFO, body(1, "x"));
        // The records are not cleared between rounds, so the count has to stay 0 through all five
        // channels, and the single redraw below belongs to the last packet.
        EXPECT_EQ(recorder->count(EventConst::CHAT_CHANGE_MESSAGE), 0u) << shown;
    }
    chat->currentChannel = ChatProxy::CHAT_SYSTEM;
    reply(PacketConst::BAG_ADD_ITEM_INFO, body(1, "x"));
    EXPECT_EQ(recorder->count(EventConst::CHAT_CHANGE_MESSAGE), 1u);
    // Five lines from the loop and one after it: each is filed even when it causes no redraw.
    EXPECT_EQ(lines(ChatProxy::CHAT_SYSTEM).size(), 6u);
}

TEST_F(GainNotice, TheBagPlaceNamesTheItemAndGeneralsAreColouredInOrderAtTheirFirstOccurrence) {
    auto general = GeneralXmlUtild::createGeneralById(kGeneralTemplate);
    ASSERT_TRUE(general);
    // Both generals are sent with the same template, so one quality serves for 巴顿 and 朱可夫 alike;
    // the names differ only in the tip.
    const int64_t gq = lookOf(*general).quality();
    struct Case {
        const char* what;
        int16_t place;
        std::vector<std::string> generals;
        bool itemColoured;
    };
    // Places -1, 5, 999 and -7 all find no item. The notice still shows, with the item's name left
    // in the notice colour, and the generals are coloured independently of that.
    const std::vector<Case> cases = {
        {"the item at place 0", 0, {}, true},
        {"no item (-1), a general", -1, {"巴顿"}, false},
        {"an empty place", 5, {"巴顿"}, false},
        {"a place outside the bag", 999, {}, false},
        {"a negative place other than -1", -7, {}, false},
        {"the item and two generals", 0, {"巴顿", "朱可夫"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->notes.clear();
        // The item and 巴顿 each stand twice in the text, so colouring every occurrence would fail
        // the comparison.
        const std::string text = named() + "与【巴顿】【朱可夫】，又一个" + named() + "【巴顿】";
        reply(PacketConst::BAG_ADD_ITEM_INFO, body(4, text, 2, c.place, c.generals));
        std::string expected = c.itemColoured ? inQuality(named(), item->quality) : named();
        expected += "与";
        const bool patton = !c.generals.empty(), zhukov = c.generals.size() > 1;
        expected += patton ? inQuality("【巴顿】", gq) : "【巴顿】";
        expected += zhukov ? inQuality("【朱可夫】", gq) : "【朱可夫】";
        expected += "，又一个" + named() + "【巴顿】";  // only the first occurrence of each
        EXPECT_EQ(floating(), std::vector<std::string>{green(expected)});
    }
}

TEST_F(GainNotice, BodiesThatEndAfterTheTextStillShowAndACutFieldShowsNothing) {
    struct Case {
        const char* what;
        PacketBytes bytes;
        std::vector<std::string> shown;
    };
    // The fields after the text may be missing: without the colour byte index 1 applies, and
    // without a bag place no item is named. A field that begins but does not end is different:
    // i8(0) is half of the bag place, and the last text announces 40 bytes but brings one.
    const std::vector<Case> cases = {
        {"ends after the text: colour 1, no item",
         PacketBytes().i8(4).text(named()),
         {"<font color='#ff0000'>" + named() + "</font>"}},
        {"ends after the colour byte",
         PacketBytes().i8(4).text(named()).i8(3),
         {"<font color='#ffffff'>" + named() + "</font>"}},
        {"the bag place cut in half", PacketBytes().i8(4).text(named()).i8(2).i8(0), {}},
        {"a general block cut short", PacketBytes().i8(4).text(named()).i8(2).i16(0).i8(1).i32(7), {}},
        {"the text cut short", PacketBytes().i8(4).i16(40).i8('a'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->notes.clear();
        // Cleared with the records, so that the count of trace lines below belongs to this body
        // alone.
        trace.clear();
        reply(PacketConst::BAG_ADD_ITEM_INFO, c.bytes);
        EXPECT_EQ(floating(), c.shown);
        EXPECT_EQ(trace.lines().size(), c.shown.empty() ? 1u : 0u) << "one line for a short body, none else";
    }
}

TEST_F(GainNotice, AColourIndexOutsideTheTableKeepsTheTextsOwnColourWithOneLine) {
    // The table's indices are 1 to 3, as the other tests use them, so 0 and 4 lie just outside it;
    // -1 and 127 are the far cases.
    for (int8_t index : {0, 4, -1, 127}) {
        SCOPED_TRACE(int(index));
        recorder->notes.clear();
        trace.clear();
        // Flags 5 send the notice to both the chat and the floating message, yet the bad index
        // leaves one trace line, not one for each place.
        reply(PacketConst::BAG_ADD_ITEM_INFO, body(5, "获得" + named(), index));
        // Only the outer colour is missing; the item's name still gets its quality colour in the
        // floating message.
        const std::string t2 = "获得" + inQuality(named(), item->quality);
        EXPECT_EQ(floating(), std::vector<std::string>{t2});
        EXPECT_EQ(lines(ChatProxy::CHAT_SYSTEM).back(), "获得" + named());
        EXPECT_EQ(trace.count("colour index"), 1u);
    }
}

}  // namespace
