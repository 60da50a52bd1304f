#include "GameMvc/Mediator/mapGate/MapGateMediator.h"

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/FilterEffect.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/MapPageXmlUtild.h"

namespace {

enum NoteState { LOCKED = 1, NEXT = 2, PASSED = 3 };

void setText(const rt::DisplayObjectContainer& parent, const char* name, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(parent.getChildByName(name))) field->setText(text);
}

}  // namespace

MapGateMediator::MapGateMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::CentredView);
}

bool MapGateMediator::isOpen(const FieldVO& gate) {
    auto gates = rt::find<MapGateProxy>();
    return gates && gate.id <= uint32_t(std::max(gates->maxNote, 0));
}

void MapGateMediator::initBoardUI() {
    auto* view = viewContainer();
    if (!view) return;
    noteContainer_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(view->getChildByName("noteContainer"));
    if (auto prev = view->getChildByName("prevBtn"))
        boardListeners_.listen(*prev, rt::MouseEvent::CLICK, [this](rt::Event&) { turnPage(-1); });
    if (auto next = view->getChildByName("nextBtn"))
        boardListeners_.listen(*next, rt::MouseEvent::CLICK, [this](rt::Event&) { turnPage(1); });
}

void MapGateMediator::initAfterShow() {
    auto gates = rt::find<MapGateProxy>();
    const int32_t area = gates && gates->currentArea > 0 ? gates->currentArea : 1;
    int32_t page = 1;
    if (gates) {
        if (auto place = FieldXmlUtild::getAreaAndPageById(uint32_t(std::max(gates->maxNote, 0)));
            place && place->first == area)
            page = place->second;
    }
    showPage(area, page);
    rt::trace("MapGateMediator: area", area, "page", page, "with", notes_.size(), "gates");
}

void MapGateMediator::turnPage(int32_t delta) {
    const int32_t page = currentPage + delta;
    if (page < 1 || FieldXmlUtild::createPage(currentArea, page).empty()) return;
    showPage(currentArea, page);
}

void MapGateMediator::showPage(int32_t area, int32_t page) {
    currentArea = area;
    currentPage = page;
    if (auto* view = viewContainer()) setText(*view, "pageName", MapPageXmlUtild::getMapPageName(area, page));
    auto gates = rt::find<MapGateProxy>();
    createNote(gates ? gates->getMap(area, page) : FieldXmlUtild::createPage(area, page));
    createSystemIcon(gates ? gates->getMapSystem(area, page) : std::vector<MapSystemVoPtr>{});
}

void MapGateMediator::createNote(const std::vector<FieldVOPtr>& page) {
    noteListeners_.clear();
    for (const auto& note : notes_)
        if (note.view->parent()) note.view->parent()->removeChild(note.view);
    notes_.clear();
    if (!viewContainer() || !noteContainer_) return;
    auto gates = rt::find<MapGateProxy>();
    const uint32_t maxNote = gates ? uint32_t(std::max(gates->maxNote, 0)) : 0;
    for (const FieldVOPtr& gate : page) {
        if (!gate) continue;
        auto note = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, NOTE_CLASS));
        if (!note) break;
        note->setName("note" + std::to_string(gate->id));
        note->setPosition(gate->posX, gate->posY);
        setText(*note, "nameLabel", gate->name);
        setText(*note, "lvLabel", "Lv." + gate->lv);
        const bool open = isOpen(*gate);
        if (auto state = std::dynamic_pointer_cast<rt::MovieClip>(note->getChildByName("stateMc")))
            state->gotoAndStop(!open ? LOCKED : gate->id == maxNote ? NEXT : PASSED);
        if (open) {
            const uint32_t id = gate->id;
            noteListeners_.listen(*note, rt::MouseEvent::CLICK, [this, id](rt::Event&) { enterField(id); });
        } else {
            note->setFilters({FilterEffect::grayFilter()});
            note->setMouseChildren(false);
        }
        noteContainer_->addChild(note);
        notes_.push_back({gate, note});
    }
}

std::shared_ptr<rt::DisplayObject> MapGateMediator::getNoteComponentByID(uint32_t gateId) const {
    for (const auto& note : notes_)
        if (note.gate->id == gateId) return note.view;
    return nullptr;
}

bool MapGateMediator::enterField(uint32_t gateId) {
    for (const auto& note : notes_) {
        if (note.gate->id != gateId) continue;
        if (!isOpen(*note.gate)) return false;
        send(EventConst::HIDE_UI, std::string("FightEndBoardOnFieldMediator"));
        send(PacketConst::CITY_TO_FIELD_S, *note.gate);
        return true;
    }
    return false;
}

void MapGateMediator::unInit() {
    BaseBoardMediator::unInit();
    send(EventConst::ALLOW_HITTEST_CITY_DOOR, true);
}

GAME_MEDIATOR(MapGateMediator)
