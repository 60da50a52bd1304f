/*
 * Binds the docked friend panel: init fills the panel it is handed with the list rows, a hidden
 * menu and the listeners. From there control runs from tap to request. A tap on a row goes to
 * entryTapped, which stores the entry in selected_ and fills and places the menu; the menu's link
 * event goes to optionChosen, which reads selected_ again and sends the request that fits. The
 * open menu comes with a stage listener of its own, and hideMenu ends both together. Before init
 * has succeeded there is no menu, so entryTapped returns at once.
 */
#include "GameMvc/Mediator/social/SocialMobileMediator1.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/social/SocialProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralSocial.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/NestObjTool.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ComboList.h"
#include "view/layout/VList.h"
#include "view/social/SocialMobileListCell.h"

namespace {
constexpr const char* MENU_LIBRARY = "mainUISwf";
constexpr const char* MENU_CELL = "OpItemSkinClass";
constexpr const char* MENU_BACKGROUND = "OpBgSkinClass";

// Null on either side gives false, so a click whose target is no display object counts as outside
// and closes the menu.
bool within(const rt::DisplayObject* tapped, const rt::DisplayObject* part) {
    return tapped && part && NestObjTool::isObject(tapped, part);
}
}  // namespace

SocialMobileMediator1::SocialMobileMediator1(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

SocialMobileMediator1::~SocialMobileMediator1() = default;

void SocialMobileMediator1::init(const std::shared_ptr<rt::DisplayObject>& host) {
    // Only a completed binding blocks later calls: a host that is no container leaves built_
    // false, and a later call can still bind.
    if (built_) return;
    panel_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(host);
    if (!panel_) return;
    built_ = true;
    setViewComponent(host);
    // Above the window's output and input, so that the menu is never under
    // them; the panel itself is empty where it draws nothing.
    if (auto* window = panel_->parent()) window->addChild(panel_);
    const boardkit::Parts parts(panel_.get(), NAME);
    tab0_ = parts.as<rt::MovieClip>("tab0");
    backdrop_ = parts.child("socialListView");
    if (tab0_) listeners_.listen(*tab0_, rt::MouseEvent::CLICK, [this](rt::Event&) { toggle(); });
    if (auto search = parts.child("searchBtn"))
        listeners_.listen(*search, rt::MouseEvent::CLICK, [this](rt::Event&) {
            send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::SOCIAL_SEARCH_CONST));
        });

    // The rows, bound once to the friend list.
    const double rowsHeight = LIST_ROWS * SocialMobileListCell::ROW_HEIGHT;
    listBox_ = VList::makeSkin("socialList", LIST_WIDTH, rowsHeight, rowsHeight / 2);
    listBox_->setPosition(LIST_X, LIST_Y);
    panel_->addChild(listBox_);
    list_ = std::make_unique<VList>(listBox_, VList::cellClass<SocialMobileListCell1>(), 0, true,
                                    SocialMobileListCell::ROW_HEIGHT);
    // The binding works on *list_, so list_ must outlive it; the members are declared in that
    // order, which destroys the binding first.
    binding_ = std::make_unique<SocialListBinding>(*list_);
    auto social = rt::find<SocialProxy>();
    binding_->bind(social ? social->getList(SocialProxy::FRIEND) : nullptr);
    listeners_.listen(*list_->listGroup(), rt::MouseEvent::CLICK, [this](rt::Event& e) {
        auto* mouse = e.as<rt::MouseEvent>();
        auto* tapped = dynamic_cast<rt::DisplayObject*>(e.target());
        // The target is whatever part of the row was hit, so the cell is looked up from it. A row
        // without an entry opens no menu.
        auto* cell = tapped ? NestObjTool::getClassInstance<SocialMobileListCell>(tapped) : nullptr;
        if (!mouse || !cell || !cell->entry()) return;
        // The mouse gives stage coordinates, but the menu is a child of the panel and menuY
        // compares panel coordinates, hence the conversion.
        entryTapped(cell->entry(), panel_->globalToLocal({mouse->stageX, mouse->stageY}).y);
    });

    menu_ = rt::make<ComboList>(rt::getSkinClass(MENU_LIBRARY, MENU_CELL),
                                rt::getSkinClass(MENU_LIBRARY, MENU_BACKGROUND), MENU_GAP, MENU_BORDER);
    menu_->setName("friendMenu");
    menu_->setVisible(false);
    panel_->addChild(menu_);
    // The menu reports a choice by the option's text, not by its id or index; optionChosen maps it
    // back.
    listeners_.listen(*menu_, rt::TextEvent::LINK, [this](rt::Event& e) {
        if (auto* link = e.as<rt::TextEvent>()) optionChosen(link->text);
    });
    // Comes last because it sets the frame and visibility of the parts made above. It sends no
    // event, unlike toggle.
    setFolded(true);
}

std::vector<uint32_t> SocialMobileMediator1::optionsFor(const GeneralVO& entry, bool inRoom) {
    // Tested before the room, so inRoom makes no difference for an offline entry.
    if (!socialOf(entry).isOnline) return {TEXT_CARD, TEXT_DELETE, TEXT_MAIL, TEXT_BLACKLIST};
    if (inRoom) return {TEXT_CARD, TEXT_DELETE, TEXT_WHISPER, TEXT_MAIL, TEXT_TEAM, TEXT_BLACKLIST};
    return {TEXT_CARD, TEXT_DELETE, TEXT_WHISPER, TEXT_MAIL, TEXT_BLACKLIST};
}

double SocialMobileMediator1::menuY(double tapY, double menuHeight) {
    // With a height of 150, a tap at 400 would end at 550, so the menu goes to 480 - 150 - 10 =
    // 320. A tap at 330 ends at exactly 480 and stays; the margin applies only to a lifted menu.
    return tapY + menuHeight > STAGE_BOTTOM ? STAGE_BOTTOM - menuHeight - MENU_MARGIN : tapY;
}

bool SocialMobileMediator1::menuShown() const { return menu_ && menu_->visible(); }

void SocialMobileMediator1::toggle() {
    hideMenu();
    setFolded(!folded_);
    // Sent after setFolded, so the event carries the new state and not the one before the tap.
    send(EventConst::CLOSE_FRIEND_PANEL, folded_);
}

// Sets the state outright rather than flipping it, so repeating a call is harmless. Parts that the
// skin lacks are skipped.
void SocialMobileMediator1::setFolded(bool folded) {
    folded_ = folded;
    if (tab0_) tab0_->gotoAndStop(folded ? FOLDED : UNFOLDED);
    if (listBox_) listBox_->setVisible(!folded);
    if (list_) list_->setVisible(!folded);
    if (backdrop_) backdrop_->setVisible(!folded);
}

void SocialMobileMediator1::entryTapped(const GeneralVOPtr& entry, double tapY) {
    if (!entry || !menu_) return;
    // Kept for optionChosen, which receives nothing but a text and needs to know whom it concerns.
    selected_ = entry;
    auto room = rt::find<FbSceneMediator>();
    const std::vector<uint32_t> ids = optionsFor(*entry, room && room->inScene());
    std::vector<ComboEntry> options;
    for (uint32_t id : ids) options.emplace_back(boardkit::text(id));
    menu_->setData(options);
    // Input scripts tap an option by its text id.
    for (size_t i = 0; i < ids.size(); ++i)
        if (auto cell = menu_->getItemAt(int(i))) cell->setName("option" + std::to_string(ids[i]));
    // The height is read only after setData, since the number of options varies from four to six
    // and menuY depends on it.
    menu_->setPosition(MENU_X, menuY(tapY, menu_->height()));
    menu_->setVisible(true);
    panel_->addChild(menu_);  // on top
    // Listens only when no stage listener stands, so tapping several rows in turn does not pile up
    // handlers.
    if (stageListeners_.empty())
        if (rt::Stage* stage = panel_->stage())
            stageListeners_.listen(*stage, rt::MouseEvent::CLICK, [this](rt::Event& e) {
                auto* tapped = dynamic_cast<rt::DisplayObject*>(e.target());
                // Clicks in the list are left out because they reach the stage as well: without
                // this, tapping another row would hide the menu that the row has just opened.
                // Clicks in the menu are left to optionChosen.
                if (within(tapped, menu_.get()) || (list_ && within(tapped, list_->listGroup().get()))) return;
                hideMenu();
            });
}

void SocialMobileMediator1::hideMenu() {
    // Emptying the scope also lets the next entryTapped listen again, as it tests for an empty
    // one.
    stageListeners_.clear();
    if (menu_) menu_->setVisible(false);
}

void SocialMobileMediator1::optionChosen(const std::string& text) {
    // A local copy keeps one entry for the whole method, even if something reacting to the sends
    // below changes selected_.
    const GeneralVOPtr entry = selected_;
    if (!entry) return hideMenu();
    // Requests carry the name as received; only the screens escape it.
    const std::string name = coreOf(*entry).name;
    send(PacketConst::FRIEND_UPDATE_ONLINESTATE_S, FriendAddBody{name, socialOf(*entry).socialType});
    // Options are told apart by their client text and the first match wins, so the texts of the
    // options must differ from one another.
    auto is = [&](uint32_t id) { return text == boardkit::text(id); };
    if (is(TEXT_CARD)) {
        send(PacketConst::CARD_INFO_S, name);
    } else if (is(TEXT_DELETE)) {
        // Only opens the question; the menu hides at once and the removal waits for the answer.
        confirmDelete(entry);
    } else if (is(TEXT_WHISPER)) {
        // For the name "abc" the chat window receives "/abc " with the closing blank.
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST, EventConst::CHAT_WHISPER_SHOW,
                                                 WhisperShow("/" + name + " ")));
    } else if (is(TEXT_MAIL)) {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::READ_EMAIL_CONST, EventConst::SEND_EMAIL_INIT, name));
        // Mail is the one option that also hides the chat window, after the mail board has been
        // asked for.
        send(EventConst::HIDE_UI, std::string(ChatMobileMediator::NAME));
    } else if (is(TEXT_TEAM)) {
        send(PacketConst::TEAM_INVITE_CONFIRM_S, name);
    } else if (is(TEXT_BLACKLIST)) {
        send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::BLACKLIST});
    }
    hideMenu();
}

void SocialMobileMediator1::confirmDelete(const GeneralVOPtr& entry) {
    // The name goes into markup, so a "<" in it would be read as a tag if it were not escaped.
    const std::string red = "<font color=\"" + std::string(DELETE_NAME_COLOUR) + "\">" +
                            StringTool::escapeHtml(coreOf(*entry).name) + "</font>";
    AlertOptions alert;
    alert.desc = StringTool::replace(boardkit::text(TEXT_DELETE_ASK), "{p}", red);
    alert.isMask = true;
    alert.hasNoBtn = true;
    // Built now and captured by value, so the answer needs neither this mediator nor the current
    // selection. An entry without a vocation sends 0.
    const FriendRemoveBody remove{coreOf(*entry).name, socialOf(*entry).socialType,
                                  fightOf(*entry).vocation ? int32_t(fightOf(*entry).vocation->id) : 0};
    alert.yesFun = [remove] { rt::Facade::getInstance().send(PacketConst::FRIEND_REMOVE_S, remove); };
    send(EventConst::SHOW_ALERT, alert);
}

GAME_MEDIATOR(SocialMobileMediator1)
