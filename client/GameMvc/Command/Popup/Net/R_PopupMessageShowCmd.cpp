/*
 * Builds a prompt record whose fields depend on the kind byte and hands it to PromptListMediator;
 * a kind that gives no record, or a mediator that is not registered, ends the reply without a
 * prompt.
 */
#include "GameMvc/Command/Popup/Net/R_PopupMessageShowCmd.h"

#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

ConfirmMsgVoPtr R_PopupMessageShowCmd::readRecord(RecvPacket& p) {
    auto vo = std::make_shared<ConfirmMsgVo>();
    vo->type = p.readByte();
    if (vo->type >= 1 && vo->type <= 4) {
        vo->id = p.readInt();
        vo->time = p.readShort();
        vo->msg = p.readStr();
        if (vo->type == 1 || vo->type == 4) vo->gateId = p.readInt();
        return vo;
    }
    if (vo->type == ConfirmMsgVo::FRIEND) {
        vo->name = p.readStr();
        vo->vocationId = p.readByte();
        vo->time = p.readByte();
        // The name is escaped before it goes into the HTML text, so a name such as a<b shows as
        // typed instead of opening a tag.
        vo->msg = StringTool::replace(ClientText::get(218), "{p}",
                                      "<font color='#ffe77a'>" + StringTool::escapeHtml(vo->name) + "</font>");
        return vo;
    }
    return nullptr;
}

void R_PopupMessageShowCmd::read(RecvPacket& p) {
    const auto record = readRecord(p);
    if (!record) return;
    if (auto row = rt::find<PromptListMediator>()) row->addPrompt(record);
}

GAME_COMMAND(R_PopupMessageShowCmd)
