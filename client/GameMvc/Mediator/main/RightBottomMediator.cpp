/*
 * Binds the menu bar's skin once, sorts its buttons into a main row, a fold-out group and a set of
 * icons taken off the bar, and turns taps into board openings. Setting the view runs the binding,
 * which collects the buttons and then attaches the listeners. A tap looks the button's name up in
 * a table and sends "SHOW_UI" with the matching board. The fold-out group opens from its own
 * button and closes through that button or a click on the stage. Both layout routines go by the
 * buttons' visible flags, so these must be set before a position is asked for.
 */
#include "GameMvc/Mediator/main/RightBottomMediator.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/Chat/MiniChatMediator.h"
#include "GameMvc/Proxy/Requests.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"

namespace {

// What a tap on a bar button opens.
struct BoardTap {
    // Compared with the tapped object's name in onTap(); a button without a row here opens
    // nothing.
    const char* button;
    const BoardDescriptor* board;
    std::function<UIConstWrapper(const BoardDescriptor*)> wrap;  // empty: the bare descriptor
};

const std::vector<BoardTap>& boardTaps() {
    static const std::vector<BoardTap> taps = {
        {"militaryBtn", &GameConst::MILITARY_RANK_CONST, {}},
        {"backBtn", &GameConst::GENERALLISTINFO_CONST, {}},
        {"teamBtn", &GameConst::HOMETOWN_CONST, {}},
        {"talentBtn", &GameConst::TALENT_CONST, {}},
        {"taskBtn", &GameConst::TASK_BOARD_CONST,
         [](const BoardDescriptor* d) { return UIConstWrapper::withoutBody(d, EventConst::INIT_TASK_BOARD); }},
        {"worldMapBtn", &GameConst::WORLD_MAP_CONST, {}},
        {"grenadeBtn", &GameConst::GRENADE_CONST, {}},
        {"techBtn", &GameConst::TECHNOLOGY_CONST,
         [](const BoardDescriptor* d) { return UIConstWrapper(d, EventConst::ENERGY_TRANSFORM_UPDATE); }},
        {"cardBtn", &GameConst::POKER_CONST, {}},
        {"mountBtn", &GameConst::MOUNT_CONST,
         [](const BoardDescriptor* d) {
             UIConstWrapper w(d, EventConst::MOUNT_TABBAR_SELECTEDINDEX, 0);
             w.autoRemove = false;
             return w;
         }},
        {"zippoBtn", &GameConst::ZIPPO_CONST, {}},
        {"chatBtn", &GameConst::CHAT_MOBILE_CONST, {}},
        {"emailBtn", &GameConst::READ_EMAIL_CONST,
         [](const BoardDescriptor* d) { return UIConstWrapper(d, EventConst::READ_EMAIL_INIT); }},
        {"settingBtn", &GameConst::SETTING_CONST, {}},
        // Two of the icons the NPCs carry: the mall on its first tab, the
        // corps board.
        {"mallBtn", &GameConst::MALLVIEW_CONST,
         [](const BoardDescriptor* d) { return UIConstWrapper(d, EventConst::MALL_ITEM_LIST_SHOW, -1); }},
        {"armyGroupBtn", &GameConst::CORPS_CONST, {}},
    };
    return taps;
}

}  // namespace

// The base gets null and the view goes through setViewComponent() at the end, since that is the
// step that binds the parts. The names are exposed while the fields are still empty; bind() fills
// them later.
RightBottomMediator::RightBottomMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, nullptr) {
    expose("militaryBtn", militaryBtn);
    expose("backBtn", backBtn);
    expose("growUpBtn", growUpBtn);
    expose("teamBtn", teamBtn);
    expose("taskBtn", taskBtn);
    expose("worldMapBtn", worldMapBtn);
    expose("grenadeBtn", grenadeBtn);
    expose("talentBtn", talentBtn);
    expose("zippoBtn", zippoBtn);
    expose("techBtn", techBtn);
    expose("cardBtn", cardBtn);
    expose("mountBtn", mountBtn);
    expose("mallBtn", mallBtn);
    expose("giftbtn", giftbtn);
    expose("armyGroupBtn", armyGroupBtn);
    expose("equipmentBtn", equipmentBtn);
    expose("emailBtn", emailBtn);
    expose("chatBtn", chatBtn);
    expose("settingBtn", settingBtn);
    expose("growUpBtnsMc", growUpBtnsMc);
    expose("growUpBtnsView", growUpBtnsView);
    expose("selfinfoview", selfinfoview);
    expose("skin", [this]() -> rt::Exposable* { return viewComponent().get(); });
    if (view) setViewComponent(std::move(view));
}

RightBottomMediator::~RightBottomMediator() = default;

// A missing child is traced and returned as null, and binding goes on. Any button field may
// therefore be null, and the code that uses the rows has to check each entry.
std::shared_ptr<rt::DisplayObject> RightBottomMediator::child(rt::DisplayObjectContainer& skin,
                                                              const char* name) const {
    auto found = skin.getChildByName(name);
    if (!found) rt::trace("RightBottomMediator: the menu bar skin has no", "\"" + std::string(name) + "\"");
    return found;
}

ActivityItemPtr RightBottomMediator::wrap(rt::DisplayObjectContainer& skin, const char* name) const {
    auto icon = child(skin, name);
    if (!icon) return nullptr;
    // Depth and position are read from the bare icon first; the item then goes in at that index,
    // so it keeps the icon's place among its neighbours.
    const int at = skin.getChildIndex(icon.get());
    const double x = icon->x(), y = icon->y();
    auto item = rt::make<ActivityItem>(icon);
    item->setPosition(x, y);
    item->moveCountIcon(24, -3);
    skin.addChildAt(item, at);
    return item;
}

void RightBottomMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    // The first successful binding is final, and later views are ignored. A view that is null or
    // no container leaves hasComponent_ false, so another call can still bind.
    if (hasComponent_) return;
    auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(view.get());
    if (!skin) {
        rt::trace("RightBottomMediator: the menu bar is no container; it is not bound");
        return;
    }
    rt::Mediator::setViewComponent(view);
    bind(*skin);
    hasComponent_ = true;
}

void RightBottomMediator::bind(rt::DisplayObjectContainer& skin) {
    const int width = int(GameConst::STAGE_WIDTH);
    // startX is the x of the rightmost entry of the main row, and gap the distance from one entry
    // to the next on its left; getTargetOpenPosition() counts with both.
    startX = width - RIGHT_MARGIN;
    gap = 60;
    worldMapBtn = child(skin, "worldMapBtn");
    taskBtn = child(skin, "taskBtn");
    emailBtn = child(skin, "emailBtn");
    giftbtn = child(skin, "giftbtn");
    backBtn = child(skin, "backBtn");
    teamBtn = child(skin, "teamBtn");
    // For the wrapped buttons the field holds the new item, not the skin's icon, so rows, taps and
    // visibility all act on the item.
    grenadeBtn = wrap(skin, "grenadeBtn");
    talentBtn = wrap(skin, "talentBtn");
    zippoBtn = wrap(skin, "zippoBtn");
    militaryBtn = child(skin, "militaryBtn");
    techBtn = child(skin, "techBtn");
    mountBtn = child(skin, "mountBtn");
    growUpBtn = child(skin, "growUpBtn");
    equipmentBtn = child(skin, "equipmentBtn");
    cardBtn = child(skin, "cardBtn");
    armyGroupBtn = child(skin, "armyGroupBtn");
    mallBtn = child(skin, "mallBtn");
    auto chatPanel = child(skin, "chatPanel");
    if (auto* panel = dynamic_cast<rt::DisplayObjectContainer*>(chatPanel.get()))
        chatBtn = panel->getChildByName("chatBtn");
    if (auto chat = rt::find<MiniChatMediator>(); chat && chatPanel) chat->init(chatPanel);
    settingBtn = child(skin, "settingBtn");

    selfinfoview = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child(skin, "seflinfo"));
    if (selfinfoview) {
        // The panel is set flush with the right edge first, because the setting button is placed
        // from its x. With a stage 1000 wide, a panel of 200 and a button of 40, the panel lands
        // at 800 and the button at 757.
        selfinfoview->setX(double(width) - selfinfoview->width());
        if (settingBtn) settingBtn->setX(selfinfoview->x() - settingBtn->width() - 3);
        if (auto line = selfinfoview->getChildByName("line")) {
            // The bar slides in from the left into its track at x 75; only
            // the track shows it.
            lineWidth_ = line->width();
            auto window = rt::make<rt::Shape>();
            window->graphics().beginFill(0xFFFFFF);
            window->graphics().drawRect(EXP_BAR_END, line->y(), lineWidth_, line->height());
            window->graphics().endFill();
            selfinfoview->addChild(window);
            line->setMask(window);
        }
    }

    // npcBtn() hands these out by position, so the order is part of the interface; a missing
    // button keeps its slot as null. The icons leave the bar below but stay alive through this
    // list and their fields.
    npcBtns = {mallBtn, giftbtn, armyGroupBtn, equipmentBtn, emailBtn};
    for (const auto& icon : npcBtns)
        if (icon && icon->parent() == &skin) skin.removeChild(icon);
    // Listed from left to right: getTargetOpenPosition() walks it backwards from the right edge,
    // so the last entry gets startX.
    menus = {militaryBtn, backBtn, growUpBtn, teamBtn, talentBtn, taskBtn, worldMapBtn};
    growUpBtns = {grenadeBtn, techBtn, cardBtn, mountBtn, zippoBtn};

    growUpBtnsMc = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child(skin, "growUpBtnsMc"));
    if (growUpBtnsMc) {
        growUpBtnsView = rt::make<rt::Sprite>();
        growUpBtnsView->setName("growUpBtnsView");
        growUpBtnsView->setX(10);
        growUpBtnsMc->addChild(growUpBtnsView);
        // 0 is the folded-in height, the one foldIn() tweens back to.
        growUpBtnsMc->setY(0);
        skin.addChild(growUpBtnsMc);  // on top of the skin's children
    }
    wireTaps();
}

void RightBottomMediator::wireTaps() {
    std::vector<std::shared_ptr<rt::DisplayObject>> tapped = {chatBtn, emailBtn, settingBtn, mallBtn, armyGroupBtn};
    // growUpBtn is left out because it opens no board; it gets its own listener below, which
    // toggles the group.
    for (const auto& b : menus)
        if (b != growUpBtn) tapped.push_back(b);  // the world map button among them
    tapped.insert(tapped.end(), growUpBtns.begin(), growUpBtns.end());
    for (auto at = tapped.begin(); at != tapped.end(); ++at) {
        const auto& button = *at;
        // One rule per button: a second listener would open its board twice.
        if (!button || std::find(tapped.begin(), at, button) != at) continue;
        // The listener holds the button weakly, so the stored callback does not keep it alive.
        std::weak_ptr<rt::DisplayObject> weak = button;
        taps_.listen(*button, rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
            if (auto b = weak.lock()) onTap(b);
        });
    }
    if (growUpBtn)
        taps_.listen(*growUpBtn, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            e.stopPropagation();  // the stage's fold-in rule does not see it
            toggleGrowUp();
        });
}

void RightBottomMediator::onTap(const std::shared_ptr<rt::DisplayObject>& button) {
    // The mark is cleared before the click travels on to the stage. If it was the last one in the
    // group, the stage listener finds none left and folds the group in behind the opened board.
    if (isInGrowUp(button.get())) setStudyMark(button, false);
    for (const BoardTap& tap : boardTaps()) {
        if (button->name() != tap.button) continue;
        send(EventConst::SHOW_UI, tap.wrap ? tap.wrap(tap.board) : UIConstWrapper(tap.board));
        return;
    }
}

// ---- the fold-out

void RightBottomMediator::toggleGrowUp() {
    if (!growUpBtnsMc || !growUpBtn) return;
    const double openY = growUpBtn->y() - FOLD_RISE;
    // The group counts as open only when its y is exactly openY. At any other height, such as
    // halfway through a tween, a tap starts the opening.
    if (growUpBtnsMc->y() == openY) {
        foldIn();
        return;
    }
    isShowGrow = true;
    rt::Tween::to(growUpBtnsMc, FOLD_SECONDS, {{"y", openY}}, {.ease = rt::ease::backIn});
    // Centres the group on its button. With the button at x 300 and 50 wide and a group 200 wide,
    // x becomes 300 - 100 + 25 = 225, and both centres lie at 325.
    growUpBtnsMc->setX(growUpBtn->x() - growUpBtnsMc->width() / 2 + growUpBtn->width() / 2);
    // The prompt row gives way while the group is open; foldIn() brings it back.
    send(EventConst::PROMPTLIST_SHOW, false);
    listenToStage(true);
}

void RightBottomMediator::foldIn() {
    // The stage rule ends with the fold-in, whoever folds: a stray tap after
    // the group is in would otherwise show the prompt row again, even while
    // the HUD hides it.
    listenToStage(false);
    // The flag changes at once, while the tween still has to run.
    isShowGrow = false;
    send(EventConst::PROMPTLIST_SHOW, true);
    if (growUpBtnsMc) rt::Tween::to(growUpBtnsMc, FOLD_SECONDS, {{"y", 0}}, {.ease = rt::ease::backOut});
}

void RightBottomMediator::listenToStage(bool on) {
    if (!on) {
        stageTaps_.clear();
        return;
    }
    if (!stageTaps_.empty()) return;  // one listener however often it opens
    rt::Stage* stage = viewComponent() ? viewComponent()->stage() : nullptr;
    // Off the stage nothing is registered, and the scope stays empty, so the next opening tries
    // again.
    if (!stage) return;
    stageTaps_.listen(*stage, rt::MouseEvent::CLICK, [this](rt::Event&) {
        // While any group button carries a study mark, clicks on the stage leave the group open,
        // so the marked button stays in reach.
        const bool marked = std::any_of(growUpBtns.begin(), growUpBtns.end(),
                                        [this](const auto& b) { return b && hasStudyMark(b.get()); });
        if (!marked) foldIn();
    });
}

void RightBottomMediator::setStudyMark(const std::shared_ptr<rt::DisplayObject>& button, bool marked) {
    // Removing the button's old mark first keeps the list free of duplicates and makes clearing
    // the same step as setting. Marks of destroyed buttons are swept out along the way.
    std::erase_if(studyMarks_, [&](const auto& w) {
        auto b = w.lock();
        return !b || b == button;
    });
    if (marked && button) studyMarks_.push_back(button);
}

bool RightBottomMediator::hasStudyMark(const rt::DisplayObject* button) const {
    // Expects a real button: an expired mark also yields null here, which is why the stage
    // listener tests the pointer first.
    return std::any_of(studyMarks_.begin(), studyMarks_.end(),
                       [button](const auto& w) { return w.lock().get() == button; });
}

// ---- places

bool RightBottomMediator::isInGrowUp(const rt::DisplayObject* button) const {
    // The null test matters because growUpBtns may hold null entries for buttons the skin lacks,
    // and those would match.
    return button &&
           std::any_of(growUpBtns.begin(), growUpBtns.end(), [button](const auto& b) { return b.get() == button; });
}

// Rebuilds the fold-out row from the visible buttons and returns their number. The row is emptied
// and filled again, so hidden buttons leave no hole: if the second of three is hidden, the third
// moves to slot 1. growUpBtn itself shows only if at least one button is in the row.
int RightBottomMediator::layoutGrowUpRow() {
    if (!growUpBtnsView) return 0;
    if (growUpBtn) growUpBtn->setVisible(false);
    growUpBtnsView->removeChildren();
    int slot = 0;
    for (const auto& button : growUpBtns) {
        if (!button || !button->visible()) continue;
        button->setPosition(GROW_STEP * slot, GROW_Y);
        growUpBtnsView->addChild(button);
        ++slot;
    }
    if (growUpBtn && slot > 0) growUpBtn->setVisible(true);
    // The background follows the row, with the row's x as margin on both sides: three buttons and
    // a margin of 10 give 54 * 3 + 20 = 182.
    if (growUpBtnsMc)
        if (auto bg = growUpBtnsMc->getChildByName("bg")) bg->setWidth(54.0 * slot + 2 * growUpBtnsView->x());
    return slot;
}

rt::Point RightBottomMediator::getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>& button) {
    // Has to come first, as it settles whether growUpBtn is visible, and the walk below counts
    // that button like the others.
    layoutGrowUpRow();
    double x = startX;
    bool first = true;
    for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
        const auto& entry = *it;
        // The target counts even while hidden, so the result is where it will stand once shown. If
        // worldMapBtn and taskBtn are visible, talentBtn is hidden and teamBtn is the target, x is
        // startX - 60 - 60. A button outside the row ends with the x of the leftmost visible
        // entry.
        if (!entry || (entry != button && !entry->visible())) continue;
        if (!first) x -= gap;
        first = false;
        if (entry == button) break;
    }
    return {x, button ? button->y() : 0};
}

void RightBottomMediator::onRestBtnClick() { sendRequest<PacketConst::SELF_REST>(NAME); }

std::shared_ptr<rt::DisplayObject> RightBottomMediator::npcBtn(size_t index) const {
    // Null means either an index past the end or a button the skin did not have.
    return index < npcBtns.size() ? npcBtns[index] : nullptr;
}

// ---- level and experience

std::string RightBottomMediator::expText(uint32_t current, uint32_t maximum) {
    if (maximum == 0) return "0%";
    // Widened to 64 bits because current * 10000 passes the 32-bit range from 429497 on. 1 of 3
    // gives 3333 and so "33.33%"; 1 of 8 gives 1250 and so "12.5%".
    const auto hundredths = uint64_t(current) * 10000 / maximum;  // the share cut to two decimals
    std::string text = std::to_string(hundredths / 100);
    const auto fraction = hundredths % 100;
    if (fraction) {
        // A fraction below 10 needs its leading zero: 1 of 2000 gives 5 hundredths, which must
        // read "0.05%" and not "0.5%". One trailing zero at most can follow, since a fraction of 0
        // never gets here.
        text += "." + std::string(fraction < 10 ? "0" : "") + std::to_string(fraction);
        if (text.back() == '0') text.pop_back();
    }
    return text + "%";
}

void RightBottomMediator::setExp(const PlayerVO& player) {
    if (!selfinfoview) return;
    if (auto* level = dynamic_cast<rt::TextField*>(selfinfoview->getChildByName("levelText").get()))
        level->setText("LV" + std::to_string(coreOf(player).lv));
    if (auto* share = dynamic_cast<rt::TextField*>(selfinfoview->getChildByName("expLabel").get()))
        share->setText(expText(coreOf(player).currentExp, coreOf(player).maxExp));
    if (auto line = selfinfoview->getChildByName("line")) {
        // The bar is capped at full while the text is not: 150 of 100 reads "150%" beside a full
        // bar. A maximum of 0 gives an empty bar and avoids the division.
        const double part =
            coreOf(player).maxExp ? std::min(1.0, double(coreOf(player).currentExp) / coreOf(player).maxExp) : 0;
        // Moves the whole bar behind its fixed window. With a width of 200 and a quarter earned, x
        // is EXP_BAR_END - 150, so just the last 50 pixels show inside the window.
        line->setX(EXP_BAR_END - lineWidth_ + lineWidth_ * part);
    }
}

// ---- notifications

std::vector<std::string> RightBottomMediator::listNotificationInterests() const {
    return {EventConst::SHOW_RIGHTBOTTOM_RESTBTNBTN_VISIBLE};
}

void RightBottomMediator::handleNotification(const rt::Notification&) {
    // The scenes send it on entry; the bar has no resting button to show.
}

GAME_MEDIATOR(RightBottomMediator)
