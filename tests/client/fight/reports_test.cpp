// The fight report list: the list reply byte for byte (0, 6 and 8 rows),
// the report board's rows with their vocation colours and replay links on
// the shipped skin, and the replay request.
#include "EndFixture.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Command/FightCommand/S_InittePVPCmd.h"
#include "GameMvc/Command/FightReport/Net/R_FightReportCmd.h"
#include "GameMvc/Command/FightReport/Net/R_FightReportListCmd.h"
#include "GameMvc/Mediator/fight/FightReportMediator.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "PacketBytes.h"
#include "ViewFixture.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

using namespace fighttest;

namespace {

// Feeds hand-built reply packets through the facade's commands and checks what reaches the report
// proxy, the board's rows and the socket. A list body is the gate and a 16-bit row count, then a
// name, a 32-bit level and a vocation byte for each row. The fixture registers the commands,
// proxies and board, after which a test may send a list and open the board in either order.
// Outgoing requests are compared as whole byte strings, so the packet index is read before the
// action that sends.
PacketBytes listBody(int32_t gate, const std::vector<FightReportProxy::Row>& rows) {
    PacketBytes body;
    body.i32(gate).i16(int16_t(rows.size()));
    for (const auto& r : rows) body.text(r.name).i32(int32_t(r.lv)).i8(int8_t(r.vocation));
    return body;
}

// Gives the same rows for the same count, so a second call serves as the expected value. Row i has
// level 10 + i and the vocations repeat every four rows: six rows carry 1, 4, 5, 2, 1, 4.
std::vector<FightReportProxy::Row> players(size_t n) {
    std::vector<FightReportProxy::Row> rows;
    const uint32_t vocations[] = {1, 4, 5, 2};
    for (size_t i = 0; i < n; ++i) rows.push_back({"玩家" + std::to_string(i), uint32_t(10 + i), vocations[i % 4]});
    return rows;
}

class FightReports : public ViewFixture {
protected:
    // The base fixture is set up first, then the commands, skin and proxies that opening the board
    // relies on. The board is registered here but opened by each test that needs it.
    void SetUp() override {
        ViewFixture::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<R_FightReportListCmd>(PacketConst::FIGHT_REPORTLIST_R);
        loaded(rt::AssetKind::Skin, "fightreportSwf", "skins/fightreportSwf.xml");
        f.registerProxy(reports = std::make_shared<FightReportProxy>());
        f.registerProxy(fields = std::make_shared<FieldSceneProxy>());
        f.registerMediator(board = std::make_shared<FightReportMediator>());
        fields->currentField = std::make_shared<FieldVO>();
        // The markup in the name lets a test tell whether the title shows it as plain text.
        fields->currentField->name = "<b>荒原</b>";
        socket = connectedSocket();
    }
    void list(int32_t gate, const std::vector<FightReportProxy::Row>& rows) {
        const auto body = listBody(gate, rows);
        rt::Facade::getInstance().send(PacketConst::FIGHT_REPORTLIST_R,
                                       packet(PacketConst::FIGHT_REPORTLIST, body.bytes()));
    }
    // Goes through the same event as the game instead of building the board directly. It returns
    // void because ASSERT_TRUE requires that.
    void open() {
        rt::Facade::getInstance().send(EventConst::SHOW_UI, &GameConst::FIGHT_REPORT_CONST);
        ASSERT_TRUE(board->hasComponent());
    }
    // A row without a box counts as not shown, so the count is also valid for rows that were never
    // built.
    size_t shown() const {
        size_t n = 0;
        for (const auto& row : board->rows()) n += row.box && row.box->visible();
        return n;
    }

    std::shared_ptr<FightReportProxy> reports;
    std::shared_ptr<FieldSceneProxy> fields;
    std::shared_ptr<FightReportMediator> board;
    std::shared_ptr<rt::MemorySocket> socket;
};

TEST_F(FightReports, TheListReplyKeepsEveryRowAndTheBoardShowsSix) {
    struct Case {
        size_t rows, shown;
    };
    open();
    // The board stays open through all three cases, so each list must refresh rows already there.
    // With 8 rows the proxy keeps 8 while the board shows 6; the empty list comes last and must
    // hide the rows left by the one before.
    for (const Case c : {Case{6, 6}, Case{8, 6}, Case{0, 0}}) {
        SCOPED_TRACE(c.rows);
        list(40, players(c.rows));
        EXPECT_EQ(reports->senceID, 40u);
        EXPECT_EQ(reports->fightReportData, players(c.rows));
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(FightReports, AShortListChangesNothing) {
    list(40, players(2));
    auto body = listBody(41, players(3));
    auto bytes = body.bytes();
    // Drops the third row's vocation byte. Gate 41 and two full rows can still be read, so a
    // reader that stored as it went would fail the checks for gate 40 and its two rows.
    bytes.pop_back();
    rt::Facade::getInstance().send(PacketConst::FIGHT_REPORTLIST_R, packet(PacketConst::FIGHT_REPORTLIST, bytes));
    EXPECT_EQ(reports->senceID, 40u);
    EXPECT_EQ(reports->fightReportData, players(2));
}

TEST_F(FightReports, AListBeforeTheBoardShowsWhenItIsBuiltWithTextNamesAndColours) {
    auto rows = players(4);
    rows[0].name = "<font color='#ff0000'>坏</font>";
    // Sent before the board is opened, so the rows must come from what the proxy kept.
    list(40, rows);
    open();
    ASSERT_EQ(shown(), 4u);
    const auto& first = board->rows()[0];
    EXPECT_EQ(first.nameLabel->text(), rows[0].name) << "shown as text, not markup";
    EXPECT_EQ(first.lvLabel->text(), "Lv.10");
    EXPECT_NE(board->titleLabel->text().find("<b>荒原</b>"), std::string::npos) << "the field's name as text";
    // In the order of the vocations from players: 1, 4, 5, then 2, which gets 0.
    const uint32_t colours[] = {0x4DB41F, 0x30AEB6, 0xDAA117, 0};
    for (uint32_t v = 0; v < 4; ++v)
        EXPECT_EQ(FightReportMediator::vocationColour(rows[v].vocation), colours[v]) << "vocation " << rows[v].vocation;
}

TEST_F(FightReports, ARowsLinkAsksForThatPlayersFight) {
    list(40, players(3));
    open();
    socket->clearWritten();
    // Read before the click, because the expected bytes are built afterwards and must carry the
    // index the request went out with.
    const int index = BasePacket::spIndex;
    rt::TextEvent link(rt::TextEvent::LINK, "myEvent");
    // Row 1 is the second player, so the request must name 玩家1 together with gate 40 from the
    // list.
    board->rows()[1].clickLabel->dispatchEvent(link);
    EXPECT_EQ(socket->written(), requestBytes(
                                     PacketConst::FIGHT_REPORT,
                                     [](SendPacket& p) {
                                         p.writeInt(40);
                                         p.writeStr("玩家1");
                                     },
                                     index));
    socket->clearWritten();
    // Three players fill rows 0 to 2, so row 4 has no player behind it.
    board->replay(4);
    EXPECT_TRUE(socket->written().empty()) << "a hidden row replays nothing";
}

TEST_F(FightReports, AGateReplayStoresItsHeaderAndPlaysTheScriptAgain) {
    rt::Facade::getInstance().registerCommand<R_FightReportCmd>(PacketConst::FIGHT_REPORT_R);
    // A starting value unlike the -1 in the header, so both an unchanged and a replaced value can
    // be recognised.
    proxy->endType = 1;
    recorder->clear();
    PacketBytes header;
    // The replay body starts with the player name, the server name and one signed byte that ends
    // up in endType; the encoded fight script follows directly.
    header.text("铁壁").text("一区").i8(-1);
    auto bytes = header.bytes();
    const auto script = fightscript::encode(twoByTwo());
    bytes.insert(bytes.end(), script.begin(), script.end());

    // A short body changes nothing.
    auto cut = bytes;
    // The missing byte is the script's last, so the header is still complete. The name must stay
    // empty all the same: nothing is stored or announced until the whole body has been read.
    cut.pop_back();
    rt::Facade::getInstance().send(PacketConst::FIGHT_REPORT_R, packet(PacketConst::FIGHT_REPORT, cut));
    EXPECT_EQ(proxy->endType, 1);
    EXPECT_TRUE(reports->playerName.empty());
    EXPECT_TRUE(recorder->order().empty());

    rt::Facade::getInstance().send(PacketConst::FIGHT_REPORT_R, packet(PacketConst::FIGHT_REPORT, bytes));
    EXPECT_EQ(reports->playerName, "铁壁");
    EXPECT_EQ(reports->sereverName, "一区");
    EXPECT_FALSE(reports->isPVP);
    EXPECT_EQ(proxy->endType, -1);
    EXPECT_TRUE(proxy->isPlayAgain) << "no quit request at the end";
    // The recorder was cleared at the start and the cut body added nothing, so these three events
    // all come from the full reply, in this order.
    EXPECT_EQ(recorder->order(), (std::vector<std::string>{"ALLOW_KEY_MOVE_ROLE", "FIGHT_POINT", "SHOW_UI"}));
}

TEST_F(FightReports, AChallengeByNameWaitsForNoSweep) {
    auto& f = rt::Facade::getInstance();
    f.registerCommand<S_InittePVPCmd>(PacketConst::INITTE_PVP_S);
    auto sweep = std::make_shared<MopupBoardMediator>();
    f.registerMediator(sweep);
    // The same request is sent twice and only the sweep's state differs. The first leaves the
    // socket empty, so the bytes compared at the end belong to the second alone.
    sweep->setRun(true);
    socket->clearWritten();
    f.send(PacketConst::INITTE_PVP_S, std::string("对手"));
    EXPECT_TRUE(socket->written().empty()) << "a sweep runs";

    sweep->setRun(false);
    const int index = BasePacket::spIndex;
    f.send(PacketConst::INITTE_PVP_S, std::string("对手"));
    EXPECT_EQ(socket->written(), requestBytes(
                                     PacketConst::INITTE_PVP, [](SendPacket& p) { p.writeStr("对手"); }, index));
}

}  // namespace
