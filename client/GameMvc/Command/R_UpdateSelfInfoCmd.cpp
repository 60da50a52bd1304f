/*
 * Applies one pushed player value and refreshes the screens that depend on it. read decodes the
 * packet into a variant, puts the show flag and the player record into members, and lets
 * std::visit pick the matching apply overload. The overloads share a pattern: take the difference
 * from the held value where one is needed, store the new value, then notify proxies, boards and
 * listeners. gain, moneyChanged and showSelfInfo are the common tail and work from the two
 * members, so they are meaningful only after read has set them.
 */
#include "GameMvc/Command/R_UpdateSelfInfoCmd.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Battlefield/BattlefieldmMediator.h"
#include "GameMvc/Mediator/General/MilitaryRankMediator.h"
#include "GameMvc/Mediator/Vip/TurnIntoVipMediator.h"
#include "GameMvc/Mediator/Vip/VipMediator.h"
#include "GameMvc/Mediator/department/EnergyTransformMediator.h"
#include "GameMvc/Mediator/department/GenTransformMediator.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownIntelligenceMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"
#include "GameMvc/Mediator/department/talent/TalentMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentMediator.h"
#include "GameMvc/Mediator/exchangeExploit/ExchangeExploitBoardMediator.h"
#include "GameMvc/Mediator/lifeIsland/LifeIslandMapMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Mediator/recharge/FirstRechargeMediator.h"
#include "GameMvc/Mediator/zippo/SceneBloodMediator.h"
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/department/FormationProxy.h"
#include "GameMvc/Proxy/department/TalentProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/WireNumbers.h"
#include "view/main/SelfInfoComponent.h"

// Only decodes: it touches no member and no proxy, so a body that ends early fails before anything
// is stored. A new type needs a case here, an alternative in Value and an apply overload.
std::optional<R_UpdateSelfInfoCmd::Value> R_UpdateSelfInfoCmd::readValue(int8_t type, RecvPacket& p) {
    switch (type) {
    case 1: return Exploit{p.readInt()};
    case 2: return VipLevel{p.readInt()};
    case 5: return ArmyVotes{p.readInt()};
    case 6: return TalentPoints{p.readByte()};
    case 7: return TalentPurchases{p.readByte()};
    case 8: {
        // Current blood comes before maximum blood on the wire; the local fixes that order.
        const int32_t current = p.readInt();
        return Blood{current, p.readInt()};
    }
    // Types 9 and 13 have no fields, yet they return a filled optional. read therefore treats them
    // as known types, unlike the default case, which returns nothing and ends in a trace line.
    case 9: return Unchanged{};
    case 10: return Tickets{p.readInt()};
    case 11: return Gold{p.readInt()};
    case 12: return Honour{p.readInt()};
    case 13: return PassFlag{};
    case 14: return FormationSize{p.readByte()};
    case 15: return MessFightPoints{p.readInt()};
    case 16: return GoldPaid{p.readInt()};
    case 18: {
        const int32_t power = p.readInt();
        return Stamina{power, p.readInt()};
    }
    case 19: {
        // The count is a single byte, followed by two 32-bit ints, cost before award, so this type
        // takes 9 bytes after the type code.
        const int8_t count = p.readByte();
        const int32_t cost = p.readInt();
        return Battlefield{count, cost, p.readInt()};
    }
    default: return std::nullopt;
    }
}

void R_UpdateSelfInfoCmd::read(RecvPacket& p) {
    // The show flag precedes the type byte. Both are held in locals until the value is decoded and
    // the proxy found, so a skipped update leaves showGain_ and self_ as they were.
    const bool showGain = p.readBoolean();
    const int8_t type = p.readByte();
    const std::optional<Value> value = readValue(type, p);
    if (!value) {
        rt::trace("R_UpdateSelfInfoCmd: player value type", int(type), "is not known; the update is skipped");
        return;
    }
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) {
        rt::trace("R_UpdateSelfInfoCmd: no GeneralInfosProxy registered; the update of type", int(type), "is dropped");
        return;
    }
    // Both members must be set before the visit, because the apply overloads receive only the
    // value and take the flag and the player from here.
    showGain_ = showGain;
    self_ = generals->selfGeneral();
    // The overload is chosen at compile time for each alternative, so an alternative without a
    // matching apply does not build.
    std::visit([this](const auto& v) { apply(v); }, *value);
}

void R_UpdateSelfInfoCmd::apply(const Exploit& v) {
    // The record is updated even when no rank proxy is registered; only the rank refresh below is
    // then left out. The board is redrawn from the proxy after changeValue has run, and only while
    // it is built and on stage.
    coreOf(*self_).exploit = v.exploit;
    auto ranks = rt::find<MilitaryRankProxy>();
    if (!ranks) return;
    ranks->changeValue();
    if (auto board = rt::find<MilitaryRankMediator>(); board && board->hasComponent() && board->isStage())
        board->setModel1(ranks->militaryRanks());
}

void R_UpdateSelfInfoCmd::apply(const VipLevel& v) {
    // Compared before the store below; afterwards the held and new levels would be equal and the
    // equipment page would never be told. The other refreshes run for a repeated level too.
    const bool changed = coreOf(*self_).vipLevel != v.vipLevel;
    coreOf(*self_).vipLevel = v.vipLevel;
    send(EventConst::UPDATA_SCENE_SELF_VIP);
    if (auto board = rt::find<VipMediator>(); board && board->hasComponent()) board->lv(v.vipLevel);
    if (auto train = rt::find<HometownTrainMediator>()) train->updataFlyOverCheckBox();
    if (auto books = rt::find<HometownIntelligenceMediator>()) books->updataCheckBox();
    if (auto board = rt::find<GeneralHometownMediator>(); board && board->hasComponent()) board->updateAddBtn();
    if (auto talents = rt::find<TalentMediator>()) talents->setBuyBtn(false);
    if (auto sweep = rt::find<MopupBoardMediator>(); sweep && sweep->isStage()) sweep->setQuickVip();
    // The workshop's gold top-up gates follow the VIP level; the page asks
    // the server again, so only for a new level (a server says a value
    // again when it likes, and the page must not take a second answer for
    // one question).
    if (changed) EquipmentMediator::vipChanged();
    if (auto fire = rt::find<ZippoFireMediator>(); fire && fire->hasComponent()) fire->updateZippoSource();
    if (auto energy = rt::find<EnergyTransformMediator>(); energy && energy->hasComponent()) energy->checkVipOpen();
    if (auto gene = rt::find<GenTransformMediator>(); gene && gene->hasComponent()) gene->checkVipOpen();
    // A negative level is raised to 0 before the cast, since -1 would become 4294967295 as an
    // unsigned value.
    if (auto mine = rt::find<GrenadeMineMediator>(); mine && mine->hasComponent())
        mine->setBtn(uint32_t(std::max(0, v.vipLevel)));
    if (auto board = rt::find<BattlefieldmMediator>(); board && board->hasComponent()) board->updataBuyBtn();
    if (auto exchange = rt::find<ExchangeExploitBoardMediator>()) exchange->updataDisplay();
    sendWithoutBody(EventConst::EXCHANGE_EXPLOIT_BTN_STATE_EVENT);
    if (auto islands = rt::find<LifeIslandMapMediator>(); islands && islands->hasComponent())
        islands->updataCountText();
    // Comes last, so the HUD gets the record with the new level already in it.
    showSelfInfo();
}

void R_UpdateSelfInfoCmd::apply(const ArmyVotes& v) {
    // Taken before the store and in 64 bits, so that no pair of 32-bit balances can overflow it. A
    // held 500 and a new 750 give 250, which gain writes to the chat; 750 to 500 gives -250, which
    // gain ignores but the refreshes below still act on.
    const int64_t difference = int64_t(v.armyVotes) - valuesOf(*self_).armyVotes;
    valuesOf(*self_).armyVotes = v.armyVotes;
    gain(ARMY_VOTES, difference);
    moneyChanged();
    // The technology and transform tabs follow a change of the balance; the
    // same balance said again (a server repeats values when it likes) must
    // not end an injection under way.
    if (difference != 0) {
        // checkMoney receives the player record, which already holds the new balance at this
        // point.
        if (auto tech = rt::find<TechnologyProxy>()) tech->checkMoney(*self_);
        if (auto energy = rt::find<EnergyTransformMediator>(); energy && energy->hasComponent()) energy->update();
        if (auto potential = rt::find<PotentialProxy>()) potential->checkMoney(*self_);
        if (auto gene = rt::find<GenTransformMediator>(); gene && gene->hasComponent()) {
            // The studying state is cleared before update, so the tab refreshes in its idle state.
            gene->setStudying(false);
            gene->update();
        }
        EquipmentMediator::armyVotesChanged();  // the strengthen price is in army votes; it asks again
    }
    // Outside the test for a change, so the reset button is set again even for a repeated balance.
    // Without a TalentProxy the first argument is false.
    if (auto talents = rt::find<TalentMediator>()) {
        auto proxy = rt::find<TalentProxy>();
        talents->setCanReset(proxy && proxy->isUpdate(), TalentMediator::armyVotesEnough());
    }
}

void R_UpdateSelfInfoCmd::apply(const TalentPoints& v) {
    // The difference is computed within this call, so the call must stay ahead of the store: 3
    // held and 5 received report 2 points, while the reverse order would report 0 and write no
    // line.
    gain(TALENT_POINTS, int64_t(v.talentNum) - valuesOf(*self_).talentNum);
    valuesOf(*self_).talentNum = v.talentNum;
    send(EventConst::ACTIVITY_COUNT_CHANGE);
    auto proxy = rt::find<TalentProxy>();
    // The proxy works out its statuses from the new count before its talentArr is handed to the
    // page below.
    if (proxy) proxy->setTalentStatusByTalentNum(valuesOf(*self_).talentNum);
    if (auto talents = rt::find<TalentMediator>()) {
        talents->talentNum(valuesOf(*self_).talentNum);
        if (proxy) talents->initCell(proxy->talentArr);
    }
}

void R_UpdateSelfInfoCmd::apply(const TalentPurchases& v) {
    valuesOf(*self_).talentNumBuyTime = v.talentNumBuyTime;
    // Passes true, where a VIP level update passes false to the same method.
    if (auto talents = rt::find<TalentMediator>()) talents->setBuyBtn(true);
}

void R_UpdateSelfInfoCmd::apply(const Blood& v) {
    // The change needs the old current blood, so it is computed before the record is overwritten.
    // Both gauges get this same change along with the player, whose record holds the new current
    // and maximum by then.
    const int32_t change = WireNumbers::gain(v.currentBlood, valuesOf(*self_).currentBlood);
    valuesOf(*self_).currentBlood = v.currentBlood;
    valuesOf(*self_).maxBlood = v.maxBlood;
    // The zippo fire page's bar and the scene blood gauge follow the pool.
    if (auto fire = rt::find<ZippoFireMediator>(); fire && fire->hasComponent()) fire->changeBlood(self_, change);
    if (auto gauge = rt::find<SceneBloodMediator>(); gauge && gauge->hasComponent()) gauge->changeBlood(self_, change);
}

void R_UpdateSelfInfoCmd::apply(const Tickets& v) {
    // Same order as for army votes: difference, store, gain line, then the refresh of the money
    // displays.
    const int64_t difference = int64_t(v.ticket) - valuesOf(*self_).ticket;
    valuesOf(*self_).ticket = v.ticket;
    gain(TICKETS, difference);
    moneyChanged();
}

void R_UpdateSelfInfoCmd::apply(const Gold& v) {
    const int64_t difference = int64_t(v.gold) - valuesOf(*self_).gold;
    valuesOf(*self_).gold = v.gold;
    gain(GOLD, difference);
    moneyChanged();
    // Sent for a repeated balance as well, unlike the compose tab's question below, which is asked
    // only for a difference other than 0.
    send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
    // The compose tab asks its need again (the gold top-up depends on it),
    // for a new balance only.
    if (difference != 0) EquipmentMediator::goldChanged();
}

void R_UpdateSelfInfoCmd::apply(const Honour& v) {
    const int64_t difference = int64_t(v.honour) - valuesOf(*self_).honour;
    valuesOf(*self_).honour = v.honour;
    gain(HONOUR, difference);
    // Honour sends the money event itself instead of calling moneyChanged, so the HUD gets only
    // its honour field set and not a full setSelfInfo.
    send(EventConst::MONEY_CHANGE, self_);
    if (auto hud = rt::find<MainUIMediator>(); hud && hud->selfInfoComponent)
        hud->selfInfoComponent->setHonour(v.honour);
    // Losses are passed on too: gain drops them, floatHonour shows them.
    floatHonour(difference);
}

// The change floats over the own figure (client text 3227, "+" dropped for
// a loss). Only while a scene shows the figure: a change pushed on the way
// in, before any scene stands, loads no effect library behind the entry.
void R_UpdateSelfInfoCmd::floatHonour(int64_t difference) {
    // The cheap test for 0 runs first, so an unchanged honour does not even look for the figure.
    if (difference == 0 || !SceneRoles::activeRole(coreOf(*self_).id)) return;
    auto effects = rt::find<MilitaryExploitAndExpAnimationMediator>();
    if (!effects) return;
    std::string text = ClientText::get(HONOUR_FLOAT_TEXT);
    // The minus sign comes from to_string. A text ending in "+" gives "+30" for a gain of 30, and
    // "-30" for a loss of 30 once the plus is erased. Only the first plus is removed, and a text
    // without one is used as it stands.
    if (difference < 0)
        if (const size_t plus = text.find('+'); plus != std::string::npos) text.erase(plus, 1);
    effects->displayEffect(text + std::to_string(difference), coreOf(*self_).id);
}

void R_UpdateSelfInfoCmd::apply(const PassFlag&) {
    // The packet carries no value for this flag: its arrival sets it, and nothing in this command
    // clears it.
    if (auto guide = rt::find<TaskGuideProxy>()) guide->passBtnFlag = true;
}

void R_UpdateSelfInfoCmd::apply(const FormationSize& v) {
    // The number goes into the proxy before the tab is refreshed, because the tab's two update
    // calls take no argument. A tab that is not built is left alone, and the number stays in the
    // proxy.
    if (auto formation = rt::find<FormationProxy>()) formation->curFormationNum = v.curFormationNum;
    if (auto tab = rt::find<HometownFormationMediator>(); tab && tab->hasComponent()) {
        tab->updataFormationNum();
        tab->updataFormation();
    }
}

void R_UpdateSelfInfoCmd::apply(const MessFightPoints& v) {
    if (auto mess = rt::find<MessFightSearchProxy>()) mess->totalPoint = v.totalPoint;
}

void R_UpdateSelfInfoCmd::apply(const GoldPaid& v) {
    // Must precede claimable(), which takes no argument and so is not handed the new amount.
    valuesOf(*self_).goldHasPay = v.goldHasPay;
    if (auto board = rt::find<VipMediator>(); board && board->hasComponent()) board->gold(v.goldHasPay);
    // The claim follows the paid gold (and stays grey once the award is taken).
    if (auto board = rt::find<FirstRechargeMediator>(); board && board->isStage())
        board->setRechargeBtnEnabled(FirstRechargeMediator::claimable());
    send(EventConst::UPDATE_FIRST_RECHARGE_BTN_STATE);
    if (auto board = rt::find<TurnIntoVipMediator>(); board && board->isStage()) board->initAfterShow();
    send(EventConst::UPDATE_VIP_EXP_BTN_STATE);
}

void R_UpdateSelfInfoCmd::apply(const Stamina& v) {
    // Both fields are stored before the single HUD refresh, so the HUD never gets a new power with
    // an old purchase count.
    valuesOf(*self_).physicalPower = v.physicalPower;
    valuesOf(*self_).physicalPowerBuyTime = v.physicalPowerBuyTime;
    showSelfInfo();
}

void R_UpdateSelfInfoCmd::apply(const Battlefield& v) {
    // The proxy is filled before the board updates its count and buy button, neither of which is
    // given the values.
    if (auto battle = rt::find<BattleProxy>()) {
        battle->battleCount = v.battleCount;
        battle->buyCost = v.buyCost;
        battle->buyAward = v.buyAward;
    }
    if (auto board = rt::find<BattlefieldmMediator>()) {
        board->updataCount();
        board->updataBuyBtn();
    }
}

void R_UpdateSelfInfoCmd::gain(GainLabel label, int64_t difference) {
    // Stops losses, repeated values and updates without the show flag, so callers can pass a
    // difference unchecked.
    if (!showGain_ || difference <= 0) return;
    // The label is picked by its zero-based position: ARMY_VOTES is 3, so a gain of 250 takes the
    // fourth entry and appends "250". When the text has too few entries the label is empty and the
    // line is the number alone.
    const auto labels = StringTool::split(ClientText::get(GAIN_LABELS_TEXT_ID), ",");
    const size_t at = static_cast<size_t>(label);
    const std::string line = (at < labels.size() ? labels[at] : std::string()) + std::to_string(difference);
    // Sent before the chat lookup, so honour's system message goes out even when no ChatProxy is
    // registered.
    if (label == HONOUR) send(EventConst::SYSTEM_MESSAGE_ADD, line);
    auto chat = rt::find<ChatProxy>();
    if (!chat) return;
    // Added before GetMessage is called below, so the new line is in the store when the window's
    // list is fetched.
    chat->AddMessage({ChatProxy::CHAT_SYSTEM, 1, line});
    if (chat->currentChannel == ChatProxy::CHAT_SYSTEM)
        send(EventConst::CHAT_CHANGE_MESSAGE, chat->GetMessage(ChatProxy::CHAT_SYSTEM));
}

void R_UpdateSelfInfoCmd::moneyChanged() {
    // Callers store the new balance first, since the event and the HUD both receive the whole
    // player record and not the changed amount.
    send(EventConst::MONEY_CHANGE, self_);
    showSelfInfo();
}

void R_UpdateSelfInfoCmd::showSelfInfo() {
    // Without a registered HUD nothing is shown, but the record keeps the new value.
    if (auto hud = rt::find<MainUIMediator>()) hud->setSelfInfo(self_);
}

GAME_COMMAND(R_UpdateSelfInfoCmd)
