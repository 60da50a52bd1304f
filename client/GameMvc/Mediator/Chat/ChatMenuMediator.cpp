/*
 * Shows a pop-up menu for a tapped player name and turns the chosen entry into a server request or
 * another board. show() stores the target's name and server, which choose() reads later, so both
 * describe the latest request. The menu is built at the first request and then reused; close()
 * takes it off the display tree but keeps it. While it is open, a click counter on the stage
 * decides when it goes.
 */
#include "GameMvc/Mediator/Chat/ChatMenuMediator.h"

#include <algorithm>

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/RoomBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Rooms.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ComboList.h"

namespace {
constexpr const char* LIBRARY = "mainUISwf";
constexpr const char* CELL = "OpItemSkinClass";
constexpr const char* BACKGROUND = "OpBgSkinClass";
}  // namespace

ChatMenuMediator::ChatMenuMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

ChatMenuMediator::~ChatMenuMediator() = default;

std::vector<std::string> ChatMenuMediator::listNotificationInterests() const {
    return {EventConst::CHAT_PLAYER_MENU_SHOW};
}

void ChatMenuMediator::handleNotification(const rt::Notification& note) {
    if (const auto* request = note.body(EventConst::CHAT_PLAYER_MENU_SHOW)) show(*request);
}

// Below the tap if the menu fits, else above it: tap 400, height 200, bottom 480 gives 600 > 480,
// so y is 200. In the chat window a negative result is raised to 0; for the mini chat it stays, as
// with tap 50, height 200, bottom 80 giving -150.
double ChatMenuMediator::placeY(double tapY, double menuHeight, double stageBottom, bool fromChatWindow) {
    double y = tapY;
    if (y + menuHeight > stageBottom) y = tapY - menuHeight;
    if (fromChatWindow) y = std::max(0.0, y);
    return y;
}

bool ChatMenuMediator::isOpen() const { return menu_ && menu_->parent(); }

std::vector<std::string> ChatMenuMediator::entries() const {
    std::vector<std::string> out;
    if (menu_ && menu_->data())
        for (const auto& entry : *menu_->data()) out.push_back(entry.value());
    return out;
}

std::string ChatMenuMediator::ownServer() const {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->sever : std::string();
}

void ChatMenuMediator::show(const PlayerMenuRequest& request) {
    if (!menu_) {
        menu_ =
            rt::make<ComboList>(rt::getSkinClass(LIBRARY, CELL), rt::getSkinClass(LIBRARY, BACKGROUND), GAP, BORDER);
        menu_->setName("playerMenu");
        listeners_.listen(*menu_, rt::TextEvent::LINK, [this](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>()) choose(link->text);
        });
        // Filled in the order of the id arrays, on which the naming of the cells below relies.
        for (uint32_t id : OWN_SERVER) own_.push_back(boardkit::text(id));
        for (uint32_t id : OTHER_SERVER) other_.push_back(boardkit::text(id));
    }
    // A fresh count for each showing: the menu outlasts the first stage click and goes at the
    // second.
    taps_ = 0;
    menu_->setVisible(true);
    targetName_ = request.Name;
    // A request without a server means a player of the viewer's own server.
    targetServer_ = request.Sever ? *request.Sever : ownServer();
    const bool own = targetServer_ == ownServer();
    const auto& texts = own ? own_ : other_;
    menu_->setData(std::vector<ComboEntry>(texts.begin(), texts.end()));
    // Input scripts tap an entry by its text id.
    for (size_t i = 0; i < texts.size(); ++i)
        if (auto cell = menu_->getItemAt(int(i)))
            cell->setName("option" + std::to_string(own ? OWN_SERVER[i] : OTHER_SERVER[i]));

    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(request.skin);
    rt::Stage* stage = GameConst::stage ? GameConst::stage : (holder ? holder->stage() : nullptr);
    // Without a holder or a stage the menu has its entries but is not placed anywhere new.
    if (!holder || !stage) return;
    // The request carries no position, so the pointer's present place stands for the tap; holder
    // units are used for it and for the stage's bottom, as the menu becomes the holder's child.
    const rt::Point tap = holder->globalToLocal({stage->mouseX(), stage->mouseY()});
    const double bottom = holder->globalToLocal({0, double(stage->stageHeight())}).y;
    const bool fromChatWindow = request.type == 1;
    menu_->setPosition(tap.x + TAP_GAP, placeY(tap.y, menu_->height(), bottom, fromChatWindow));
    holder->addChild(menu_);
    // Drops the listener of an earlier showing; with two in place one click would count twice and
    // close the menu at once.
    stageListeners_.clear();
    stageListeners_.listen(*stage, rt::MouseEvent::CLICK, [this](rt::Event&) { stageTapped(); });
}

void ChatMenuMediator::stageTapped() {
    if (++taps_ >= 2) close();
}

void ChatMenuMediator::close() {
    stageListeners_.clear();
    if (menu_ && menu_->parent()) menu_->parent()->removeChild(menu_);
}

void ChatMenuMediator::choose(const std::string& text) {
    if (targetName_.empty()) return;
    const std::string& name = targetName_;
    // Entries are told apart by their shown text, looked up again by id, so two offered entries
    // must not share one text.
    auto is = [&](uint32_t id) { return text == boardkit::text(id); };
    if (is(TEXT_CARD)) {
        // The player's own server needs the name alone; another server's card is asked for with
        // server and name.
        if (targetServer_ == ownServer()) send(PacketConst::CARD_INFO_S, name);
        else send(PacketConst::COPY_CARD_INFO_S, CardInfoRequest{targetServer_, name});
    } else if (is(TEXT_FRIEND)) {
        send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::FRIENDS});
    } else if (is(TEXT_WHISPER)) {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST, EventConst::CHAT_WHISPER_SHOW,
                                                 WhisperShow("/" + name + " ", targetServer_)));
    } else if (is(TEXT_TEAM)) {
        // Not offered in this menu.
    } else if (is(TEXT_MAIL)) {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::READ_EMAIL_CONST, EventConst::SEND_EMAIL_INIT, name));
        send(EventConst::HIDE_UI, std::string(ChatMobileMediator::NAME));
    } else if (is(TEXT_CORPS)) {
        send(PacketConst::CORPS_INVITED_S, name);
    } else if (is(TEXT_BLACKLIST)) {
        send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::BLACKLIST});
    }
}

GAME_MEDIATOR(ChatMenuMediator)
