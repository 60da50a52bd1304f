#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The records a general holds are declared only: the many files that pass
// generals around do not rebuild when one of those records changes.
class EquipVo;
class IntelligenceVO;
class SkillVO;
class TalentVO;
class VocationVO;
using EquipVoPtr = std::shared_ptr<EquipVo>;
using IntelligenceVOPtr = std::shared_ptr<IntelligenceVO>;
using SkillVOPtr = std::shared_ptr<SkillVO>;
using TalentVOPtr = std::shared_ptr<TalentVO>;
using VocationVOPtr = std::shared_ptr<VocationVO>;

class FuncVO;
class PlayerVO;
class RecvPacket;

// Every figure of the game: the player's own role, generals, scene NPCs,
// monsters, scripted actors and other players. Built from the general
// template table and filled by packets.
class GeneralVO {
public:
    virtual ~GeneralVO() = default;

    std::string index;   // role key of the city scene
    std::string index2;  // role key of teams, rooms, arenas, fights
    int32_t createId = 0;
    int32_t xmlId = 0;
    std::string name;
    int32_t id = 0;
    uint32_t lv = 0;
    uint32_t aImg = 0;
    uint32_t bImg = 0;
    uint32_t sImg = 0;
    uint32_t rImgB = 0;
    uint32_t rImgS = 0;
    int32_t hImg = 0;
    std::vector<std::pair<int32_t, int32_t>> levelSkin;  // [minimum level, skin]
    std::string armyGroup;
    int32_t buffId = 0;
    VocationVOPtr vocation;
    int32_t constitution = 0;
    int32_t will = 0;
    int32_t tenacity = 0;
    int32_t currentHP = 0;
    int32_t maxHP = 0;
    int32_t currentAngry = 0;
    int32_t maxAngry = 0;
    uint32_t currentExp = 0;
    uint32_t maxExp = 0;
    int32_t currentJl = 0;
    int32_t maxJl = 0;
    int32_t exploit = 0;
    int32_t vipLevel = 0;
    bool isGM = false;
    SkillVOPtr skill;
    int32_t tactics = 0;
    int32_t power = 0;
    int32_t socialType = -1;
    int32_t hisFriend = 2;
    bool isOnline = false;
    int32_t textY = 0;
    double x = 0, y = 0;
    // The walk target while the figure walks a path (written by its actor);
    // NaN when it walks none.
    double tx = std::numeric_limits<double>::quiet_NaN(), ty = std::numeric_limits<double>::quiet_NaN();
    double scaleX = 0;
    bool visible = true;
    bool mouseEnabled = true;
    bool isGlow = true;
    double right = std::numeric_limits<double>::quiet_NaN();
    double bottom = std::numeric_limits<double>::quiet_NaN();
    bool isFight = false;
    bool isCrossfire = false;
    std::string serverName;
    int32_t indexOrder = 0;
    int32_t groupID = 0;
    int32_t groupIndex = 0;
    uint32_t seatID = 0;
    std::string dir;
    int32_t teamIndex = 0;
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0;
    int32_t berserkPercent = 0, kanBerserk = 0, withstand = 0, kanWithstand = 0;
    int32_t dodge = 0, kanDodge = 0, fightBackPercent = 0, kanFightBack = 0;
    bool isPlayer = false;
    std::vector<std::string> titles;
    int32_t gtype = 0;  // 0 general, 1 scene NPC
    int32_t npcFunImgId = 0;
    std::string desc;
    std::string talk;
    std::vector<std::string> sceneTalk;
    int32_t gateId = 0;
    std::vector<std::shared_ptr<FuncVO>> funcs;
    std::vector<int32_t> taskIds;
    std::vector<EquipVoPtr> equips;
    std::vector<IntelligenceVOPtr> intelligences;
    int32_t equipEffectType = 0;
    int32_t equipEffect = 0;
    int32_t containertype = 0;
    std::string skillName;
    int32_t forceValue = 0;
    int32_t militaryId = 0;
    std::vector<std::vector<std::string>> recruitNeeds;  // each [type, count]
    int32_t recruitType = 0;
    bool hasRecruit = true;
    bool isRecruit = false;
    std::string tipDesc;  // converted
    int32_t mountId = 0, mountWeaponLv = 0, mountDefenseLv = 0;
    int32_t zippoID = 0;
    std::vector<TalentVOPtr> giftInfos;
    int32_t bookNum = 0;
    int32_t sex = 0;

    // Quality grade 1 to 6; a stored 0 reads as 6.
    uint32_t quality() const { return quality_ == 0 ? 6 : quality_; }
    void setQuality(uint32_t value) { quality_ = value; }
    // The stored skin, replaced by the last levelSkin pair (in list order)
    // whose minimum level is at most lv.
    int32_t skinId() const;
    void setSkinId(int32_t value) { skinId_ = value; }
    // The stored skin, before the levelSkin pairs apply.
    int32_t storedSkinId() const { return skinId_; }
    // Takes the look of `from` (a template, or the figure it now shows as):
    // quality, stored skin and its levelSkin pairs, and the pictures rImgB,
    // sImg, bImg, aImg and hImg. Ids, values, rImgS and the class stay.
    void copyLook(const GeneralVO& from);
    // The name (escaped: it is shown as written) in a font tag of the
    // quality colour; a player's own role shows "LV:" + level + "   [ " +
    // name + " ]".
    std::string colorName() const;

    EquipVoPtr getEquipByType(int32_t equipType) const;
    EquipVoPtr removeEquipByType(int32_t equipType);
    int32_t getEquipCount() const { return static_cast<int32_t>(equips.size()); }

    // Reads one general record. With `player` the player's own record is
    // updated in place and returned. Null when the template is in no table
    // (the record is consumed, so the next one can be read). An equipment id
    // in no item table stops the packet (UnmeasurableRecord).
    static std::shared_ptr<GeneralVO> read(RecvPacket& body, const std::shared_ptr<PlayerVO>& player = nullptr);
    // Reads one general tip record (chat attachments).
    static std::shared_ptr<GeneralVO> readTip(RecvPacket& body);

private:
    uint32_t quality_ = 1;
    int32_t skinId_ = 1;
};

using GeneralVOPtr = std::shared_ptr<GeneralVO>;
