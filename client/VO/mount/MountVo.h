#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VO/ItemVo.h"

// A mount level.
class MountVo {
public:
    int32_t id = 0;
    std::string name;
    int32_t elementNum = 0;
    int32_t modelId = 0;
    int32_t nextId = 0;  // the following level
    int32_t itemId = 0;
    ItemVoPtr itemVo;  // the upgrade item, or null
    int32_t luckValue = 0;
    int32_t moeny = 0;
    std::string mountSkillId;
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0, hp = 0;
    int32_t itemNum = 0;
    std::string SuccessRate;
    int32_t lineBg = 0;
    int32_t quality = 0;  // 1-6; 0 reads as 1
    bool activation = false;

    // The name in its quality colour: <font color='#' + lower-case hex of
    // QUALITY_COLORS[quality - 1] + '>' + name + </font>. A quality of 0 is
    // first changed to 1 in the record; one outside the table takes the
    // nearest colour of it. The name is escaped (chat attachments carry
    // names from the server).
    std::string colorName();
};

// A level of the mount weapon (configType 1) or shield (configType 2) chain.
class MountWaponupGradeVo {
public:
    int32_t id = 0;
    int32_t nextId = 0;
    int32_t configType = 0;
    std::string name;
    int32_t picId = 0;
    int32_t level = 0;
    int32_t mAttack = 0, tAttack = 0, sAttack = 0;
    int32_t moeny = 0;
    int32_t itemId = 0;
    ItemVoPtr itemVo;
    int32_t itemNum = 0;
    int32_t luckValue = 0;
    std::string successRate;
    int32_t vocationId = 0;
};

using MountVoPtr = std::shared_ptr<MountVo>;
using MountWaponupGradeVoPtr = std::shared_ptr<MountWaponupGradeVo>;
