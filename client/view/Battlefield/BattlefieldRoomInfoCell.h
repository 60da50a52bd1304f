#pragma once
// One row of three room slots of a room list (the team board and the
// battlefield board), side by side 10 pixels apart. A slot is
// "battleFieldRoomSkin" of "battlefieldSwf" when that library has it, else
// "CreateRoomCellSkin" of "createTeamSwf"; its frames are the room states
// (1 waiting, 2 closed, 3 empty) and its texts "label" (client text 9602),
// "nameText", "stateText" (client text 9603 split at ",", by state) and
// "numText" (players "/" size, #5BC200 while waiting, #FDB900 when closed).
//
// A tap on a waiting room calls the join callback with it; a tap on a
// closed room shows client text 9604 as a floating notice; an empty slot
// does nothing. Server texts are set as plain text.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "VO/gameInstance/InstanceTeamVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class BattlefieldRoomInfoCell : public rt::Sprite {
public:
    static constexpr size_t SLOTS = 3;
    static constexpr double GAP = 10;
    static constexpr uint32_t TEXT_LABEL = 9602, TEXT_STATES = 9603, TEXT_CLOSED = 9604;
    static constexpr uint32_t WAITING_COLOUR = 0x5BC200, CLOSED_COLOUR = 0xFDB900;
    using Row = std::array<InstanceTeamVOPtr, SLOTS>;
    using Join = std::function<void(const InstanceTeamVOPtr&)>;

    explicit BattlefieldRoomInfoCell(Join join);
    ~BattlefieldRoomInfoCell() override;

    void setData(const Row& row);
    void tapSlot(size_t slot);

    struct Slot {
        std::shared_ptr<rt::MovieClip> view;
        std::shared_ptr<rt::TextField> label, name, state, num;
        InstanceTeamVOPtr room;
    };
    const std::array<Slot, SLOTS>& slots() const { return slots_; }

private:
    std::array<Slot, SLOTS> slots_;
    Join join_;
    rt::ListenerScope listeners_;
};
