// The command bases: a typed command takes its body unwrapped and says once
// when it is missing or of another type; a reply command contains a short
// body for itself alone; a request writes exactly the frame of its op. The
// static assertions below are the compile-time checks of typed names: what
// must not compile does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/Network/ChatPacket.h"
#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattlePeroidCmd.h"
#include "GameMvc/Command/ArmyGroup/Net/S_CorpsBattleSignedListCmd.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Command/FbSceneCommand/net/armyJunk/S_CorpsgatherJoinCmd.h"
#include "GameMvc/Command/GeneralCommand/Net/S_CardInfoCmd.h"
#include "GameMvc/Command/LoginCommand/Net/S_TodayNoticeSwitchAddCmd.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/Secretary/Net/S_GetGirlPushItemCmd.h"
#include "GameMvc/Command/Secretary/Net/S_GrowuprewardCanDrawCmd.h"
#include "GameMvc/Command/jackal/S_JackalInitCmd.h"
#include "GameMvc/Command/killAction/S_KillActionCopyListCmd.h"
#include "GameMvc/Command/pub/S_PubOpenPanelCmd.h"
#include "GameMvc/Command/task/net/S_AddToFavoritesCmd.h"
#include "GameMvc/Command/task/net/S_CompleteTaskCmd.h"
#include "GameMvc/Command/task/net/S_GoToAssassinateSceneCmd.h"
#include "GameMvc/Command/task/net/S_TaskAddAcepteCmd.h"
#include "GameMvc/Command/task/net/S_TaskSeckillCmd.h"
#include "GameMvc/GameFacade.h"
#include "GameMvc/Proxy/Requests.h"
#include "ProxyFixture.h"
#include "TraceCapture.h"
#include "rt/core/Settings.h"
#include "rt/net/MemorySocket.h"
#include "view/loadBar/LoadBarRequest.h"

using namespace nettest;

namespace {

// Asks the compiler, through concepts that turn a malformed call into false, which uses of a typed
// name are accepted, and then runs the command bases over a socket in memory. In the run-time half
// a name sent through the facade, or a frame fed to the socket, reaches a registered command, and
// the outcome is read from static records, proxies, written bytes or trace lines. Requests are
// compared with a frame built by hand, which needs the shared sequence counter set back to its
// value before the send.
template <class N, class... B>
concept Sendable = requires(rt::Facade& f, const N& note, B... body) {
    f.send(note, body...);
};

// The game's own names: the declared type and nothing else.
static_assert(Sendable<decltype(EventConst::SHOW_ALERT), AlertOptions>);
static_assert(!Sendable<decltype(EventConst::SHOW_ALERT), int>);
// With an empty pack the concept tests a send without a body, which a name that declares one
// refuses.
static_assert(!Sendable<decltype(EventConst::SHOW_ALERT)>);
static_assert(Sendable<decltype(EventConst::SHOW_UI), BoardDescriptor*>, "a descriptor converts to the wrapper");
static_assert(Sendable<decltype(EventConst::HIDE_UI), const char*>);
static_assert(!Sendable<decltype(EventConst::HIDE_UI), int>);
static_assert(Sendable<decltype(EventConst::LOADBAR_VISIBLE), bool>, "a bool or a record: one variant");
static_assert(Sendable<decltype(EventConst::GRAY)>);
// GRAY declares no body, so the rule also works the other way: an extra argument is refused.
static_assert(!Sendable<decltype(EventConst::GRAY), bool>);
static_assert(Sendable<decltype(PacketConst::LOGIN_R), RecvPacketPtr>);
static_assert(!Sendable<decltype(PacketConst::LOGIN_R), std::string>);
static_assert(Sendable<decltype(PacketConst::CHAT_ADD_SCENE_MESSAGE_R), ChatPacket>);

// A typed name never takes the text path: sendByName is for names known
// only at run time, a name converts to text only explicitly, and a typed
// follow-up with another body does not fall back to the text form.
template <class N>
concept ByName = requires(rt::Facade& f, const N& name) {
    // Overloads that take text would accept a typed name if it converted to text implicitly, so
    // this has to be checked for names with and without a body.
    f.sendByName(name);
};
static_assert(ByName<const char*> && ByName<std::string>);
static_assert(!ByName<decltype(EventConst::HIDE_UI)> && !ByName<decltype(EventConst::GRAY)>);
static_assert(!ByName<decltype(PacketConst::LOGIN_S)> && !ByName<decltype(PacketConst::LOGIN_R)>);
static_assert(!std::is_convertible_v<decltype(EventConst::HIDE_UI), const char*>);
static_assert(
    std::is_constructible_v<UIConstWrapper, const BoardDescriptor*, decltype(EventConst::HIDE_UI), const char*>);
// The third argument is the body of the follow-up named by the second, and it is held to that
// name's declared type: text fits HIDE_UI, an int does not.
static_assert(!std::is_constructible_v<UIConstWrapper, const BoardDescriptor*, decltype(EventConst::HIDE_UI), int>);

// A request command sends the op of its name's row and takes no other; a
// request name shared by several ops has no op of its own.
template <const auto& Name>
concept OneOp = requires {
    Name.op;
};
// The name is passed as a reference to the object itself, which a template argument allows only
// for objects of static storage duration; the names are constants at namespace scope.
static_assert(OneOp<PacketConst::TODAY_NOTICE_SWITCH_ADD_S> && !OneOp<PacketConst::CHAT_ADD_SCENE_MESSAGE_S>);
static_assert(S_TodayNoticeSwitchAddCmd::OP == PacketConst::TODAY_NOTICE_SWITCH_ADD);
// Exists for the two compile-time questions below and is never instantiated as an object. They are
// asked from inside a derived class, so the base's members are seen with the access a real command
// has.
struct AnotherOp : RequestCommand<PacketConst::TODAY_NOTICE_SWITCH_ADD_S> {
    // The default template parameter makes the requires expression dependent. Without it a
    // malformed call would be a compile error rather than false, and the class would still be
    // incomplete where the call is looked up.
    template <class C = AnotherOp>
    static constexpr bool takesAnOp() {
        return requires(C & c, const std::function<void(SendPacket&)>& write) { c.request(PacketConst::LOGIN, write); };
    }
    template <class C = AnotherOp>
    static constexpr bool takesItsBody() {
        return requires(C & c, const std::function<void(SendPacket&)>& write) { c.request(write); };
    }
    void run(const AlertOptions::TodayKey&) override {}
};
// The first half guards the second: if request could not be called at all, the refusal of an op
// would prove nothing.
static_assert(AnotherOp::takesItsBody() && !AnotherOp::takesAnOp());

// A name whose body is not declared yet is neither sent (typed or without
// its body), nor received, listened for or bound to a command.
inline constexpr rt::Note<rt::UndeclaredBody> LATER{"LATER"};
template <class N>
concept SendableWithoutBody = requires(rt::Facade& f, const N& note) {
    f.sendWithoutBody(note);
};
// Both calls have to compile, so a name that can be tested for but not unpacked does not count as
// receivable.
template <class N>
concept Receivable = requires(const rt::Notification& n, const N& note) {
    n.is(note);
    n.body(note);
};
template <const auto& Name>
concept Bindable = requires {
    typename NoteCommand<Name>;
};
static_assert(!Sendable<decltype(LATER)> && !Sendable<decltype(LATER), int>);
// SHOW_ALERT cannot be sent with its body simply left out, as asserted above, but the explicit
// call for that case accepts it.
static_assert(SendableWithoutBody<decltype(EventConst::SHOW_ALERT)> && !SendableWithoutBody<decltype(LATER)>);
static_assert(Receivable<decltype(EventConst::HIDE_UI)> && !Receivable<decltype(LATER)>);
static_assert(std::is_convertible_v<decltype(EventConst::HIDE_UI), std::string>);
static_assert(!std::is_convertible_v<decltype(LATER), std::string>, "not in a list of interests nor a binding");
static_assert(Bindable<EventConst::HIDE_UI> && !Bindable<LATER>);

struct TakesText : NoteCommand<EventConst::HIDE_UI> {
    // The facade is given the command's type and the test never holds an instance, so the record
    // is static. It outlives a test, which is why tests clear it first.
    static inline std::vector<std::string> seen;
    void run(const std::string& name) override { seen.push_back(name); }
};

// Reads two ints and keeps them only when both were there.
struct ReadsTwo : ReplyCommand {
    static inline std::vector<int32_t> kept;
    void read(RecvPacket& p) override {
        // Both values stay in locals until the second read has succeeded. Storing the first one
        // straight away would leave half a reply behind when the body is short.
        int32_t a = p.readInt();
        int32_t b = p.readInt();
        kept = {a, b};
    }
};

struct ReadsChat : ChatReplyCommand {
    static inline std::vector<std::string> seen;
    // The text is read before anything is appended, so a body that ends early adds no entry. The
    // channel goes in front, as in "1:hi".
    void read(RecvPacket& p, int channel) override { seen.push_back(std::to_string(channel) + ":" + p.readStr()); }
};

// Two proxies a command hands its body to.
struct Shelf : rt::Proxy {
    static constexpr const char* NAME = "Shelf";
    Shelf() : rt::Proxy(NAME) {}
    std::vector<std::string> held;
};
struct Ledger : rt::Proxy {
    static constexpr const char* NAME = "Ledger";
    Ledger() : rt::Proxy(NAME) {}
    int entries = 0;
};
struct Shelves : ProxyCommand<EventConst::HIDE_UI, Shelf, Ledger> {
    // The proxies arrive as references, so both must have been found before this runs. Each one is
    // changed, which lets the test see a delivery that reached just one.
    void delegate(Shelf& shelf, Ledger& ledger, const std::string& name) override {
        shelf.held.push_back(name);
        ++ledger.entries;
    }
};

class CommandBases : public ProxyFixture {
protected:
    void SetUp() override {
        ProxyFixture::SetUp();
        ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
        trace.restart();
        socket = std::make_shared<rt::MemorySocket>();
        makeProxy(socket);
        proxy->conToServer("127.0.0.1", 1);
        socket->acceptConnect();
        // Whatever the connection wrote or traced while being set up is dropped, because the tests
        // compare the written bytes and the trace lines as a whole.
        socket->clearWritten();
        trace.clear();
    }
    std::shared_ptr<rt::MemorySocket> socket;
    testsupport::TraceCapture trace;
};

}  // namespace

TEST_F(CommandBases, TypedCommandTakesItsBodyAndNamesWhatItGotOtherwise) {
    auto& f = rt::Facade::getInstance();  // a plain facade: nothing checks by name
    f.registerCommand<TakesText>(EventConst::HIDE_UI);
    TakesText::seen.clear();
    f.send(EventConst::HIDE_UI, "Board");
    f.sendByName(EventConst::HIDE_UI.name, "ByText");  // a literal by text is a std::string too
    EXPECT_EQ(TakesText::seen, (std::vector<std::string>{"Board", "ByText"}));
    EXPECT_TRUE(trace.lines().empty());

    // One body of the wrong type and one missing body; each gives a single line and neither
    // reaches run, so the record stays at two entries.
    f.sendByName(EventConst::HIDE_UI.name, 5);
    f.sendByName(EventConst::HIDE_UI.name);
    EXPECT_EQ(TakesText::seen.size(), 2u);
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{
                  "(anonymous namespace)::TakesText: \"HIDE_UI\" carries a int; it takes a std::string",
                  "(anonymous namespace)::TakesText: \"HIDE_UI\" carries no body; it takes a std::string"}));
}

TEST_F(CommandBases, AProxyCommandHandsItsBodyOverOrNamesTheMissingProxy) {
    auto& f = rt::Facade::getInstance();
    f.registerCommand<Shelves>(EventConst::HIDE_UI);
    auto shelf = std::make_shared<Shelf>();
    f.registerProxy(shelf);
    f.send(EventConst::HIDE_UI, "Bag");
    // The shelf is registered, yet it stays empty: one missing proxy stops the whole command, not
    // just its own share.
    EXPECT_TRUE(shelf->held.empty());
    EXPECT_EQ(
        trace.lines(),
        (std::vector<std::string>{"(anonymous namespace)::Shelves: no Ledger registered; \"HIDE_UI\" is not handled"}));

    auto ledger = std::make_shared<Ledger>();
    // The ledger is registered after the command was bound and is still found, so the proxies are
    // looked up when the name is sent, not when the command is registered.
    f.registerProxy(ledger);
    f.send(EventConst::HIDE_UI, "Bag");
    EXPECT_EQ(shelf->held, std::vector<std::string>{"Bag"});
    EXPECT_EQ(ledger->entries, 1);
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(CommandBases, GameFacadeStopsABodyOfAnotherTypeBeforeItsReceivers) {
    // Drops the plain facade the fixture registered its objects with, so that the game's own takes
    // its place; the command therefore has to be registered again.
    rt::Facade::setInstance(nullptr);
    auto& f = GameFacade::getInstance();
    f.registerCommand<TakesText>(EventConst::HIDE_UI);
    TakesText::seen.clear();
    f.sendByName(EventConst::HIDE_UI.name, 5);
    f.sendByName(PacketConst::LOGIN_R.name, std::string("not a packet"));
    // The record alone would not tell who refused, since TakesText refuses an int too. The exact
    // lines below do: they come from the facade, and the command adds none.
    EXPECT_TRUE(TakesText::seen.empty());
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{
                  "Facade: HIDE_UI is declared with std::string but carries int; it is not delivered",
                  "Facade: LOGIN_R is declared with RecvPacketPtr but carries std::string; it is not delivered"}));
    // The facade is dropped again so that later tests do not inherit its checks or this command.
    rt::Facade::setInstance(nullptr);
}

TEST_F(CommandBases, ShortReplyBodyEndsThatCommandOnly) {
    rt::Facade::getInstance().registerCommand<ReadsTwo>(PacketConst::LOGIN_R);
    ReadsTwo::kept.clear();
    socket->feed(serverFrame(PacketConst::LOGIN, hex("01000000 02000000")));
    EXPECT_EQ(ReadsTwo::kept, (std::vector<int32_t>{1, 2}));

    // Six bytes: the second int is short. Nothing is kept, one line names
    // the command and the op, the listeners still hear the reply and the
    // next frame is handled.
    socket->feed(concat({serverFrame(PacketConst::LOGIN, hex("03000000 0400")),
                         serverFrame(PacketConst::LOGIN, hex("05000000 06000000"))}));
    EXPECT_EQ(ReadsTwo::kept, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(trace.count("(anonymous namespace)::ReadsTwo: the body of LOGIN (0x0001) ends early"), 1u);
    EXPECT_EQ(recorder->count(PacketConst::LOGIN_R), 3u);
}

TEST_F(CommandBases, ChatReplyGetsThePacketAndItsChannel) {
    rt::Facade::getInstance().registerCommand<ReadsChat>(PacketConst::CHAT_ADD_SCENE_MESSAGE_R);
    ReadsChat::seen.clear();
    // The body is a two-byte count, low byte first, and then the text: 0200 is 2, and 68 69 is
    // "hi". Channel 1 is not in the body.
    socket->feed(serverFrame(PacketConst::CHAT_WORLD, hex("0200 6869")));
    socket->feed(serverFrame(PacketConst::CHAT_WORLD, hex("0500 6869")));  // count says 5, 2 bytes follow
    EXPECT_EQ(ReadsChat::seen, (std::vector<std::string>{"1:hi"}));
    EXPECT_EQ(trace.count("ReadsChat: the body of CHAT_WORLD (0x0505) ends early"), 1u);
}

TEST_F(CommandBases, RequestWritesTheFrameOfItsOp) {
    rt::Facade::getInstance().registerCommand<S_TodayNoticeSwitchAddCmd>(PacketConst::TODAY_NOTICE_SWITCH_ADD_S);
    // The sequence id is part of the frame, so the counter is noted before the send and put back
    // before the expected frame is built; otherwise the two would differ in their ids.
    const int id = BasePacket::spIndex;
    rt::Facade::getInstance().send(PacketConst::TODAY_NOTICE_SWITCH_ADD_S, AlertOptions::TodayKey{int32_t(-2)});
    Bytes written = socket->written();

    // The same frame built by hand with the same sequence id.
    BasePacket::spIndex = id;
    SendPacket expected;
    expected.writeInt(-2);
    EXPECT_EQ(written, bytes(*expected.toByteArray(0x0108)));
    // Unscrambled: length 14, then CRC, op 0x0108, the id, and the int.
    ASSERT_EQ(written.size(), 18u);
    // The first four bytes hold the length in the clear and are left out of the decoding. In the
    // remaining 14 the CRC is at 0, the op at 4, the id at 6 and the int at 10.
    rt::ByteArray rest(written.data() + 4, written.size() - 4);
    SendPacket().decodeData(rest, rest.length());
    const uint8_t* p = rest.data();
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), hex("0E000000"));
    // The op is written low byte first, so 0x0108 appears as 08 01; in the same way -2 appears as
    // FE FF FF FF.
    EXPECT_EQ(Bytes(p + 4, p + 6), hex("0801"));
    EXPECT_EQ(Bytes(p + 10, p + 14), hex("FEFFFFFF"));
    EXPECT_TRUE(trace.lines().empty());

    socket->clearWritten();
    rt::Settings::get().set("trace.net.requests", "true");
    // A key held as text still gives a four-byte body, and so 4 + 14 = 18 bytes again. Written as
    // counted text, "7" would take three body bytes and the frame 17.
    rt::Facade::getInstance().send(PacketConst::TODAY_NOTICE_SWITCH_ADD_S, AlertOptions::TodayKey{std::string("7")});
    rt::Settings::get().set("trace.net.requests", "false");
    EXPECT_EQ(socket->written().size(), 18u);
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{
                  "request TODAY_NOTICE_SWITCH_ADD (0x0108) from S_TodayNoticeSwitchAddCmd with 4 body bytes"}));
}

// Request names of each scalar body the base writes, on op 0x0108.
inline constexpr PacketConst::Request<void> EMPTY_BODY_S{{"EMPTY_BODY_S"}, 0x0108};
// These six names share one op, so their frames can differ only in the sequence id and the body.
inline constexpr PacketConst::Request<int8_t> BYTE_BODY_S{{"BYTE_BODY_S"}, 0x0108};
inline constexpr PacketConst::Request<int16_t> SHORT_BODY_S{{"SHORT_BODY_S"}, 0x0108};
inline constexpr PacketConst::Request<int32_t> INT_BODY_S{{"INT_BODY_S"}, 0x0108};
inline constexpr PacketConst::Request<bool> BOOL_BODY_S{{"BOOL_BODY_S"}, 0x0108};
inline constexpr PacketConst::Request<std::string> TEXT_BODY_S{{"TEXT_BODY_S"}, 0x0108};
// Adds nothing to the base, so the body that is written is wholly the work of RequestCommand.
template <const auto& Name>
struct Scalar : RequestCommand<Name> {};

struct ScalarCase {
    const char* what;
    std::function<void()> send;  // registers the command and sends the name
    uint32_t op;
    Bytes body;
};

template <class Command, const auto& Name, class... Body>
ScalarCase scalarCase(const char* what, Bytes body, Body... value) {
    // The lambda runs after this function has returned, so it captures the values by copy. Their
    // deduced types are what is matched against the name's body type, hence the explicit casts in
    // the table.
    return {what,
            [=] {
                auto& f = rt::Facade::getInstance();
                // TEXT_BODY_S goes through here twice in one test. The second registration must
                // not add a second handler, or its send would write two frames and fail the
                // comparison.
                f.registerCommand<Command>(Name);
                f.send(Name, value...);
            },
            Name.op, std::move(body)};
}

// A request with no body or one scalar is its class line alone: the base
// writes the body by its type, byte for byte.
TEST_F(CommandBases, ScalarRequestsWriteTheirBodyByItsType) {
    // Numbers are written low byte first: int16_t(-2) is 0xFFFE and gives FE FF, and 256 gives 00
    // 01 00 00. A text has its two-byte count in front, except that an empty one writes no bytes
    // at all, not even a zero count.
    const std::vector<ScalarCase> cases = {
        scalarCase<Scalar<EMPTY_BODY_S>, EMPTY_BODY_S>("none", {}),
        scalarCase<Scalar<BYTE_BODY_S>, BYTE_BODY_S>("int8_t", hex("FD"), int8_t(-3)),
        scalarCase<Scalar<SHORT_BODY_S>, SHORT_BODY_S>("int16_t", hex("FEFF"), int16_t(-2)),
        scalarCase<Scalar<INT_BODY_S>, INT_BODY_S>("int32_t", hex("01020304"), int32_t(0x04030201)),
        scalarCase<Scalar<BOOL_BODY_S>, BOOL_BODY_S>("bool", hex("01"), true),
        scalarCase<Scalar<TEXT_BODY_S>, TEXT_BODY_S>("std::string", hex("0200 6869"), std::string("hi")),
        scalarCase<Scalar<TEXT_BODY_S>, TEXT_BODY_S>("an empty text", {}, std::string()),
        // Requests of the game with no frame test of their own.
        scalarCase<S_AddToFavoritesCmd, PacketConst::ADD_TO_FAVORITES_S>("favourites", {}),
        scalarCase<S_CorpsBattlePeroidCmd, PacketConst::CORPS_BATTLE_PEROID_S>("corps battle period", {}),
        scalarCase<S_CorpsBattleSignedListCmd, PacketConst::CORPS_BATTLE_SIGNED_LIST_S>("signed list", {}),
        scalarCase<S_CorpsgatherJoinCmd, PacketConst::CORPSGATHER_JOIN_S>("gathering join", {}),
        scalarCase<S_GetGirlPushItemCmd, PacketConst::GET_GIRL_PUSH_ITEM_S>("secretary item", {}),
        scalarCase<S_GrowuprewardCanDrawCmd, PacketConst::GROWUPREWARD_CAN_DRAW_S>("growth reward", {}),
        scalarCase<S_JackalInitCmd, PacketConst::FORTRESS_OPENL_PANEL_S>("fortress panel", {}),
        scalarCase<S_KillActionCopyListCmd, PacketConst::KILL_ACTION_COPY_LIST_S>("kill action list", {}),
        scalarCase<S_PubOpenPanelCmd, PacketConst::PUB_OPEN_PANEL_S>("pub panel", {}),
        scalarCase<S_CardInfoCmd, PacketConst::CARD_INFO_S>("card info", hex("0300 616263"), std::string("abc")),
        scalarCase<S_CompleteTaskCmd, PacketConst::TASK_COMPLETE_S>("task hand-in", hex("4D000000"), int32_t(77)),
        scalarCase<S_TaskAddAcepteCmd, PacketConst::TASK_ADD_S>("task accept", hex("FFFFFFFF"), int32_t(-1)),
        scalarCase<S_TaskSeckillCmd, PacketConst::TASK_SECKILL_S>("task finish now", hex("0A000000"), int32_t(10)),
        scalarCase<S_GoToAssassinateSceneCmd, PacketConst::GO_TO_ASSASSINATE_SCENE_S>("assassination scene",
                                                                                      hex("00010000"), 256),
    };
    for (const ScalarCase& c : cases) {
        socket->clearWritten();
        const int id = BasePacket::spIndex;
        c.send();
        // Going back to the id noted before the send gives the expected frame the same id, and the
        // counter then runs on from there for the next case.
        BasePacket::spIndex = id;
        SendPacket expected;
        // The bytes go in raw, without a count, because the table's body already contains one
        // where it is needed.
        if (!c.body.empty()) expected.writeBytes(c.body);
        EXPECT_EQ(socket->written(), bytes(*expected.toByteArray(c.op))) << c.what;
    }
    // Checked once after the loop, so a complaint from any of the commands fails the test even if
    // its frame was right.
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(CommandBases, RequestWithoutTheConnectionProxySendsNothing) {
    // This takes the proxy away from the facade alone; the fixture keeps its own pointer, through
    // which TearDown still shuts it down.
    rt::Facade::getInstance().removeProxy(SocketProxy::NAME);
    bool wrote = false;
    // The proxy is looked up before the writer is called, so a writer with side effects does not
    // run for a request that cannot be sent. The last argument is the name the trace line begins
    // with.
    EXPECT_FALSE(sendRequest(
        PacketConst::LOGIN, [&](SendPacket&) { wrote = true; }, "Someone"));
    EXPECT_FALSE(wrote) << "the body is not even built";
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"Someone: no SocketProxy registered; LOGIN (0x0001) is not sent"}));
}
