/*
 * Runs the player's own general board on top of the shared list: it builds the skin once, docks
 * the bag on each showing and adds the rename button and the talent shortcut. The base class calls
 * back into the overrides here for the badge, the cell tooltips and the talent pictures. Notices
 * then patch single parts of the shown general, matched by id against currentGvo, so they do
 * nothing to the detail while no general is shown.
 */
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/EquipView.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

GeneralListInfoMediator::GeneralListInfoMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : GeneralListInfoBaseMediator(name, std::move(view)) {
    setBgType(BoardFrame::FullScreen);
    setWindowBorderVisible(false);
}

GeneralListInfoMediator::~GeneralListInfoMediator() = default;

// mtype and ctype are set before "GENERALLIST_INIT" goes out, since selections sent from the list
// carry mtype. While building_ is true, setHeroRenameBtnVisible returns early, so a general shown
// during that notice leaves the button hidden.
void GeneralListInfoMediator::initBoardUI() {
    building_ = true;
    initDetailUI();
    initEquipViews();
    mtype = 0;
    ctype = 1;
    setTitle(ClientText::get(TEXT_TITLE));
    if (auto* board = viewContainer()) heroRenameBtn = rt::skinPart(board, "heroRenameBtn", NAME);
    if (heroRenameBtn) {
        heroRenameBtn->setVisible(false);
        ButtonTool::addLabel(*heroRenameBtn, ClientText::get(TEXT_RENAME));
        listeners_.listen(*heroRenameBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { heroRenameHandle(); });
    }
    if (auto* board = viewContainer()) {
        if (auto logo = rt::skinPart(board, "marketValueLogo", NAME))
            MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_GRENAL, logo);
    }
    send(EventConst::GENERALLIST_INIT);
    building_ = false;
}

void GeneralListInfoMediator::init() {
    GeneralListInfoBaseMediator::init();
    // The model lets go of its picture when the board closes; the shown
    // general stays, so its model is asked for again on every showing.
    showModel();
    send(EventConst::BACKPACK_SHOW, BackpackDock{viewComponent(), BAG_X, BAG_Y});
    send(EventConst::HIDE_UI, STORE);
}

// The base runs first because the button's state is worked out from currentGvo. The guard is
// repeated here since the base gives no sign that it returned early.
void GeneralListInfoMediator::showItem(const GeneralVOPtr& general, bool force) {
    if (!general || !viewContainer()) return;
    GeneralListInfoBaseMediator::showItem(general, force);
    setHeroRenameBtnVisible();
}

void GeneralListInfoMediator::addItem(const GeneralVOPtr& general) { GeneralListInfoBaseMediator::addItem(general); }

// This tip ends with a line break; the one set by a general's change notice does not.
void GeneralListInfoMediator::changeItemTip(rt::MovieClip& cell, const GeneralVO& general) {
    ToolTip::register_(cell, cellTip(general, true));
}

// The level is read from the player's own general, and the comparison is by id, so another object
// for the same general still shows the badge. For other generals, or without the proxy, it is
// hidden.
void GeneralListInfoMediator::setVipVisible() {
    auto generals = rt::find<GeneralInfosProxy>();
    const auto& self = generals ? generals->selfGeneral() : nullptr;
    if (self && currentGvo && coreOf(*currentGvo).id == coreOf(*self).id) return showVipLevel(coreOf(*self).vipLevel);
    if (auto badge = vipView()) badge->setVisible(false);
}

void GeneralListInfoMediator::setHeroRenameBtnVisible() {
    if (building_ || !heroRenameBtn) return;
    auto generals = rt::find<GeneralInfosProxy>();
    bool shown = false;
    // The player is ruled out both by object and by the isPlayer flag. The general must then be
    // found by id among generalsExeptMe, so one that has left that list gets no button.
    if (generals && currentGvo && currentGvo != asGeneral(generals->selfGeneral()) && !coreOf(*currentGvo).isPlayer) {
        const auto others = generals->generalsExeptMe();
        shown = std::any_of(others.begin(), others.end(),
                            [&](const GeneralVOPtr& g) { return coreOf(*g).id == coreOf(*currentGvo).id; });
    }
    heroRenameBtn->setVisible(shown);
}

// Tests for the player again, whatever the button shows; without the proxy the isPlayer flag alone
// decides. currentGvo travels as the notice body that HeroRenameBoardMediator hands to setGeneral.
void GeneralListInfoMediator::heroRenameHandle() {
    auto generals = rt::find<GeneralInfosProxy>();
    if (!currentGvo || coreOf(*currentGvo).isPlayer || (generals && currentGvo == asGeneral(generals->selfGeneral())))
        return;
    UIConstWrapper show(&GameConst::HERO_RENAME_BOARD_CONST, EventConst::HERO_RENAME_SET_GENERAL_DATA, currentGvo);
    show.autoRemove = false;
    send(EventConst::SHOW_UI, show);
}

// Runs once per picture as the base makes it, so each picture gets one click listener however many
// generals are shown.
void GeneralListInfoMediator::setGiftImgInfo(ImageComponent& picture) {
    picture.setMouseEnabled(true);
    listeners_.listen(picture, rt::MouseEvent::CLICK, [this](rt::Event&) { giftHandle(); });
}

void GeneralListInfoMediator::giftHandle() {
    // The unlock row is asked at each tap, so a change to it counts from the next tap on.
    if (TaskGuideProxy::rowOpen(TALENT_ROW)) {
        UIConstWrapper show(&GameConst::HOMETOWN_CONST, EventConst::SET_HOMETOWN_TABBAR_SELECTEDINDEX, TALENT_TAB);
        show.autoRemove = false;
        send(EventConst::SHOW_UI, show);
    } else {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_TALENT_CLOSED));
    }
}

// Each name here has its own branch in handleNotification; a new one needs both.
std::vector<std::string> GeneralListInfoMediator::listNotificationInterests() const {
    return {EventConst::GENERAL_EQUIPINFO_CHANGE, EventConst::GENERAL_EQUIPINFO_REMOVE, EventConst::GENERAL_ITEM_CHANGE,
            EventConst::UPDATA_SCENE_SELF_VIP};
}

void GeneralListInfoMediator::handleNotification(const rt::Notification& note) {
    if (const auto* change = note.body(EventConst::GENERAL_EQUIPINFO_CHANGE)) {
        if (change->ownerKind != ctype || !currentGvo || coreOf(*currentGvo).id != change->generalId) return;
        // An item that is not an EquipVo, or whose type has no slot, is passed over.
        if (auto equip = std::dynamic_pointer_cast<EquipVo>(change->item))
            if (auto* view = slot(equip->equipType)) view->changeData(equip);
    } else if (const auto* removal = note.body(EventConst::GENERAL_EQUIPINFO_REMOVE)) {
        // A removal that names no piece changes nothing on screen.
        if (!currentGvo || coreOf(*currentGvo).id != removal->generalId || !removal->item) return;
        if (auto* view = slot(removal->item->equipType)) view->changeData(nullptr);
    } else if (const auto* changed = note.body(EventConst::GENERAL_ITEM_CHANGE)) {
        const GeneralVOPtr& general = *changed;
        if (!viewContainer() || !general) return;
        // The stats are redrawn only for the shown general, but the tooltip for one with a cell in
        // the list. The cell's name and level texts are not touched here; updateGeneral rewrites
        // those.
        if (currentGvo && coreOf(*currentGvo).id == coreOf(*general).id) changeGeneralInfo(*general);
        if (auto cell = cellOf(coreOf(*general).id)) ToolTip::register_(*cell, cellTip(*general, false));
    } else if (note.is(EventConst::UPDATA_SCENE_SELF_VIP)) {
        if (viewContainer()) setVipVisible();
    }
}

GAME_MEDIATOR(GeneralListInfoMediator)
