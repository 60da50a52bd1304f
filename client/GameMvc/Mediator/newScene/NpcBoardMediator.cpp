/*
 * Turns an NPC record into a board of text, link rows and a portrait, and turns a tapped row into
 * a notification. A record arrives through handleNotification and setNpcData, which writes a data
 * string into each row; the list's link event brings such a string back to choose, which tells
 * tasks from functions by its form. npcData_ is the shared state: the portrait code and the task
 * dialog read it, and clear drops it. The list, texts and background come from initBoardUI, which
 * has to run before a record can be shown.
 */
#include "GameMvc/Mediator/newScene/NpcBoardMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/MallBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralNpc.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ComboList.h"
#include "view/newScene/NpcStrip.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/NpcFuncXmlUtild.h"

namespace {

using boardkit::setHtml;

// A function without arguments yields 0, so act never has to test for an empty list.
int32_t firstArg(const FuncVO& func) { return func.args.empty() ? 0 : NumberText::toInt(func.args.front()); }

// The wrapper is taken by value, so the flag changes on the copy that is sent and temporaries can
// be passed straight in.
UIConstWrapper kept(UIConstWrapper w) {
    w.autoRemove = false;
    return w;
}

}  // namespace

NpcBoardMediator::NpcBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    // The lambda reads list_ when it is asked, not now: the list is made only in initBoardUI and
    // is null until then.
    expose("list", [this]() -> rt::Exposable* { return list_.get(); });
}

NpcBoardMediator::~NpcBoardMediator() = default;

// ---- building

void NpcBoardMediator::initBoardUI() {
    auto* skin = viewContainer();
    if (!skin) return;
    nameText_ = skin->getChildByName("nameText");
    talkText_ = skin->getChildByName("talkText");
    background_ = skin->getChildByName("background");
    // A missing part is only reported and the set-up goes on; later code tests background_ before
    // using it.
    if (!nameText_ || !talkText_ || !background_)
        rt::trace("NpcBoardMediator: the skin lacks \"nameText\", \"talkText\" or \"background\"");
    // Read before any record is shown, because setNpcData resizes the background; a later reading
    // would take a grown height for the least one.
    minHeight_ = background_ ? background_->height() : 0;
    list_ = rt::make<ComboList>(rt::getSkinClass(LIBRARY, ROW_CLASS), rt::SkinClass{}, 15, 0);
    list_->setName("funList");
    list_->setPosition(255, 115);
    skin->addChild(list_);
    listListeners_.listen(*list_, rt::TextEvent::LINK, [this](rt::Event& e) {
        if (auto* link = e.as<rt::TextEvent>()) choose(link->text);
    });
    clear();
    setBgType(BoardFrame::Bare);
    if (background_) background_->setWidth(GameConst::STAGE_WIDTH);
    skin->setX(0);
}

void NpcBoardMediator::setPosition() {
    // The click listener is added only when placeCloseButton answers true; closePlaced_ is handed
    // over so that the state outlasts this call.
    if (!NpcStrip::placeCloseButton(viewContainer(), closeBtn, closePlaced_)) return;
    listListeners_.listen(*closeBtn, rt::MouseEvent::CLICK, [this](rt::Event& e) { closeHandle(&e); });
}

void NpcBoardMediator::unInit() {
    BaseBoardMediator::unInit();
    // With the record forgotten, a portrait request that calls back into showPortrait after this
    // finds npcData_ null and stops there.
    clear();
}

// The rows of list_ are left alone here; they stay until setNpcData hands the list new ones.
void NpcBoardMediator::clear() {
    if (portrait_ && portrait_->parent()) portrait_->parent()->removeChild(portrait_);
    portrait_ = nullptr;
    setHtml(nameText_, "");
    setHtml(talkText_, "");
    npcData_ = nullptr;
}

std::vector<std::string> NpcBoardMediator::listNotificationInterests() const { return {EventConst::NPC_BOARD_INIT}; }

void NpcBoardMediator::handleNotification(const rt::Notification& note) {
    if (const GeneralVOPtr* npc = note.body(EventConst::NPC_BOARD_INIT)) setNpcData(*npc);
}

// ---- filling

std::string NpcBoardMediator::taskLabel(const TaskVO& task) {
    // Types 5 and 7 show the coloured name without the loop text; other types show the plain name
    // followed by it.
    const std::string t =
        "[" + task.typeStr + "]" + (task.type == 5 || task.type == 7 ? task.colorName() : task.name + task.loopStr());
    switch (task.mState()) {
    case TaskVO::TASK_CAN_ACCEPT:
        // An acceptable task is labelled as such only if level and gate both suffice. If either is
        // short, the red note names the level, even when only the gate is lacking; choose is where
        // the two cases get separate messages.
        if (TaskProxy::isLevel(task) && TaskProxy::isGate(task))
            return "<u><font color='#f88000'>" + t + " (" + ClientText::get(458) + ")</font></u>";
        return "<u><font color='#f88000'>" + t + "</font><font color='#ff0000'>(" +
               StringTool::replace(ClientText::get(491), "{x}", std::to_string(task.nLevel)) + ")</font></u>";
    case TaskVO::TASK_COMPLETE: return "<u><font color='#27d51a'>" + t + " (" + ClientText::get(457) + ")</font></u>";
    // Of the states setNpcData lets through, only TASK_PROGRESS ends up here.
    default: return "<u><font color='#e0d2c4'>" + t + " (" + ClientText::get(459) + ")</font></u>";
    }
}

void NpcBoardMediator::setNpcData(const GeneralVOPtr& npc) {
    // Tested before clear, so a record that comes while the board is off the stage leaves the
    // record held so far untouched.
    if (!isStage()) return;
    clear();
    // A null record still empties the texts and the portrait, but returns before the list and the
    // background are updated.
    if (!npc) return;
    npcData_ = npc;
    setHtml(nameText_, "<b>" + coreOf(*npc).name + "\xEF\xBC\x9A</b>");  // a full-width colon
    setHtml(talkText_, StringTool::convertToHTML(tipOf(*npc).talk));

    std::vector<ComboEntry> rows;
    if (auto store = rt::find<TaskProxy>()) {
        std::vector<TaskVOPtr> here;
        for (const auto& t : store->tasks()) {
            const int32_t state = t->mState();
            // A task belongs to its start NPC until it is accepted and to its end NPC afterwards.
            // One that starts at NPC 7 and ends at NPC 9 is listed at 7 while it can be accepted,
            // then at 9 while under way or complete.
            if ((t->startNpc == coreOf(*npc).id && state == TaskVO::TASK_CAN_ACCEPT) ||
                (t->endNpc == coreOf(*npc).id && (state == TaskVO::TASK_PROGRESS || state == TaskVO::TASK_COMPLETE)))
                here.push_back(t);
        }
        // The prefix keeps task ids and function ids apart in one list: task 12 becomes "task12",
        // function 12 becomes "12". choose and the two row look-ups depend on exactly these forms.
        for (const auto& t : TaskProxy::sortTask(here))
            rows.emplace_back(taskLabel(*t), "task" + std::to_string(t->id));
    }
    auto guide = rt::find<TaskGuideProxy>();
    for (const auto& func : npcOf(*npc).funcs) {
        if (!func) continue;
        // An open index of 0 needs no unlocking. Any other index needs the guide proxy to confirm
        // it, so without that proxy the function stays hidden.
        if (func->openIndex != 0 && !(guide && guide->hasOpen(uint32_t(func->openIndex)))) continue;
        rows.emplace_back(func->label(), std::to_string(func->data()));
    }
    // The list is filled first because backgroundHeight measures it, and the portrait is placed by
    // that same height.
    list_->setData(rows);
    if (background_) background_->setHeight(backgroundHeight());
    showPortrait();
}

double NpcBoardMediator::backgroundHeight() const {
    // With the list at y 115 and 90 high, the content needs 115 + 90 + 10 = 215; the skin's own
    // height is used if it is greater. A list without data counts as 0, which leaves the skin's
    // height.
    const double content = list_->data() ? list_->y() + list_->height() + 10 : 0;
    return std::max(minHeight_, content);
}

void NpcBoardMediator::showPortrait() {
    if (!npcData_) return;
    NpcStrip::request(
        *npcData_, portraitLoad_, NAME, [this](const std::shared_ptr<rt::BitmapData>& p) { placePortrait(p); },
        [this] { showPortrait(); });  // for the record shown now, if any
}

void NpcBoardMediator::placePortrait(const std::shared_ptr<rt::BitmapData>& picture) {
    auto* skin = viewContainer();
    if (!skin || !picture) return;
    // The earlier picture goes first, so a second delivery for the same record does not leave two
    // portraits on the skin.
    if (portrait_ && portrait_->parent()) portrait_->parent()->removeChild(portrait_);
    // The height is computed anew instead of read from background_, so the portrait can be placed
    // even if the skin has no background.
    portrait_ = NpcStrip::add(*skin, *picture, backgroundHeight());
}

std::shared_ptr<rt::DisplayObject> NpcBoardMediator::getTaskItemById(int32_t taskId) const {
    return list_ ? list_->getItemByData("task" + std::to_string(taskId)) : nullptr;
}

std::shared_ptr<rt::DisplayObject> NpcBoardMediator::getFunItemById(int32_t funcId) const {
    return list_ ? list_->getItemByData(std::to_string(funcId)) : nullptr;
}

// ---- choosing

void NpcBoardMediator::choose(const std::string& data) {
    // Text that does not read as a number counts as 0 and is taken for a task row, so this branch
    // relies on the "task" prefix. A function whose data were 0 would land here too.
    if (NumberText::toInt(data) == 0) {
        const int32_t id = NumberText::toInt(StringTool::replace(data, "task", ""));
        auto store = rt::find<TaskProxy>();
        const TaskVOPtr task = store ? store->getTaskById(id) : nullptr;
        // A task that has left the store since the row was made sends nothing, and the board
        // simply closes.
        if (task) {
            // This test stands before the level and gate tests, which would otherwise hold the
            // dialogue back.
            if (task->id == MORVANE_TASK) {
                sendWithoutBody(EventConst::BEIGIN_MEET_MORVANE_EVENT);
            } else if (!TaskProxy::isLevel(*task)) {
                send(EventConst::SYSTEM_MESSAGE_ADD,
                     StringTool::replace(ClientText::get(492), "{x}", std::to_string(task->nLevel)));
                // Returning here skips hide(), which keeps the board open. Level is tested before
                // gate, so a player short of both reads only the level message.
                return;
            } else if (!TaskProxy::isGate(*task)) {
                send(EventConst::SYSTEM_MESSAGE_ADD,
                     StringTool::replace(ClientText::get(493), "{x}",
                                         FieldXmlUtild::getNoteNameById(uint32_t(task->nGate))));
                return;
            } else {
                send(EventConst::SHOW_UI,
                     UIConstWrapper(&GameConst::TASK_NPC_BOARD_CONST, EventConst::INIT_TASK_NPC_BOARD,
                                    NpcTaskBoardBody{npcData_, task}));
            }
        }
    } else if (auto func = NpcFuncXmlUtild::createFuncById(NumberText::toInt(data))) {
        act(*func);
    }
    // Reached by an unknown function id as well, and by functions for which act opens nothing.
    hide();
}

void NpcBoardMediator::act(const FuncVO& func) {
    const int32_t arg = firstArg(func);
    switch (func.type) {
    case 1:
    case 4: {
        UIConstWrapper w(&GameConst::STOREVIEW_CONST, EventConst::STORE_SHWO, StoreShowBody{arg, -1});
        w.xScale = -0.3;
        send(EventConst::SHOW_UI, kept(w));
        break;
    }
    case 3: {
        // The other boards are removed before the new one is requested. The keep list names the
        // board about to be shown, so one that is already open is not removed first.
        send(EventConst::REMOVE_ALLBOARD, BoardKeepList{&GameConst::HOMETOWN_CONST});
        UIConstWrapper w(&GameConst::HOMETOWN_CONST);
        // The halving is done in whole numbers so that the board sits on a full pixel: a stage 600
        // high would give 155 / 2 = 77, not 77.5.
        w.y = double(int(GameConst::STAGE_HEIGHT - 445) / 2);
        send(EventConst::SHOW_UI, kept(w));
        break;
    }
    case 5:
        send(EventConst::REMOVE_ALLBOARD, BoardKeepList{&GameConst::TASK_BOARD_CONST});
        send(EventConst::SHOW_UI,
             kept(UIConstWrapper::withoutBody(&GameConst::TASK_BOARD_CONST, EventConst::INIT_TASK_BOARD)));
        break;
    case 8:
        // Not passed through kept, so autoRemove stays as the wrapper's constructor set it.
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::MALLVIEW_CONST, EventConst::MALL_LIST_SHOW_INDEX, arg));
        break;
    case 9: {
        // Both boards opened below are on the keep list, since this case shows them as a pair.
        send(EventConst::REMOVE_ALLBOARD, BoardKeepList{&GameConst::FORGOING_CONST, &GameConst::GENERALLISTINFO_CONST});
        UIConstWrapper forging(&GameConst::FORGOING_CONST);
        forging.xScale = -0.35;
        send(EventConst::SHOW_UI, kept(forging));
        UIConstWrapper generals(&GameConst::GENERALLISTINFO_CONST);
        generals.xScale = 0.13;
        send(EventConst::SHOW_UI, kept(generals));
        break;
    }
    case 100: {
        auto bag = rt::find<BackpackProxy>();
        // The purchase is offered only to a player who has none of the item. With one in the bag
        // nothing opens, though choose still closes this board; a missing bag proxy counts as
        // having none.
        if (bag && bag->getItemCountById(QUICK_BUY_ITEM) >= 1) break;
        QuickBuyBody buy{func.label(), 1, ItemXmlUtil::createItemById(QUICK_BUY_ITEM, -1), [](bool) {}, {}};
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ITEMQUICKBUY_CONST, EventConst::ITEM_QUICK_BUY, buy));
        break;
    }
    case 102: send(EventConst::SHOW_UI, kept(UIConstWrapper(&GameConst::ARMY_FIGHT_SIGN_CONST))); break;
    // This type asks the server directly and opens no board itself.
    case 103: send(PacketConst::CORPS_BATTLE_JOIN_S); break;
    case 106: send(EventConst::SHOW_UI, kept(UIConstWrapper(&GameConst::LOTTEYR_CONST))); break;
    case 107:
        send(EventConst::SHOW_UI,
             kept(UIConstWrapper(&GameConst::MOUNT_CONST, EventConst::MOUNT_TABBAR_SELECTEDINDEX, 1)));
        break;
    case 108: send(EventConst::SHOW_UI, kept(UIConstWrapper(&GameConst::MILITARY_RANK_CONST))); break;
    case 109: {
        UIConstWrapper w(&GameConst::MALLVIEW_CONST, EventConst::MALL_ITEM_LIST_SHOW, -1);
        w.xScale = -0.4;
        send(EventConst::SHOW_UI, w);
        break;
    }
    case 110:
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::ACTIVITY_MAIN_CONST, EventConst::ACTIVITY_MAIN_TAB_EVENT, 5));
        break;
    case 111: send(EventConst::SHOW_UI, &GameConst::CORPS_CONST); break;
    case 112: send(EventConst::SHOW_UI, &GameConst::EQUIPMENT_CONST); break;
    case 113:
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::READ_EMAIL_CONST, EventConst::READ_EMAIL_INIT));
        break;
    case 114: send(EventConst::SHOW_UI, &GameConst::RANK_LIST_BOARD_CONST); break;
    default: break;  // 2, 6, 7, 101, 104, 105 and any other: nothing opens
    }
}

GAME_MEDIATOR(NpcBoardMediator)
