/*
 * Fills and runs the team panel: member rows, title, invite button, collapse toggle and the
 * leader's remove menu. init() takes the skin, and the parts made in initChildUI() have to exist
 * before setModel() can fill rows. Rows are pooled by index, and firstRow_ decides which of them
 * stand inside the clipped window. A row click opens the menu for one member, and the same click
 * then bubbles to the stage handler that closes menus, so the two handlers have to agree on what
 * counts as a row.
 */
#include "GameMvc/Mediator/newScene/fb/TeamMemberListMediator.h"

#include <algorithm>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "VO/GeneralCore.h"
#include "VO/gameInstance/InstanceTeamVO.h"
#include "VO/newSence/RoomRule.h"
#include "VO/newSence/RoomVO.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/ComboList.h"
#include "view/gameInstance/InstanceTeamMemberListCell.h"

namespace {

constexpr const char* MENU_LIBRARY = "mainUISwf";
constexpr int BATTLE_KIND_2 = 2;

void setLabel(const std::shared_ptr<rt::DisplayObject>& d, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(d)) field->setText(text);
}

// Climbs the parent chain from the target, so a hit on a text inside a row counts as a hit on the
// row. The box itself counts too, and a null target gives false.
bool within(const rt::DisplayObject* target, const rt::DisplayObject* box) {
    for (const rt::DisplayObject* d = target; d; d = d->parent())
        if (d == box) return true;
    return false;
}

}  // namespace

TeamMemberListMediator::TeamMemberListMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : OpenCloseUIMediator(std::move(name), std::move(view)) {
    allowDrag = false;
}

TeamMemberListMediator::~TeamMemberListMediator() = default;

void TeamMemberListMediator::init(std::shared_ptr<rt::DisplayObjectContainer> skin) {
    // A null skin, or a call once a component is in place, changes nothing, so the listeners are
    // not added twice.
    if (!skin || hasComponent()) return;
    panel_ = skin;
    initUI(skin);
    if (auto strip = dragStrip()) {
        // The two flags cover different things: this one the strip itself, the next one its
        // children. Both are needed for the strip to ignore the mouse.
        if (auto* touch = dynamic_cast<rt::InteractiveObject*>(strip.get())) touch->setMouseEnabled(false);
        if (auto* s = dynamic_cast<rt::DisplayObjectContainer*>(strip.get())) s->setMouseChildren(false);
    }
    auto roster = rt::find<TeamMemberProxy>();
    setModel(roster ? roster->teamMemberListModel() : std::vector<TeamMemberVOPtr>{});
    setXY();
    // Inviting is closed while the team is being matched or has started. Without a roster it stays
    // open.
    setBtnEnabled(!(roster && (roster->isMatch || roster->gameStart)));
}

void TeamMemberListMediator::initChildUI() {
    OpenCloseUIMediator::initChildUI();
    auto* box = skin();
    if (!box) return;
    title_ = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("titleText"));
    if (title_) title_->setMouseEnabled(false);
    infoBtn_ = std::dynamic_pointer_cast<rt::MovieClip>(box->getChildByName("info_btn"));
    auto* content = dynamic_cast<rt::DisplayObjectContainer*>(containerSp.get());
    if (!content) {
        rt::trace("TeamMemberListMediator: the panel has no containerSp; no rows");
        return;
    }
    inviteBtn_ = content->getChildByName("btn");
    if (auto call = content->getChildByName("callBtn")) call->setVisible(false);
    desc3_ = content->getChildByName("desc3");
    setLabel(content->getChildByName("desc1"), ClientText::get(TEXT_HEAD_1));
    setLabel(content->getChildByName("desc2"), ClientText::get(TEXT_HEAD_2));
    setLabel(desc3_, ClientText::get(TEXT_HEAD_3));
    listWindow_ = rt::make<rt::Sprite>();
    listWindow_->setName("memberList");
    listWindow_->setPosition(LIST_X, LIST_Y);
    // The window stays put and clips; scrolling moves the rows inside listGroup_.
    listWindow_->setScrollRect(rt::Rect{0, 0, LIST_W, LIST_H});
    listGroup_ = rt::make<rt::Sprite>();
    listWindow_->addChild(listGroup_);
    content->addChild(listWindow_);
    listeners_.listen(*listWindow_, rt::MouseEvent::MOUSE_WHEEL, [this](rt::Event& e) {
        // Only the sign of the wheel delta is used, so a strong turn still moves one row. A
        // positive delta goes back towards the first row.
        if (auto* m = e.as<rt::MouseEvent>()) scrollRows(m->delta > 0 ? -1 : 1);
    });
    if (inviteBtn_) {
        inviteBtn_->setX(INVITE_X);
        ButtonTool::addLabel(*inviteBtn_, ClientText::get(TEXT_INVITE));
        content->setChildIndex(inviteBtn_.get(), content->numChildren() - 1);
        listeners_.listen(*inviteBtn_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            // Keeps the click from bubbling to the stage, where stageTapped() would treat it as a
            // tap outside the menu.
            e.stopPropagation();
            invite();
        });
    }
    menu_ = rt::make<ComboList>(rt::getSkinClass(MENU_LIBRARY, "OpItemSkinClass"),
                                rt::getSkinClass(MENU_LIBRARY, "OpBgSkinClass"), 2, 9);
    menu_->setName("memberMenu");
    menu_->setVisible(false);
    box->addChild(menu_);
    listeners_.listen(*menu_, rt::TextEvent::LINK, [this](rt::Event& e) {
        if (auto* link = e.as<rt::TextEvent>()) optionChosen(link->text);
    });
    if (infoBtn_) {
        infoBtn_->gotoAndStop(2);
        listeners_.listen(*infoBtn_, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            e.stopPropagation();
            toggleCollapse();
        });
    }
    // The stage is known only while the view is attached, so this runs at each ADDED_TO_STAGE. The
    // old listener is cleared first; otherwise re-adding the panel would handle each tap twice.
    auto watchStage = [this] {
        stageListeners_.clear();
        auto* view = viewComponent().get();
        if (auto* stage = view ? view->stage() : nullptr)
            stageListeners_.listen(*stage, rt::MouseEvent::CLICK, [this](rt::Event& e) {
                stageTapped(dynamic_cast<const rt::DisplayObject*>(e.target()));
            });
    };
    listeners_.listen(*box, rt::Event::ADDED_TO_STAGE, [watchStage](rt::Event&) { watchStage(); });
    // The view may be on the stage already, in which case no ADDED_TO_STAGE would follow for this
    // showing.
    watchStage();
}

// Rows are added when the list grows and hidden, with null data, when it shrinks; none is removed.
// That keeps the index captured by each click listener valid for as long as the row exists.
void TeamMemberListMediator::setModel(const std::vector<TeamMemberVOPtr>& members) {
    if (!hasComponent() || !listGroup_) return;
    auto roster = rt::find<TeamMemberProxy>();
    auto rooms = rt::find<FbSceneProxy>();
    const bool army = rooms && rooms->room && RoomRule::of(rooms->room->roomType).corpsLeader;
    const bool kind2 = roster && roster->fbType == BATTLE_KIND_2;
    while (rows_.size() < members.size()) {
        auto row = rt::make<InstanceTeamMemberListCell>();
        const size_t index = rows_.size();
        row->setName("teamRow" + std::to_string(index));
        rowListeners_.listen(*row, rt::MouseEvent::CLICK, [this, index](rt::Event& e) {
            auto* m = e.as<rt::MouseEvent>();
            const rt::Point p = panel_ && m ? panel_->globalToLocal({m->stageX, m->stageY}) : rt::Point{};
            rowTapped(index, p.x, p.y);
        });
        listGroup_->addChild(row);
        rows_.push_back(row);
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setVisible(i < members.size());
        rows_[i]->setData(i < members.size() ? members[i] : nullptr, army, kind2);
    }
    // Pulls the scroll back when the list shrinks: with 8 members and firstRow_ 3, a new list of 6
    // allows at most 1, so firstRow_ becomes 1. Five members or fewer give 0.
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, int(members.size()) - VISIBLE_ROWS));
    layoutRows();
    const std::string count =
        "(" + std::to_string(members.size()) + "/" + std::to_string(InstanceTeamVO::MAX_NUM) + ")";
    if (title_) {
        if (roster && roster->fbType == BATTLE_KIND_2 && roster->gameStart)
            title_->setHtmlText(roster->myTeamStr() + count);
        else title_->setText(ClientText::get(TEXT_TITLE) + count);
    }
    if (desc3_) desc3_->setVisible(kind2);
}

void TeamMemberListMediator::layoutRows() {
    int shown = 0;
    // Visible rows are stacked from -firstRow_. With firstRow_ 2 and rows 29 high, the first
    // stands at -58, the second at -29 and the third at 0, the top of the window.
    for (const auto& row : rows_)
        if (row->visible()) row->setPosition(0, InstanceTeamMemberListCell::ROW_HEIGHT * (shown++ - firstRow_));
}

void TeamMemberListMediator::scrollRows(int delta) {
    int shown = 0;
    for (const auto& row : rows_) shown += row->visible() ? 1 : 0;
    // The lower bound of 0 inside max() keeps the range valid for clamp when fewer rows are shown
    // than fit.
    firstRow_ = std::clamp(firstRow_ + delta, 0, std::max(0, shown - VISIBLE_ROWS));
    layoutRows();
}

std::string TeamMemberListMediator::title() const { return title_ ? title_->text() : std::string(); }

void TeamMemberListMediator::setXY() {
    if (auto view = viewComponent()) view->setPosition(HOME_X, HOME_Y);
}

void TeamMemberListMediator::setBtnEnabled(bool enabled) {
    // Kept here as well as on the button because invite() checks it, so a click that still arrives
    // while inviting is closed does nothing.
    btnEnabled_ = enabled;
    if (inviteBtn_) ButtonTool::setBtnEnadled1(*inviteBtn_, enabled);
}

bool TeamMemberListMediator::menuShown() const { return menu_ && menu_->visible(); }

void TeamMemberListMediator::rowTapped(size_t index, double panelX, double panelY) {
    if (index >= rows_.size() || !menu_) return;
    const auto& member = rows_[index]->teamMember();
    auto roster = rt::find<TeamMemberProxy>();
    // Hidden rows carry no member and stop here. The menu needs a leader as the tapper, a team
    // that has not started, and a row that is not the leader's.
    if (!member || !roster || roster->gameStart || !roster->meIsLeader() || member->isLeader) return;
    // Remembers whom the menu was opened for. A roster update may give the row to another member
    // while the menu is open, and the choice still removes the one who was tapped.
    menuMember_ = member;
    menu_->setData({ComboEntry(ClientText::get(TEXT_REMOVE))});
    menu_->setPosition(panelX + MENU_DX, panelY + MENU_DY);
    menu_->setVisible(true);
    // Lifts the menu over the panel's other children, which could otherwise cover it.
    if (panel_) panel_->setChildIndex(menu_.get(), panel_->numChildren() - 1);
}

void TeamMemberListMediator::optionChosen(const std::string& text) {
    // The entry is recognised by its label, so it has to be the same client text that rowTapped()
    // put into the menu. Any other text just closes the menu.
    if (text == ClientText::get(TEXT_REMOVE) && menuMember_ && menuMember_->selfGeneral)
        if (auto roster = rt::find<TeamMemberProxy>()) roster->kick(coreOf(*menuMember_->selfGeneral).index2);
    if (menu_) menu_->setVisible(false);
}

void TeamMemberListMediator::stageTapped(const rt::DisplayObject* target) {
    if (!menuShown()) return;
    for (const auto& row : rows_)
        if (within(target, row.get())) return;
    if (!within(target, menu_.get())) menu_->setVisible(false);
}

void TeamMemberListMediator::toggleCollapse() {
    collapsed_ = !collapsed_;
    if (infoBtn_) infoBtn_->gotoAndStop(collapsed_ ? 1 : 2);
    // Each part flips its own visibility instead of reading collapsed_, so all three have to start
    // out visible to stay in step with the toggle's frame. Hiding containerSp takes the rows and
    // the invite button with it.
    for (const auto& part : {dragStrip(), containerSp, std::shared_ptr<rt::DisplayObject>(title_)})
        if (part) part->setVisible(!part->visible());
}

void TeamMemberListMediator::invite() {
    if (!btnEnabled_) return;
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST, PacketConst::FRIEND_LIST_INIT_S));
}

GAME_MEDIATOR(TeamMemberListMediator)
