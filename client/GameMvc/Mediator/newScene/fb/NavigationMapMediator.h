#pragma once
// The dungeon mini-map ("NavigationMapMediator"): the "MapSkin" panel at
// the top left of the room scene with its enlarge control `maxBtn`, one
// "SmallMapCell" per room of the gate list that has a map point, and the
// map picture ("navigationmap/" + the field's miniMapBg + ".p") that the
// enlarged map shows under the same cells.
//
// Cell rule (every rebuild, room change, clear and flag change): selfFlag
// shows in the player's room; sourceFlag shows the room's flag kind as its
// frame and pulses in the colour of its holder (own side #00C312, the
// other side #FF0000, nobody #E0E0D6); a room with a flag counts as
// cleared; monsterFlag shows while the room is not cleared. The count
// marks (team-mates, monsters, enemies) show a number only from 2 on.
//
// A call for help (glowRoomCell) makes the enlarge control pulse yellow and
// shake, and the room's cell blink red; a second call restarts it. Updates
// naming a room without a cell, or arriving before the first gate list,
// change nothing. The picture is fetched again only for a new name; one
// that fails leaves the enlarged map without a picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/newScene/fb/SmallMapCell.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class PictureLoader;
class TextField;
}  // namespace rt

class NavigationMapMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "NavigationMapMediator";
    static constexpr const char* SKIN_LIBRARY = "fbSceneSwf";
    static constexpr const char* MAP_SKIN = "MapSkin";
    static constexpr const char* CELL_SKIN = "SmallMapCell";
    static constexpr const char* PICTURE_FOLDER = "navigationmap/";
    static constexpr uint32_t OWN_COLOUR = 0x00C312, OTHER_COLOUR = 0xFF0000, NOBODY_COLOUR = 0xE0E0D6;
    static constexpr uint32_t CALL_COLOUR = 0xFFFF00, CELL_CALL_COLOUR = 0xFF0000;
    static constexpr double FLAG_PULSE_S = 0.5, CALL_PULSE_S = 0.5, CELL_PULSE_S = 0.7;
    static constexpr int CALL_PULSES = 10, CELL_PULSES = 6, SHAKE_TICKS = 10;
    static constexpr uint32_t TEXT_TEAM = 875, TEXT_ENEMY = 8229, TEXT_SELF = 814, TEXT_MONSTER = 815;
    static constexpr uint32_t TEXT_FLAG_KINDS = 8216;  // the flag kinds' tips, split at ","

    explicit NavigationMapMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~NavigationMapMediator() override;

    // Binds the "MapSkin" view (hidden until the room shows it) and builds
    // the cells of a gate list that is already there.
    void init1(std::shared_ptr<rt::DisplayObject> skin);
    void initData(const std::vector<RoomVOPtr>& rooms);
    void load(const std::string& name);
    void setFullBg();
    void changeRoomIsIn(int32_t roomId);
    void changeRoomIsClear(int32_t roomId);
    void changeSource(int32_t roomId, int32_t flagState);
    void showTeamFlag(int32_t roomId, int32_t count, bool showCount = true);
    void showMonsterFlag(int32_t roomId, int32_t count, bool showCount = true);
    void showEnemyFlag(int32_t roomId, int32_t count, bool showCount = true);
    void glowRoomCell(int32_t roomId);
    void setXY();
    // The gate list reply: the cells of the new list and the field's picture,
    // then the room's goal text; the room cleared reply: that room's cell.
    static void gatesArrived();
    static void roomClearedOnMap(int32_t roomId);

    const std::vector<SmallMapCellPtr>& fullCellArr() const { return cells_; }
    const std::shared_ptr<rt::DisplayObject>& maxBtn() const { return maxBtn_; }
    const std::shared_ptr<rt::PictureLoader>& picture() const { return loader_; }
    // The marks in each holder's pulse list: own side, other side, nobody.
    const std::vector<std::weak_ptr<rt::DisplayObject>>& glowList(int owner) const;

    // The cell rule and the tooltips of one cell.
    void applyCellRule(SmallMapCell& cell);
    void setTips(const SmallMapCell& cell);

private:
    void maxBtnClick();
    SmallMapCell* cellOf(int32_t roomId) const;
    SmallMapCellPtr makeCell(const RoomVOPtr& room);

    std::shared_ptr<rt::DisplayObject> maxBtn_;
    std::vector<SmallMapCellPtr> cells_;
    std::vector<std::weak_ptr<rt::DisplayObject>> glows_[3];
    std::shared_ptr<rt::PictureLoader> loader_;
    bool pictureLoaded_ = false;
    std::vector<std::string> flagTips_;
    bool tipsRead_ = false;
    rt::ListenerScope listeners_;
    rt::ListenerScope loaderListeners_;
};
