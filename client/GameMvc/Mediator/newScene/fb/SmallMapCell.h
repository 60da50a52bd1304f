#pragma once
// One room's cell of the dungeon map, made from the skin "SmallMapCell":
// the mini-map (NavigationMapMediator) builds the cells and the enlarged
// map (FullNavigationMapMediator) shows the same ones.
#include <memory>

#include "VO/newSence/RoomVO.h"

namespace rt {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace rt

struct SmallMapCell {
    std::shared_ptr<rt::DisplayObject> view;
    RoomVOPtr vo;
    std::shared_ptr<rt::DisplayObject> selfFlag, monsterFlag, teamFlag, enemyFlag;
    std::shared_ptr<rt::MovieClip> sourceFlag, glowSp;
    std::shared_ptr<rt::DisplayObject> background;
    std::shared_ptr<rt::TextField> teamCount_txt, enemyCount_txt;
};
using SmallMapCellPtr = std::shared_ptr<SmallMapCell>;
