/*
 * Keeps the corps base state in CorpsInfoProxy in step with the server and tells the views about
 * it. The base state reply creates the statue slots; the worship count reply only edits a statue
 * already there, so it does nothing before the first base state. Bodies are read into locals
 * first, then the proxy is changed, then events or the scene mediator carry the change on. The
 * guide girl's line touches no stored state.
 */
#include "GameMvc/Command/ArmyGroup/Net/boss/CorpsBaseReplies.h"

#include <optional>
#include <vector>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsBaseSceneMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "rt/core/Runtime.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/WireNumbers.h"
#include "xmlUtils/CorpsBoosInfoXmlUtild.h"

namespace {

constexpr int32_t BOSSES = 3;

// Guards every use of a wire slot as an array index.
bool validSlot(int32_t slot) { return slot >= 0 && slot < CorpsBaseCarveVo::SLOTS; }

}  // namespace

void R_CorpsBossEnterInfoCmd::read(RecvPacket& packet) {
    // The whole body first: a short one changes nothing.
    const int32_t kind = packet.readInt();
    const bool isCall = packet.readBoolean();
    // The optional keeps "not sent" apart from a sent 0, so the stored myAdoreValue survives a
    // reply without isCall.
    const std::optional<int32_t> adoreValue = isCall ? std::optional<int32_t>(packet.readInt()) : std::nullopt;
    const int32_t callCount = packet.readInt();
    int32_t clareCdCash = 0, adoreCount = 0;
    if (kind == WHOLE) {
        clareCdCash = packet.readInt();
        adoreCount = packet.readInt();
    }
    struct Record {
        int32_t slot;
        CorpsBaseCarveVoPtr statue;  // null: the slot becomes empty
    };
    // Records wait here in wire order; if two name the same slot, the later one is what stays
    // stored.
    std::vector<Record> records;
    const int32_t n = packet.readInt();
    for (int32_t i = 0; i < n; ++i) {
        if (packet.readBoolean()) {
            const int32_t slot = packet.readInt();
            if (validSlot(slot)) records.push_back({slot, nullptr});
            continue;
        }
        // This int has no use but must be consumed, or the slot would be read from the wrong
        // position.
        packet.readInt();
        const int32_t slot = packet.readInt();
        auto statue = std::make_shared<CorpsBaseCarveVo>();
        statue->name = packet.readUTF();
        statue->count = packet.readInt();
        statue->id = packet.readInt();
        // Tested only after the whole record is read, so that a dropped slot still leaves the
        // packet at the next record.
        if (!validSlot(slot)) continue;
        // Ranks count from 1: slot 0 has rank 1, slot 2 rank 3.
        statue->rank = slot + 1;
        records.push_back({slot, std::move(statue)});
    }

    auto info = rt::find<CorpsInfoProxy>();
    if (!info) return;
    info->isCall = isCall;
    if (adoreValue) info->myAdoreValue = *adoreValue;
    info->callCount = callCount;
    if (kind == WHOLE) {
        info->clareCdCash = clareCdCash;
        info->adoreCount = adoreCount;
        // Cleared first, so a repeated whole state does not pile up further boss rows.
        info->corpsBoosInfoVos.clear();
        for (int32_t id = 1; id <= BOSSES; ++id)
            info->corpsBoosInfoVos.push_back(CorpsBoosInfoXmlUtild::createVoById(id));
    }
    // Later replies keep the array, so a slot they do not name keeps its statue, even with kind
    // WHOLE.
    if (!info->corpsBaseVos) {
        info->corpsBaseVos.emplace();
        for (int32_t slot = 0; slot < CorpsBaseCarveVo::SLOTS; ++slot)
            (*info->corpsBaseVos)[size_t(slot)] = CorpsBaseCarveVo::vacancy(slot);
    }
    auto& statues = *info->corpsBaseVos;
    // Silent for a whole state, which is announced once at the end instead of statue by statue.
    auto changed = [&](const CorpsBaseCarveVoPtr& statue) {
        if (kind == CHANGES)
            send(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE, CorpsStatueChange{CorpsStatueChange::ONE, {statue}});
    };
    for (const auto& r : records) {
        if (!r.statue) {
            // The null is only temporary: the loop below puts a vacancy in its place.
            statues[size_t(r.slot)] = nullptr;
            continue;
        }
        statues[size_t(r.slot)] = r.statue;
        changed(r.statue);
    }
    for (int32_t slot = 0; slot < CorpsBaseCarveVo::SLOTS; ++slot) {
        auto& statue = statues[size_t(slot)];
        // Old vacancies are remade too, so a CHANGES reply announces each empty slot even when
        // that slot did not change.
        if (statue && !statue->isNull) continue;
        statue = CorpsBaseCarveVo::vacancy(slot);
        changed(statue);
    }
    if (kind == WHOLE)
        send(EventConst::CORPS_BOSS_STATUE_INFO_CHANGE,
             CorpsStatueChange{CorpsStatueChange::ALL, {statues.begin(), statues.end()}});
}

void R_CorpsBossAdoreSelfInfoCmd::read(RecvPacket& packet) {
    const int32_t left = packet.readInt();
    if (auto info = rt::find<CorpsInfoProxy>()) info->adoreCount = left;
}

void R_CorpsBossAdoreInfoCmd::read(RecvPacket& packet) {
    const int32_t slot = packet.readInt();
    const int32_t count = packet.readInt();
    auto info = rt::find<CorpsInfoProxy>();
    if (!info || !info->corpsBaseVos || !validSlot(slot)) return;
    const auto& statue = (*info->corpsBaseVos)[size_t(slot)];
    if (!statue) return;
    // The old count is taken before the overwrite because the floated gain needs both; the new one
    // is stored even when the base layer is not built.
    const int32_t before = statue->count;
    statue->count = count;
    if (auto base = rt::find<CorpsBaseSceneMediator>(); base && base->hasComponent())
        base->changeCarveAdore(statue, WireNumbers::gain(count, before));
}

void R_CropsBaseGirlSayCmd::read(RecvPacket& packet) {
    if (packet.readByte() != 1) return;
    const std::string name = packet.readUTF();
    const auto lines = StringTool::split(ClientText::get(TEXT_LINES), "|");
    if (lines.empty()) return;
    // With three lines a draw of 0.5 gives index 1; the min keeps the index on the last line
    // should rounding reach the size.
    const auto pick = std::min(lines.size() - 1, size_t(rt::Runtime::get().randomUnit() * double(lines.size())));
    send(EventConst::GIRL_SHOW_MSG, StringTool::replace(lines[pick], "{p}", name));
}

GAME_COMMAND(R_CorpsBossEnterInfoCmd)
GAME_COMMAND(R_CorpsBossAdoreSelfInfoCmd)
GAME_COMMAND(R_CorpsBossAdoreInfoCmd)
GAME_COMMAND(R_CropsBaseGirlSayCmd)
