/*
 * Covers the chat's stored lines from the making of their markup to the moment the window is told
 * to redraw. A message gets its head, colours and link, its body is cut and balanced, and the
 * result is filed by channel in lists of bounded length. Redraws are then either given at once or
 * held until a time window ends, so those tests follow the runtime clock step by step. In them
 * redraws() yields the line counts of the redraws since its last call, which makes the order of
 * these calls part of each check. The sent-text history and whisper partners are tested at their
 * limits as well.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameMvc/Proxy/Chat/ChatLine.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/mvc/Facade.h"
#include "rt/text/HtmlText.h"

namespace chattest {
namespace {

// Builds a message with the fixed body "hi", so that the expected texts in the tables differ just
// by their heads.
ChatMessage from(int32_t channel, std::string name, std::string server, bool isMy, bool isGm, int32_t systemType = 0) {
    ChatMessage m(channel, systemType, "hi");
    m.Name = std::move(name);
    m.serverName = std::move(server);
    m.isMy = isMy;
    m.isGm = isGm;
    return m;
}

TEST_F(ChatTest, HeadsFollowChannelOwnerAndGameMaster) {
    // PLAIN is the value seen when the line sets no body colour of its own. NAME and RED are the
    // two colours a linked name can have, and YELLOW belongs to system lines.
    constexpr uint32_t NAME = 0xffe77a, RED = 0xff0000, YELLOW = 0xffe25a, PLAIN = 0;
    struct Case {
        const char* what;
        ChatMessage message;
        std::string text, link;
        uint32_t nameColor, bodyColor;
    };
    // An own line normally has neither a space nor a link before 我, but a game master's own line
    // is headed like a stranger's, name and link included. In a sent whisper the name shown is the
    // partner's, so a game master sender turns just the body red; in a received one the name is
    // the sender's and turns red too.
    const Case cases[] = {
        {"world", from(1, "abc", "", false, false), "[世界] abc说:hi", "abc", NAME, PLAIN},
        {"world, game master", from(1, "abc", "", false, true), "[世界] abc说:hi", "abc", RED, RED},
        {"world, own", from(1, "Me", "", true, false), "[世界]我说:hi", "", 0, PLAIN},
        {"world, own game master", from(1, "Me", "", true, true), "[世界] Me说:hi", "Me", RED, RED},
        {"scene", from(2, "abc", "", false, false), "[场景] abc说:hi", "abc", NAME, PLAIN},
        {"team: the server in brackets", from(6, "abc", "s2", false, false), "[队伍][s2] abc说:hi", "abc,s2", NAME,
         PLAIN},
        {"team, own", from(6, "Me", "s2", true, false), "[队伍][s2]我说:hi", "", 0, PLAIN},
        {"corps", from(7, "abc", "", false, false), "[军团] abc说:hi", "abc", NAME, PLAIN},
        {"whisper sent", from(3, "bob", "s2", true, false), "[私聊] 你对 bob说:hi", "bob,s2", NAME, PLAIN},
        {"whisper sent by a game master", from(3, "bob", "s2", true, true), "[私聊] 你对 bob说:hi", "bob,s2", NAME,
         RED},
        {"whisper received", from(3, "abc", "s2", false, false), "[私聊] abc 对你说:hi", "abc,s2", NAME, PLAIN},
        {"whisper from a game master", from(3, "abc", "s2", false, true), "[私聊] abc 对你说:hi", "abc,s2", RED, RED},
        {"client system line", ChatMessage(4, 1, "hi"), "[系统]\nhi", "", 0, YELLOW},
        {"server system line", ChatMessage(4, 0, "hi"), "[公告]\nhi", "", 0, YELLOW},
        {"announcement copy: body unchanged", ChatMessage(10, 0, "hi"), "[公告]hi", "", 0, PLAIN},
        {"too-fast warning", ChatMessage(11, 1, "hi"), "[系统]\nhi", "", 0, YELLOW},
    };
    for (const auto& c : cases) {
        chat->AddMessage(c.message);
        // Channels 10 and 11 have no list of their own and are filed with the system lines under
        // 4.
        const int32_t list = c.message.channel >= 10 ? 4 : c.message.channel;
        const Shown s = shown(chat->lines(list).back());
        EXPECT_EQ(s.text, c.text) << c.what;
        EXPECT_EQ(s.link, c.link) << c.what;
        // Without a link there is no linked name whose colour could be compared, so the 0 in those
        // rows is just a filler.
        if (!c.link.empty()) {
            EXPECT_EQ(s.nameColor, c.nameColor) << c.what;
        }
        EXPECT_EQ(s.bodyColor, c.bodyColor) << c.what;
    }
}

TEST_F(ChatTest, HostileNamesShowAsTypedAndTheLinkGivesThemBack) {
    // The names try to open a tag, end a quoted attribute and pass off a ready-made entity as
    // text. "&lt;" has to appear as those four characters, so the ampersand must be escaped as
    // well, and the link must decode to exactly the name, a comma and the server.
    for (const std::string name : {"<b>x", "a'b\"c", "&lt;", "x'><a href='event:evil"}) {
        chat->AddMessage(from(3, name, "s<2>", false, false));
        const Shown s = shown(chat->lines(3).back());
        EXPECT_EQ(s.text, "[私聊] " + name + " 对你说:hi") << name;
        EXPECT_EQ(s.link, name + ",s<2>") << name;
        chat->AddMessage(from(6, name, "s'2", false, false));
        EXPECT_EQ(shown(chat->lines(6).back()).text, "[队伍][s'2] " + name + "说:hi") << name;
    }
}

TEST_F(ChatTest, ABodysMarkupStaysInsideItsLine) {
    struct Case {
        const char* body;
        const char* balanced;
    };
    // A closer with no matching open tag is dropped, and one that matches an outer tag first
    // closes the tags inside it, as </b> does for the open <i>. Tags still open at the end are
    // closed there. A tag that is never finished becomes text, br and img need no closer, and
    // names match regardless of case.
    const Case cases[] = {
        {"<font color='#00ff00'>green", "<font color='#00ff00'>green</font>"},
        {"</font></p>stray<b>bold", "stray<b>bold</b>"},
        {"<a href='event:x'><u>link</a> after", "<a href='event:x'><u>link</u></a> after"},
        {"half <font color=", "half &lt;font color="},
        {"a<br>b<img src='x'/>", "a<br>b<img src='x'/>"},
        {"<b>ok</b> <i>fine</i>", "<b>ok</b> <i>fine</i>"},
        {"<b><i>both</b> after", "<b><i>both</i></b> after"},
        {"</i></i><b>x</i></b>y", "<b>x</b>y"},
        {"<B>upper</b>", "<B>upper</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(chatline::balance(c.body), c.balanced) << c.body;

    // Two lines drawn one after the other: the first one's open colour and
    // stray closers do not change the second one's head.
    ChatMessage open(1, 0, "<font color='#00ff00'>green</p></font></font>");
    open.Name = "abc";
    chat->AddMessage(open);
    chat->AddMessage(from(1, "def", "", false, false));
    // Both stored lines are parsed as one text, each in its own paragraph, since a leak from the
    // first into the second can only appear when they share a parse.
    const rt::html::Parsed both =
        rt::html::parse("<p>" + chat->lines(1)[0] + "</p><p>" + chat->lines(1)[1] + "</p>", rt::ResolvedFormat{});
    // The paragraphs are separated by a line break, so the character after the first one is where
    // the second line's prefix starts.
    const size_t second = both.text.find(U'\n') + 1;
    bool seen = false;
    for (const auto& run : both.runs)
        if (run.begin <= int(second) && run.end > int(second)) {
            EXPECT_EQ(run.format.color, 0xdfdfdfu) << "the second line's prefix keeps its colour";
            seen = true;
        }
    // Without this the test would pass if no run covered that character, because the colour check
    // inside the loop would not have been reached.
    EXPECT_TRUE(seen);
}

// A hostile body: opens deeper than the bound show as text, and thousands of
// stray closers are dropped (each at once, not by a walk of the open tags).
TEST_F(ChatTest, DeepOpensShowAsTextAndStrayClosersGo) {
    // With a limit of 2 the third open tag is escaped and shown. It does not count as open, so its
    // closer </u> finds no match and is dropped, while </i> and </b> still work.
    rt::Settings::get().set("chat.maxNestedTags", "2");
    EXPECT_EQ(chatline::balance("<b><i><u>x</u></i></b>"), "<b><i>&lt;u&gt;x</i></b>");
    // Setting the empty text ends the override, so the rest of the test runs with the limit that
    // nestedTagsLimit reports.
    rt::Settings::get().set("chat.maxNestedTags", "");

    std::string body;
    // 10922 opens of 3 bytes and 8191 closers of 4 bytes make a body of 65530 bytes. None of the
    // closers matches, since no i tag is open.
    for (int i = 0; i < 10922; ++i) body += "<b>";
    for (int i = 0; i < 8191; ++i) body += "</i>";
    const std::string out = chatline::balance(body);
    const size_t deep = size_t(chatline::nestedTagsLimit.value());
    std::string expected;
    for (size_t i = 0; i < deep; ++i) expected += "<b>";
    // Opens beyond the limit come out as text, and the accepted ones are closed at the very end
    // because the body never closes them itself.
    for (size_t i = deep; i < 10922; ++i) expected += "&lt;b&gt;";
    for (size_t i = 0; i < deep; ++i) expected += "</b>";
    EXPECT_EQ(out, expected);
    // Thousands of opens are refused, yet the limit is mentioned in the trace once, so a hostile
    // body cannot flood it.
    EXPECT_EQ(trace.count("chat.maxNestedTags"), 1u);
}

// Bodies, names and servers are cut at read to their bounds, at a letter's
// boundary, with one line for a run of long lines.
TEST_F(ChatTest, LongBodiesAndNamesAreCutBetweenLetters) {
    std::string body, name;
    while (body.size() < 65536) body += "长";
    while (name.size() < 300) name += "名";
    // The same overlong line is added three times so that the trace counts below can tell one
    // report for the run from one report per line.
    for (int i = 0; i < 3; ++i) {
        ChatMessage m(1, 0, body);
        m.Name = name;
        chat->AddMessage(m);
    }
    const size_t maxBody = chatline::lineBytesLimit.unsignedValue(), maxName = chatline::nameBytesLimit.unsignedValue();
    // Both letters take three bytes in UTF-8, so dividing by 3 and multiplying again rounds the
    // bound down to whole letters. A bound of 64 bytes, for example, would keep 63, or 21 letters.
    const std::string cutName = name.substr(0, maxName / 3 * 3), cutBody = body.substr(0, maxBody / 3 * 3);
    EXPECT_EQ(texts(1).back(), "[世界] " + cutName + "说:" + cutBody);
    EXPECT_EQ(trace.count("chat.maxLineBytes"), 1u);
    EXPECT_EQ(trace.count("chat.maxNameBytes"), 1u);

    // The tag takes 22 bytes of the bound, and the letters share what is left, again rounded down
    // to a multiple of three.
    EXPECT_EQ(chatline::boundBody("<font color='#00ff00'>" + body),
              "<font color='#00ff00'>" + body.substr(0, (maxBody - 22) / 3 * 3));
    // After this text 8 bytes are left, too few for the 22 bytes of the tag. The cut would fall
    // inside it, so the tag is left out whole, and so is the "z" behind it.
    const std::string plain(maxBody - 8, 'a');
    EXPECT_EQ(chatline::boundBody(plain + "<font color='#00ff00'>z"), plain) << "a tag the cut would split goes whole";
}

TEST_F(ChatTest, LinesAreFiledUnderTheirChannelAndAllAndTrimmedAtFifty) {
    // Fifty world lines fill the world list and the list of all exactly. The team line is then the
    // 51st of all, which loses w0, while the world list has not grown and keeps it.
    for (int i = 0; i < 50; ++i) chat->AddMessage(ChatMessage(1, 0, "w" + std::to_string(i)));
    chat->AddMessage(ChatMessage(6, 0, "t"));
    EXPECT_EQ(chat->lines(1).size(), 50u);
    ASSERT_EQ(chat->lines(5).size(), 50u);
    EXPECT_TRUE(texts(1).front().ends_with("w0")) << "the world list still holds its first line";
    EXPECT_TRUE(texts(5).front().ends_with("w1")) << "all trims by its own count";
    chat->AddMessage(ChatMessage(1, 0, "w50"));
    EXPECT_TRUE(texts(1).front().ends_with("w1")) << "the 51st line drops the first";

    // Channel 4 goes to the system list alone, whereas 10 and 11 go there and under all. The list
    // of all then ends with w50, a and f, at the indexes 47, 48 and 49.
    chat->AddMessage(ChatMessage(4, 1, "s"));
    chat->AddMessage(ChatMessage(10, 0, "a"));
    chat->AddMessage(ChatMessage(11, 1, "f"));
    EXPECT_EQ(texts(4), (std::vector<std::string>{"[系统]\ns", "[公告]a", "[系统]\nf"}));
    EXPECT_EQ(texts(5).back(), "[系统]\nf");
    EXPECT_TRUE(texts(5)[47].ends_with("w50")) << "the system line 's' is not under all";
    // A channel without a list is reported in the trace, and the message is not filed anywhere, as
    // the unchanged end of the list of all shows below.
    chat->AddMessage(ChatMessage(9, 0, "nowhere"));
    EXPECT_TRUE(trace.contains("channel 9"));

    const auto mini = chat->getMiniChatInfo();
    EXPECT_EQ(mini, (std::vector<std::string>{chat->lines(5)[48], chat->lines(5)[49]}));
}

TEST_F(ChatTest, TheMiniChatTakesTheLastTwoLinesOfAll) {
    EXPECT_TRUE(chat->getMiniChatInfo().empty());
    chat->AddMessage(ChatMessage(4, 1, "s"));
    EXPECT_TRUE(chat->getMiniChatInfo().empty()) << "system lines are not under all";
    chat->AddMessage(ChatMessage(1, 0, "a"));
    EXPECT_EQ(chat->getMiniChatInfo().size(), 1u);
}

TEST_F(ChatTest, PublicRedrawsAreThrottledAndDeferredToTheWindowsEnd) {
    auto& clock = rt::Runtime::get();
    auto send = [](int32_t tab) { rt::Facade::getInstance().send(EventConst::CHAT_CHANGE_CHANNEL, int32_t(tab)); };
    send(0);  // all
    EXPECT_EQ(redraws(), std::vector<int>{0}) << "choosing a tab always draws";
    clock.advance(500);
    EXPECT_EQ(redraws(), std::vector<int>{}) << "nothing arrived: no deferred redraw";

    // The first window has run out, so this call returns a list, empty but present, and opens a
    // new window of 500 ms. An answer without a value means "not now", which is different from an
    // empty list.
    EXPECT_EQ(chat->GetMessage(5), ChatLines(std::vector<std::string>{}));
    chat->AddMessage(ChatMessage(1, 0, "a"));
    EXPECT_FALSE(chat->GetMessage(5).has_value()) << "within the window";
    clock.advance(200);
    chat->AddMessage(ChatMessage(1, 0, "b"));
    EXPECT_FALSE(chat->GetMessage(5).has_value());
    // 200 + 299 = 499 ms of the window have passed, so nothing may be drawn yet. The next
    // millisecond ends it, and both held lines arrive in a single redraw.
    clock.advance(299);
    EXPECT_EQ(redraws(), std::vector<int>{});
    clock.advance(1);
    EXPECT_EQ(redraws(), std::vector<int>{2}) << "the pending lines are drawn when the window ends";
    EXPECT_EQ(chat->showChatIntervalTime, 0) << "no window stays open after the deferred redraw";
    // Asking succeeds at once because no window is open, and by asking it opens the one in which
    // "c" is held back below.
    EXPECT_TRUE(chat->GetMessage(5).has_value());

    // A whisper clears the open window and the pending flag.
    clock.advance(100);
    chat->AddMessage(ChatMessage(1, 0, "c"));
    EXPECT_TRUE(chat->pending());
    chat->AddMessage(ChatMessage(3, 0, "w"));
    EXPECT_FALSE(chat->pending());
    EXPECT_TRUE(chat->GetMessage(5).has_value()) << "a whisper is drawn at once";
    // The whisper cleared the pending flag, so the 500 ms pass without a late redraw; the lines
    // were already handed out by the call above.
    clock.advance(500);
    EXPECT_EQ(redraws(), std::vector<int>{});

    // The system tab shown: a public line gives no deferred redraw.
    send(3);
    EXPECT_EQ(redraws(), std::vector<int>{0});
    chat->AddMessage(ChatMessage(1, 0, "d"));
    clock.advance(1000);
    EXPECT_EQ(redraws(), std::vector<int>{});
}

TEST_F(ChatTest, TabsMapToShownChannels) {
    // The tab number is not the channel number: tab 2 shows channel 3 and tab 0 shows 5, the list
    // of all. A tab outside the known ones is taken as the channel itself, as 9 shows.
    const std::pair<int32_t, int32_t> tabs[] = {{0, 5}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 7}, {9, 9}};
    for (auto [tab, channel] : tabs) {
        // Leaves a redraw window open before each change, so a tab change that respected the
        // window would give no redraw and fail the count.
        chat->showChatIntervalTime = 300;
        rt::Facade::getInstance().send(EventConst::CHAT_CHANGE_CHANNEL, int32_t(tab));
        EXPECT_EQ(chat->currentChannel, channel) << tab;
        EXPECT_EQ(redraws().size(), 1u) << "a tab change is never held back: " << tab;
    }
}

TEST_F(ChatTest, ATextBecomesASystemLine) {
    auto add = [] { rt::Facade::getInstance().send(EventConst::XML_READ_ERROR_CHAT_ADD1, std::string("x")); };
    add();
    EXPECT_EQ(redraws(), std::vector<int>{}) << "all is shown";
    // With the system channel on show the second text does redraw, and its two lines prove that
    // the first was stored even though it drew nothing.
    chat->currentChannel = 4;
    add();
    EXPECT_EQ(redraws(), std::vector<int>{2});
    EXPECT_EQ(texts(4), (std::vector<std::string>{"[系统]\nx", "[系统]\nx"}));
    EXPECT_TRUE(chat->lines(5).empty());
}

TEST_F(ChatTest, HistoryAndWhisperPartnersAreBounded) {
    history->addMessage("a");
    history->addMessage("b");
    history->addMessage("a");
    ASSERT_EQ(history->messages().size(), 2u);
    EXPECT_EQ(history->messages().front(), MessageHistoryProxy::wrap("a")) << "sent again: one entry, at the front";
    // Ten new texts push out both "a" and "b". The newest is at the front, so t0, the oldest one
    // left, is at the back.
    for (int i = 0; i < 10; ++i) history->addMessage("t" + std::to_string(i));
    EXPECT_EQ(history->messages().size(), 10u);
    EXPECT_EQ(history->messages().back(), MessageHistoryProxy::wrap("t0")) << "the eleventh text drops the oldest";

    // Partners run the other way, with the newest at the back. The second "b" moves that name to
    // the end, giving a, c, d, e, b, and "f" then pushes out "a" as the sixth name.
    for (const char* n : {"a", "b", "c", "d", "e", "b", "f"}) recent->addName(n);
    EXPECT_EQ(recent->names(), (std::vector<std::string>{"c", "d", "e", "b", "f"}));
}

}  // namespace
}  // namespace chattest
