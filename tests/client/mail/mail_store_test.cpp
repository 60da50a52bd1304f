// The mail store and its packets, byte for byte: the list, new-mail, body,
// deletion, attachment, send and delete-all replies fed through the
// connection, the requests read back from it, and the unread count that
// follows every change of the read state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/email/net/MailReplies.h"
#include "GameMvc/Command/email/net/MailRequests.h"
#include "GameMvc/Proxy/email/EmailProxy.h"
#include "MailBytes.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"
#include "rt/mvc/Facade.h"

namespace {

using mailtest::Header;
using mailtest::header;

// Builds the list body as a value, so that a test can also embed it in a longer or shorter packet.
PacketBytes list(const std::vector<Header>& headers) {
    PacketBytes b;
    b.i16(int16_t(headers.size()));
    for (const auto& h : headers) header(b, h);
    return b;
}

// One item as it stands in the packet, with the expiry in seconds. The store keeps positive values
// in milliseconds and takes -1 and -2 over as they are.
struct Item {
    int32_t id;
    int16_t count;
    int32_t expiry;
};

// The item count is a single signed byte, while the list packet counts its headers with 16 bits.
PacketBytes body(int32_t id, const std::string& content, std::array<int32_t, 4> amounts,
                 const std::vector<Item>& items) {
    PacketBytes b;
    b.i32(id).text(content);
    for (int32_t a : amounts) b.i32(a);
    b.i8(int8_t(items.size()));
    for (const auto& i : items) b.i32(i.id).i16(i.count).i32(i.expiry);
    return b;
}

// A is the one system mail; B and C have different kinds but both belong to the player list. A and
// B are unread, so a list of all three gives an unread count of 2.
const Header A{101, 0, false, "系统", "A", "2026-12-01", true};
const Header B{102, 1, false, "Tom", "<i>t", "2026-12-02", false};
const Header C{103, 2, true, "Ann", "C", "2026-12-03", false};

std::string toHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The high four bits come first: 101 is 0x65 and gives "65", so a 32-bit id of 101 reads
    // "65000000" with its lowest byte in front.
    for (uint8_t b : bytes) out += {digits[b >> 4], digits[b & 15]};
    return out;
}

// Keeps the list's order, so a comparison checks the order of the mails as well as which ones are
// held.
std::vector<int32_t> ids(const std::vector<EmailVoPtr>& mails) {
    std::vector<int32_t> out;
    for (const auto& m : mails) out.push_back(m->id);
    return out;
}

// Tests the store without any display. reply() pushes bytes through the connection to the
// registered reply commands, which change the store; the store's notes land in the recorder, and
// requests() reads back what the request commands wrote to the same socket.
class MailStoreTest : public testsupport::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        socket = testsupport::connectedSocket();
        // Tests look at the store directly, so this pointer is the same object the commands find
        // through the facade.
        f.registerProxy(store = std::make_shared<EmailProxy>());
        f.registerCommand<R_InitEmailCmd>(PacketConst::MAIL_LIST_INIT_R);
        f.registerCommand<R_NewMailCmd>(PacketConst::MAIL_RECEIVE_NEW_R);
        f.registerCommand<R_ReadMailCmd>(PacketConst::MAIL_READ_R);
        f.registerCommand<R_DelMailIndexCmd>(PacketConst::MAIL_DELETE_INDEXES_R);
        f.registerCommand<R_FetchAttachmentCmd>(PacketConst::MAIL_FETCH_ATTACHMENT_R);
        f.registerCommand<R_NoticeMailCmd>(PacketConst::MAIL_DELETE_NOTICE_R);
        // The request commands are registered too, because opening, deleting and taking are tested
        // as the bytes they write.
        f.registerCommand<S_ReadMailCmd>(PacketConst::MAIL_READ_S);
        f.registerCommand<S_DeleteMailCmd>(PacketConst::MAIL_DELETE_S);
        f.registerCommand<S_DelAllMailCmd>(PacketConst::MAIL_DELETE_ALL_S);
        f.registerCommand<S_FetchAttachmentCmd>(PacketConst::MAIL_FETCH_ATTACHMENT_S);
        f.registerCommand<S_SendMailCmd>(PacketConst::MAIL_SEND_S);
        // Only these three notes are recorded. broadcasts() relies on this: the count note must be
        // the very next one after the badge.
        recorder = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::MAIN_MENU_MSGPROMPT_CHANGE.name,
                                     EventConst::EMAIL_COUNT_CHECK_EVENT.name, EventConst::SHOW_ALERT.name});
        f.registerMediator(recorder);
    }
    void TearDown() override {
        // The settings are shared by the whole process, so a limit set by one test would otherwise
        // still hold in the next.
        rt::Settings::get().set("mail.maxMails", "");
        ClientFixture::TearDown();
    }
    void reply(uint16_t op, const PacketBytes& b) { testsupport::feedReply(*socket, op, b); }
    // The requests since the last call as "op:body hex".
    std::vector<std::string> requests() {
        std::vector<std::string> out;
        // Taking the requests also empties the socket's record. A request without a body gives
        // just its op and a colon, as in "341:".
        for (const auto& f : testsupport::takeRequests(*socket))
            out.push_back(std::to_string(f.op) + ":" + toHex(f.body));
        return out;
    }
    // The unread counts broadcast so far, each checked to come as the
    // badge of "emailBtn" followed by the prompt row's count; then forgotten.
    std::vector<int32_t> broadcasts() {
        std::vector<int32_t> out;
        const auto& notes = recorder->notes;
        for (size_t i = 0; i < notes.size(); ++i) {
            const MenuPromptChange* badge = notes[i].body(EventConst::MAIN_MENU_MSGPROMPT_CHANGE);
            // Other notes, such as alerts, are passed over here but are still forgotten at the
            // end, so read alerts before calling this.
            if (!badge) continue;
            EXPECT_EQ(badge->name, "emailBtn");
            const int32_t* count =
                i + 1 < notes.size() ? notes[i + 1].body(EventConst::EMAIL_COUNT_CHECK_EVENT) : nullptr;
            EXPECT_TRUE(count) << "the prompt row's count follows the badge";
            // EXPECT does not stop the function, so the pointer is tested again before it is used.
            if (count) {
                EXPECT_EQ(*count, badge->count);
            }
            out.push_back(badge->count);
        }
        recorder->notes.clear();
        return out;
    }

    testsupport::TraceCapture trace;
    nettest::PacketStateGuard guard;
    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<EmailProxy> store;
    std::shared_ptr<testsupport::NoteRecorder> recorder;
};

TEST_F(MailStoreTest, AListPutsEachHeaderFirstAndCountsTheUnread) {
    reply(PacketConst::MAIL_LIST_INIT, list({A, B, C}));
    // Each header is put in front of those before it, so the packet's last mail comes first.
    EXPECT_EQ(ids(store->allEmails), (std::vector<int32_t>{103, 102, 101}));
    EXPECT_EQ(ids(store->sysEmails), std::vector<int32_t>{101});
    // Kind 2 shares the player list with kind 1; just kind 0 goes to the system list.
    EXPECT_EQ(ids(store->plaEmails), (std::vector<int32_t>{103, 102}));
    // Compares pointers, not contents: a change to a mail shows in every list that holds it.
    EXPECT_EQ(store->sysEmails[0], store->allEmails[2]) << "the lists share the objects";
    const EmailVo& b = *store->getEmailById(102);
    EXPECT_EQ(b.type, 1);
    EXPECT_FALSE(b.isRead);
    EXPECT_EQ(b.sender, "Tom");
    EXPECT_EQ(b.name, "<i>t");
    EXPECT_EQ(b.time, "2026-12-02");
    EXPECT_FALSE(b.hasAppends);
    // A header alone does not count as data; isData becomes true when the body arrives.
    EXPECT_FALSE(b.isData);
    EXPECT_TRUE(store->getEmailById(101)->hasAppends);
    EXPECT_TRUE(store->getEmailById(103)->isRead);
    // One broadcast for the whole list, not one for each mail.
    EXPECT_EQ(broadcasts(), std::vector<int32_t>{2});

    // A second list adds only the ids not held yet (a list sent again on
    // the next entry neither shows a mail twice nor doubles the unread
    // count), and a new mail comes first of all and of its kind.
    const Header E{105, 1, false, "Eve", "E", "2026-12-05", false};
    // Only E is new. It goes to the front, and the mails already held keep their places although
    // the packet names them in another order. The count goes from 2 to 3.
    reply(PacketConst::MAIL_LIST_INIT, list({A, E, B, C}));
    EXPECT_EQ(ids(store->allEmails), (std::vector<int32_t>{105, 103, 102, 101}));
    EXPECT_EQ(broadcasts(), std::vector<int32_t>{3});
    reply(PacketConst::MAIL_LIST_INIT, list({C}));
    EXPECT_EQ(ids(store->allEmails), (std::vector<int32_t>{105, 103, 102, 101}));
    reply(PacketConst::MAIL_RECEIVE_NEW,
          header(*std::make_unique<PacketBytes>(), {104, 0, false, "s", "D", "t", false}));
    EXPECT_EQ(ids(store->allEmails).front(), 104);
    EXPECT_EQ(ids(store->sysEmails), (std::vector<int32_t>{104, 101}));
    // The 3 comes from the list that held nothing new, which still broadcasts the unchanged count;
    // the 4 comes from the new mail.
    EXPECT_EQ(broadcasts(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(store->getEmailNotReadCount(), 4);
    // The same new mail again replaces the one held.
    reply(PacketConst::MAIL_RECEIVE_NEW,
          header(*std::make_unique<PacketBytes>(), {104, 0, false, "s", "D2", "t", false}));
    EXPECT_EQ(ids(store->allEmails), (std::vector<int32_t>{104, 105, 103, 102, 101}));
    EXPECT_EQ(ids(store->sysEmails), (std::vector<int32_t>{104, 101}));
    // Replacing an unread mail by an unread one leaves the count at 4; adding it again would have
    // given 5.
    EXPECT_EQ(store->getEmailNotReadCount(), 4);
}

TEST_F(MailStoreTest, ABodyListsTheCurrenciesInTheirOrderThenTheItems) {
    constexpr int32_t DAY = 24 * 3600;
    struct Case {
        std::array<int32_t, 4> amounts;  // cash, money, gift, honor
        std::vector<Item> items;
        // What the store should make of the packet: currencies with an amount above 0 first, then
        // the items in packet order, expiries in milliseconds.
        std::vector<EmailAppend> appends;
    };
    const Case cases[] = {
        // Cash 100, gift 5 and two items; money and honor of 0 give nothing.
        {{100, 0, 5, 0},
         {{110000001, 2, 3600}, {120000001, 1, -2}},
         {{145402401, 100, -2}, {145402402, 5, -2}, {110000001, 2, 3600000}, {120000001, 1, -2}}},
        // All four: the order is cash, money, gift, honor (not the ids').
        {{1, 2, 3, 4},
         {{110000001, 1, -1}, {110000001, 1, 30 * DAY}, {110000002, 9, 60}},
         {{145402401, 1, -2},
          {145402403, 2, -2},
          {145402402, 3, -2},
          {145402408, 4, -2},
          {110000001, 1, -1},
          {110000001, 1, int64_t(30) * DAY * 1000},
          {110000002, 9, 60000}}},
        {{0, 0, 0, 0}, {}, {}},
    };
    for (const auto& c : cases) {
        // Without this A would still be held as read, and the list would not bring it back as an
        // unread mail without a body.
        store->allEmails.clear(), store->sysEmails.clear(), store->plaEmails.clear();
        reply(PacketConst::MAIL_LIST_INIT, list({A}));
        // Forgets the count of 1 from the list, so the check at the end of the loop sees just the
        // broadcast of the body.
        broadcasts();
        reply(PacketConst::MAIL_READ, body(101, "<b>hi</b>", c.amounts, c.items));
        const EmailVo& a = *store->getEmailById(101);
        EXPECT_EQ(a.appends, c.appends);
        // The raw amounts are kept beside the attachment list, even those of 0 that make no entry.
        EXPECT_EQ(a.cash, c.amounts[0]);
        EXPECT_EQ(a.honor, c.amounts[3]);
        EXPECT_EQ(a.content, "<b>hi</b>");
        EXPECT_TRUE(a.isRead);
        EXPECT_TRUE(a.isData);
        EXPECT_EQ(broadcasts(), std::vector<int32_t>{0}) << "opening the unread mail lowers the count";
    }
    // 30 * 86400 * 1000 is 2592000000, above the 32-bit maximum of 2147483647, so the
    // multiplication must be done in 64 bits.
    EXPECT_GT(int64_t(30) * DAY * 1000, int64_t(INT32_MAX)) << "the 30-day expiry needs 64 bits";
}

TEST_F(MailStoreTest, AReadMailWithoutItsBodyBroadcastsTheSameCount) {
    reply(PacketConst::MAIL_LIST_INIT, list({A, C}));
    EXPECT_EQ(broadcasts(), std::vector<int32_t>{1});
    reply(PacketConst::MAIL_READ, body(103, "c", {0, 0, 0, 0}, {}));
    // C was read already, so A remains the only unread mail; the count is sent again even though
    // it has not changed.
    EXPECT_EQ(broadcasts(), std::vector<int32_t>{1});
    // A body for a mail the store does not hold is dropped with one line.
    reply(PacketConst::MAIL_READ, body(999, "x", {5, 0, 0, 0}, {}));
    // An unknown id touches neither the mails nor the count, so nothing is broadcast.
    EXPECT_EQ(broadcasts(), std::vector<int32_t>{});
    EXPECT_EQ(trace.count("no mail 999"), 1u);
}

TEST_F(MailStoreTest, DeletionsAndAttachmentsChangeOnlyTheMailsTheServerNames) {
    reply(PacketConst::MAIL_LIST_INIT, list({A, B, C}));
    reply(PacketConst::MAIL_READ, body(101, "a", {100, 0, 0, 0}, {{110000001, 2, 3600}}));
    broadcasts();
    // This pointer keeps A alive after the store has dropped it, which the last step needs and
    // which also keeps the reference below valid.
    const EmailVoPtr held = store->getEmailById(101);

    // Attachments: a refusal changes nothing; ok clears amounts and items
    // (no broadcast); a second ok finds nothing left; an unknown id nothing.
    reply(PacketConst::MAIL_FETCH_ATTACHMENT, PacketBytes().i32(101).boolean(false));
    EmailVo& a = *store->getEmailById(101);
    // The cash of 100 and the one item.
    EXPECT_EQ(a.appends.size(), 2u);
    EXPECT_TRUE(a.hasAppends);
    // The second round repeats the success answer on a mail that is already empty; the result must
    // be the same.
    for (int i = 0; i < 2; ++i) {
        reply(PacketConst::MAIL_FETCH_ATTACHMENT, PacketBytes().i32(101).boolean(true));
        EXPECT_TRUE(a.appends.empty());
        EXPECT_FALSE(a.hasAppends);
        EXPECT_EQ(a.cash, 0);
        EXPECT_TRUE(a.isData && a.isRead) << "the body and the read state stay";
    }
    reply(PacketConst::MAIL_FETCH_ATTACHMENT, PacketBytes().i32(555).boolean(true));
    EXPECT_EQ(broadcasts(), std::vector<int32_t>{});

    // Deletion: the held ids leave, the others are skipped.
    reply(PacketConst::MAIL_DELETE_INDEXES, PacketBytes().i16(3).i32(102).i32(777).i32(101));
    // B and A leave every list that held them, and the unknown 777 between them does not stop the
    // rest.
    EXPECT_EQ(ids(store->allEmails), std::vector<int32_t>{103});
    EXPECT_TRUE(store->sysEmails.empty());
    EXPECT_EQ(ids(store->plaEmails), std::vector<int32_t>{103});
    // C, the one mail left, is read. The three ids cause a single broadcast.
    EXPECT_EQ(broadcasts(), std::vector<int32_t>{0});
    store->deleteEmail(held);  // no longer held: nothing
    EXPECT_EQ(store->allEmails.size(), 1u);
}

TEST_F(MailStoreTest, AShortBodyChangesNothing) {
    reply(PacketConst::MAIL_LIST_INIT, list({A}));
    broadcasts();
    struct Case {
        uint16_t op;
        PacketBytes bytes;
    };
    // Each packet stops before its announced end: a list of two with one whole header, a new mail
    // without title and time, two bodies with an item missing or cut, a deletion of two ids with
    // one given, and an answer without its flag.
    const Case cases[] = {
        {PacketConst::MAIL_LIST_INIT, PacketBytes().i16(2).append(list({B}).bytes()).i32(9)},
        {PacketConst::MAIL_RECEIVE_NEW, PacketBytes().i32(105).i8(0).boolean(false).text("s")},
        {PacketConst::MAIL_READ,
         PacketBytes().i32(101).text("x").i32(1).i32(2).i32(3).i32(4).i8(2).i32(110000001).i16(1).i32(-2)},
        {PacketConst::MAIL_READ, PacketBytes().i32(101).text("x").i32(1).i32(2).i32(3).i32(4).i8(1).i32(110000001)},
        {PacketConst::MAIL_DELETE_INDEXES, PacketBytes().i16(2).i32(101)},
        {PacketConst::MAIL_FETCH_ATTACHMENT, PacketBytes().i32(101)},
    };
    for (const auto& c : cases) {
        // The trace collects lines over all cases, so each case compares with the number before
        // it.
        const size_t lines = trace.count("ends early");
        reply(c.op, c.bytes);
        EXPECT_EQ(trace.count("ends early"), lines + 1) << c.op << ": one line";
        // Nothing from the part that did arrive may be applied: B is not added by the short list
        // and 101 is not deleted. The check is fatal because the next line reads the first mail.
        ASSERT_EQ(ids(store->allEmails), std::vector<int32_t>{101}) << c.op;
        const EmailVo& a = *store->allEmails[0];
        // Even the body that holds one complete item leaves the mail without data.
        EXPECT_FALSE(a.isData) << c.op;
        EXPECT_TRUE(a.hasAppends) << c.op;
        EXPECT_EQ(broadcasts(), std::vector<int32_t>{}) << c.op;
    }
}

TEST_F(MailStoreTest, TheDeleteAllOfferAsksAndOnlyYesSendsTheRequest) {
    reply(PacketConst::MAIL_DELETE_NOTICE, PacketBytes().text("清空邮箱?"));
    const auto alerts = recorder->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].desc, "清空邮箱?");
    EXPECT_TRUE(alerts[0].isMask);
    EXPECT_TRUE(alerts[0].hasNoBtn);
    EXPECT_FALSE(alerts[0].noFun) << "no sends nothing";
    // Showing the question must not send anything yet.
    EXPECT_EQ(requests(), std::vector<std::string>{});
    // Calling an empty function would throw, so the test stops here if there is none.
    ASSERT_TRUE(alerts[0].yesFun);
    alerts[0].yesFun();
    // Op 341 has no body, so nothing follows the colon.
    EXPECT_EQ(requests(), std::vector<std::string>{"341:"});
}

TEST_F(MailStoreTest, EveryRequestWritesItsBody) {
    auto& f = rt::Facade::getInstance();
    f.send(PacketConst::MAIL_READ_S, 101);
    f.send(PacketConst::MAIL_DELETE_S, std::vector<int32_t>{103, 7});
    // An empty selection still writes a packet, with a count of 0 and no ids.
    f.send(PacketConst::MAIL_DELETE_S, std::vector<int32_t>{});
    f.send(PacketConst::MAIL_DELETE_ALL_S);
    // The four bytes all differ, so the result 04030201 proves the byte order.
    f.send(PacketConst::MAIL_FETCH_ATTACHMENT_S, 0x01020304);
    EmailVo mail;
    // For a mail to be sent, the sender field carries the recipient's name; it is written first,
    // before the title and the content.
    mail.sender = "Tom";
    mail.name = "<i>t";
    mail.content = "a\nb";
    f.send(PacketConst::MAIL_SEND_S, mail);
    // Numbers are written lowest byte first, and a text is its 16-bit length followed by its
    // bytes: "0300546f6d" is length 3 and Tom. The line break in the content stays a single 0a
    // byte.
    EXPECT_EQ(requests(), (std::vector<std::string>{"337:65000000",
                                                    "338:020067000000"
                                                    "07000000",
                                                    "338:0000", "341:", "344:04030201",
                                                    "352:0300546f6d"
                                                    "04003c693e74"
                                                    "0300610a62"}));
}

TEST_F(MailStoreTest, TheMailboxHoldsAtMostItsLimitDroppingTheOldest) {
    // The setting is stored as text and must be in place before the list arrives.
    rt::Settings::get().set("mail.maxMails", "3");
    reply(PacketConst::MAIL_LIST_INIT,
          list({A, B, C, {104, 0, false, "s", "D", "t", false}, {105, 1, false, "s", "E", "t", false}}));
    // All five would stand as 105, 104, 103, 102, 101. The limit of 3 cuts the last two, and they
    // leave the lists of their kinds too: 101 the system list and 102 the player list.
    EXPECT_EQ(ids(store->allEmails), (std::vector<int32_t>{105, 104, 103}));
    EXPECT_EQ(ids(store->sysEmails), std::vector<int32_t>{104});
    EXPECT_EQ(ids(store->plaEmails), (std::vector<int32_t>{105, 103}));
    EXPECT_EQ(trace.count("the mailbox is full"), 1u) << "one line per flood";
}

}  // namespace
