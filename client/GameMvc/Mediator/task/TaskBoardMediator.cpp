/*
 * Fills the board from TaskProxy's lists and keeps one task selected, with its details drawn
 * beside the list. A tab or type choice runs through chooseSlot to refreshList, which settles the
 * row to select and hands it to setSelected, where a tapped row joins the same path. Button and
 * link taps send requests and leave the task's own data alone. The tab, the type slot and the
 * selected task are the state these steps share. initBoardUI has to run before anything can be
 * drawn; until then the parts and the list are null and the methods test for that.
 */
#include "GameMvc/Mediator/task/TaskBoardMediator.h"

#include <algorithm>

#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/task/TaskBoardLinks.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/GeneralCore.h"
#include "VO/task/TaskTargetVO.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/comm/BoardKit.h"
#include "view/comm/StateView.h"
#include "view/comm/StateViewEvent.h"
#include "view/layout/VList.h"
#include "view/task/TaskBoardItemCell.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

// These parts move from the board into details_, so that one setVisible hides or shows them
// together. The order is also the order in which they are added.
constexpr const char* DETAIL_PARTS[] = {"descText",  "npcText",      "targetText",   "targetSp0",  "targetSp1",
                                        "targetSp2", "giveUpButton", "directButton", "riseButton", "receiveButton"};
// The name finds the skin part and is also what buttonTap receives, so a renamed button has to
// change here, in DETAIL_PARTS, in buttonTap and in drawDetails.
constexpr std::pair<const char*, uint32_t> BUTTONS[] = {{"giveUpButton", TaskBoardMediator::TEXT_GIVE_UP},
                                                        {"directButton", TaskBoardMediator::TEXT_DIRECT},
                                                        {"riseButton", TaskBoardMediator::TEXT_RISE},
                                                        {"receiveButton", TaskBoardMediator::TEXT_RECEIVE}};

using boardkit::setHtml;

// The name goes into the HTML as it is; npcLine escapes it beforehand.
std::string npcName(const std::string& name) {
    return std::string("<font color='") + TaskBoardMediator::NPC_COLOUR + "'>" + name + "</font>";
}

// The leading 1 is the link's kind. TaskBoardLinks::follow has no case of its own for it, so a tap
// starts a search with the NPC as id and the task as taskId.
std::string npcLink(int32_t npc, int32_t task, const std::string& name) {
    return npcName("<a href='event:1and" + std::to_string(npc) + "and" + std::to_string(task) + "'><u>" + name +
                   "</u></a>");
}

}  // namespace

TaskBoardMediator::TaskBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    expose("details", details_);
    // A getter is exposed because openTaskView_ is still empty in the constructor and is set in
    // initBoardUI.
    expose("openTaskView", [this]() -> rt::Exposable* { return openTaskView_.get(); });
}

TaskBoardMediator::~TaskBoardMediator() = default;

// Null for a name the skin did not supply, so callers test the result before use.
std::shared_ptr<rt::DisplayObject> TaskBoardMediator::part(const std::string& name) const {
    const auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : it->second;
}

// ---- building

void TaskBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle(ClientText::get(TITLE));
    const boardkit::Parts parts(board, NAME);
    // Looks a part up and remembers it for part(); a missing one is not stored.
    auto kept = [&](const std::string& name) {
        auto p = parts.child(name);
        if (p) parts_[name] = p;
        return p;
    };
    details_ = rt::make<rt::Sprite>();
    details_->setName("details");
    details_->setVisible(false);
    board->addChild(details_);
    for (const char* name : DETAIL_PARTS)
        if (auto p = kept(name)) details_->addChild(p);
    for (const auto& [name, text] : BUTTONS) {
        auto button = part(name);
        if (!button) continue;
        ButtonTool::addLabel(*button, ClientText::get(text));
        // The handler outlives this loop, so it holds its own copy of the name.
        const std::string which = name;
        listeners_.listen(*button, rt::MouseEvent::CLICK, [this, which](rt::Event&) { buttonTap(which); });
    }
    for (const char* name : {"npcText", "targetText"})
        if (auto field = part(name))
            listeners_.listen(*field, rt::TextEvent::LINK, [this](rt::Event& e) {
                if (const auto* link = e.as<rt::TextEvent>()) linkHandler(link->text);
            });

    // The list: a viewport of five rows and its scroll position.
    openTaskView_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(kept("openTaskView"));
    listBox_ = VList::makeSkin("taskList", LIST_WIDTH, LIST_HEIGHT, ROW_HEIGHT, 6);
    listBox_->setPosition(LIST_X, LIST_Y);
    if (openTaskView_) openTaskView_->addChild(listBox_);
    list_ = std::make_shared<VList>(listBox_, VList::cellClass<TaskBoardItemCell>(), 0, true, ROW_HEIGHT);
    listeners_.listen(*list_, rt::Event::SELECT, [this](rt::Event&) {
        // A selection raised while refreshList fills the list is ignored; refreshList calls
        // setSelected itself once the list is complete.
        if (refreshing_) return;
        auto cell = std::dynamic_pointer_cast<TaskBoardItemCell>(list_->selected());
        if (cell && cell->task()) setSelected(cell->task());
    });

    // The type buttons: a radio group with no button for slot 2.
    std::vector<StateView::Clip> clips;
    for (size_t i = 0; i < typeButtons_.size(); ++i) {
        typeButtons_[i] = std::dynamic_pointer_cast<rt::MovieClip>(kept("typeTab" + std::to_string(i)));
        if (i == size_t(NO_BUTTON_SLOT)) {
            if (typeButtons_[i]) {
                typeButtons_[i]->stop();
                typeButtons_[i]->setVisible(false);
            }
            // The null entry keeps the indexes aligned: "typeTab3" stays at index 3, so an index
            // reported by the StateView can be used directly as a slot of TASK_TYPES.
            clips.push_back(nullptr);
        } else {
            clips.push_back(typeButtons_[i]);
        }
    }
    // The skin position is remembered once, before layoutTypeButtons moves the button, and each
    // later layout starts from it.
    if (typeButtons_[0]) {
        columnX_ = typeButtons_[0]->x();
        columnY_ = typeButtons_[0]->y();
    }
    typeTabs_ = std::make_unique<StateView>();
    listeners_.listen(*typeTabs_, StateViewEvent::STATEVIEW_SELECTED, [this](rt::Event& e) {
        const auto* chosen = e.as<StateViewEvent>();
        // chooseSlot stores typeSlot_ before it sets the index, so a selection event caused by
        // that call matches typeSlot_ and is dropped here.
        if (chosen && chosen->data.first != typeSlot_) chooseSlot(chosen->data.first, true);
    });
    typeTabs_->init(clips);

    // Comes last because choosing a tab leads to chooseSlot, which uses the list, the type tabs
    // and the type buttons built above.
    menuTabBarInit({ClientText::get(TAB_ACCEPTED), ClientText::get(TAB_ACCEPTABLE)});
}

// ---- tabs, type slots, the list

void TaskBoardMediator::tabBarSelectHandler(rt::Event& e) {
    const auto* event = e.as<GameEvent>();
    // The pointer form of any_cast gives null for a body that is not an int, instead of throwing.
    const int* tab = event ? std::any_cast<int>(&event->data) : nullptr;
    if (!tab || (*tab != 0 && *tab != 1)) return;
    showTaskType_ = *tab;
    // Each tab choice starts again at slot 0. This counts as a request, so the list is refilled
    // even if slot 0 was already chosen.
    chooseSlot(0);
}

void TaskBoardMediator::chooseSlot(int slot, bool byTap) {
    if (slot < 0 || slot >= int(TASK_TYPES.size()) || slot == NO_BUTTON_SLOT) return;
    if (byTap && slot == typeSlot_) return;
    // Stored before setSelectIndex and refreshList, since the tab listener compares with it and
    // refreshList reads the task type through it.
    typeSlot_ = slot;
    if (typeTabs_) typeTabs_->setSelectIndex(slot);
    refreshList();
    layoutTypeButtons();
}

void TaskBoardMediator::layoutTypeButtons() {
    const auto& chosen = typeSlot_ >= 0 ? typeButtons_[size_t(typeSlot_)] : nullptr;
    if (chosen && openTaskView_) {
        // The list area moves into the chosen button before the heights are read below, so the
        // column is measured with the list in its new place.
        chosen->addChild(openTaskView_);
        openTaskView_->setPosition(0, LIST_AREA_Y);
    }
    double y = columnY_;
    for (size_t i = 0; i < typeButtons_.size(); ++i) {
        const auto& button = typeButtons_[i];
        // Slot 2 takes no room, so slot 3 follows slot 1. With columnY_ 40 and a first button 30
        // high, the second stands at 40 + 30 + 10 = 80.
        if (!button || i == size_t(NO_BUTTON_SLOT)) continue;
        button->setPosition(columnX_, y);
        y += button->height() + COLUMN_GAP;
    }
}

// Does nothing until the list is built and a slot is chosen. Without a TaskProxy, or without a
// list for the type, it shows an empty list and selects no task.
void TaskBoardMediator::refreshList() {
    if (!list_ || typeSlot_ < 0) return;
    auto store = rt::find<TaskProxy>();
    std::vector<TaskVOPtr> shown;
    if (store) {
        const auto& lists = showTaskType_ == 0 ? store->y_taskTypes() : store->m_taskTypes();
        if (const auto* tasks = TaskProxy::typeList(lists, TASK_TYPES[size_t(typeSlot_)])) shown = *tasks;
    }
    TaskVOPtr choice;
    // The selection is kept by pointer, not by id: a new object for the same task counts as
    // another one, and the first row is then chosen.
    if (selected_ && std::find(shown.begin(), shown.end(), selected_) != shown.end()) choice = selected_;
    else if (!shown.empty()) choice = shown.front();
    // A task that has left the list is not reached by the loop below, so its mark is cleared here.
    if (selected_ && selected_ != choice) selected_->boardState = false;
    std::vector<std::any> rows;
    int index = -1;
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->boardState = shown[i] == choice;
        if (shown[i] == choice) index = int(i);
        rows.emplace_back(shown[i]);
    }
    // The flag spans both list calls, so the selection is applied once, by the setSelected call
    // after them.
    refreshing_ = true;
    list_->setDataProvider(std::move(rows));
    list_->setSelectedIndex(index);
    refreshing_ = false;
    setSelected(choice);
}

std::vector<std::shared_ptr<TaskBoardItemCell>> TaskBoardMediator::rows() const {
    if (!list_) return {};
    return list_->cellsFromTop<TaskBoardItemCell>([](const TaskBoardItemCell& cell) { return cell.task() != nullptr; });
}

// ---- the details

void TaskBoardMediator::setSelected(TaskVOPtr task) {
    selected_ = std::move(task);
    // Before the board is built the task is only remembered; nothing is drawn or sent.
    if (!details_) return;
    if (!selected_) {
        details_->setVisible(false);
        return;
    }
    // Sent on each call, so also when a refresh keeps the same task.
    if ((selected_->type == 1 || selected_->type == 2) && selected_->id != TaskProxy::COLLECT_GAME_TASK_ID)
        send(EventConst::TASK_TOP_GUIDE_CHANGE);
    details_->setVisible(true);
    drawDetails();
}

std::string TaskBoardMediator::npcLine(const TaskVO& task) {
    // One unmet need is enough to replace both NPC names, and the text then names the level and
    // the gate together.
    if (!TaskProxy::isLevel(task) || !TaskProxy::isGate(task)) {
        std::string need = StringTool::replace(ClientText::get(TEXT_CONDITION), "{x}", std::to_string(task.nLevel));
        need = StringTool::replace(need, "{y}",
                                   StringTool::escapeHtml(FieldXmlUtild::getNoteNameById(uint32_t(task.nGate))));
        return "<a href='event:condition'>" + need + "</a>";
    }
    const std::string start = StringTool::escapeHtml(task.startNpcName());
    const std::string end = StringTool::escapeHtml(task.endNpcName());
    const std::string colon = "：";
    std::string line;
    const std::string startLabel = ClientText::get(TEXT_START_NPC) + colon;
    // An NPC with an id becomes a link, one with only a name is plain coloured text, and one with
    // neither is left out. The end NPC below follows the same rule, but also needs a state other
    // than 0 for its link.
    if (task.startNpc > 0) line += startLabel + npcLink(task.startNpc, task.id, start);
    else if (!start.empty()) line += startLabel + npcName(start);
    // The spaces part the two halves and are left out when there is no start name.
    const std::string endLabel = (start.empty() ? "" : "    ") + ClientText::get(TEXT_END_NPC) + colon;
    if (task.endNpc > 0) line += endLabel + (task.state != 0 ? npcLink(task.endNpc, task.id, end) : npcName(end));
    else if (!end.empty()) line += endLabel + npcName(end);
    return line;
}

std::vector<ItemVoPtr> TaskBoardMediator::rewardsOf(const TaskVO& task) {
    // The order matters beyond looks: drawDetails gives cells only to the first REWARD_SLOTS
    // entries. With rExp 500, rLiquan 20 and two awards the result is four entries, 500 and 20
    // first.
    const std::pair<int32_t, int32_t> currencies[] = {
        {task.rExp, GameConst::PROP_ID_EXP},
        {task.rJintiao, GameConst::PROP_ID_CASH},
        {task.rJunpiao, GameConst::PROP_ID_MONEY},
        {task.rLiquan, GameConst::PROP_ID_GIFT},
        {task.rJuntuanMoney, GameConst::PROP_ID_ARMY_WEALTH},
        {task.rExploit, GameConst::PROP_ID_EXPLOIT},
        {task.rPersonalFortune, GameConst::PROP_ID_PERSON_CONTRIBUTE},
        {task.rHonor, GameConst::PROP_ID_HONOR},
        {task.shell, GameConst::PROP_ID_HULL_CRUSH},
    };
    std::vector<ItemVoPtr> out;
    for (const auto& [amount, id] : currencies) {
        if (amount <= 0) continue;
        // A currency for which no item can be created is skipped, so the result may be shorter
        // than the number of positive amounts.
        if (auto item = ItemXmlUtil::createItemById(id, -1)) {
            item->currentStack = amount;
            out.push_back(std::move(item));
        }
    }
    for (const auto& award : task.awards)
        if (award) out.push_back(award);
    return out;
}

void TaskBoardMediator::drawDetails() {
    if (!selected_) return;
    const TaskVO& task = *selected_;
    setHtml(part("descText"), task.desc);
    setHtml(part("npcText"), npcLine(task));
    std::string targets;
    for (const auto& target : task.targets)
        if (target) targets += (task.state == 0 ? target->targetStr() : target->targetStr1()) + "<br>";
    setHtml(part("targetText"), targets);
    for (size_t n = 0; n < 3; ++n)
        if (auto marker = part("targetSp" + std::to_string(n))) marker->setVisible(n < task.targets.size());

    // The old cells are children of details_ as well, so they are removed there before the vector
    // forgets them; otherwise they would stay under the new ones.
    for (const auto& view : rewardViews_) details_->removeChild(view);
    rewardViews_.clear();
    rewards_ = rewardsOf(task);
    // rewards_ keeps every entry, while cells stop at five. The third cell (i = 2) stands at x =
    // 292 + 142 + 2 = 436 and y = 343 + 2 = 345.
    for (size_t i = 0; i < rewards_.size() && i < size_t(REWARD_SLOTS); ++i) {
        auto view = rt::make<ItemView>(rewards_[i], true, 1);
        view->setPosition(REWARD_X + REWARD_STEP * double(i) + REWARD_INSET, REWARD_Y + REWARD_INSET);
        details_->addChild(view);
        rewardViews_.push_back(std::move(view));
    }

    auto generals = rt::find<GeneralInfosProxy>();
    // Without the proxy or the player's own general the VIP level counts as 0, so buttons that
    // need a higher level stay hidden.
    const int32_t vip = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
    const TaskBoardLinks::VipNeeds needs{GameConfigUtild::corpsTaskQualityVipLevelVisible(),
                                         GameConfigUtild::corpsTaskAssassinatedQualityVipLevelVisible(),
                                         GameConfigUtild::corpsTaskCompleteQualityVipLevel()};
    const auto shown = TaskBoardLinks::buttonsFor(showTaskType_, task, vip, needs);
    const std::pair<const char*, bool> buttons[] = {{"giveUpButton", shown.giveUp},
                                                    {"directButton", shown.direct},
                                                    {"riseButton", shown.rise},
                                                    {"receiveButton", shown.receive}};
    // All four are set on each draw, so no button stays visible from the task shown before.
    for (const auto& [name, visible] : buttons)
        if (auto button = part(name)) button->setVisible(visible);
}

// ---- taps

void TaskBoardMediator::linkHandler(const std::string& link) { TaskBoardLinks::follow(link, selected_); }

void TaskBoardMediator::buttonTap(const std::string& button) {
    if (!selected_) return;
    // The local copy keeps this task alive and unchanged as the subject of the tap, even if a send
    // leads to another selection.
    const TaskVOPtr task = selected_;
    if (button == "directButton") {
        // Without a price, or in a display state other than 4, the tap does nothing, although
        // buttonsFor shows the button by type and VIP level alone.
        if (task->dcGold > 0 && task->mState() == 4)
            send(EventConst::DIRECT_COMPLETE_TASK, DirectCompleteBody{task->id, task->dcGold});
    } else if (button == "giveUpButton") {
        // The body is the task object itself, where the hand-in and raise requests carry its id.
        send(PacketConst::TASK_DROP_S, task);
    } else if (button == "receiveButton") {
        // Type 5 is handed in through the corps request, with the same body as link kind 11; the
        // other types use the plain request of link kind 13.
        if (task->type == 5) send(PacketConst::TASK_CORPS_CHANGE_S, TaskKindBody{2, task->id});
        else send(PacketConst::TASK_COMPLETE_S, task->id);
    } else if (button == "riseButton") {
        // Sends the same as link kinds 10 and 12; other types send nothing.
        if (task->type == 5) send(EventConst::TASK_UPGRADE_QUITY, TaskKindBody{4, task->id});
        else if (task->type == 7) send(PacketConst::RAISE_ASSASSINATION_TASK_QUALITY_S, task->id);
    }
}

// ---- notifications

std::vector<std::string> TaskBoardMediator::listNotificationInterests() const {
    // A name added here also needs its branch in handleNotification.
    return {EventConst::INIT_TASK_BOARD, EventConst::OPEN_TASK_BOARD_TAB};
}

void TaskBoardMediator::handleNotification(const rt::Notification& note) {
    if (!hasComponent()) return;
    if (note.is(EventConst::INIT_TASK_BOARD)) {
        // [_, slot] chooses the slot (the first element is not read); bare,
        // or with fewer than two elements, it refreshes the list.
        const auto* pick = note.body(EventConst::INIT_TASK_BOARD);
        if (pick && pick->size() >= 2) chooseSlot((*pick)[1]);
        else refreshList();
    } else if (const int32_t* slot = note.body(EventConst::OPEN_TASK_BOARD_TAB)) {
        // Passed as a request, not a tap, so naming the slot already chosen refreshes its list.
        chooseSlot(*slot);
    }
}

GAME_MEDIATOR(TaskBoardMediator)
