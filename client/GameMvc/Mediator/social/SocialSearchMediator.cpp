/*
 * Turns typed text into an add-friend request. Each change of the input passes through typedName
 * and sendable to set okEnabled_, while OK and Enter read the field afresh and test it again
 * before sending. Both store the name in saveName, but only Enter hides the dialog itself.
 */
#include "GameMvc/Mediator/social/SocialSearchMediator.h"

#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf8.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/BoardKit.h"

SocialSearchMediator::SocialSearchMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

// Removes one blank wherever it first stands: " ab" becomes "ab", and "ab cd ef" becomes "abcd
// ef".
std::string SocialSearchMediator::withoutFirstBlank(std::string text) {
    if (const auto at = text.find(' '); at != std::string::npos) text.erase(at, 1);
    return text;
}

// Without an input field the name is empty, which sendable refuses.
std::string SocialSearchMediator::typedName() const {
    return searchTxt ? withoutFirstBlank(searchTxt->text()) : std::string();
}

// Counts decoded characters, not bytes: a single character of three UTF-8 bytes is still too
// short.
bool SocialSearchMediator::sendable(const std::string& name) const { return rt::utf8::decode(name).size() >= MIN_NAME; }

void SocialSearchMediator::initBoardUI() {
    // Frameless and centred; this also turns the dimming mask off.
    setBgType(BoardFrame::Bare);
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    titleText1 = parts.text("titleText1");
    searchTxt = parts.text("searchTxt");
    okBtn = parts.child("okBtn");
    cancelBtn = parts.child("cancelBtn");
    if (titleText1) titleText1->setHtmlText(ClientText::get(TEXT_TITLE));
    if (okBtn) {
        ButtonTool::addLabel(*okBtn, ClientText::get(TEXT_OK));
        listeners_.listen(*okBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { okHandle(); });
    }
    if (cancelBtn) {
        ButtonTool::addLabel(*cancelBtn, ClientText::get(TEXT_CANCEL));
        listeners_.listen(*cancelBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { hide(); });
    }
    if (searchTxt) {
        listeners_.listen(*searchTxt, rt::Event::CHANGE, [this](rt::Event&) { inputChanged(); });
        listeners_.listen(*searchTxt, rt::KeyboardEvent::KEY_UP, [this](rt::Event& e) {
            auto* key = e.as<rt::KeyboardEvent>();
            if (key && key->keyCode == ENTER_KEY) enterHandle();
        });
    }
    setOkEnabled(false);
}

void SocialSearchMediator::inputChanged() { setOkEnabled(sendable(typedName())); }

// The flag is kept beside the button's look so that okHandle can refuse a click by itself.
void SocialSearchMediator::setOkEnabled(bool enabled) {
    okEnabled_ = enabled;
    if (okBtn) ButtonTool::setBtnEnadled(*okBtn, enabled);
}

void SocialSearchMediator::okHandle() {
    if (!okEnabled_) return;
    const std::string name = typedName();
    if (!sendable(name)) return;
    // Stored before the request goes out, so the name is in place when the reply is compared with
    // it.
    saveName = name;
    send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::FRIENDS});
}

// Does not consult okEnabled_ but tests the length itself; a name that is too short leaves the
// dialog open.
void SocialSearchMediator::enterHandle() {
    const std::string name = typedName();
    saveName = name;
    if (!sendable(name)) return;
    send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::FRIENDS});
    send(EventConst::HIDE_UI, std::string(NAME));
}

void SocialSearchMediator::unInit() {
    if (searchTxt) searchTxt->setText("");
    // Called outright, so that OK is disabled without relying on a change event from the emptied
    // field.
    setOkEnabled(false);
    BaseBoardMediator::unInit();
}

GAME_MEDIATOR(SocialSearchMediator)
