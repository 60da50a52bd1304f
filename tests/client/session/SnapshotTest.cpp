// The player snapshot of the ENTER reply, from a fixture written with the
// test server's snapshot encoder: every owner gets its field, the steps run
// where the wire order puts them, the conditional hero gift flags are read
// only where they are on the wire, and a refused or short snapshot changes
// nothing.
#include "SessionFixture.h"

#include <nlohmann/json.hpp>

#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "sdk/SdkBase.h"
#include "testserver/Snapshot.h"

using namespace session;
using nlohmann::json;

namespace {

// Callers name only the fields they care about; the encoder fills in the rest, and a snapshot
// counts as accepted unless "accepted" is false. A failed encoding marks the test as failed but
// does not stop it, so the body may then be incomplete.
std::vector<uint8_t> snapshotBody(const json& values) {
    testserver::Bytes out;
    std::string error;
    EXPECT_TRUE(testserver::encodeSnapshot(values, out, error)) << error;
    return out;
}

// Every field with a value of its own.
json fullSnapshot() {
    // There is no canGain1 because hasGain1 is true, and a taken gift has no claimable byte on the
    // wire. Gift 3 is neither taken nor claimable, so its claimable flag is the very last byte;
    // the short snapshot test relies on that when it cuts one byte off the end.
    return {{"index2", "r-77"},
            {"roleId", "role-77"},
            {"index", "77"},
            {"exploit", 1200},
            {"lv", 23},
            {"createId", 10101},
            {"gmType", 2},
            {"talentNum", 4},
            {"talentNumBuyTime", 2},
            {"armyVotes", 5000},
            {"ticket", 310},
            {"gold", 820},
            {"honour", 45},
            {"openStr", "1101"},
            {"passBtnFlag", true},
            {"curFormationNum", 4},
            {"corpsBattleStart", true},
            {"sever", "华北一区"},
            {"messFightOpen", true},
            {"messFightPoint", 66},
            {"vipLevel", 3},
            {"goldHasPay", 1500},
            {"worldBossBtnEnabled", true},
            {"worldBossHasFight", true},
            {"resourceBattleStarted", true},
            {"unusedText", "xyz"},
            {"currentBlood", 600},
            {"maxBlood", 1000},
            {"mountId", 2},
            {"mountWeaponLv", 3},
            {"mountDefenseLv", 4},
            {"armyJunkOpen", true},
            {"physicalPower", 80},
            {"physicalPowerBuyTime", 1},
            {"forceValue", 2350},
            {"forceLevel", 5},
            {"pubUseCount", 1},
            {"pubTotalCount", 6},
            {"junkLeftCount", 3},
            {"resourceBattleNextTime", 3600},
            {"experienceTime", -1},
            {"battleShowBtn", true},
            {"jackalHideIcon", true},
            {"tobeVipPanelHasOpen", true},
            {"bookmark", false},
            {"unusedFlag1", true},
            {"exchange1", 2},
            {"exchange2", 1},
            {"exchange3", 0},
            {"battleCount", 5},
            {"battleBuyCost", 20},
            {"battleBuyAward", 7},
            {"crossFireStarted", true},
            {"copyTime", true},
            {"copySeconds", 1800},
            {"hasGain1", true},
            {"hasGain2", false},
            {"canGain2", true},
            {"hasGain3", false},
            {"canGain3", false}};
}

// Stands in for the channel wrapper and writes both callbacks into one list, so a test can check
// their order as well as their arguments.
class ChannelSpy : public SdkBase {
public:
    void notifyZone(const std::string& zone, const std::string& role, const std::string& name) override {
        // The three arguments are joined in call order, so a swapped zone, role or name changes
        // the string.
        calls.push_back("notifyZone " + zone + " " + role + " " + name);
    }
    void showFloatButton() override { calls.push_back("showFloatButton"); }
    std::vector<std::string> calls;
};

using Snapshot = SessionFixture;

// Sends one full snapshot through the ENTER handler and then looks at each owner in turn. The
// later checks cover the side effects: the HUD, the channel calls, the notes, the trace line and
// the absence of new requests.
TEST_F(Snapshot, EveryFieldReachesItsOwner) {
    buildHud();
    // Reading the requests also empties the list, so the check at the end sees just what the reply
    // itself caused.
    requests();
    ChannelSpy channel;
    GameConst::skd = &channel;
    // The snapshot carries no name. It has to be set beforehand, because both the channel call and
    // the trace line use it.
    coreOf(*generals->selfGeneral()).name = "铁壁";
    auto r = record({EventConst::UPDATE_VIP_EXP_TIME, EventConst::ELITE_CHANGE_TIME});
    receive(PacketConst::ENTER, snapshotBody(fullSnapshot()));

    const PlayerVO& self = *generals->selfGeneral();
    EXPECT_EQ(coreOf(self).index2, "r-77");
    EXPECT_EQ(valuesOf(self).roleId, "role-77");
    EXPECT_EQ(coreOf(self).index, "77");
    EXPECT_EQ(coreOf(self).exploit, 1200);
    EXPECT_EQ(coreOf(self).lv, 23u);
    EXPECT_EQ(coreOf(self).createId, 10101);
    EXPECT_TRUE(coreOf(self).isGM);
    EXPECT_EQ(valuesOf(self).talentNum, 4);
    EXPECT_EQ(valuesOf(self).talentNumBuyTime, 2);
    EXPECT_EQ(valuesOf(self).armyVotes, 5000);
    EXPECT_EQ(valuesOf(self).ticket, 310);
    EXPECT_EQ(valuesOf(self).gold, 820);
    EXPECT_EQ(valuesOf(self).honour, 45);
    EXPECT_EQ(coreOf(self).vipLevel, 3);
    EXPECT_EQ(valuesOf(self).goldHasPay, 1500);
    EXPECT_EQ(valuesOf(self).currentBlood, 600);
    EXPECT_EQ(valuesOf(self).maxBlood, 1000);
    EXPECT_EQ(gearOf(self).mountId, 2);
    EXPECT_EQ(gearOf(self).mountWeaponLv, 3);
    EXPECT_EQ(gearOf(self).mountDefenseLv, 4);
    EXPECT_EQ(valuesOf(self).physicalPower, 80);
    EXPECT_EQ(valuesOf(self).physicalPowerBuyTime, 1);
    EXPECT_EQ(generals->sever, "华北一区");

    auto guide = rt::find<TaskGuideProxy>();
    EXPECT_EQ(guide->openStr, "1101");
    EXPECT_TRUE(guide->passBtnFlag);
    EXPECT_EQ(rt::find<FormationProxy>()->curFormationNum, 4);
    EXPECT_TRUE(rt::find<CorpsBattleProxy>()->isStart);
    auto mess = rt::find<MessFightSearchProxy>();
    EXPECT_TRUE(mess->isOpen);
    EXPECT_EQ(mess->totalPoint, 66);
    auto boss = rt::find<FBWorldBossProxy>();
    EXPECT_TRUE(boss->worldBossBtnEnabled);
    EXPECT_TRUE(boss->worldBossHasFight);
    auto resource = rt::find<ResourceBattleProxy>();
    EXPECT_TRUE(resource->isStarted);
    EXPECT_EQ(resource->nextTime(), 3600);
    EXPECT_TRUE(rt::find<ArmyJunkProxy>()->isOpen);
    auto force = rt::find<ForceValuePrxoy>();
    EXPECT_EQ(force->totalValue, 2350);
    EXPECT_EQ(force->totalLevel, 5);
    auto pub = rt::find<PubProxy>();
    EXPECT_EQ(pub->useCount, 1);
    EXPECT_EQ(pub->totalCount, 6);
    EXPECT_EQ(rt::find<JunkProxy>()->leftCount, 3);
    EXPECT_EQ(vip->experienceTime(), -1);
    EXPECT_TRUE(vip->tobeVipPanelHasOpen);
    auto battle = rt::find<BattleProxy>();
    EXPECT_TRUE(battle->isShowBtn);
    EXPECT_EQ(battle->battleCount, 5);
    EXPECT_EQ(battle->buyCost, 20);
    EXPECT_EQ(battle->buyAward, 7);
    EXPECT_TRUE(rt::find<JackalProxy>()->isHideIcon);
    EXPECT_TRUE(rt::find<FavoriteMediator>()->hasGain) << "taken whatever the byte says";
    EXPECT_EQ(rt::find<ExchangeExploitBoardMediator>()->lastCount, (std::array<int32_t, 3>{2, 1, 0}));
    EXPECT_TRUE(rt::find<CrossFireProxy>()->isStarted);
    EXPECT_TRUE(copy->isCopyTime);
    // The clock still stands at 0, so the end second equals the 1800 seconds from the wire.
    EXPECT_EQ(copy->lastTime, 1800);
    EXPECT_TRUE(copy->ticking());
    auto gifts = rt::find<SignInRegisterProxy>();
    EXPECT_TRUE(gifts->hasGain1);
    EXPECT_TRUE(gifts->canGain1) << "a taken gift counts as claimable";
    EXPECT_FALSE(gifts->hasGain2);
    EXPECT_TRUE(gifts->canGain2);
    EXPECT_FALSE(gifts->hasGain3);
    EXPECT_FALSE(gifts->canGain3);

    EXPECT_TRUE(hud->viewComponent()->visible());
    // The role passed on is index2, "r-77", and not roleId, "role-77". The zone call comes before
    // the float button.
    EXPECT_EQ(channel.calls, (std::vector<std::string>{"notifyZone 华北一区 r-77 铁壁", "showFloatButton"}));
    // The snapshot's -1 is announced exactly once, with no countdown notes after it.
    ASSERT_EQ(r->named(EventConst::UPDATE_VIP_EXP_TIME).size(), 1u);
    EXPECT_EQ(*r->named(EventConst::UPDATE_VIP_EXP_TIME)[0]->body(EventConst::UPDATE_VIP_EXP_TIME), -1);
    ASSERT_EQ(r->named(EventConst::ELITE_CHANGE_TIME).size(), 1u) << "the ticker's first tick comes at once";
    EXPECT_EQ(*r->named(EventConst::ELITE_CHANGE_TIME)[0]->body(EventConst::ELITE_CHANGE_TIME),
              (EliteTime{true, "00:30:00"}));
    EXPECT_TRUE(trace.contains("entered the game as 铁壁 level 23 on 华北一区"));
    EXPECT_TRUE(requests().empty());
}

// Checks the order in which the snapshot is applied. The snapshot's own values differ from the
// ones planted here (VIP 3 against 9, blood 600 against 1, mount 2 against 4), so what a listener
// reads during SET_OPEN_LV shows which fields had been written by then.
TEST_F(Snapshot, TheOpenFeaturePassSeesTheLaterFieldsFromBefore) {
    PlayerVO& self = *generals->selfGeneral();
    coreOf(self).vipLevel = 9;
    valuesOf(self).currentBlood = 1;
    gearOf(self).mountId = 4;
    // The second argument is a probe that runs when a note arrives; its text is kept in seen, at
    // the same index as the note. Reading the state after receive would be too late, since
    // everything has been written by then.
    auto r = record({EventConst::SET_OPEN_LV}, [&] {
        auto mess = rt::find<MessFightSearchProxy>();
        return rt::find<TaskGuideProxy>()->openStr + " " + std::to_string(mess->totalPoint) + " " +
               std::to_string(coreOf(self).vipLevel) + " " + std::to_string(valuesOf(self).currentBlood) + " " +
               std::to_string(gearOf(self).mountId) + " " + std::to_string(vip->experienceTime());
    });
    vip->setExperienceTime(-1);
    receive(PacketConst::ENTER, snapshotBody(fullSnapshot()));
    ASSERT_EQ(r->notes.size(), 1u);
    EXPECT_EQ(*r->notes[0].body(EventConst::SET_OPEN_LV), true);
    // The open string 1101 and the 66 points are already new, while VIP 9, blood 1 and mount 4 are
    // still the planted values. Moving the announcement later in the command, or those writes
    // earlier, changes this string.
    EXPECT_EQ(r->seen[0], "1101 66 9 1 4 -1");
    // The VIP level does arrive by the end, so the old value above is a matter of order and not of
    // a lost field.
    EXPECT_EQ(coreOf(self).vipLevel, 3);
}

// A claimable byte follows a gift's taken flag only when that flag is false; a taken gift is
// reported as claimable without reading one. With gift 1 alone taken, the bytes are 1, then 0 1,
// then 0 0. A reader that took two bytes for every gift would use gift 2's taken flag as gift 1's
// claimable flag and run out at the end.
TEST_F(Snapshot, OptionalFlagsAreReadOnlyWhereTheyAreOnTheWire) {
    struct Case {
        const char* what;
        json values;
        std::array<R_EnterGameCmd::HeroGift, 3> gifts;
    };
    using G = R_EnterGameCmd::HeroGift;
    // Gift flags left out of a case are encoded as false. The three gifts take six bytes when none
    // is taken and three when all are. The last case also empties a text that the reader drops,
    // which it still has to step over to stay aligned.
    const Case cases[] = {
        {"none taken",
         {{"canGain1", true}, {"canGain2", false}, {"canGain3", true}},
         {G{false, true}, G{false, false}, G{false, true}}},
        {"gift 1 taken: the next byte is gift 2's taken flag",
         {{"hasGain1", true}, {"hasGain2", false}, {"canGain2", true}, {"canGain3", false}},
         {G{true, true}, G{false, true}, G{false, false}}},
        {"all taken",
         {{"hasGain1", true}, {"hasGain2", true}, {"hasGain3", true}},
         {G{true, true}, G{true, true}, G{true, true}}},
        {"gift 2 taken, an empty dropped text",
         {{"hasGain2", true}, {"canGain1", false}, {"canGain3", true}, {"unusedText", ""}},
         {G{false, false}, G{true, true}, G{false, true}}},
    };
    for (const Case& c : cases) {
        json values = c.values;
        values["copySeconds"] = 77;  // the last field before the gifts
        const auto body = snapshotBody(values);
        RecvPacket packet = PacketBytes().append(body).packet(PacketConst::ENTER);
        // Parsing is called directly rather than through receive, so the packet can be asked
        // afterwards how much of it was used.
        const auto s = R_EnterGameCmd::readSnapshot(packet);
        ASSERT_TRUE(s) << c.what;
        // A wrong value here means the reader lost its place before the gifts, which tells that
        // apart from an error in the gift flags.
        EXPECT_EQ(s->copySeconds, 77) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(s->heroGifts[i].taken, c.gifts[i].taken) << c.what << ", gift " << i + 1;
            EXPECT_EQ(s->heroGifts[i].claimable, c.gifts[i].claimable) << c.what << ", gift " << i + 1;
        }
        // A claimable byte skipped by mistake would be left over here even if the flags happened
        // to match.
        EXPECT_EQ(packet.bytesAvailable(), 0u) << c.what;
    }
}

// The types go to the same player one after another, so the 3 after the 2 also shows that the mark
// is taken away again. The -2 rules out a test that ignores the sign.
TEST_F(Snapshot, OnlyAGameMasterTypeOfTwoMarksTheGameMaster) {
    for (int gm : {0, 1, 2, 3, -2}) {
        receive(PacketConst::ENTER, snapshotBody({{"gmType", gm}}));
        EXPECT_EQ(coreOf(*generals->selfGeneral()).isGM, gm == 2) << gm;
    }
}

// The body short by one byte lacks just gift 3's claimable flag, yet not even the level, 23 in the
// full snapshot, gets through. So the whole snapshot has to be read before the first field is
// written; applying fields while reading would leave a half-updated player.
TEST_F(Snapshot, ARefusedOrShortSnapshotChangesNothingButTheHudShows) {
    buildHud();
    const auto full = snapshotBody(fullSnapshot());
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
    };
    for (const Case& c : {Case{"refused", snapshotBody({{"accepted", false}})},
                          Case{"short by one byte", std::vector<uint8_t>(full.begin(), full.end() - 1)},
                          Case{"cut in the middle", std::vector<uint8_t>(full.begin(), full.begin() + 40)}}) {
        // Hidden again for each case, or the HUD shown by the case before would satisfy the check.
        hud->viewComponent()->setVisible(false);
        // Neither note may appear: the open feature pass and the elite ticker both belong to a
        // snapshot that was applied.
        auto r = record({EventConst::SET_OPEN_LV, EventConst::ELITE_CHANGE_TIME});
        receive(PacketConst::ENTER, c.body);
        EXPECT_TRUE(hud->viewComponent()->visible()) << c.what;
        EXPECT_TRUE(r->notes.empty()) << c.what;
        EXPECT_EQ(coreOf(*generals->selfGeneral()).lv, 0u) << c.what;
        EXPECT_EQ(coreOf(*generals->selfGeneral()).index2, "") << c.what;
        EXPECT_EQ(rt::find<TaskGuideProxy>()->openStr, "0") << c.what;
        EXPECT_FALSE(copy->ticking()) << c.what;
        // Each round registers a recorder of its own, so the old one is taken out first.
        GameFacade::getInstance().removeMediator(r->getMediatorName());
    }
}

// No ChannelSpy is installed here. The level is read early and gift 3's taken flag last, so
// finding both shows that the reply was handled through to its end.
TEST_F(Snapshot, WithoutTheChannelWrapperTheReadingGoesOn) {
    receive(PacketConst::ENTER, snapshotBody({{"hasGain3", true}, {"lv", 5}}));
    EXPECT_EQ(coreOf(*generals->selfGeneral()).lv, 5u);
    EXPECT_TRUE(rt::find<SignInRegisterProxy>()->hasGain3);
}

}  // namespace
