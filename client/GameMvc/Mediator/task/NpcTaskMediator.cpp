/*
 * Shows one task of one NPC and turns the player's tap or chosen entry into a task packet.
 * INIT_TASK_NPC_BOARD brings the NPC and the task, which are kept as shared state and drawn; the
 * acting methods read that state again when the player answers. Accepting and handing in go
 * through a tap anywhere on the dialog, giving up and finishing at once through the label of an
 * entry. Most ways out lead back to the NPC board, which needs the NPC still held here, so it is
 * asked for before the dialog hides.
 */
#include "GameMvc/Mediator/task/NpcTaskMediator.h"

#include <array>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ComboList.h"
#include "view/newScene/NpcStrip.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

using boardkit::setHtml;

using boardkit::text;

}  // namespace

NpcTaskMediator::NpcTaskMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::Bare);
    // The lists are made only in initBoardUI, so they are exposed through functions that read the
    // member at the time of asking; before that they yield null.
    expose("funCombList", [this]() -> rt::Exposable* { return funCombList.get(); });
    expose("directCombList", [this]() -> rt::Exposable* { return directCombList.get(); });
}

NpcTaskMediator::~NpcTaskMediator() = default;

// ---- building

void NpcTaskMediator::initBoardUI() {
    auto* skin = viewContainer();
    if (!skin) return;
    const boardkit::Parts parts(skin, NAME);
    awardTitle_ = parts.child("awardTitle");
    nameText_ = parts.child("nameText");
    descText_ = parts.child("descText");
    targetText_ = parts.child("targetText");
    awardText_ = parts.child("awardText");
    background_ = parts.child("background");
    setHtml(awardTitle_, "<b>" + text(TEXT_AWARD) + "</b>");
    if (background_) background_->setWidth(GameConst::STAGE_WIDTH);

    // The entries use the NPC board's row skin, taken from that board's library and not from this
    // dialog's own.
    const rt::SkinClass row = rt::getSkinClass(NpcBoardMediator::LIBRARY, NpcBoardMediator::ROW_CLASS);
    funCombList = rt::make<ComboList>(row, rt::SkinClass{}, 3, 0);
    funCombList->setName("funCombList");
    funCombList->setPosition(244, 212);
    directCombList = rt::make<ComboList>(row, rt::SkinClass{}, 3, 0);
    directCombList->setName("directCombList");
    directCombList->setPosition(394, 212);
    directCombList->labelFormate("#2fba18");
    directCombList->setData({text(TEXT_FINISH_NOW)});
    skin->addChild(funCombList);
    skin->addChild(directCombList);
    // Both lists report the label of the chosen entry, and choose() tells them apart by that text
    // alone.
    for (const auto& list : {funCombList, directCombList})
        listeners_.listen(*list, rt::TextEvent::LINK, [this](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>()) choose(link->text);
        });
    // This listens on the whole skin. The accept and hand-in labels are ignored by choose(), so a
    // tap is what carries them out.
    listeners_.listen(*skin, rt::MouseEvent::CLICK, [this](rt::Event&) { tap(); });
    clear();
    skin->setX(0);
}

void NpcTaskMediator::setPosition() {
    if (!NpcStrip::placeCloseButton(viewContainer(), closeBtn, closePlaced_)) return;
    listeners_.listen(*closeBtn, rt::MouseEvent::CLICK, [this](rt::Event& e) {
        e.stopPropagation();  // the dialog's own tap (and the tutorial's) does not see it
        closeHandle(&e);
    });
}

void NpcTaskMediator::unInit() {
    BaseBoardMediator::unInit();
    clear();
}

// Empties the dialog for the next showing and forgets the NPC. taskData_ is not touched here;
// setTaskData alone changes it.
void NpcTaskMediator::clear() {
    portraitLoad_.clear();
    if (portrait_ && portrait_->parent()) portrait_->parent()->removeChild(portrait_);
    portrait_ = nullptr;
    setHtml(nameText_, "");
    setHtml(descText_, "");
    setHtml(targetText_, "");
    if (funCombList) funCombList->setData({});
    npcData_ = nullptr;
}

std::vector<std::string> NpcTaskMediator::listNotificationInterests() const {
    return {EventConst::INIT_TASK_NPC_BOARD, PacketConst::TASK_SECKILL_S};
}

void NpcTaskMediator::handleNotification(const rt::Notification& note) {
    if (const auto* body = note.body(EventConst::INIT_TASK_NPC_BOARD)) {
        setNpcData(body->npc);
        setTaskData(body->task);
    } else if (note.is(PacketConst::TASK_SECKILL_S)) {
        // askFinishNow sends this same notification once the player agrees, which is how the
        // dialog closes after a finish-now.
        if (isStage()) hide();
    }
}

// ---- drawing

void NpcTaskMediator::setTaskData(const TaskVOPtr& task) {
    if (!task) {
        taskData_ = nullptr;
        return;
    }
    // Off the stage the new task is not taken over, and the one held before stays.
    if (!isStage()) return;
    taskData_ = task;
    updataTask();
}

// Amounts must stand in the order of the text ids that start at TEXT_FIRST_REWARD, since the index
// picks the label. Zero amounts are left out but still count: with rExp 500, rLiquan 20 and the
// rest 0, the labels are the first and the third, each followed by its amount and ten spaces.
std::string NpcTaskMediator::rewardText(const TaskVO& task) {
    const std::array<int32_t, 10> amounts = {
        task.rExp,      task.rJunpiao, task.rLiquan, task.rJintiao,         task.rJuntuanMoney,
        task.rCapacity, task.rExploit, task.rGift,   task.rPersonalFortune, task.rHonor};
    std::string out;
    for (size_t i = 0; i < amounts.size(); ++i)
        if (amounts[i] > 0)
            out += text(TEXT_FIRST_REWARD + uint32_t(i)) + ":" + std::to_string(amounts[i]) + std::string(10, ' ');
    return out;
}

// Needs taskData_ set, as setTaskData ensures. The state chooses the description, the single entry
// and its colour.
void NpcTaskMediator::updataTask() {
    const TaskVO& task = *taskData_;
    const int32_t state = task.mState();
    setHtml(nameText_, "<b>" + task.title() + "</b>");
    setHtml(descText_, state == TaskVO::TASK_COMPLETE ? task.desc1 : task.desc);
    std::string targets;
    for (const auto& t : task.targets)
        if (t) targets += t->targetStr() + "<br>";
    setHtml(targetText_, targets);
    setHtml(awardText_, rewardText(task));
    if (funCombList) {
        if (state == TaskVO::TASK_CAN_ACCEPT) {
            funCombList->labelFormate("#f88000");
            funCombList->setData({text(TEXT_ACCEPT)});
        } else if (state == TaskVO::TASK_COMPLETE) {
            funCombList->labelFormate("#27d51a");
            // Completion is tested before the special task id below, so that task can still be
            // handed in; it only lacks the give-up entry.
            funCombList->setData({text(TEXT_HAND_IN)});
        } else if (task.id == TaskProxy::COLLECT_GAME_TASK_ID) {
            funCombList->setData({});
        } else {
            funCombList->labelFormate("#df0000");
            funCombList->setData({text(TEXT_GIVE_UP)});
        }
    }
    // Finish-now needs both a price and a task under way: a task with dcGold 50 shows the entry in
    // progress and loses it once complete.
    if (directCombList) directCombList->setVisible(task.dcGold > 0 && state == TaskVO::TASK_PROGRESS);
}

// ---- acting

bool NpcTaskMediator::hasFurtherTask() const {
    auto store = rt::find<TaskProxy>();
    if (!store || !npcData_) return false;
    for (const auto& t : store->tasks()) {
        if (t == taskData_ || t->id == TaskProxy::MEET_MORVANE_TASK_ID || t->startNpc != coreOf(*npcData_).id) continue;
        const int32_t state = t->mState();
        if (state == TaskVO::TASK_CAN_ACCEPT || state == TaskVO::TASK_COMPLETE) return true;
    }
    return false;
}

// Reads npcData_, which clear() sets to null, so callers run this before hide().
void NpcTaskMediator::reopenNpcBoard() {
    UIConstWrapper board(&GameConst::NPC_BOARD_CONST, EventConst::NPC_BOARD_INIT, npcData_);
    board.autoRemove = false;
    send(EventConst::SHOW_UI, board);
}

void NpcTaskMediator::tap() {
    if (!taskData_) return;
    const int32_t id = taskData_->id;
    switch (taskData_->state) {
    case TaskVO::TASK_CAN_ACCEPT:
        send(PacketConst::TASK_ADD_S, id);
        if (taskData_->dcGold > 0) return;  // the reply redraws it under way, with its finish-now entry
        // With nothing else to offer, the dialog just closes; handing in, by contrast, always
        // returns to the NPC board.
        if (hasFurtherTask()) reopenNpcBoard();
        hide();
        break;
    case TaskVO::TASK_COMPLETE:
        send(PacketConst::TASK_COMPLETE_S, id);
        reopenNpcBoard();
        hide();
        break;
    default: break;
    }
}

// Labels are compared with the same client texts that filled the lists, so an entry's text must
// change in both places together.
void NpcTaskMediator::choose(const std::string& label) {
    if (!taskData_) return;
    if (label == text(TEXT_GIVE_UP)) {
        send(PacketConst::TASK_DROP_S, taskData_);
        reopenNpcBoard();
        hide();
    } else if (label == text(TEXT_FINISH_NOW)) {
        // Price and state are checked again at the press, because the task may have moved on since
        // it was drawn; then the dialog only closes.
        if (taskData_->dcGold > 0 && taskData_->mState() == TaskVO::TASK_PROGRESS) {
            askFinishNow();
            reopenNpcBoard();
        } else {
            hide();
        }
    }
}

void NpcTaskMediator::askFinishNow() {
    // The task id and the NPC are copied for the answer, which may come when the dialog already
    // holds another task or none. The callback therefore uses the facade and not this object.
    const int32_t id = taskData_->id;
    const GeneralVOPtr npc = npcData_;
    boardkit::askYesNo(StringTool::replace(text(TEXT_FINISH_ASK), "{xx}", std::to_string(taskData_->dcGold)),
                       [id, npc] {
                           auto& facade = rt::Facade::getInstance();
                           facade.send(PacketConst::TASK_SECKILL_S, id);  // the dialog hides on it
                           UIConstWrapper board(&GameConst::NPC_BOARD_CONST, EventConst::NPC_BOARD_INIT, npc);
                           board.autoRemove = false;
                           facade.send(EventConst::SHOW_UI, board);
                       });
}

// ---- the portrait

void NpcTaskMediator::setNpcData(const GeneralVOPtr& npc) {
    portraitLoad_.clear();
    if (portrait_ && portrait_->parent()) portrait_->parent()->removeChild(portrait_);
    portrait_ = nullptr;
    npcData_ = npc;
    if (npc) showPortrait();
}

// The second callback starts the request over and reads npcData_ afresh; once the NPC is cleared,
// the check above ends the repetition.
void NpcTaskMediator::showPortrait() {
    if (!npcData_) return;
    NpcStrip::request(
        *npcData_, portraitLoad_, NAME, [this](const std::shared_ptr<rt::BitmapData>& p) { placePortrait(p); },
        [this] { showPortrait(); });  // for the NPC shown now, if any
}

void NpcTaskMediator::placePortrait(const std::shared_ptr<rt::BitmapData>& picture) {
    auto* skin = viewContainer();
    if (!skin || !picture) return;
    // The portrait is kept so that clear() and setNpcData can take it out again. Without a
    // background its height is passed as 0.
    portrait_ = NpcStrip::add(*skin, *picture, background_ ? background_->height() : 0);
}

GAME_MEDIATOR(NpcTaskMediator)
