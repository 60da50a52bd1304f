#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "VO/BibleItemVO.h"
#include "VO/crossFire/MagicVO.h"

namespace pugi {
class xml_document;
}

// The game settings "config/gameconfig.xml": every limit, price and VIP
// threshold that the client checks before it offers an action. The server
// decides every outcome; these values only decide what the client shows,
// enables and asks confirmation for.
//
// The document is read on first use and kept for the run. What is missing
// reads as 0, the empty text or an empty list: a missing single value is 0 or
// "", a missing gate list is one empty text, a VIP-indexed or physical-power
// table without `vip` children gives 0 (one diagnostic line per table).
//
// A VIP gate is a pair of levels: the control is shown from its "Visible"
// level and works from its "Open" level; the screens apply the rule.
class GameConfigUtild {
public:
    // Group id -> key -> text, from the `config` children of the root.
    using GroupTable = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

    // The parsed document, or null when it cannot be read.
    static const pugi::xml_document* xml();

    // Fills the group table from the document: one key map per `config` child
    // with an `id` (a later group of the same id replaces an earlier one, a
    // later key of a group wins). Groups without an id are skipped.
    static void parseXmlToObject();
    // The group table; filled on first use.
    static const GroupTable& valueHash();
    // The key's text in that group; nothing when the group or the key is missing.
    static std::optional<std::string> getValue(std::string_view group, std::string_view key);

    // A top-level element's text as a whole number (missing or empty: 0), or
    // as it stands (""), for the elements that the screens read directly.
    static int32_t number(std::string_view element);
    static std::string text(std::string_view element);

    // Corps tasks, corps boss and corps activity: the level from which an
    // action works / is shown, and the message (converted) shown below it.
    static int32_t corpsTaskQualityVipLevel() { return number("corpsTaskQualityVipLevel"); }
    static int32_t corpsTaskQualityVipLevelVisible() { return number("corpsTaskQualityVipLevelVisible"); }
    static std::string corpsTaskQualityVipLevelMsg() { return message("corpsTaskQualityVipLevelMsg"); }
    static int32_t corpsTaskAssassinatedQualityVipLevel() { return number("corpsTaskAssassinatedQualityVipLevel"); }
    static int32_t corpsTaskAssassinatedQualityVipLevelVisible() {
        return number("corpsTaskAssassinatedQualityVipLevelVisible");
    }
    static std::string corpsTaskAssassinatedQualityVipLevelMsg() {
        return message("corpsTaskAssassinatedQualityVipLevelMsg");
    }
    static int32_t corpsTaskCompleteQualityVipLevel() { return number("corpsTaskCompleteQualityVipLevel"); }
    static int32_t corpsTaskCompleteQualityVipLevelVisible() {
        return number("corpsTaskCompleteQualityVipLevelVisible");
    }
    static std::string corpsTaskCompleteQualityVipLevelMsg() { return message("corpsTaskCompleteQualityVipLevelMsg"); }
    static int32_t corpsContributeVipLevel() { return number("corpsContributeVipLevel"); }
    static int32_t corpsBaseCdVipLevel() { return number("corpsBaseCdVipLevel"); }
    static int32_t corpsBaseCdVipLevelVisible() { return number("corpsBaseCdVipLevelVisible"); }
    static std::string corpsBaseCdVipLevelMsg() { return message("corpsBaseCdVipLevelMsg"); }

    // Extra award of the fight pass board: after a field of difficulty 2 or
    // in a room of type 4 (bossGate), in a room of type 1 (cropPVE).
    static int32_t bossGateVipLevel() { return number("bossGateVipLevel"); }
    static int32_t bossGateVipCost() { return number("bossGateVipCost"); }
    static int32_t cropPVELevel() { return number("cropPVELevel"); }
    static int32_t cropPVECost() { return number("cropPVECost"); }

    // Read once and kept (a value below 0 is read again on the next call).
    static int32_t getResourceBattleBuyVisibleVip() { return kept("resourceBattleBuyVisibleVip"); }
    static int32_t getResourceBattleBuyUseVip() { return kept("resourceBattleBuyUseVip"); }
    static int32_t getWorldBossAutoJoinVip() { return kept("worldBossAutoJoinVip"); }
    static int32_t getMessfightJoinUseGold() { return kept("messfightJoinUseGold"); }

    static int32_t teamFlyOverVisibleLv() { return number("teamFlyOverVisibleLv"); }
    static int32_t teamFlyOverLv() { return number("teamFlyOverLv"); }
    static int32_t intelligenceVisibleLv() { return number("intelligenceVisibleLv"); }
    static int32_t intelligenceLv() { return number("intelligenceLv"); }
    static int32_t lifeIslandCountVisible() { return number("lifeIslandCountVisible"); }

    // Auto-fight and sweep boards, fight screen, talents and grenade mining.
    static int32_t quickAutoFightVipLv() { return number("quickAutoFightVipLv"); }
    static int32_t autoFightFreeVipLv() { return number("autoFightFreeVipLv"); }
    static int32_t autoFightGold() { return number("autoFightGold"); }
    static int32_t autoFightPhysicalPower() { return number("autoFightPhysicalPower"); }
    static int32_t canSeeQuitFightBtnVipLv() { return number("canSeeQuitFightBtnVipLv"); }
    static int32_t canUseQuitFightBtnVipLv() { return number("canUseQuitFightBtnVipLv"); }
    static int32_t buyTalentBtnCanSeeVipLv() { return number("buyTalentBtnCanSeeVipLv"); }
    static int32_t resetPrice() { return number("resetPrice"); }
    static int32_t mineBuyCountCanSeeVipLv() { return number("mineBuyCountCanSeeVipLv"); }
    static int32_t mineBuyCountVipLv() { return number("mineBuyCountVipLv"); }
    static int32_t minePowderGradeCanSeeVipLv() { return number("minePowderGradeCanSeeVipLv"); }
    static int32_t minePowderGradeVipLv() { return number("minePowderGradeVipLv"); }
    // [minutes, cost]: clearing the mining cool-down costs `cost` for every
    // started block of `minutes` of the remaining time (at least one block).
    static std::array<int32_t, 2> clearMineCDCost();
    // The download reward: [item id, count] per entry.
    static std::vector<std::array<int32_t, 2>> downloadReward();
    // The item whose mall price is the chip-opening cost.
    static int32_t diamondNailID() { return number("diamondNail"); }

    // Corps level needed for the corps gathering, the resource battle and the
    // corps battle (children of `openNeedCropsLevel`).
    static int32_t junk2NeedCropsLevel() { return childNumber("openNeedCropsLevel", "junk2"); }
    static int32_t resourceBattleNeedCropsLevel() { return childNumber("openNeedCropsLevel", "resourceBattle"); }
    static int32_t cropsBattleNeedCropsLevel() { return childNumber("openNeedCropsLevel", "cropsBattle"); }
    // Finishing a running fortress sweep at once works from this VIP level.
    static int32_t jackalPassNowNeedVipLevel() { return childNumber("jackal", "passNowOpen"); }
    static int32_t jackalPassNowVisibleVipLevel() { return childNumber("jackal", "passNowVisible"); }

    // The secretary overlay.
    static int32_t girlVipLevel() { return number("girlVipLevel"); }
    static int32_t girlVipLevelVisible() { return number("girlVipLevelVisible"); }
    static std::string girlVipLevelMsg() { return message("girlVipLevelMsg"); }
    static int32_t secretaryItemId() { return number("secretaryItemId"); }

    // Settings that no screen uses today.
    static int32_t jackalMaxEnterCount() { return childNumber("jackal", "maxEnterCount"); }
    static std::string jackalVip() { return childText("jackal", "vip"); }
    static std::string equipmentMoneyCompose() { return childText("equipment", "moneyCompose"); }
    static std::string equipmentAutoStrength() { return childText("equipment", "autoStrength"); }
    static int32_t zippoFireTotalCount() { return number("zippoFireTotalCount"); }
    static int32_t messfightJoinVisibleVip() { return number("messfightJoinVisibleVip"); }
    static int32_t messfightJoinUseVip() { return number("messfightJoinUseVip"); }
    static int32_t startFightFormationGateId() { return number("startFightFormationGateId"); }
    static int32_t failFightFormationGateId() { return number("failFightFormationGateId"); }

    // Gate id lists (texts), split on first use and kept.
    static const std::vector<std::string>& hidePassBoardGate() { return gateList("hidePassBoardGate"); }
    static const std::vector<std::string>& notTaskAutoCheckGate() { return gateList("notTaskAutoCheckGate"); }
    static const std::vector<std::string>& hideMapBtnGate() { return gateList("hideMapBtnGate"); }
    static const std::vector<std::string>& hideAgainBtnGate() { return gateList("hideAgainBtnGate"); }
    static const std::vector<std::string>& notFirstGateAutoFight() { return gateList("notFirstGateAutoFight"); }

    // Offline experience: the claim options unlocked at a VIP level, the VIP
    // level of the next option (0 below the first or from the last on), the
    // claimable hours and the VIP level that gives more hours (0 for none).
    static int32_t getOfflineNum(int32_t vipLevel);
    static int32_t getOfflineNextBtnLv(int32_t vipLevel);
    static int32_t getOfflineExpHour(int32_t vipLevel);
    static int32_t getOfflineExpNextHour(int32_t vipLevel);
    // Grenade mining purchases at a VIP level.
    static int32_t getGrenadeMineBuyTime(int32_t vipLevel);

    // VIP-indexed tables: the `vip` child at the level, the last one from
    // beyond the table on (callers pass 10 to learn the maximum).
    static int32_t getTalentBuyTime(int32_t vipLevel);
    static int32_t getTalentCost(int32_t vipLevel, int32_t purchasesMade);
    static int32_t getLifeIslandCost(int32_t vipLevel, int32_t paidEntriesLeft);
    static int32_t getLifeIslandCount(int32_t vipLevel);
    static int32_t getChallengeCount(int32_t vipLevel);
    static int32_t getTrainFlyOverCount(int32_t vipLevel);
    // [nextVip, value]: the VIP level that allows the next seat (or quality)
    // and the seats (or highest quality) allowed.
    static std::array<int32_t, 2> getTeamBuyCellData(int32_t vipLevel);
    static std::array<int32_t, 2> getTrainBuyCellData(int32_t vipLevel);
    static std::array<int32_t, 2> getTrainCellQualityData(int32_t vipLevel);

    // Physical power purchases: the gold of purchase number purchasesMade + 1,
    // the power one purchase adds, and the purchases allowed at a VIP level.
    static int32_t getPhysicalPowerCost(int32_t vipLevel, int32_t purchasesMade);
    static int32_t getPhysicalPowerValue(int32_t vipLevel);
    static int32_t getPhysicalPowerBuyTime(int32_t vipLevel);

    // The cross-fire trap of that id (a new record), or null.
    static MagicVOPtr getMagicVO(int32_t id);
    // The war bible: one list of rows per tab, in document order.
    static std::vector<std::vector<BibleItemVO>> getWarBibleList();

    // One tab of the activity board; texts as written.
    struct ActivityConfig {
        int32_t id = 0;  // 1-based index of the tab
        std::string openTime;
        std::string desc;
        std::string award;
    };
    static std::vector<ActivityConfig> getActivityConfig();

private:
    static std::string message(std::string_view element);
    static int32_t childNumber(std::string_view element, std::string_view child);
    static std::string childText(std::string_view element, std::string_view child);
    static int32_t kept(std::string_view element);
    static const std::vector<std::string>& gateList(std::string_view element);
};
