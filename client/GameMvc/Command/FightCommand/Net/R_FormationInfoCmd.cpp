/*
 * Applies a line-up reply as a replacement, not as an edit: the rows become a new fighting list in
 * GeneralInfosProxy plus seat rows for FightProxy, and the difference between the old and the new
 * list is then played out to actors and boards. The boards come after the roster is rewritten, the
 * scene and guide steps after formationArr is stored. A mediator that is not found just skips its
 * own step, while a missing proxy or a guided room ends the command with the earlier steps already
 * done.
 */
#include "GameMvc/Command/FightCommand/Net/R_FormationInfoCmd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/StudyCalls.h"
#include "GameMvc/Mediator/department/hometown/GeneralHometownMediator.h"
#include "GameMvc/Mediator/department/hometown/HometownFormationMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentMediator.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/fight/ForamtionMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/zippo/ZippoLevelUpMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"

namespace {

// One row as the packet gives it: the seat is still counted from 1 and unchecked, and the id is
// not yet matched to a general.
struct WireRow {
    int32_t seat = 0;
    int32_t id = 0;
};

// Compares ids and not pointers, so a general counts as the same one even if another object holds
// it; null entries are passed over.
bool listed(const GeneralInfosProxy::GeneralList& list, int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const GeneralVOPtr& g) { return g && coreOf(*g).id == id; });
}

// Without a MainMediator the same text goes to the trace, so the unknown id is still reported.
void missingGeneral(int32_t id) {
    AlertOptions alert;
    alert.desc = R_FormationInfoCmd::MISSING_TEXT + std::to_string(id);
    auto main = rt::find<MainMediator>();
    if (main) main->showAlert(alert);
    else rt::trace("R_FormationInfoCmd:", alert.desc);
}

// A scene without room data counts as not guided, so the line-up goes on to the halos.
bool guidedRoom(const CurrentScene& scene) {
    const RoomVO* room = scene.sceneRoom();
    if (!room) return false;
    const auto& types = R_FormationInfoCmd::GUIDED_ROOM_TYPES;
    return std::find(types.begin(), types.end(), room->roomType) != types.end();
}

}  // namespace

void R_FormationInfoCmd::read(RecvPacket& p) {
    std::vector<WireRow> wire;
    // The byte is signed. With a count of 0 or below the rest still runs, with no seat rows.
    const int32_t n = p.readByte();
    for (int32_t i = 0; i < n; ++i) {
        WireRow row;
        row.seat = p.readByte();
        row.id = p.readInt();
        wire.push_back(row);
    }

    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) {
        rt::trace("R_FormationInfoCmd: no GeneralInfosProxy; the line-up of", wire.size(), "seats is dropped");
        return;
    }
    // This copy must be taken before the list is emptied: the join and leave loops below compare
    // against it.
    const GeneralInfosProxy::GeneralList old = generals->generalArr().value_or(GeneralInfosProxy::GeneralList{});
    // The loop takes a hit in getGeneralById as "seated already", so the old list has to be gone
    // before the first row is looked up.
    generals->setGeneralArr(GeneralInfosProxy::GeneralList{});
    std::vector<FormationRow> rows;
    for (const WireRow& w : wire) {
        // The check also guards the cast below: seat number 0 would turn into index 4294967295.
        if (w.seat < 1 || w.seat > SEATS) {
            rt::trace("R_FormationInfoCmd: seat number", w.seat, "of general", w.id,
                      "is not 1 to 9; the row is dropped");
            continue;
        }
        GeneralVOPtr general = generals->getTeamGeneralById(w.id);
        // With rows (1, id 50) and (4, id 50) the general gets index 0, and the second row is
        // stored as index 3 with no general.
        if (general && generals->getGeneralById(w.id)) {
            rt::trace("R_FormationInfoCmd: general", w.id, "is seated already; seat", w.seat, "stays empty");
            rows.push_back({uint32_t(w.seat - 1), nullptr});
            continue;
        }
        // Stored before the general is tested, so an empty or unknown seat keeps its row; only an
        // id other than -1 raises the alert.
        rows.push_back({uint32_t(w.seat - 1), general});
        if (general) {
            placeOf(*general).seatID = uint32_t(w.seat - 1);
            generals->addGeneral(general);
        } else if (w.id != EMPTY_SEAT) {
            missingGeneral(w.id);
        }
    }

    // The player's own actor is no follower: it is neither added nor removed.
    const int32_t self = coreOf(*generals->selfGeneral()).id;
    const GeneralInfosProxy::GeneralList now = generals->generalArr().value_or(GeneralInfosProxy::GeneralList{});
    auto generalBoard = rt::find<GeneralListInfoMediator>();
    // A board without its skin is treated as no board, so one null test serves both loops.
    if (generalBoard && !generalBoard->hasComponent()) generalBoard = nullptr;
    // With old ids 1, 2, 3 and new ids 1, 3, 4 this loop adds 4 and the next removes 2; 1 and 3
    // get no message, even if they changed seats.
    for (const GeneralVOPtr& g : now) {
        if (listed(old, coreOf(*g).id)) continue;
        if (coreOf(*g).id != self) send(EventConst::ADD_HERO_ROLE, g);
        if (generalBoard) generalBoard->addItem(g);
        rt::trace("阵型添加将领 " + std::to_string(coreOf(*g).id));
    }
    for (const GeneralVOPtr& g : old) {
        if (!g || listed(now, coreOf(*g).id)) continue;
        if (coreOf(*g).id != self) send(EventConst::REMOVE_HERO_ROLE, coreOf(*g).id);
        if (generalBoard) generalBoard->removeGeneral(coreOf(*g).id);
    }

    // The zippo level-up page's big power counts the fighting generals.
    if (auto zippo = rt::find<ZippoLevelUpMediator>(); zippo && zippo->hasComponent() && !now.empty())
        zippo->updateForceValue();
    if (auto hud = rt::find<MainUIMediator>()) hud->setSelfInfo(generals->selfGeneral());
    if (auto tab = rt::find<HometownFormationMediator>(); tab && tab->hasComponent()) {
        tab->updataFormationNum();
        tab->updataFormation();
    }
    if (auto board = rt::find<GeneralHometownMediator>(); board && board->hasComponent())
        board->updataTeamMemberState();

    // The roster, actors and boards are already up to date here; without the proxy only the seat
    // rows and the steps below are lost.
    auto fight = rt::find<FightProxy>();
    if (!fight) {
        rt::trace("R_FormationInfoCmd: no FightProxy; the line-up is not stored");
        return;
    }
    // The rows are moved, so from here on formationArr is the copy to read.
    fight->formationArr = std::move(rows);
    if (auto scene = scenes::active()) {
        // A guided room keeps its line-up to itself: nothing after it follows.
        if (scene->is(CurrentScene::Kind::Room) && guidedRoom(*scene)) return;
        // The in-place sort matters to finishGuides, which picks a row by position: index 7 is
        // seat number 8 only when each of the seats 1 to 8 has exactly one row.
        scene->updataHalo(fight->formationArr);
        if (auto drag = rt::find<ForamtionMediator>()) {
            drag->setSeatObject();
            drag->operateResult(fight->formationArr);
        }
    }

    EquipmentMediator::formationChanged();  // the workshop's general cells
    finishGuides(*generals, fight->formationArr);

    auto gates = rt::find<MapGateProxy>();
    auto current = FightEnd::currentField();
    auto field = scenes::field();
    if (!gates || !current || !field) return;
    for (const ArrowGate& a : ARROW_GATES) {
        // The furthest gate and the field on screen must both be the guided one. On gate 101011208
        // the arrow goes once the player has seat index 3, which is seat number 4 in the packet.
        if (uint32_t(gates->maxNote) == a.gateId && current->id == a.gateId &&
            generals->isInSeat(uint32_t(self), a.seat))
            field->unVisibleArrow();
    }
}

// Guide 7 ends its drag step once the player and one general fight and the
// eighth row holds a general; guide 20011 on any formation.
void R_FormationInfoCmd::finishGuides(const GeneralInfosProxy& generals, const std::vector<FormationRow>& rows) {
    if (!StudyCalls::formationDragWaiting()) return;
    if (StudyCalls::currentGuideID() == StudyCalls::FORMATION_GUIDE) {
        const size_t fighting = generals.generalArr() ? generals.generalArr()->size() : 0;
        // The size test comes before the index. If a condition fails, the step keeps waiting and a
        // later line-up is checked afresh.
        if (fighting != GUIDE_FIGHTING || rows.size() <= GUIDE_ROW || !rows[GUIDE_ROW].general) return;
        StudyCalls::finishDragStep();
        auto current = FightEnd::currentField();
        if (auto field = scenes::field(); field && current && current->id == GUIDE_FIELD) field->allowMove = true;
        return;
    }
    // Reached by any guide other than 7 whose drag step is waiting, whatever the rows hold.
    StudyCalls::finishDragStep();
}

GAME_COMMAND(R_FormationInfoCmd)
