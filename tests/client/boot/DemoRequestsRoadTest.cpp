// The default scenario answers what the boards ask, as a real server does:
// one road through the demo city, each row a request made as the player
// makes it (taps on the board's buttons), the body the server gets, the
// ops the client must get back and what then shows: the price taken and
// the goods in the bag after a buy (a second buy paid from what the first
// left), the trial running, a hero gift claimed with its general in the
// roster, an exchange refused for want of army votes, a technology studied,
// a mount upgraded, today signed in, a gift code taken
// once and an unknown one refused, a chat line back in the world channel, a
// friend in the friend list, and a payment on the development channel,
// which its platform reports to the game server, credited to the gold, the
// paid gold and the welfare's recharge total. Pictures:
// build/play-requests-*.png.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CityNpcTap.h"
#include "DevPayWrapper.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/Mall/MallBuyMediator.h"
#include "GameMvc/Mediator/Mall/MallMediator.h"
#include "GameMvc/Mediator/Mall/StoreBuyMediator.h"
#include "GameMvc/Mediator/Mall/StoreMediator.h"
#include "GameMvc/Mediator/Vip/VipExperienceMediator.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/TechnologyMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitCell.h"
#include "GameMvc/Mediator/herogift/HeroGiftMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/mount/MountManagerMediator.h"
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Mediator/recharge/FirstRechargeMediator.h"
#include "GameMvc/Mediator/recharge/RechargeMediator.h"
#include "GameMvc/Mediator/social/SocialSearchMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveGifeMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/SignInRegisterMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "NoteRecorder.h"
#include "PushedNotices.h"
#include "RoadFixture.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "rt/text/TextField.h"
#include "sdk/AccountService.h"
#include "view/Mall/MallItemView.h"
#include "view/Mall/StoreListCell.h"
#include "view/Tab/TabBar.h"
#include "view/main/ActivityItem.h"
#include "view/recharge/RechargeCell.h"
#include "view/technology/EnergyTransformParts.h"

using namespace boottest;

namespace {

// Plays a table of requests one after another in one city session: ask() taps, the test compares
// the body the server received, waits for the answering ops and then polls shows(). The rows build
// on each other, so their order is part of the expected values: gold goes 995, then 755 after the
// crates, then 815 after the payment, and the bag's item numbers count on from buy to buy. The
// trace observer set up before the test fills arrived, and floats records the floating messages;
// both grow through the run, so readers look at the newest part.
const std::string kShots = std::string(GAME_BINARY_DIR) + "/play-requests-";

class DemoRequestsRoad : public RoadFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the observer lives inside the
        // time the road is ready.
        RoadFixture::SetUp();
        // The ops the client receives, off its frame trace.
        observer_ = rt::addTraceObserver([this](const std::string& line) {
            // The op is found by this label in the trace, so a change of the label would leave
            // arrived empty and fail the rows' wait for answers.
            const std::string head = "消息头:";
            const size_t at = line.find(head);
            // Read in base 16 with or without a leading 0x: text 1c9 is stored as 457, the same
            // int as the 0x1c9 in a row's replies. Text that is not a hex number makes stoi throw.
            if (at != std::string::npos) arrived.push_back(std::stoi(line.substr(at + head.size()), nullptr, 16));
        });
    }
    void TearDown() override {
        // The observer holds this, so it must be gone before the fixture is destroyed; a later
        // trace line would otherwise write into a dead object.
        rt::removeTraceObserver(observer_);
        RoadFixture::TearDown();
    }
    void play(const std::string& script) { runScript(script, shots(), 120); }

    // A request of the table: how the player makes it, what the server
    // receives, what comes back and what then shows.
    struct Row {
        // Also the trace text of the row's failures, so it should say which request failed without
        // the table at hand.
        const char* what;
        // Written in decimal while the replies are in hex: request 1056 and reply 0x420 are the
        // same number, so that row is answered under the op it asked with.
        int request;               // 0: none to the game server
        // Compared as a whole with the newest body received. Typing ABC as a gift code gives
        // 0300414243: the length 3 in two bytes, low byte first, then the three letters.
        std::string body;          // hex
        // An op that arrives without being listed is ignored; a listed one that does not arrive
        // fails the row.
        std::vector<int> replies;  // ops the client gets, in any order
        // May assert. A fatal failure in here ends the loop, since the rows after it count on its
        // result.
        std::function<void()> ask;
        // Called again and again until it is true, so it must only read, and must return false
        // rather than crash while the answer is still on its way.
        std::function<bool()> shows;
        // Left out by rows that close their boards in ask() or keep them open on purpose, as the
        // first two gift-code rows do for the one after them.
        std::function<void()> leave = [] {};  // the boards left open, closed
    };

    static PlayerValues values() {
        auto generals = rt::find<GeneralInfosProxy>();
        // Before the player's general is known this gives default values, so a polled comparison
        // reads them instead of a null general.
        return generals && generals->selfGeneral() ? valuesOf(*generals->selfGeneral()) : PlayerValues{};
    }
    // The result can be null when no item has that number, so callers test it before reading the
    // item.
    static ItemVoPtr bagItem(int32_t number) { return rt::find<BackpackProxy>()->findItemByNumber(number); }
    // The mall by its menu-bar icon, on a tab.
    std::shared_ptr<MallMediator> openMall(int tab) {
        // Returns null for a missing icon, board or tab bar, since a function with a result cannot
        // use ASSERT; the callers assert on it.
        auto icons = rt::find<RightBottomMediator>();
        if (!icons || !icons->mallBtn) return nullptr;
        // When no point of the icon can be tapped, tapShown() gives "", the script merely waits,
        // and the missing board below turns into null.
        play(tapShown(*icons->mallBtn) + "wait 2500\n");
        auto mall = boardOnStage<MallMediator>();
        if (!mall || !mall->menuTabBar) return nullptr;
        play(tapAt(*mall->menuTabBar->getBar(tab)) + "wait 500\n");
        return mall;
    }
    // The gold goods of that item on the mall's tab bought through its
    // dialog, the mall then closed.
    void buyInMall(int tab, int32_t itemId, const std::string& picture) {
        auto mall = openMall(tab);
        ASSERT_TRUE(mall);
        std::shared_ptr<MallItemView> goods;
        for (const auto& row : mall->rows())
            for (const auto& cell : row->cells())
                if (cell->data() && cell->data()->itemId == itemId && cell->data()->currencyType == 3) goods = cell;
        ASSERT_TRUE(goods && goods->okBtn);
        buyThrough<MallBuyMediator>(*goods->okBtn, picture);
        // The next row starts from the HUD, so the mall may not stay open over it.
        closeBoard(mall->closeBtn);
    }
    // The bag's item of that number is a stack of the item.
    static bool inBag(int32_t number, int32_t itemId, int32_t stack) {
        auto item = bagItem(number);
        // The stack must match exactly: 6 crates under number 521 pass, 5 or 7 do not, nor do 6
        // under another number.
        return item && item->id == itemId && item->currentStack == stack;
    }
    // The payment reports the account service has passed on to the game
    // server, as "order amount".
    std::vector<std::string> ordersTold() const {
        std::vector<std::string> out;
        for (const auto& r : http.requests())
            if (r.value("path", "") == AccountService::PAY_NOTIFY_PATH && r.value("status", 0) == 200)
                out.push_back(r.value("order", "") + " " + r.value("amount", ""));
        return out;
    }
    // The NPC's function board, then the function's entry.
    void npcFunction(int32_t npcId, int32_t function) {
        openNpcFunction(*platform.stage(), npcId, function, [this](const std::string& s) { play(s); });
    }
    // A tap on a point of the object's box that the stage hands to it (its
    // centre may be a transparent part); "" when none.
    std::string tapShown(const rt::DisplayObject& target) {
        const rt::Rect box = target.getBounds(nullptr);
        // Both offsets swing outwards from the centre in steps of 3: 0, 3, -3, 6, -6 and so on
        // while they are less than half the side. A box 20 high is tried up to 9 either way. A box
        // without height or width yields no point at all.
        for (double y = box.y + box.height / 2, dy = 0; std::abs(dy) < box.height / 2; dy = -dy + (dy <= 0 ? 3 : 0))
            for (double x = box.x + box.width / 2, dx = 0; std::abs(dx) < box.width / 2; dx = -dx + (dx <= 0 ? 3 : 0))
                for (const rt::DisplayObject* at = platform.stage()->hitTarget(x + dx, y + dy); at; at = at->parent())
                    if (at == &target)
                        return "tap " + std::to_string(int(x + dx)) + " " + std::to_string(int(y + dy)) + "\n";
        return "";
    }
    // The goods' button, then the buy dialog's buy button at its count.
    template <class Dialog>
    void buyThrough(const rt::DisplayObject& goodsBtn, const std::string& picture) {
        // Works for both shops because it needs just two things of the dialog, a buyBtn and
        // buyEnabled(). The caller names the dialog type, which cannot be deduced from the
        // arguments.
        play(tapAt(goodsBtn) + "wait 2000\n");
        auto dialog = boardOnStage<Dialog>();
        // A disabled buy button is reported here, where the cause is plain, rather than later as a
        // request that was not sent.
        ASSERT_TRUE(dialog && dialog->buyBtn && dialog->buyEnabled());
        play(tapAt(*dialog->buyBtn) + "wait 1000\nshot " + kShots + picture + ".png\n");
    }
    // A code typed into the gift-code tab's emptied input, then its button.
    void enterCode(const std::string& text) {
        auto code = rt::find<ActiveGifeMediator>();
        ASSERT_TRUE(code && code->getBtn && code->keyInputText);
        // The field may still hold the code of the row before; without emptying it the new text
        // could be joined to the old one and the body would not match.
        code->keyInputText->setText("");
        play(tapAt(*code->keyInputText) + "wait 200\ntext " + text + "\nwait 200\n" + tapAt(*code->getBtn) +
             "wait 1000\n");
    }
    void closeBoard(const std::shared_ptr<rt::DisplayObject>& closeBtn) {
        // Checks the pointer, not the board: a caller passing board->closeBtn must know that the
        // board itself is there.
        ASSERT_TRUE(closeBtn);
        play(tapAt(*closeBtn) + "wait 800\n");
    }
    // The last floating message is this text.
    bool floatedLast(const std::string& text) const {
        const auto all = besideWorldBuffs(floats->bodies(EventConst::SYSTEM_MESSAGE_ADD));
        // Only the newest message counts and it must match in full, so a message floated after the
        // expected one makes this false. floats is set by the test after the boot, so this may not
        // be called earlier.
        return !all.empty() && all.back() == text;
    }

    std::vector<Row> rows();

    // Not cleared between rows. The test notes its length before each ask, and that index
    // separates a row's answers from older ones with the same op.
    std::vector<int> arrived;
    // Held here as well as by the facade, so that rows can read the recorded messages.
    std::shared_ptr<testsupport::NoteRecorder> floats;

private:
    rt::TraceObserverId observer_ = 0;
};

std::vector<DemoRequestsRoad::Row> DemoRequestsRoad::rows() {
    // Looked up once while the table is built and copied into the rows that use it, so rows() must
    // be called after the city's HUD exists.
    auto hud = rt::find<MainUIMediator>();
    return {
        {"a first aid kit from the mall's first tab",
         324,
         "0181778e0601000000ff03",
         {0x110, 0x128},
         [this] { buyInMall(0, 110000001, "mall"); },
         [] { return values().gold == 995 && inBag(520, 110000001, 1); }},
        {"the limited crates bought whole, paid from the gold the kit left",
         324,
         "0185030000060000000003",
         {0x110, 0x128, 0x1f2},
         [this] { buyInMall(3, 130000001, "limited"); },
         [] { return values().gold == 995 - 240 && inBag(521, 130000001, 6); }},
        {"a rifle from the armoury's first tab, for army votes",
         324,
         "008158840c0100000001",
         {0x110, 0x128},
         [this] {
             // The armoury is reached through NPC 1002 and its function 2, and not through the
             // mall icon.
             npcFunction(1002, 2);
             auto store = boardOnStage<StoreMediator>();
             ASSERT_TRUE(store);
             std::shared_ptr<StoreListCell> rifle;
             for (const auto& row : store->rows())
                 if (row->goods() && row->goods()->item && row->goods()->item->id == 210000001) rifle = row;
             ASSERT_TRUE(rifle && rifle->buyBtn);
             buyThrough<StoreBuyMediator>(*rifle->buyBtn, "armoury");
             closeBoard(store->closeBtn);
         },
         [] {
             auto rifle = bagItem(522);
             // The votes left here are those the exchange row further down starts with; that row
             // expects to be refused for having too few.
             return values().armyVotes == 4500 && rifle && rifle->id == 210000001;
         }},
        {"the VIP trial taken from its board",
         1056,
         "",
         {0x420},
         [this, hud] {
             // The button's visibility is the sign that the trial can still be taken, so it is
             // asserted before the tap.
             ASSERT_TRUE(hud->vipExpBtn && hud->vipExpBtn->visible()) << "the trial is ready";
             play(tapShown(*hud->vipExpBtn) + "wait 2500\n");
             auto trial = boardOnStage<VipExperienceMediator>();
             ASSERT_TRUE(trial && trial->yes_btn);
             play(tapAt(*trial->yes_btn) + "wait 1000\nshot " + kShots + "trial.png\n");
             // The board may already have closed after the tap; the close button is used only
             // while the board still stands.
             if (boardOnStage<VipExperienceMediator>()) closeBoard(trial->closeBtn);
         },
         [] {
             auto vip = rt::find<VipProxy>();
             // Both are needed: time left on the trial, and the clock running on it.
             return vip->experienceTime() > 0 && vip->counting();
         }},
        {"hero gift 2 on the first-recharge board's hero page, its general into the roster",
         1076,
         "01000000",
         {0x434, 0x11b},
         [this, hud] {
             ASSERT_TRUE(hud->firstRechargeBtn && hud->firstRechargeBtn->visible());
             // Kept in a variable so that a button with no point to tap fails with its own message
             // instead of as a board that did not open.
             const std::string tap = tapShown(*hud->firstRechargeBtn);
             ASSERT_FALSE(tap.empty()) << "no part of the first-recharge button shows";
             play(tap + "wait 2500\n");
             auto board = boardOnStage<FirstRechargeMediator>();
             ASSERT_TRUE(board);
             ASSERT_TRUE(board->menuTabBar);
             play(tapAt(*board->menuTabBar->getBar(1)) + "wait 800\n");
             auto hero = rt::find<HeroGiftMediator>();
             // btnEnabled() takes the gift's number from 1, while getBtns and hasGainMcs are
             // indexed from 0: gift 2 is btnEnabled(2) but getBtns[1].
             ASSERT_TRUE(hero && hero->isStage() && hero->btnEnabled(2)) << "gift 2 is claimable";
             play(tapAt(*hero->getBtns[1]) + "wait 1000\nshot " + kShots + "herogift.png\n");
         },
         [] {
             auto hero = rt::find<HeroGiftMediator>();
             auto general = rt::find<GeneralInfosProxy>()->getTeamGeneralById(1005);
             // The roster must hold exactly five, so a claim that adds the general twice, or puts
             // out another one, fails even though general 1005 is found.
             return hero->hasGainMcs[1] && hero->hasGainMcs[1]->visible() && !hero->btnEnabled(2) && general &&
                    coreOf(*general).name == "隆美尔" && rt::find<GeneralInfosProxy>()->teamGeneralArr()->size() == 5;
         },
         [this] { closeBoard(boardOnStage<FirstRechargeMediator>()->closeBtn); }},
        {"exchange card I of the activity hall, refused for want of army votes",
         1059,
         "01000000",
         {0x423, 0x101},
         [this, hud] {
             ASSERT_TRUE(hud->activityAllBtn && hud->activityAllBtn->visible());
             play(tapShown(*hud->activityAllBtn) + "wait 1500\n");
             auto hall = rt::find<TopMediator>();
             ASSERT_TRUE(hall && hall->exchangeExploitBtn && hall->exchangeExploitBtn->visible());
             play(tapAt(*hall->exchangeExploitBtn) + "wait 1500\n");
             auto board = boardOnStage<ExchangeExploitBoardMediator>();
             // The card must be enabled although the votes are too few: the refusal has to come
             // from the server, so the request must be able to leave the client.
             ASSERT_TRUE(board && board->cells.size() == 3 && board->cells[0]->enabled());
             play(tapAt(*board->cells[0]->skin()) + "wait 1000\nshot " + kShots + "exchange.png\n");
         },
         [this] {
             if (!floatedLast("军票不足")) return false;
             auto board = boardOnStage<ExchangeExploitBoardMediator>();
             // The count is checked beside the message, so a refusal that used up an exchange does
             // not pass.
             return board && board->lastCount[0] == 2;
         },
         [this] {
             // The exchange board was opened from the hall, so it is closed first and the hall
             // after it.
             closeBoard(boardOnStage<ExchangeExploitBoardMediator>()->closeBtn);
             closeBoard(boardOnStage<TopMediator>()->closeBtn);
         }},
        {"technology 1 studied on the technology board",
         259,
         "0101000000",
         {0x103},
         [this] { play("tap name growUpBtn\nwait 1000\ntap name techBtn\nwait 4000\ntap name item1\nwait 3000\n"); },
         [] {
             auto tab = rt::find<EnergyTransformMediator>();
             return tab && tab->hasComponent() && tab->texts[0] && tab->texts[0]->text() == "70";
         },
         [this] { closeBoard(boardOnStage<TechnologyMediator>()->closeBtn); }},
        {"one mount upgrade with auto-buy",
         508,
         "01",
         {0x1fc},
         [this] {
             // The check box is tapped before the upgrade button, because the body 01 stands for
             // an upgrade with auto-buy on.
             play(
                 "tap name growUpBtn\nwait 800\ntap name mountBtn\nwait 3000\ntap name tab0\nwait 500\n"
                 "tap name tab1\nwait 1500\ntap name mountupgradeSkin/cb/unSelected\nwait 300\n"
                 "tap name mountupgradeSkin/upgradeBtn\nwait 1500\nshot " +
                 kShots + "mount.png\n");
         },
         [] {
             auto up = rt::find<MountupgradeMediator>();
             // Compared as drawn text, so a change in rounding or in the percent sign fails this
             // as well as a wrong value.
             return up && up->built() && up->luckText && up->luckText->text() == "25.5%";
         },
         [this] { closeBoard(boardOnStage<MountManagerMediator>()->closeBtn); }},
        {"today signed on the activity center's sign-in tab",
         448,
         "ea0700000c0000001c000000",
         {0x1c0},
         [this, hud] {
             ASSERT_TRUE(hud->wonderfulActivityBtn && hud->wonderfulActivityBtn->visible());
             play(tapShown(*hud->wonderfulActivityBtn) + "wait 2500\n");
             auto board = rt::find<ActivityMainBoardMediator>();
             ASSERT_TRUE(board && board->isStage() && board->menuTabBar);
             play(tapAt(*board->menuTabBar->getBar(1)) + "wait 800\n");
             auto sign = rt::find<SignInRegisterMediator>();
             // The row's final check is that this button is disabled, which proves something only
             // because it was enabled here.
             ASSERT_TRUE(sign && sign->registerBtn && sign->registerEnabled()) << "today is not signed";
             play(tapAt(*sign->registerBtn) + "wait 1000\nshot " + kShots + "signin.png\n");
         },
         [] { return !rt::find<SignInRegisterMediator>()->registerEnabled(); },
         [this] { closeBoard(rt::find<ActivityMainBoardMediator>()->closeBtn); }},
        {"the demo's gift code",
         487,
         "080044454d4f32303236",
         {0x101, 0x128},
         [this, hud] {
             ASSERT_TRUE(hud->wonderfulActivityBtn && hud->wonderfulActivityBtn->visible());
             play(tapShown(*hud->wonderfulActivityBtn) + "wait 2500\nshot " + kShots + "activity.png\n");
             auto board = rt::find<ActivityMainBoardMediator>();
             ASSERT_TRUE(board && board->isStage() && board->menuTabBar);
             // The gift-code tab stays open after this row: the two code rows that follow type
             // straight into it, and the last of them closes the board.
             play(tapAt(*board->menuTabBar->getBar(5)) + "wait 800\n");
             enterCode("DEMO2026");
             play("shot " + kShots + "giftcode.png\n");
         },
         [this] { return floatedLast("礼包码兑换成功,获得急救包×5") && inBag(524, 110000001, 5); }},
        {"the same code again, refused",
         487,
         "080044454d4f32303236",
         {0x101},
         [this] { enterCode("DEMO2026"); },
         [this] { return floatedLast("该礼包码已被使用"); }},
        {"an unknown code, refused",
         487,
         "0300414243",
         {0x101},
         [this] { enterCode("ABC"); },
         [this] { return floatedLast("礼包码无效"); },
         [this] { closeBoard(rt::find<ActivityMainBoardMediator>()->closeBtn); }},
        {"the first package paid on the development channel, reported by its platform",
         0,
         "",
         {0x110, 0x1c9},
         [this] {
             auto mall = openMall(0);
             ASSERT_TRUE(mall && mall->redeemBtn);
             play(tapAt(*mall->redeemBtn) + "wait 2500\n");
             auto board = boardOnStage<RechargeMediator>();
             ASSERT_TRUE(board && !board->cells().empty() && board->cells()[0]->buyBtn);
             // The picture is taken between the buy button and okBtn, so it shows the payment
             // before it is confirmed.
             play(tapAt(*board->cells()[0]->buyBtn) + "wait 800\nshot " + kShots + "pay.png\ntap name okBtn\n");
             // No request to the game server is checked in this row, so the accepted report is the
             // sign that the payment went through.
             ASSERT_TRUE(pumpAdvancingUntil([this] { return !ordersTold().empty(); }, 10)) << "no order reported";
             // The whole list is compared, so a second report of the same payment fails too.
             EXPECT_EQ(ordersTold(), std::vector<std::string>{"dev-order-1 6"});
         },
         [] {
             auto gifts = rt::find<GiftProxy>();
             // The gold carries the earlier buys: 995 - 240 + 60 = 815. The paid gold goes from 50
             // to 110, and the recharge total must read 110 as well.
             return values().gold == 995 - 240 + 60 && values().goldHasPay == 50 + 60 && gifts &&
                    gifts->rechargeCash == 110;
         },
         [this] {
             // Either board may have closed by itself, so each is closed only if it is on the
             // stage, the recharge board before the mall it was opened from.
             if (auto board = boardOnStage<RechargeMediator>()) closeBoard(board->closeBtn);
             if (auto mall = boardOnStage<MallMediator>()) closeBoard(mall->closeBtn);
         }},
        {"a line in the world channel",
         1285,
         "0600e4bda0e5a5bd00000000",
         {0x505},
         [this] {
             // The chat window is left open, since the friend row after this one taps its search
             // button without opening the window again.
             play(
                 "tap name chatPanel/chatBtn\nwait 2000\ntap name inputText\ntext 你好\ntap name sendBtn\nwait 1500\n"
                 "shot " +
                 kShots + "chat.png\n");
         },
         [] {
             auto board = rt::find<ChatMobileMediator>();
             // A search inside the output, because other lines may stand around the player's own.
             return board && board->output() && board->output()->text().find("[世界]我说:你好") != std::string::npos;
         }},
        {"a friend added through the search dialog",
         313,
         "0c00e5b883e88eb1e5beb7e588a900",
         {0x139},
         [this] {
             play(
                 "tap name sociaPanel/searchBtn\nwait 1500\ntap name searchTxt\ntext 布莱德利\nwait 300\n"
                 "tap name okBtn\nwait 1000\nshot " +
                 kShots + "friend.png\n");
         },
         [] {
             // While the dialog stands the answer is not counted as shown; the poll asks again
             // until it is gone and the name is in the friend list.
             if (boardOnStage<SocialSearchMediator>()) return false;
             for (const auto& e : rt::find<SocialProxy>()->getList(SocialProxy::FRIEND)->items())
                 if (coreOf(*e).name == "布莱德利") return true;
             return false;
         }},
    };
}

TEST_F(DemoRequestsRoad, EveryRequestOfTheBoardsGetsItsAnswer) {
    startRoad();
    play("waitfor 60000 entered the city\nwait 3000\n");
    // A local of the test, so the development channel is there for the payment row and stays until
    // the test ends.
    testsupport::DevPayWrapper channel(platform.stage());  // the boot starts without a wrapper
    // Recording starts once the city is entered, so messages floated during the boot are not in
    // it. The name given here is the one used to remove it at the end.
    floats = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::SYSTEM_MESSAGE_ADD},
                                                         "DemoRequestsFloats");
    rt::Facade::getInstance().registerMediator(floats);
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.what);
        // Several rows send the same op, so a row waits for the count to grow: the second 324
        // starts with one received and waits for two. The length of arrived does the same job for
        // the answers.
        const size_t asked = received(row.request).size(), from = arrived.size();
        row.ask();
        // An ASSERT inside ask() leaves just that lambda, so the failure has to be asked for here.
        // Breaking out still reaches the clean-up after the loop.
        if (HasFatalFailure()) break;
        if (row.request) {
            ASSERT_TRUE(pumpAdvancingUntil([&] { return received(row.request).size() > asked; }, 10)) << "not sent";
            EXPECT_EQ(received(row.request).back(), row.body);
        }
        const auto cameBack = [&] {
            for (int op : row.replies)
                if (std::find(arrived.begin() + long(from), arrived.end(), op) == arrived.end()) return false;
            return true;
        };
        EXPECT_TRUE(pumpAdvancingUntil(cameBack, 10)) << "no answer";
        // Polled after the answers, because an op in the trace does not yet mean that the screen
        // and the proxies have taken it in.
        EXPECT_TRUE(pumpAdvancingUntil(row.shows, 10)) << "the answer does not show";
        // Runs even when the checks above failed, so the boards are closed for the next row.
        row.leave();
    }
    rt::Facade::getInstance().removeMediator("DemoRequestsFloats");
    EXPECT_TRUE(game.errors().empty());
}

}  // namespace
