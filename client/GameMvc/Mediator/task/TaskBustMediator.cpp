/*
 * Keeps one clip of the HUD in step with the task that TaskProxy picks. A TASK_TOP_GUIDE_CHANGE
 * notification makes updateViewInfo store the choice in currentTaskvo, turn it into a plain Look
 * through the static lookOf and copy that onto the clip's parts. A click passes the same stored
 * task to tap, which sends a message, starts a trace or opens the assassination scene. init has to
 * hand over the clip first; until then notifications change nothing. lookOf and tap both branch on
 * mState(), so a new state needs a case in each.
 */
#include "GameMvc/Mediator/task/TaskBustMediator.h"

#include "GameLogic/Event/TaskBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/task/AssTaskMediator.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "VO/FieldVO.h"
#include "VO/task/TaskTargetVO.h"
#include "rt/core/Event.h"
#include "rt/display/Filters.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/SenceNpcXmlUtild.h"

namespace {

// The portrait frame of an NPC; 0 (keep the frame) without one.
int portraitFrame(int32_t npcId) {
    const int32_t frame = SenceNpcXmlUtild::getNpcImgId(npcId);
    return frame > 0 ? int(frame) : 0;
}

// The gate's number: the part of its name after "(" without the last character.
std::string gateNumber(const std::string& name) {
    const size_t open = name.find('(');
    // The second test keeps the subtraction below from wrapping when nothing follows the bracket.
    // "Gate(12)" has 8 characters with the bracket at 4, so two characters from position 5 are
    // taken: "12".
    if (open == std::string::npos || name.size() < open + 2) return "";
    return name.substr(open + 1, name.size() - open - 2);
}

// A child of the clip, or null (a clip without it skips that part).
std::shared_ptr<rt::DisplayObject> partOf(rt::DisplayObject& clip, const char* name) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&clip);
    return box ? box->getChildByName(name) : nullptr;
}

}  // namespace

TaskBustMediator::TaskBustMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

TaskBustMediator::~TaskBustMediator() = default;

void TaskBustMediator::init(const std::shared_ptr<rt::DisplayObject>& clip) {
    // One clip for the life of the mediator: a second pass would add another click listener and
    // another set of digits.
    if (!clip || clip_) return;
    clip_ = clip;
    // The clip's origin is its picture's bottom centre: it stands at the
    // stage's right edge, its top at the HUD's top.
    clip->setPosition(double(GameConst::STAGE_WIDTH) - clip->width() / 2, clip->height());
    if (auto* mc = dynamic_cast<rt::MovieClip*>(clip.get())) mc->gotoAndStop(1);
    if (auto txt = partOf(*clip, "txt")) {
        if (auto* touch = dynamic_cast<rt::InteractiveObject*>(txt.get())) touch->setMouseEnabled(false);
        txt->setFilters({std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 100)});
    }
    // The task is read at the moment of the click, so the listener follows each redraw without
    // being wired again.
    listeners_.listen(*clip, rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (currentTaskvo) tap(*currentTaskvo);
    });
    // Skins without the digit glyphs show no gate number.
    auto library = rt::skinLibrary(LIBRARY);
    if (library && library->hasClass(DIGITS)) {
        digits_ = rt::make<BitmapText>(library->getClass(DIGITS).picture(), DIGIT_WIDTH, DIGIT_HEIGHT, DIGIT_SPACING,
                                       "1234567890");
        digits_->setY(DIGITS_Y);
        digits_->setVisible(false);
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(clip.get())) box->addChild(digits_);
    }
}

// Works from the task alone and touches no clip. States other than 0, 2 and 4 leave `changed`
// false, which makes updateViewInfo stop before it moves the frame, text or marks.
TaskBustMediator::Look TaskBustMediator::lookOf(const TaskVO& task) {
    Look look;
    switch (task.mState()) {
    case 0:
        look.changed = true;
        look.canAccept = true;
        look.frame = portraitFrame(task.startNpc);
        break;
    case 2:
        look.changed = true;
        look.handIn = true;
        look.frame = portraitFrame(task.endNpc);
        break;
    case 4:
        look.changed = true;
        look.txtVisible = true;
        // A target is open while count is below maxCount: 3 of 5 counts, 5 of 5 is skipped. The
        // loop runs on after a hit, so a later open target replaces the tip of an earlier one.
        // With no open target txt and tip stay empty and frame stays 0.
        for (const auto& target : task.targets) {
            if (!target || target->count >= target->maxCount) continue;
            if (target->searchType == 1) {
                // Assigned only when positive, so an NPC without a portrait leaves the frame an
                // earlier target chose.
                if (const int frame = portraitFrame(target->searchId)) look.frame = frame;
            } else if (target->searchType == 2) {
                if (auto gate = FieldXmlUtild::createFieldById(uint32_t(target->searchId))) {
                    // Difficulty 2 gets its own frame and no digits. Any other gate in the table
                    // gets the common frame and the number from its name; an id the table lacks
                    // changes neither.
                    if (gate->diffcult == 2) {
                        look.frame = ELITE_FRAME;
                    } else {
                        look.frame = GATE_FRAME;
                        look.digits = gateNumber(gate->name);
                    }
                }
            } else if (target->searchType == 3 || target->searchType == 4) {
                look.frame = GATE_FRAME;
            }
            // front() has an element here because the loop body runs only for a list that is not
            // empty. The element itself can be null and then reads as 0/0.
            const auto& first = task.targets.front();
            look.txt = task.name + "<br>(" + std::to_string(first ? first->count : 0) + "/" +
                       std::to_string(first ? first->maxCount : 0) + ")";
            look.tip = target->targetStr();
        }
        break;
    default: break;
    }
    return look;
}

void TaskBustMediator::tap(const TaskVO& task) {
    auto& facade = rt::Facade::getInstance();
    switch (task.mState()) {
    case 0:
        // The level is tested before the gate, so a task that fails both reports only its level.
        // Once both pass, a trace of kind 1 leads to the start NPC.
        if (!TaskProxy::isLevel(task)) {
            facade.send(EventConst::SYSTEM_MESSAGE_ADD,
                        StringTool::replace(ClientText::get(TEXT_LEVEL_NEED), "{x}", std::to_string(task.nLevel)));
        } else if (!TaskProxy::isGate(task)) {
            facade.send(EventConst::SYSTEM_MESSAGE_ADD,
                        StringTool::replace(ClientText::get(TEXT_GATE_NEED), "{x}",
                                            FieldXmlUtild::getNoteNameById(uint32_t(task.nGate))));
        } else {
            facade.send(EventConst::TASK_SEARCH_FOR_START, TaskSearchBody{1, task.startNpc, task.id, 0});
        }
        return;
    case 2: facade.send(EventConst::TASK_SEARCH_FOR_START, TaskSearchBody{1, task.endNpc, task.id, 0}); return;
    case 4:
        // The first open target with a positive searchType decides, and the return ends the loop
        // even if no branch matches its kind. Kind 3 goes straight to AssTaskMediator because the
        // tracer's own step for that kind does nothing but stop.
        for (const auto& target : task.targets) {
            if (!target || target->searchType <= 0 || target->count >= target->maxCount) continue;
            if (target->searchType == 3) {
                AssTaskMediator::goAssassinateScene(target->searchId);
            } else if (target->searchType == 1 || target->searchType == 2 || target->searchType == 4) {
                facade.send(EventConst::TASK_SEARCH_FOR_START,
                            TaskSearchBody{target->searchType, target->searchId, task.id, target->searchGateType});
            }
            return;
        }
        return;
    default: return;
    }
}

void TaskBustMediator::updateViewInfo() {
    auto store = rt::find<TaskProxy>();
    auto choice = store ? store->getRightTopGetGuideTaskVo() : nullptr;
    // Stored even when null: the clip then keeps its old picture, but a click no longer acts on
    // the old task.
    currentTaskvo = choice;
    if (!choice || !clip_) return;
    // The old tip and digits go before the look is examined, so a state that changes nothing else
    // still drops them.
    ToolTip::unregister(*clip_);
    if (digits_) digits_->setVisible(false);
    const Look look = lookOf(*choice);
    if (!look.changed) return;
    if (look.frame > 0)
        if (auto* mc = dynamic_cast<rt::MovieClip*>(clip_.get())) mc->gotoAndStop(look.frame);
    auto part = [&](const char* name) { return partOf(*clip_, name); };
    if (auto txt = part("txt")) {
        txt->setVisible(look.txtVisible);
        if (auto* field = dynamic_cast<rt::TextField*>(txt.get()); field && look.txtVisible)
            field->setHtmlText(look.txt);
    }
    if (auto mark = part("state1")) mark->setVisible(look.handIn);
    if (auto mark = part("state2")) mark->setVisible(look.canAccept);
    if (!look.tip.empty()) ToolTip::register_(*clip_, look.tip);
    if (digits_ && !look.digits.empty()) {
        digits_->setText(look.digits);
        // The width depends on the text just set, so this must follow setText. The clip's origin
        // is its horizontal middle: digits 60 wide start at -30 and end at 30.
        digits_->setX(-digits_->width() / 2);
        digits_->setVisible(true);
    }
}

std::vector<std::string> TaskBustMediator::listNotificationInterests() const {
    return {EventConst::TASK_BUST_SHOW, EventConst::TASK_TOP_GUIDE_CHANGE};
}

void TaskBustMediator::handleNotification(const rt::Notification& note) {
    if (note.name == EventConst::TASK_BUST_SHOW) {
        // Only visibility changes here. Redraws do not look at it, so a choice that arrives while
        // the clip is hidden is already drawn when it shows again.
        if (const bool* show = note.body(EventConst::TASK_BUST_SHOW); show && clip_) clip_->setVisible(*show);
    } else if (note.name == EventConst::TASK_TOP_GUIDE_CHANGE) {
        if (clip_) updateViewInfo();
    }
}

GAME_MEDIATOR(TaskBustMediator)
