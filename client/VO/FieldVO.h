#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"

// The field's items are declared only: the files that pass fields around do
// not rebuild when the item record changes.
class ItemVo;
using ItemVoPtr = std::shared_ptr<ItemVo>;

// One gate: a field map reached from the gate map. FieldXmlUtild builds it
// from a row of "config/mapgatecfg.txt"; the gate map, the copy packets and
// the scene packets fill the run-time fields of their own copy.
class FieldVO {
public:
    uint32_t mode = 0;  // 1 while the hero version is chosen
    uint32_t id = 0;
    std::string name;
    uint32_t img = 0;        // number of the field background picture
    std::string fatherNote;  // "-1" main line; branch: gates to pass first; hero: its normal gate
    int32_t area = 0;
    int32_t page = 0;
    std::string firstPassedPlayerName;
    int32_t diffcult = 0;        // the gate's kind; 5 is the hero version of another gate
    bool limited = false;        // a limited number of tries (copy packets)
    int32_t posX = 0, posY = 0;  // on the gate map, not scaled
    std::string lv;              // recommended level text
    std::string miniMapBg;
    std::vector<std::vector<GeneralVOPtr>> monsters;  // monster groups (scene packets)
    uint32_t monsterNum1 = 0;                         // monsters to beat in normal mode
    uint32_t monsterNum2 = 0;                         // and in hero mode
    int32_t physicalPower = 0;
    int32_t state = 0;                // 0 locked, 1 current, 2 passed
    int32_t fightTimes = 1;           // tries left
    std::vector<int32_t> refushTime;  // hours, minutes, seconds of the next refill
    int32_t doubleAwardGold = 0;
    bool isLive = false;
    std::string itemDesc;  // converted
    std::string teamDesc;
    std::string joinTimeDesc;  // "hh:mm-hh:mm;…"
    std::string musicUrl;
    std::vector<ItemVoPtr> item;
    int32_t equipTypeIndex = -1;
    int32_t picID = 0;     // picture shown when a dungeon team is formed
    bool hasHero = false;  // the gate has a hero version
    std::string rewardDesc;
    int32_t autoFightCount = 0;
    int32_t pokerID = 0;  // card of the card album the field gives; 0 none
    std::string pokerDesc;
    int32_t copyPicID = 0;
    int32_t outputLv = 0;
    bool isOPen = false;
    std::vector<int32_t> npcId;
};

using FieldVOPtr = std::shared_ptr<FieldVO>;
