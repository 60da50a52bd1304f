/*
 * Takes the server's snapshot of the player on entering the game and spreads it over the proxies
 * and mediators that keep it. The packet is decoded in full before any field is stored; then the
 * fill methods each copy one group, with notifications sent between them. They reach their owners
 * through into, which skips one that is not registered, so an absent owner costs only its own
 * fields and the rest of the entry goes on.
 */
#include "GameMvc/Command/LoginCommand/Net/R_EnterGameCmd.h"

#include <algorithm>
#include <type_traits>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/favorite/FavoriteMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsBattleProxy.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/Vip/VipProxy.h"
#include "GameMvc/Proxy/copy/CopyProxy.h"
#include "GameMvc/Proxy/crossFire/CrossFireProxy.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "GameMvc/Proxy/junk/JunkProxy.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "GameMvc/Proxy/pub/PubProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "sdk/SdkBase.h"

// Looks the owner up by its type and runs fill on it before returning, which is why the lambdas
// may capture locals by reference. An absent owner's name is kept in missing_, so it is traced
// once even though one packet asks for GeneralInfosProxy many times.
template <class Owner, class Fill>
void R_EnterGameCmd::into(Fill&& fill) {
    std::shared_ptr<Owner> owner;
    if constexpr (std::is_base_of_v<rt::Proxy, Owner>) owner = rt::find<Owner>();
    else owner = rt::find<Owner>();
    if (owner) {
        fill(*owner);
    } else if (std::find(missing_.begin(), missing_.end(), Owner::NAME) == missing_.end()) {
        missing_.push_back(Owner::NAME);
        rt::trace("R_EnterGameCmd: no", Owner::NAME, "is registered; its fields of the snapshot are dropped");
    }
}

// The packet carries no field names, so the order and width of these reads are the format: leaving
// one out or changing its type shifts every value after it. A false first flag means refusal, and
// nothing behind it is read.
std::optional<R_EnterGameCmd::Snapshot> R_EnterGameCmd::readSnapshot(RecvPacket& p) {
    if (!p.readBoolean()) return std::nullopt;
    Snapshot s;
    s.index2 = p.readUTF();
    s.roleId = p.readUTF();
    s.index = p.readUTF();
    s.exploit = p.readInt();
    s.lv = p.readInt();
    s.createId = p.readInt();
    s.gmType = p.readInt();
    s.talentNum = p.readByte();
    s.talentNumBuyTime = p.readByte();
    s.armyVotes = p.readInt();
    s.ticket = p.readInt();
    s.gold = p.readInt();
    s.honour = p.readInt();
    s.openStr = p.readUTF();
    s.passBtnFlag = p.readBoolean();
    s.curFormationNum = p.readByte();
    s.corpsBattleStart = p.readBoolean();
    s.sever = p.readUTF();
    s.messFightOpen = p.readBoolean();
    s.messFightPoint = p.readInt();

    s.vipLevel = p.readInt();
    s.goldHasPay = p.readInt();
    s.worldBossBtnEnabled = p.readBoolean();
    s.worldBossHasFight = p.readBoolean();
    s.resourceBattleStarted = p.readBoolean();
    // This string is not kept, but it must be read so that the blood values are taken from the
    // right place.
    p.readUTF();
    s.currentBlood = p.readInt();
    s.maxBlood = p.readInt();
    s.mountId = p.readInt();
    s.mountWeaponLv = p.readInt();
    s.mountDefenseLv = p.readInt();
    s.armyJunkOpen = p.readBoolean();
    s.physicalPower = p.readInt();
    s.physicalPowerBuyTime = p.readInt();
    s.forceValue = p.readInt();
    s.forceLevel = p.readInt();
    s.pubUseCount = p.readInt();
    s.pubTotalCount = p.readInt();
    s.junkLeftCount = p.readInt();
    s.resourceBattleNextTime = p.readInt();
    s.experienceTime = p.readInt();
    s.battleShowBtn = p.readBoolean();
    s.jackalHideIcon = p.readBoolean();

    s.tobeVipPanelHasOpen = p.readBoolean();
    for (int i = 0; i < 4; ++i) p.readBoolean();  // the bookmark reward and three flags
    // One byte is read for each element, so the size of exchangeLeft is part of the packet format.
    for (auto& left : s.exchangeLeft) left = p.readByte();
    s.battleCount = p.readByte();
    s.battleBuyCost = p.readInt();
    s.battleBuyAward = p.readInt();
    s.crossFireStarted = p.readBoolean();
    s.copyTime = p.readBoolean();
    s.copySeconds = p.readInt();

    for (auto& gift : s.heroGifts) {
        // A taken gift uses one flag, any other gift two. For three gifts the flags 1, 0, 1, 0, 0
        // mean: the first taken, the second claimable, the third neither.
        gift.taken = p.readBoolean();
        if (gift.taken) gift.claimable = true;  // no claimable flag follows a taken gift
        else gift.claimable = p.readBoolean();
    }
    return s;
}

void R_EnterGameCmd::read(RecvPacket& p) {
    auto hud = rt::find<MainUIMediator>();
    // The HUD is shown before the answer is looked at, so it becomes visible on a refusal too.
    if (hud && hud->viewComponent()) hud->viewComponent()->setVisible(true);
    const std::optional<Snapshot> snapshot = readSnapshot(p);
    if (!snapshot) {
        rt::trace("R_EnterGameCmd: the server did not accept the enter request");
        return;
    }
    const Snapshot& s = *snapshot;

    // The role comes first, so that whoever hears SET_OPEN_LV finds the new level and openStr
    // already stored.
    fillRole(s);
    send(EventConst::SET_OPEN_LV, true);
    fillSession(s);
    // The HUD gets the two values directly; fillSession has just stored the same pair in
    // ForceValuePrxoy.
    if (hud) hud->setForceValue(s.forceValue, s.forceLevel);
    // For the secretary overlay, which this client does not register.
    if (hud && hud->viewComponent()) send(EventConst::SECRETARY_MODEL_INIT, hud->viewComponent());
    fillFeatures(s);
    notifyChannel(s);
    fillGifts(s);

    // The line reads the values back from the proxy, so it shows what was stored rather than what
    // was received. It is left out when the proxy is absent.
    into<GeneralInfosProxy>([&](GeneralInfosProxy& g) {
        rt::trace("R_EnterGameCmd: entered the game as", coreOf(*g.selfGeneral()).name, "level",
                  coreOf(*g.selfGeneral()).lv, "on", g.sever);
    });
}

// Writes into the existing self general instead of replacing it, so holders of that object see the
// new values. The proxy must therefore already have a self general.
void R_EnterGameCmd::fillRole(const Snapshot& s) {
    into<GeneralInfosProxy>([&](GeneralInfosProxy& g) {
        PlayerVO& self = *g.selfGeneral();
        coreOf(self).index2 = s.index2;
        valuesOf(self).roleId = s.roleId;
        coreOf(self).index = s.index;
        coreOf(self).exploit = s.exploit;
        coreOf(self).lv = static_cast<uint32_t>(s.lv);
        coreOf(self).createId = s.createId;
        // Only type 2 counts; 0 or 1 leaves the flag false.
        coreOf(self).isGM = s.gmType == 2;
        valuesOf(self).talentNum = s.talentNum;
        valuesOf(self).talentNumBuyTime = s.talentNumBuyTime;
        valuesOf(self).armyVotes = s.armyVotes;
        valuesOf(self).ticket = s.ticket;
        valuesOf(self).gold = s.gold;
        valuesOf(self).honour = s.honour;
    });
    // The ladder's states follow the exploit (nothing before the rank packet builds it).
    if (auto ranks = rt::find<MilitaryRankProxy>()) ranks->changeValue();
    into<TaskGuideProxy>([&](TaskGuideProxy& t) {
        t.openStr = s.openStr;
        t.passBtnFlag = s.passBtnFlag;
    });
    into<FormationProxy>([&](FormationProxy& f) { f.curFormationNum = s.curFormationNum; });
    into<CorpsBattleProxy>([&](CorpsBattleProxy& c) { c.isStart = s.corpsBattleStart; });
    into<GeneralInfosProxy>([&](GeneralInfosProxy& g) { g.sever = s.sever; });
    into<MessFightSearchProxy>([&](MessFightSearchProxy& m) {
        m.isOpen = s.messFightOpen;
        m.totalPoint = s.messFightPoint;
    });
}

// Follows the order of the packet rather than grouping by owner, so GeneralInfosProxy and
// ResourceBattleProxy are visited more than once. Each visit touches only the fields named in it
// and leaves earlier ones as they are.
void R_EnterGameCmd::fillSession(const Snapshot& s) {
    into<GeneralInfosProxy>([&](GeneralInfosProxy& g) {
        PlayerVO& self = *g.selfGeneral();
        coreOf(self).vipLevel = s.vipLevel;
        valuesOf(self).goldHasPay = s.goldHasPay;
    });
    into<FBWorldBossProxy>([&](FBWorldBossProxy& w) {
        w.worldBossBtnEnabled = s.worldBossBtnEnabled;
        w.worldBossHasFight = s.worldBossHasFight;
    });
    into<ResourceBattleProxy>([&](ResourceBattleProxy& r) { r.isStarted = s.resourceBattleStarted; });
    into<GeneralInfosProxy>([&](GeneralInfosProxy& g) {
        PlayerVO& self = *g.selfGeneral();
        valuesOf(self).currentBlood = s.currentBlood;
        valuesOf(self).maxBlood = s.maxBlood;
        gearOf(self).mountId = s.mountId;
        gearOf(self).mountWeaponLv = s.mountWeaponLv;
        gearOf(self).mountDefenseLv = s.mountDefenseLv;
    });
    into<ArmyJunkProxy>([&](ArmyJunkProxy& a) { a.isOpen = s.armyJunkOpen; });
    into<GeneralInfosProxy>([&](GeneralInfosProxy& g) {
        valuesOf(*g.selfGeneral()).physicalPower = s.physicalPower;
        valuesOf(*g.selfGeneral()).physicalPowerBuyTime = s.physicalPowerBuyTime;
    });
    into<ForceValuePrxoy>([&](ForceValuePrxoy& f) {
        f.totalValue = s.forceValue;
        f.totalLevel = s.forceLevel;
    });
    into<PubProxy>([&](PubProxy& p) {
        p.useCount = s.pubUseCount;
        p.totalCount = s.pubTotalCount;
    });
    into<JunkProxy>([&](JunkProxy& j) { j.leftCount = s.junkLeftCount; });
    // isStarted has been stored by now, so keepNextTime works on a proxy that already knows
    // whether the battle is running.
    into<ResourceBattleProxy>([&](ResourceBattleProxy& r) { r.keepNextTime(s.resourceBattleNextTime); });
    into<VipProxy>([&](VipProxy& v) { v.setExperienceTime(s.experienceTime); });
    into<BattleProxy>([&](BattleProxy& b) { b.isShowBtn = s.battleShowBtn; });
    into<JackalProxy>([&](JackalProxy& j) { j.isHideIcon = s.jackalHideIcon; });
}

void R_EnterGameCmd::fillFeatures(const Snapshot& s) {
    into<VipProxy>([&](VipProxy& v) { v.tobeVipPanelHasOpen = s.tobeVipPanelHasOpen; });
    // This flag does not come from the snapshot: readSnapshot skips the bookmark reward, and the
    // mediator is set to true on every accepted entry.
    into<FavoriteMediator>([](FavoriteMediator& f) { f.hasGain = true; });
    // The whole array is copied, so both sides must agree in size and in the order of their
    // entries.
    into<ExchangeExploitBoardMediator>([&](ExchangeExploitBoardMediator& e) { e.lastCount = s.exchangeLeft; });
    into<BattleProxy>([&](BattleProxy& b) {
        b.battleCount = s.battleCount;
        b.buyCost = s.battleBuyCost;
        b.buyAward = s.battleBuyAward;
    });
    into<CrossFireProxy>([&](CrossFireProxy& c) { c.isStarted = s.crossFireStarted; });
    into<CopyProxy>([&](CopyProxy& c) {
        // The window has to be set before the timer starts, so that the timer begins with the
        // seconds of this snapshot.
        c.setWindow(s.copyTime, s.copySeconds);
        c.timerStart();
    });
}

// Does nothing without an SDK object. The player's name is not part of the snapshot, so it is
// taken from the self general and must have been stored there by something else; without the proxy
// it stays empty and the zone is still reported.
void R_EnterGameCmd::notifyChannel(const Snapshot& s) {
    SdkBase* sdk = GameConst::skd;
    if (!sdk) return;
    std::string name;
    into<GeneralInfosProxy>([&](GeneralInfosProxy& g) { name = coreOf(*g.selfGeneral()).name; });
    sdk->notifyZone(s.sever, s.index2, name);
    sdk->showFloatButton();
}

// Maps the gift array to numbered fields, index 0 to hasGain1 and canGain1 and so on, so heroGifts
// needs at least three entries. A taken gift arrives with both flags true; canGain alone therefore
// does not say that a gift is still waiting, and hasGain has to be looked at as well.
void R_EnterGameCmd::fillGifts(const Snapshot& s) {
    into<SignInRegisterProxy>([&](SignInRegisterProxy& r) {
        r.hasGain1 = s.heroGifts[0].taken;
        r.canGain1 = s.heroGifts[0].claimable;
        r.hasGain2 = s.heroGifts[1].taken;
        r.canGain2 = s.heroGifts[1].claimable;
        r.hasGain3 = s.heroGifts[2].taken;
        r.canGain3 = s.heroGifts[2].claimable;
    });
}

GAME_COMMAND(R_EnterGameCmd)
