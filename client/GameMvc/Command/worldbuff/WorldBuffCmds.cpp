/*
 * Keeps the HUD's buff strip in step with the server's buff packets. Init, add and a change to
 * another id build a record from the buff table; a change under the same id edits the record the
 * strip returns. The two helpers give null for a strip without a view and for an id the table
 * lacks, and the replies test for both before using the result.
 */
#include "GameMvc/Command/worldbuff/WorldBuffCmds.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldbuff/WorldBuffMediator.h"
#include "tool/StringTool.h"
#include "view/worldbuff/WorldBuffComponent.h"
#include "xmlUtils/BuffInfoXmlUtild.h"

namespace {

// The strip, when the HUD has handed it its view.
std::shared_ptr<WorldBuffMediator> strip() {
    auto buffs = rt::find<WorldBuffMediator>();
    return buffs && buffs->hasView() ? buffs : nullptr;
}

// A buff of the table with the packet's seconds left and value, or null.
WorldBuffVOPtr buffOf(int32_t id, int32_t seconds, int32_t value) {
    // The signed wire id is looked up as unsigned, so -1 is sought as 4294967295.
    auto buff = BuffInfoXmlUtild::createBuffById(uint32_t(id));
    if (!buff) return nullptr;
    buff->remainTime = seconds;
    buff->value = value;
    return buff;
}

}  // namespace

void R_WorldBuffInitCmd::read(RecvPacket& packet) {
    // A count of 0 or below skips the loop, and the empty list still goes to the strip and
    // replaces what it showed.
    const int32_t n = packet.readByte();
    std::vector<WorldBuffVOPtr> records;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = packet.readInt();
        const int32_t seconds = packet.readInt();
        const int32_t value = packet.readInt();
        // All three ints are read before the lookup, so an unknown id is skipped without shifting
        // the entries after it.
        if (auto buff = buffOf(id, seconds, value)) records.push_back(std::move(buff));
    }
    if (auto buffs = strip()) buffs->initBuffList(records);
}

void R_WorldBuffAddCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const int32_t seconds = packet.readInt();
    const int32_t value = packet.readInt();
    const bool announce = packet.readBoolean();
    auto buff = buffOf(id, seconds, value);
    if (!buff) return;
    if (auto buffs = strip()) buffs->addBuff(buff);
    if (announce) {
        // The table's bracket markup becomes angle brackets in two passes, first the opening and
        // then the closing ones: "[b]" turns into "<b" plus "]" and then "<b>".
        std::string text = StringTool::replace(WorldBuffComponent::effectText(*buff), "[", "<", true);
        send(EventConst::SYSTEM_MESSAGE_ADD, StringTool::replace(text, "]", ">", true));
    }
}

void R_WorldBuffRemoveCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    if (auto buffs = strip()) buffs->removeBuff(uint32_t(id));
}

void R_WorldBuffUpdateCmd::read(RecvPacket& packet) {
    auto buffs = strip();
    // Unlike the add reply, this one ends without a strip before reading anything, so no
    // announcement goes out either.
    if (!buffs) return;
    const int32_t oldId = packet.readInt();
    const int32_t newId = packet.readInt();
    const int32_t seconds = packet.readInt();
    const int32_t value = packet.readInt();
    const bool announce = packet.readBoolean();
    WorldBuffVOPtr record;
    if (oldId == newId) {
        record = buffs->getBuffByID(uint32_t(oldId));
        // When the strip has no buff of that id, the whole update ends here, announcement
        // included.
        if (!record) return;
        record->remainTime = seconds;
        record->value = value;
        buffs->updateBuff(uint32_t(oldId), record);
    } else {
        // The place is looked up before the removal, since the old icon cannot be found
        // afterwards. An old icon at place 2 is taken out and the new one goes in at 2.
        const int32_t at = buffs->getBuffIndex(uint32_t(oldId));
        buffs->removeAt(at);
        record = buffOf(newId, seconds, value);
        // With a new id the table lacks, only the removal remains; no addBuff follows it, so
        // layout() is called directly.
        if (record) buffs->addBuff(record, at);
        else buffs->layout();
    }
    // The record is null after a change to an unknown id, so the old icon then goes without a
    // message.
    if (announce && record) send(EventConst::SYSTEM_MESSAGE_ADD, record->desc);
}

GAME_COMMAND(R_WorldBuffInitCmd)
GAME_COMMAND(R_WorldBuffAddCmd)
GAME_COMMAND(R_WorldBuffRemoveCmd)
GAME_COMMAND(R_WorldBuffUpdateCmd)
