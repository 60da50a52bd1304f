#pragma once
// The player snapshot of the ENTER reply (op 2) written from named values,
// so that a scenario (and a test fixture) says what it means:
//
//   {"op": 2, "snapshot": {"index2": "r-1", "lv": 12, "gold": 300, "hasGain1": true}}
//
// Fields are written in the wire order of the snapshot with the widths of
// the protocol; a field not named takes 0, false or the empty text, except
// "accepted" (true). With "accepted" false only that flag is written. A
// hero gift's claimable flag ("canGain1" ...) is on the wire only when the
// gift is not taken ("hasGain1" false). An unknown name is an error.
//
// Names, in wire order (kind in brackets: b bool, i8, i32, t text):
//   accepted(b) index2(t) roleId(t) index(t) exploit lv createId gmType
//   talentNum(i8) talentNumBuyTime(i8) armyVotes ticket gold honour
//   openStr(t) passBtnFlag(b) curFormationNum(i8) corpsBattleStart(b)
//   sever(t) messFightOpen(b) messFightPoint vipLevel goldHasPay
//   worldBossBtnEnabled(b) worldBossHasFight(b) resourceBattleStarted(b)
//   unusedText(t) currentBlood maxBlood mountId mountWeaponLv mountDefenseLv
//   armyJunkOpen(b) physicalPower physicalPowerBuyTime forceValue forceLevel
//   pubUseCount pubTotalCount junkLeftCount resourceBattleNextTime
//   experienceTime battleShowBtn(b) jackalHideIcon(b) tobeVipPanelHasOpen(b)
//   bookmark(b) unusedFlag1(b) unusedFlag2(b) unusedFlag3(b) exchange1(i8)
//   exchange2(i8) exchange3(i8) battleCount(i8) battleBuyCost battleBuyAward
//   crossFireStarted(b) copyTime(b) copySeconds hasGain1(b) canGain1(b)
//   hasGain2(b) canGain2(b) hasGain3(b) canGain3(b)
// (the others i32).
#include <nlohmann/json.hpp>

#include <string>

#include "Wire.h"

namespace testserver {

bool encodeSnapshot(const nlohmann::json& values, Bytes& out, std::string& error);

}  // namespace testserver
