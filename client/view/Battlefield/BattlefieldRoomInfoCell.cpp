/*
 * Lays out a row of room slots and shows a room, or an empty frame, in each slot that has a skin.
 * The constructor builds the slots and wires their taps by index; setData then swaps the rooms
 * without touching that wiring. A tap therefore acts on the room the slot holds at that moment: a
 * waiting room goes to the join callback, a closed one raises a system message, and other states
 * do nothing.
 */
#include "view/Battlefield/BattlefieldRoomInfoCell.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"

namespace {

// The battlefield's slot when its library is loaded (the team board opens
// without it), else the team board's own.
std::shared_ptr<rt::MovieClip> newSlot() {
    if (auto battlefield = rt::skinLibrary("battlefieldSwf"))
        if (auto slot = battlefield->getClass("battleFieldRoomSkin").createAs<rt::MovieClip>()) return slot;
    return std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin("createTeamSwf", "CreateRoomCellSkin"));
}

// Splits the client text at its commas and keeps empty pieces: "a,,b" gives "a", "" and "b". The
// piece after the last comma is added outside the loop, so the result has at least one entry, even
// for an empty text.
std::vector<std::string> stateTexts() {
    std::vector<std::string> parts;
    const std::string all = ClientText::get(BattlefieldRoomInfoCell::TEXT_STATES);
    size_t from = 0;
    for (size_t at; (at = all.find(',', from)) != std::string::npos; from = at + 1)
        parts.push_back(all.substr(from, at - from));
    parts.push_back(all.substr(from));
    return parts;
}

void setText(const std::shared_ptr<rt::TextField>& f, const std::string& text) {
    if (f) f->setText(text);
}

}  // namespace

BattlefieldRoomInfoCell::BattlefieldRoomInfoCell(Join join) : join_(std::move(join)) {
    double x = 0;
    for (size_t i = 0; i < SLOTS; ++i) {
        auto& s = slots_[i];
        s.view = newSlot();
        if (!s.view) {
            rt::trace("BattlefieldRoomInfoCell: no room slot skin; the row is blank");
            continue;
        }
        s.view->stop();
        s.view->setName("slot" + std::to_string(i));
        s.view->setX(x);
        // Moves on only after a slot that was built, so a slot without a skin leaves no gap.
        x += s.view->width() + GAP;
        auto field = [&](const char* name) {
            auto f = std::dynamic_pointer_cast<rt::TextField>(s.view->getChildByName(name));
            // The texts give up the mouse so that they do not take taps meant for the slot.
            if (f) f->setMouseEnabled(false);
            return f;
        };
        s.label = field("label");
        s.name = field("nameText");
        s.state = field("stateText");
        s.num = field("numText");
        addChild(s.view);
        listeners_.listen(*s.view, rt::MouseEvent::CLICK, [this, i](rt::Event&) { tapSlot(i); });
    }
    // Starts from an empty row, which puts the slots on their no-room frame with blank texts until
    // real rooms arrive.
    setData({});
}

BattlefieldRoomInfoCell::~BattlefieldRoomInfoCell() = default;

void BattlefieldRoomInfoCell::setData(const Row& row) {
    const auto states = stateTexts();
    for (size_t i = 0; i < SLOTS; ++i) {
        auto& s = slots_[i];
        // Stored even for a slot without a view, so the room list stays complete.
        s.room = row[i];
        if (!s.view) continue;
        const InstanceTeamVO* r = s.room.get();
        // The state value doubles as the frame number.
        s.view->gotoAndStop(r ? int(r->state) : int(InstanceTeamVO::STATE_NONE));
        if (s.label) s.label->setVisible(r != nullptr);
        setText(s.label, r ? ClientText::get(TEXT_LABEL) : std::string());
        setText(s.name, r ? r->name : std::string());
        // States count from 1 and the texts from 0, so state 2 reads entry 1. State 0, or one
        // beyond the list, gives a blank text instead of a read outside the vector.
        setText(s.state, r && r->state >= 1 && r->state <= states.size() ? states[r->state - 1] : std::string());
        setText(s.num, r ? std::to_string(r->currentPlayerNum) + "/" + std::to_string(r->maxPlayerNum) : std::string());
        if (s.num && r) s.num->setTextColor(r->state == InstanceTeamVO::STATE_WAITING ? WAITING_COLOUR : CLOSED_COLOUR);
    }
}

void BattlefieldRoomInfoCell::tapSlot(size_t slot) {
    // An empty slot still receives taps, so a missing room is dropped here.
    if (slot >= SLOTS || !slots_[slot].room) return;
    const auto& room = slots_[slot].room;
    if (room->state == InstanceTeamVO::STATE_WAITING) {
        if (join_) join_(room);
    } else if (room->state == InstanceTeamVO::STATE_CLOSED) {
        rt::Facade::getInstance().send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_CLOSED));
    }
}
