/*
 * Extends Role with what a scene NPC needs: a task mark, a menu button on loan, text lines that
 * follow the window's edges, and the tap that opens a board. The constructor decides from the
 * portrait whether Role wires its pointer listeners, and clickHandler() asks again through
 * tappable(). construct() attaches the parts; the mark may arrive later, so taskState_ keeps the
 * wanted state and showMark() applies it once there is a clip. The task store and the menu bar are
 * looked up at the moment they are needed, and either may be absent.
 */
#include "view/newScene/NpcRole.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/SceneBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Scenes.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralNpc.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/task/TaskVO.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/newScene/NpcLinks.h"

namespace {

bool hasPortrait(const GeneralVOPtr& vo) { return vo && lookOf(*vo).hImg > 0; }

// The first child clip of the mark (its animated sign).
std::shared_ptr<rt::MovieClip> firstChildClip(const rt::MovieClip& mark) {
    return mark.numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(mark.getChildAt(0)) : nullptr;
}

}  // namespace

// The portrait test is a free function on the parameter because the Role base is built first,
// before this class has members to ask. roleVo is copied, not moved: hasPortrait() reads it in the
// same argument list, where the order of evaluation is not fixed.
NpcRole::NpcRole(const std::string& skinUrl, GeneralVOPtr roleVo, bool listen, std::string baseUrl)
    : Role("npc/" + skinUrl, roleVo, listen && hasPortrait(roleVo), std::move(baseUrl)) {}

bool NpcRole::tappable() const { return hasPortrait(role()); }

void NpcRole::construct() {
    Role::construct();
    if (role()) setDescText(tipOf(*role()).desc);
    // The lambda can hold a bare this, since whenLibrary() runs it at once or, later, just while
    // the role lives and is not removed.
    whenLibrary(MARK_LIBRARY, [this] {
        auto lib = rt::skinLibrary(MARK_LIBRARY);
        if (!lib || !lib->hasClass(MARK_CLASS)) return;
        taskStateMc_ = std::dynamic_pointer_cast<rt::MovieClip>(lib->create(MARK_CLASS));
        if (!taskStateMc_) return;
        taskStateMc_->setButtonMode(true);
        taskStateMc_->setY(-125);
        addChild(taskStateMc_);
        showMark();
    });
    if (tappable()) setButtonMode(true);
    // Idle talk stays off while the delay is 0 or less, so this call switches it on as well as
    // saying the first line.
    setHideTalkDelay(TALK_DELAY);
    frames_.listen(*this, rt::Event::ENTER_FRAME, [this](rt::Event&) { keepLinesInView(); });
    // npcFunImgId counts from 1 and the buttons from 0, so id 3 takes button 2; 0 means no button.
    if (const int n = role() ? npcOf(*role()).npcFunImgId : 0; n > 0) {
        auto icons = rt::find<NpcIconSource>();
        if (auto button = icons ? icons->npcBtn(size_t(n - 1)) : nullptr) {
            button->setPosition(0, tipOf(*role()).desc.empty() ? -100 : -120);
            addChild(button);  // a button stands on one NPC at a time
            carried_ = button;
        }
    }
}

void NpcRole::keepLinesInView() {
    rt::Stage* on = stage();
    if (!on || !skin()) return;
    const double right = on->stageWidth();
    const rt::Rect body = skin()->getBounds(on);
    const bool shows = body.width > 0 && body.x < right && body.x + body.width > 0;
    for (const auto& line : {nameLine(), descLine(), titleBlock()}) {
        if (!line || line->width() <= 0) continue;
        const double home = -line->width() / 2;  // centred over the figure
        double x = home;
        if (shows) {
            // Where the line would stand centred, and how far it runs out.
            const rt::Rect box = line->getBounds(on);
            // Stage pixels per local unit, needed because the window's edges are stage positions
            // and x is local. A 100 wide line at scale 1 over a figure at stage x 30 has home -50
            // and left -20, so x becomes -30 and the line starts at stage 0.
            const double scale = box.width / line->width();
            // Measured from home and not from the current x, otherwise a line already moved in
            // would look fitting and jump back on the next frame.
            const double left = box.x + (home - line->x()) * scale;
            if (left < 0) x = home - left / scale;
            else if (left + box.width > right) x = home - (left + box.width - right) / scale;
        }
        // Set once, so that a line held in along the edge is no change a frame.
        if (line->x() != x) line->setX(x);
    }
}

void NpcRole::setTaskState(int state) {
    taskState_ = state;
    showMark();
}

void NpcRole::showMark() {
    if (taskStateMc_) taskStateMc_->gotoAndStop(taskState_ + 1);
}

double NpcRole::talkCompY() const { return role() && coreOf(*role()).name.empty() ? -150 : Role::talkCompY(); }

// A button that has moved on to another NPC has another parent and no longer counts. The walk up
// from the target catches taps on children inside the button.
bool NpcRole::onCarriedButton(const rt::Event& e) const {
    auto button = carried_.lock();
    if (!button || button->parent() != this) return false;
    for (const rt::DisplayObject* d = dynamic_cast<const rt::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d == button.get()) return true;
    return false;
}

void NpcRole::clickHandler(rt::Event& e) {
    // Leaving before stopPropagation() lets the event travel on. Passing tappable() also proves
    // that role() is not null for the lines below.
    if (!tappable() || onCarriedButton(e)) return;
    e.stopPropagation();
    auto& facade = rt::Facade::getInstance();
    std::vector<std::shared_ptr<TaskVO>> tasks;
    if (auto store = rt::find<NpcTaskSource>()) tasks = store->tasksAtNpc(coreOf(*role()).id);
    if (!tasks.empty()) {
        facade.send(EventConst::HIDE_UI, "NpcBoardMediator");
        facade.send(EventConst::SHOW_UI,
                    UIConstWrapper(&GameConst::TASK_NPC_BOARD_CONST, EventConst::INIT_TASK_NPC_BOARD,
                                   NpcTaskBoardBody{role(), tasks.front()}));
    } else {
        facade.send(EventConst::HIDE_UI, "NpcTaskMediator");
        facade.send(EventConst::SHOW_UI,
                    UIConstWrapper(&GameConst::NPC_BOARD_CONST, EventConst::NPC_BOARD_INIT, role()));
    }
}

void NpcRole::pausedAnimation(bool paused) {
    Role::pausedAnimation(paused);
    if (!taskStateMc_) return;
    auto sign = firstChildClip(*taskStateMc_);
    if (paused) {
        taskStateMc_->stop();
        if (sign) sign->stop();
    } else {
        // The mark's own frames are the states, so it goes back to its frame and stays stopped;
        // just the nested sign plays again.
        showMark();
        if (sign) sign->play();
    }
}
