#include "xmlUtils/LevelRewardXmlUtild.h"

#include "tool/ConfigTool.h"

TxtRow LevelRewardXmlUtild::getLevelRewardById(int32_t id) {
    return table ? ConfigTool::getOneVO(*table, {{"id", id}}) : TxtRow();
}
