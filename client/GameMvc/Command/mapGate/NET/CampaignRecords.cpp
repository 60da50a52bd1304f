/*
 * Reads the campaign records off the wire and writes them onto the gates MapGateProxy holds.
 * Reading and applying are separate steps, so a reply can take in its whole body before it changes
 * a gate.
 */
#include "GameMvc/Command/mapGate/NET/CampaignRecords.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/mvc/Facade.h"
#include "rt/mvc/FindShown.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace campaign {

TriesRecord readTries(RecvPacket& p) {
    TriesRecord r;
    r.area = p.readByte();
    r.page = p.readByte();
    r.gateId = uint32_t(p.readInt());
    r.tries = p.readByte();
    r.outputLv = p.readInt();
    return r;
}

FieldVOPtr applyTries(MapGateProxy& gates, const TriesRecord& r) {
    // Area, page and gate id together pick the gate; the id alone is not the key used here.
    FieldVOPtr gate = gates.getNote(r.area, r.page, r.gateId);
    if (!gate) return nullptr;
    gate->fightTimes = r.tries;
    // The record carries no time, so an earlier refushTime is zeroed along with the new tries.
    gate->refushTime = {0, 0, 0};
    gate->outputLv = r.outputLv;
    gate->limited = true;
    gate->isOPen = true;
    return gate;
}

ClosedCopy readClosed(RecvPacket& p) {
    ClosedCopy r;
    r.area = p.readByte();
    r.page = p.readByte();
    r.gateId = uint32_t(p.readInt());
    r.outputLv = p.readInt();
    r.openerId = uint32_t(p.readInt());
    return r;
}

FieldVOPtr applyClosed(MapGateProxy& gates, const ClosedCopy& r) {
    FieldVOPtr copy = gates.getNote(r.area, r.page, r.gateId);
    if (!copy) return nullptr;
    const std::string opener = FieldXmlUtild::getNoteNameById(r.openerId);
    // The opener's name is looked up before the first write, so a copy whose opener is unknown
    // stays as it was.
    if (opener.empty()) return nullptr;
    copy->outputLv = r.outputLv;
    copy->isOPen = false;
    copy->fatherNote = opener;
    return copy;
}

void redrawNote(const FieldVOPtr& gate) {
    // A null gate is accepted, which lets callers pass the result of applyTries straight in.
    if (auto board = rt::findShown<MapGateMediator>(); board && gate) board->setNote(gate);
}

}  // namespace campaign
