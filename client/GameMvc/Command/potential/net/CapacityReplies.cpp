/*
 * Reads the potential replies into PotentialProxy and refreshes the gene tab when it has a view.
 * The init and study replies read their fields before they look for the proxy, turn the nodes into
 * table records, store them with the state, power and award, and run the money check. The tab is
 * updated after that, so it draws from the new values. The state byte decides whether an award
 * cost is in the body, and the two replies test it differently.
 */
#include "GameMvc/Command/potential/net/CapacityReplies.h"

#include <optional>
#include <string>
#include <utility>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/potential/GeneTab.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "rt/core/Trace.h"
#include "xmlUtils/PotentialTreeXmlUtild.h"

namespace {

// The gene tab while it has a view.
std::shared_ptr<GeneTab> shownTab() {
    auto tab = rt::find<GeneTab>();
    return tab && tab->hasView() ? tab : nullptr;
}

}  // namespace

// A byte count, then for each node a short id, an int value and a short level. A count of 0 or
// below gives an empty list.
std::vector<CapacityReply::Node> CapacityReply::readNodes(RecvPacket& p) {
    const int8_t count = p.readByte();
    std::vector<Node> nodes;
    for (int8_t i = 0; i < count; ++i) {
        Node node;
        node.id = p.readShort();
        node.value = p.readInt();
        node.level = p.readShort();
        nodes.push_back(node);
    }
    return nodes;
}

// Gives one record for each node, in the reply's order. Node 12 at level 3 with value 40 takes its
// table row and gets value 40; without a row, a bare record with id 12 and both value and maxValue
// 40 stands in, so its slot is not lost.
std::vector<PotentialTreeVoPtr> CapacityReply::records(const std::vector<Node>& nodes, const char* from) {
    std::vector<PotentialTreeVoPtr> out;
    std::string missing;
    for (const Node& node : nodes) {
        auto record = PotentialTreeXmlUtild::getPotentialVO(node.id, node.level);
        if (!record) {
            missing += " " + std::to_string(node.id) + "/" + std::to_string(node.level);
            record = std::make_shared<PotentialTreeVo>();
            record->id = node.id;
            record->maxValue = node.value;
        }
        record->value = node.value;
        out.push_back(std::move(record));
    }
    // The missing rows are gathered first, so a reply traces one line however many there are.
    if (!missing.empty())
        rt::trace(std::string(from) + ": potentials (id/level)" + missing +
                  " have no row in config/gentransform.txt; their slots show them full");
    return out;
}

// Never null: without a row the record carries just its id, so callers pass it on unchecked.
PotentialTreeVoPtr CapacityReply::finalAward(const char* from) {
    auto record =
        PotentialTreeXmlUtild::getPotentialVO(PotentialProxy::FINAL_AWARD_ID, PotentialProxy::FINAL_AWARD_LEVEL);
    if (record) return record;
    rt::trace(from, ": the final award has no row in config/gentransform.txt; it shows without its texts");
    record = std::make_shared<PotentialTreeVo>();
    record->id = PotentialProxy::FINAL_AWARD_ID;
    return record;
}

std::shared_ptr<PotentialProxy> CapacityReply::store(const char* from) {
    auto proxy = rt::find<PotentialProxy>();
    if (!proxy) rt::trace(from, ": no PotentialProxy registered; the reply is dropped");
    return proxy;
}

// Both callers run this after storing the nodes and the award, so the check meets the new values.
void CapacityReply::checkMoney(PotentialProxy& proxy) {
    if (auto generals = rt::find<GeneralInfosProxy>()) proxy.checkMoney(*generals->selfGeneral());
}

void R_CapacityInitCmd::read(RecvPacket& p) {
    const int32_t state = p.readByte();
    const std::vector<Node> nodes = readNodes(p);
    const int32_t power = p.readInt();
    std::optional<int32_t> awardCost;
    // Every state but injecting has a cost here. It must be read in its place, or the flag after
    // it would be taken from the cost's bytes; the optional tells "not sent" from a cost of 0.
    if (state != PotentialProxy::STATE_INJECTING) awardCost = p.readInt();
    const bool autoFlag = p.readBoolean();

    auto proxy = store("R_CapacityInitCmd");
    if (!proxy) return;
    proxy->potentialState = state;
    proxy->setNodes(records(nodes, "R_CapacityInitCmd"));
    proxy->battlePower = power;
    // While injecting, the cost and the award held from before stay.
    if (awardCost) {
        proxy->finalAwardCost = *awardCost;
        proxy->setFinalAward(finalAward("R_CapacityInitCmd"));
    }
    proxy->isOpenAuto = autoFlag;
    checkMoney(*proxy);
    if (auto tab = shownTab()) tab->update();
}

void R_CapacityStudyCmd::read(RecvPacket& p) {
    const int32_t state = p.readByte();
    const std::vector<Node> nodes = readNodes(p);
    const int32_t power = p.readInt();
    std::optional<int32_t> awardCost;
    // Only the offered state carries a cost here, so a taken state has one in the init reply and
    // none in this one.
    if (state == PotentialProxy::STATE_OFFERED) awardCost = p.readInt();

    auto proxy = store("R_CapacityStudyCmd");
    if (!proxy) return;
    proxy->potentialState = state;
    const std::vector<PotentialTreeVoPtr> replies = records(nodes, "R_CapacityStudyCmd");
    std::string dropped;
    // Replaces held nodes one by one, where the init reply sets the whole list, so nodes this
    // reply leaves out stay. The final award's id is turned away before replaceVO is tried,
    // because the award is set through setFinalAward.
    for (const PotentialTreeVoPtr& record : replies)
        if (record->id == PotentialProxy::FINAL_AWARD_ID || !proxy->replaceVO(record->id, record))
            dropped += " " + std::to_string(record->id);
    if (!dropped.empty()) rt::trace("R_CapacityStudyCmd: potentials" + dropped + " are not held; they are dropped");
    proxy->battlePower = power;
    if (awardCost) {
        proxy->finalAwardCost = *awardCost;
        proxy->setFinalAward(finalAward("R_CapacityStudyCmd"));
    }
    checkMoney(*proxy);
    if (auto tab = shownTab()) {
        tab->update();
        // Runs after the update, for every state but taken.
        if (state != PotentialProxy::STATE_TAKEN) tab->success();
    }
}

// Nothing is read from the packet: its arrival alone marks the award as taken, and nodes, power
// and cost stay.
void R_CapacityAwardCmd::read(RecvPacket&) {
    auto proxy = store("R_CapacityAwardCmd");
    if (!proxy) return;
    proxy->potentialState = PotentialProxy::STATE_TAKEN;
    if (auto tab = shownTab()) tab->update();
}

void R_CAPACITY_POINT_GET_Cmd::read(RecvPacket& p) { p.readBoolean(); }

GAME_COMMAND(R_CapacityInitCmd)
GAME_COMMAND(R_CapacityStudyCmd)
GAME_COMMAND(R_CapacityAwardCmd)
GAME_COMMAND(R_CapacityVipUpCmd)
GAME_COMMAND(R_CAPACITY_UPDATE_Cmd)
GAME_COMMAND(R_CAPACITY_POINT_GET_Cmd)
GAME_COMMAND(R_CAPACITY_POINT_REQUEST_Cmd)
