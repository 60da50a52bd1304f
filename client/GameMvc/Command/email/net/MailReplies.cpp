/*
 * Applies the server's mail packets to the mail store, then brings the board and the unread count
 * into line. The replies that touch the store parse into locals, look the store up, and change it.
 * Where the unread count is broadcast, that comes last, so it reflects the finished change. Stored
 * mails are shared objects that the read and attachment replies edit in place. The send result and
 * the delete offer bypass the store.
 */
#include "GameMvc/Command/email/net/MailReplies.h"

#include <utility>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/email/ReadEmailMediator.h"
#include "GameMvc/Mediator/email/SendEmailMediator.h"
#include "GameMvc/Proxy/email/EmailProxy.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"
#include "view/comm/BoardKit.h"

namespace {

// The command name only labels the trace line. The result can be null, so callers test it before
// use.
std::shared_ptr<EmailProxy> store(const char* command) {
    auto proxy = rt::find<EmailProxy>();
    if (!proxy) rt::trace(command, ": no EmailProxy registered; the mail packet is dropped");
    return proxy;
}

// The unread broadcast: "MAIN_MENU_MSGPROMPT_CHANGE" ["emailBtn", unread],
// then "EMAIL_COUNT_CHECK_EVENT" unread.
void sendUnreadCount(const EmailProxy& store) {
    // Counted once, so both events carry the same number.
    const int32_t unread = store.getEmailNotReadCount();
    auto& facade = rt::Facade::getInstance();
    facade.send(EventConst::MAIN_MENU_MSGPROMPT_CHANGE,
                MenuPromptChange{MainMenuMsgPromptType::MAIL, unread, "", nullptr});
    facade.send(EventConst::EMAIL_COUNT_CHECK_EVENT, unread);
}

}  // namespace

EmailVoPtr R_InitEmailCmd::readHeader(RecvPacket& packet) {
    auto mail = std::make_shared<EmailVo>();
    // The reads follow the wire order; swapping two of them would shift the fields after them.
    mail->id = packet.readInt();
    mail->type = packet.readByte();
    mail->isRead = packet.readBoolean();
    mail->sender = packet.readStr();
    mail->name = packet.readStr();
    mail->time = packet.readStr();
    mail->hasAppends = packet.readBoolean();
    return mail;
}

// The store is searched again for each mail, so an id that occurs twice within one packet is also
// added only once. A negative count runs no loop and acts as an empty list.
void R_InitEmailCmd::read(RecvPacket& packet) {
    const int16_t n = packet.readShort();
    std::vector<EmailVoPtr> mails;
    for (int16_t i = 0; i < n; ++i) mails.push_back(readHeader(packet));
    auto proxy = store("R_InitEmailCmd");
    if (!proxy) return;
    // A list that comes again (each entry into the game sends one) holds
    // the mails already here: only ids the store lacks are added.
    for (const auto& mail : mails)
        if (!proxy->getEmailById(mail->id)) proxy->addEmail(mail);
    sendUnreadCount(*proxy);
}

void R_NewMailCmd::read(RecvPacket& packet) {
    EmailVoPtr mail = R_InitEmailCmd::readHeader(packet);
    auto proxy = store("R_NewMailCmd");
    if (!proxy) return;
    proxy->addEmail(mail);
    if (auto board = rt::findShown<ReadEmailMediator>()) {
        // The page count is renewed before the page is drawn, since the new mail can add a page.
        board->setMaxPage();
        board->setPageEmail();
    }
    sendUnreadCount(*proxy);
}

void R_ReadMailCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    // A scratch mail that takes the parsed body. Only the fields copied further down reach the
    // stored mail, so its id, sender, title and time stay as the header gave them.
    EmailVo body;
    body.content = packet.readStr();
    body.cash = packet.readInt();
    body.money = packet.readInt();
    body.gift = packet.readInt();
    body.honor = packet.readInt();
    // Cash 0, money 500, gift 20 and honor 0 give two entries, money 500 and then gift 20, both
    // with -2 for no time limit.
    for (auto [amount, item] : {std::pair{body.cash, GameConst::PROP_ID_CASH},
                                {body.money, GameConst::PROP_ID_MONEY},
                                {body.gift, GameConst::PROP_ID_GIFT},
                                {body.honor, GameConst::PROP_ID_HONOR}})
        if (amount > 0) body.appends.push_back({item, amount, -2});
    const int8_t k = packet.readByte();
    // The count is a signed byte, so a negative k reads no items.
    for (int8_t i = 0; i < k; ++i) {
        EmailAppend entry;
        entry.id = packet.readInt();
        entry.count = packet.readShort();
        // Widened before the multiplication: 2,592,000 seconds become 2,592,000,000 milliseconds,
        // above the 32-bit limit of 2,147,483,647.
        const int64_t seconds = packet.readInt();
        // In 64 bits: a 30-day expiry in milliseconds passes 32.
        entry.expiry = seconds == -1 || seconds == -2 ? seconds : seconds * 1000;
        body.appends.push_back(entry);
    }

    auto proxy = store("R_ReadMailCmd");
    if (!proxy) return;
    EmailVoPtr mail = proxy->getEmailById(id);
    if (!mail) {
        rt::trace("R_ReadMailCmd: no mail", id, "in the store; its body is dropped");
        return;
    }
    mail->content = std::move(body.content);
    mail->cash = body.cash;
    mail->money = body.money;
    mail->gift = body.gift;
    mail->honor = body.honor;
    mail->appends = std::move(body.appends);
    // Set before the broadcast at the end, so this mail no longer counts as unread there.
    mail->isRead = true;
    mail->isData = true;
    if (auto board = rt::findShown<ReadEmailMediator>()) {
        // The pane shows the mail the player opened last; a body that comes
        // after another mail was opened only greys its row.
        const auto& current = board->currentRead();
        if (!current || current->id == mail->id) board->readByEmail(mail);
        else board->updataCell(mail);
    }
    sendUnreadCount(*proxy);
}

void R_DelMailIndexCmd::read(RecvPacket& packet) {
    const int16_t n = packet.readShort();
    std::vector<int32_t> ids;
    for (int16_t i = 0; i < n; ++i) ids.push_back(packet.readInt());
    auto proxy = store("R_DelMailIndexCmd");
    if (!proxy) return;
    auto board = rt::findShown<ReadEmailMediator>();
    for (int32_t id : ids) {
        // This shared pointer keeps the mail alive while deleteEmail takes it out of the store.
        EmailVoPtr mail = proxy->getEmailById(id);
        if (!mail) continue;
        proxy->deleteEmail(mail);
        // The pane is cleared inside the loop, but the page is redrawn after it, so a packet with
        // 20 ids redraws the page once.
        if (board && board->currentRead() && board->currentRead()->id == id) board->clear();
    }
    if (board) {
        board->setMaxPage();
        board->setPageEmail();
    }
    sendUnreadCount(*proxy);
}

void R_FetchAttachmentCmd::read(RecvPacket& packet) {
    const int32_t id = packet.readInt();
    const bool ok = packet.readBoolean();
    // A refused fetch ends here, so the mail keeps its attachments and the board is left alone.
    if (!ok) return;
    auto proxy = store("R_FetchAttachmentCmd");
    if (!proxy) return;
    EmailVoPtr mail = proxy->getEmailById(id);
    if (mail) {
        mail->cash = mail->money = mail->gift = mail->honor = 0;
        mail->appends.clear();
        // The header's flag has to fall together with the list, or the mail would still claim
        // attachments.
        mail->hasAppends = false;
    }
    if (auto board = rt::findShown<ReadEmailMediator>()) {
        board->setPageEmail();
        // If the store does not hold the id, mail is null: the page is still redrawn, but the pane
        // is not touched.
        if (mail && board->currentRead() && board->currentRead()->id == id) board->readByEmail(mail);
    }
}

void R_SendMailCmd::read(RecvPacket& packet) {
    const bool success = packet.readBoolean();
    if (auto form = rt::find<SendEmailMediator>()) form->isSuccess(success);
}

void R_NoticeMailCmd::read(RecvPacket& packet) {
    // The callback captures nothing, so it can run after this command object is gone.
    boardkit::askYesNo(packet.readStr(), [] { rt::Facade::getInstance().send(PacketConst::MAIL_DELETE_ALL_S); });
}

GAME_COMMAND(R_InitEmailCmd)
GAME_COMMAND(R_NewMailCmd)
GAME_COMMAND(R_ReadMailCmd)
GAME_COMMAND(R_DelMailIndexCmd)
GAME_COMMAND(R_FetchAttachmentCmd)
GAME_COMMAND(R_SendMailCmd)
GAME_COMMAND(R_NoticeMailCmd)
