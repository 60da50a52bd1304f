/*
 * Fills the corps header from a record and turns the player's clicks and edits into requests to
 * the server. Records arrive as ARMYGROUP_CHANGEINFO notifications and end in refresh(), which
 * keeps the latest in vo for the other methods to compare with. The visibility of gonggaoBtn
 * doubles as the flag for an unsaved notice: noticeEdited() raises it, saveNotice() and hide()
 * lower it, and refresh() leaves the notice text alone while it is up.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsInfoMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"

CorpsInfoMediator::CorpsInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

void CorpsInfoMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* header = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!header) return;
    const boardkit::Parts parts(header, NAME);
    nameText = parts.text("nameText");
    levleText = parts.text("levleText");
    numLabel = parts.text("numLabel");
    numText = parts.text("numText");
    caifuLabel = parts.text("caifuLabel");
    caifuText = parts.text("caifuText");
    afficheText = parts.text("afficheText");
    gonggaoBtn = parts.child("gonggaoBtn");
    jidiBtn = parts.child("jidiBtn");
    tuichuBtn = parts.child("tuichuBtn");
    guanggaoview = parts.child("guanggaoview");
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(guanggaoview.get()))
        guanggaoLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box, "label", NAME));

    if (numLabel) numLabel->setHtmlText(ClientText::get(TEXT_MEMBERS));
    if (caifuLabel) caifuLabel->setHtmlText(ClientText::get(TEXT_FORTUNE));
    // The text after "event:" is what the LINK event carries, so the handler below compares it
    // with the same ADVERTISE_LINK constant.
    if (guanggaoLabel)
        guanggaoLabel->setHtmlText("<u><a href=\"event:" + std::string(ADVERTISE_LINK) + "\">" +
                                   ClientText::get(TEXT_ADVERTISE) + "</a></u>");
    // Labels a button and ties its click to a member method; a missing button is passed over. The
    // click handler copies this and fn, because it outlives this helper and its arguments.
    auto onTap = [&](const std::shared_ptr<rt::DisplayObject>& button, uint32_t label,
                     void (CorpsInfoMediator::*fn)()) {
        if (!button) return;
        ButtonTool::addLabel(*button, ClientText::get(label));
        listeners_.listen(*button, rt::MouseEvent::CLICK, [this, fn](rt::Event&) { (this->*fn)(); });
    };
    onTap(gonggaoBtn, TEXT_SAVE, &CorpsInfoMediator::saveNotice);
    onTap(jidiBtn, TEXT_BASE, &CorpsInfoMediator::jidiTap);
    onTap(tuichuBtn, TEXT_LEAVE, &CorpsInfoMediator::leave);
    // Both start hidden: the save button waits for an edit, the base button for a record whose
    // level opens the base.
    if (gonggaoBtn) gonggaoBtn->setVisible(false);
    if (jidiBtn) jidiBtn->setVisible(false);
    if (afficheText) listeners_.listen(*afficheText, rt::Event::CHANGE, [this](rt::Event&) { noticeEdited(); });
    if (guanggaoLabel)
        listeners_.listen(*guanggaoLabel, rt::TextEvent::LINK, [this](rt::Event& e) {
            auto* link = e.as<rt::TextEvent>();
            if (link && link->text == ADVERTISE_LINK) advertise();
        });
    auto info = rt::find<CorpsInfoProxy>();
    // Publishes the record already held, if there is one, through the same event as later changes,
    // so the first filling needs no code of its own.
    send(EventConst::ARMYGROUP_CHANGEINFO, info ? info->vo : nullptr);
}

void CorpsInfoMediator::hide() {
    ComponentBaseMediator::hide();
    if (gonggaoBtn) gonggaoBtn->setVisible(false);
    // Puts the record's notice back, so an edit that was not saved is gone when the header shows
    // again.
    if (afficheText && vo) afficheText->setText(vo->affiche);
}

// A null record is stored too, but the texts stay as they were; noticeEdited() and hide() then
// find no vo and leave the notice alone.
void CorpsInfoMediator::refresh(const ArmyGroupVoPtr& record) {
    vo = record;
    if (!record) return;
    const bool lastLevel = record->level >= record->maxLevel;
    // The field reads HTML, so the name is escaped first; a "<" in it would otherwise be taken as
    // markup.
    if (nameText) nameText->setHtmlText("<b>" + StringTool::escapeHtml(record->name) + "</b>");
    if (levleText) levleText->setHtmlText("<b>Lv." + std::to_string(record->level) + "</b>");
    if (numText)
        numText->setText(std::to_string(ArmyGroupVo::getVectorListCount(record->members)) + "/" +
                         std::to_string(record->maxMember));
    // With a fortune of 300 and a maximum of 1000 this shows "300/1000", and at the last level
    // just "300".
    if (caifuText)
        caifuText->setText(lastLevel ? std::to_string(record->fortune)
                                     : std::to_string(record->fortune) + "/" + std::to_string(record->maxFortune));
    if (afficheText) {
        afficheText->setType(record->position() == corps::LEADER ? "input" : "dynamic");
        // A record can arrive while the leader is typing; writing the notice then would wipe out
        // the edit.
        if (!gonggaoBtn || !gonggaoBtn->visible()) afficheText->setText(record->affiche);
    }
    if (jidiBtn) jidiBtn->setVisible(record->baseIsOpen());
    // Positions are compared as numbers, the higher ranks having the lower ones, so this depends
    // on the order of the corps constants.
    if (guanggaoview) guanggaoview->setVisible(record->position() <= corps::DEPUTY);
}

// Only ever shows the button; typing the old text back does not hide it.
void CorpsInfoMediator::noticeEdited() {
    if (!vo || vo->position() != corps::LEADER || !afficheText || !gonggaoBtn) return;
    if (afficheText->text() != vo->affiche) gonggaoBtn->setVisible(true);
}

void CorpsInfoMediator::saveNotice() {
    if (!afficheText) return;
    send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofText(CorpsApplyToAdd::NOTICE, afficheText->text()));
    // Lowers the unsaved flag, so the next refresh() writes the record's notice into the field
    // again.
    if (gonggaoBtn) gonggaoBtn->setVisible(false);
}

void CorpsInfoMediator::jidiTap() { sendWithoutBody(PacketConst::GO_TO_CORPS_BASE_S); }

void CorpsInfoMediator::leave() {
    // A leader with no other member gets a different question. Empty entries in the member list
    // are not counted, and a missing record counts as not alone.
    const bool alone = vo && vo->position() == corps::LEADER && ArmyGroupVo::getVectorListCount(vo->members) <= 1;
    boardkit::askYesNo(ClientText::get(alone ? TEXT_LEAVE_ALONE : TEXT_LEAVE_ASK), [] {
        // Goes through the facade and captures nothing, so the answer does not depend on this
        // mediator still being there.
        rt::Facade::getInstance().send(PacketConst::CORPS_APPLY_TO_ADD_S,
                                       CorpsApplyToAdd::ofNumber(CorpsApplyToAdd::LEAVE, 0));
    });
}

// Recruitment shares the send interval of the chat. The check comes first; only a request that was
// sent sets upTime back to 0, while a refused one passes on the chat's warning and leaves the
// interval running.
void CorpsInfoMediator::advertise() {
    auto chat = rt::find<ChatProxy>();
    if (!chat) return;
    const ChatProxy::SendCheck check = chat->getUpTime();
    if (check.mayGo) {
        send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofText(CorpsApplyToAdd::ADVERTISE, ""));
        chat->upTime = 0;
    } else {
        send(EventConst::XML_READ_ERROR_CHAT_ADD1, check.warning);
    }
}

std::vector<std::string> CorpsInfoMediator::listNotificationInterests() const {
    return {std::string(EventConst::ARMYGROUP_CHANGEINFO)};
}

void CorpsInfoMediator::handleNotification(const rt::Notification& note) {
    // The body pointer only says that the note is of this kind; the record it points to may still
    // be null, which refresh() handles.
    if (const auto* record = note.body(EventConst::ARMYGROUP_CHANGEINFO)) refresh(*record);
}
