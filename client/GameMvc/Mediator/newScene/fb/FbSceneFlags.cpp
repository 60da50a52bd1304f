// The room scene's flags, goal texts and mode notes: the flag of the room
// and its hold, the goal banner's text by room type, the start and match
// notes, the escape banner and the call-for-help button.
#include <algorithm>
#include <cmath>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/newScene/EffectSprite.h"
#include "view/newScene/FlagComponent.h"

namespace {

// Width used to centre the notes; the base width stands in while STAGE_WIDTH is 0, since centring
// on 0 would give a negative x.
double stageW() {
    return GameConst::STAGE_WIDTH ? double(GameConst::STAGE_WIDTH) : double(GameConst::BASE_STAGE_WIDTH);
}

}  // namespace

// ---------------------------------------------------------------- the flag

void FbSceneMediator::createFlag(const RoomVOPtr& room) {
    // The proxy's record for this room id wins over the one passed in, which serves only when the
    // proxy has none. Flag type 0 means the room has no flag.
    auto state = rt::find<FbSceneProxy>();
    RoomVOPtr record = state && room ? state->getRoomByRoomId(room->id) : nullptr;
    if (!record) record = room;
    if (!record || record->falgType == 0) return;
    auto view = std::make_shared<FlagComponent>(record->falgType);
    view->setName("flag");
    view->setPosition(record->flagPoint.x, record->flagPoint.y);
    view->desc = record->flagDesc;
    view->setTip(record->flagTip);
    // The occupant's name belongs to state 3 and is set before setState, the same order updataFlag
    // keeps.
    if (record->flagState == 3) view->OccupyName = record->flagOccupant;
    if (auto roster = rt::find<TeamMemberProxy>()) view->ownTeam = roster->selfTeam;
    view->build();
    view->setState(record->flagState);
    roleContainer()->addChild(view);
    roles.push_back(view);
    if (record->falgType == NO_TAP_FLAG) {
        view->setMouseEnabled(false);
        view->setButtonMode(false);
    } else {
        flagListeners_.listen(*view, rt::MouseEvent::CLICK, [this](rt::Event& e) { flagTapped(e); });
    }
    flag = std::move(view);
    // Kept because clearFlag may give up a hold when roomVo is already null; sendFlagHold then
    // still finds the right request row.
    flagRoomType_ = roomVo ? roomVo->roomType : 0;
}

void FbSceneMediator::flagTapped(rt::Event& e) {
    // Stopped before the checks, so a refused tap is swallowed as well and does not bubble to the
    // parents as a tap on the floor.
    e.stopPropagation();
    if (ready || inFight() || !myRole || myRole->state == OUT_OF_ACTION || !flag || flag->isOpening) return;
    // myRoleMove takes screen coordinates while the flag stands in room pixels, so the horizontal
    // scroll comes off: a flag at x 900 with the view scrolled to 300 gives 600. The hold request
    // is the arrival action, so it goes out only once the walk has ended at the flag.
    const double camera = scrollRect().x;
    myRoleMove(flag->x() - camera, flag->y() + FLAG_TARGET_DY, [this] { sendFlagHold(true); });
}

// Both directions share one request: true asks for the hold, false gives it up.
void FbSceneMediator::sendFlagHold(bool take) {
    send(*RoomRule::of(roomVo ? roomVo->roomType : flagRoomType_).flagHold, take);
}

// Leaves flagOpening and the progress bar as they are; clearFlag, for one, resets those itself
// after calling this.
void FbSceneMediator::releaseFlagHold() {
    if (flag) flag->isOpening = false;
    sendFlagHold(false);
}

void FbSceneMediator::beginOpenFlag() {
    if (!flag) return;
    // Two marks with different readers: isOpening on the view refuses further taps in flagTapped,
    // flagOpening on the scene tells clearFlag that a hold must be released.
    flag->isOpening = true;
    flagOpening = true;
    // The bar's callback is empty because a full bar decides nothing here; the flag changes only
    // when updataFlag brings a new state. A negative time is raised to 0, as the cast to unsigned
    // would turn it into a huge one.
    send(EventConst::START_PROGRESS, ProgressBody{uint32_t(std::max(0, OPEN_FLAG_TIME)), [] {}});
}

void FbSceneMediator::updataFlag(const RoomVOPtr& room) {
    // A record of another room is dropped, so a late reply cannot change the flag of the room now
    // shown.
    if (!room || !roomVo || room->id != roomVo->id || !flag) return;
    flag->isOpening = false;
    flagOpening = false;
    if (room->flagState == 3) flag->OccupyName = room->flagOccupant;
    if (auto roster = rt::find<TeamMemberProxy>()) flag->ownTeam = roster->selfTeam;
    flag->setState(room->flagState);
    send(EventConst::STOP_PROGRESS);
}

void FbSceneMediator::flagHoldEffect() {
    if (!flag) return;
    // Counted before the skin is looked at, so an effect thrown away for want of one counts too.
    ++flagEffectPlays;
    auto effect = std::make_shared<EffectSprite>("flageffect", 12, "run", 1);
    if (effect->g_skin) flag->addChild(effect);
    else effect->dispose();
}

void FbSceneMediator::clearFlag() {
    // The hold is given up first, while the flag view still exists, since releaseFlagHold resets a
    // mark on it.
    if (flagOpening) {
        releaseFlagHold();
        send(EventConst::STOP_PROGRESS);
        flagOpening = false;
    }
    flagListeners_.clear();
    if (flag) {
        flag->destory();
        takeOff(flag);
        flag.reset();
    }
}

// ---------------------------------------------------------------- goal texts

std::string FbSceneMediator::targetText() const {
    if (!roomVo || inFight()) return "";
    auto roster = rt::find<TeamMemberProxy>();
    auto state = rt::find<FbSceneProxy>();
    switch (rule().goal) {
    case RoomRule::Goal::Dungeon: return roomVo->rType == 0 ? boardkit::text(5001) : "";
    case RoomRule::Goal::Flags: {
        if (!roster || !roster->gameStart || !state) return "";
        // Counts are read from the own side: for team 1 the other is 2, for any other value it is
        // 1.
        const int32_t own = roster->selfTeam, other = own == 1 ? 2 : 1;
        const int32_t mine = state->getRoomFlagNumByState(own), theirs = state->getRoomFlagNumByState(other);
        if (mine == 0 && theirs == 0) return boardkit::text(5005);
        // Only a strict lead gives 5006. With 2 flags against 1 the text is 5006; 2 against 2 or 1
        // against 2 gives 5007. The resource goal below compares the same way.
        return mine > theirs ? boardkit::text(5006) : boardkit::text(5007);
    }
    case RoomRule::Goal::Resources: {
        if (!roster || !roster->gameStart) return "";
        if (roster->resource1 == 0 && roster->resource2 == 0) return boardkit::text(5010);
        const int32_t mine = roster->selfTeam == 1 ? roster->resource1 : roster->resource2;
        const int32_t theirs = roster->selfTeam == 1 ? roster->resource2 : roster->resource1;
        return mine > theirs ? boardkit::text(5011) : boardkit::text(5012);
    }
    case RoomRule::Goal::Mess:
        if (roomVo->rType == 4) return boardkit::text(5004);
        return state && state->hotSpringIsOpen() ? boardkit::text(5003) : boardkit::text(5002);
    case RoomRule::Goal::Gather:
        return state && roster && state->isOccupyJuck(roster->selfTeam) ? boardkit::text(5009) : boardkit::text(5008);
    case RoomRule::Goal::None: break;
    }
    return "";
}

void FbSceneMediator::setTargetText() { send(EventConst::TARGET_TEXT_SHOW, targetText()); }

// ---------------------------------------------------------------- notes

void FbSceneMediator::startGameNote(int32_t seconds) {
    if (seconds <= 0) return;
    // Taken before the check for a note already on the view, so a repeated call corrects the count
    // without building a second note.
    timeIndex = seconds;
    if (startNoteView && startNoteView->parent()) return;
    startNoteView = rt::createSkin(SKIN_LIBRARY, "BackTimeSkin");
    auto* view = viewContainer();
    if (!startNoteView || !view) return;
    startNoteView->setPosition((stageW() - startNoteView->width()) / 2, START_NOTE_Y);
    view->addChild(startNoteView);
}

void FbSceneMediator::matchTeam() {
    auto* view = viewContainer();
    if (!view) return;
    // The field is built once and reused, as clearNote takes it off the view but keeps the
    // pointer.
    auto field = std::dynamic_pointer_cast<rt::TextField>(matchNoteView);
    if (!field) {
        field = rt::make<rt::TextField>();
        rt::TextFormat f("_sans", 30, 0xff8400, true);
        f.align = rt::TextAlign::Center;
        field->setDefaultTextFormat(f);
        field->setWordWrap(true);
        field->setMultiline(true);
        field->setSelectable(false);
        field->setMouseEnabled(false);
        field->setWidth(300);
        field->setFilters({FilterEffect::blackGlowFilter()});
        matchNoteView = field;
    }
    field->setPosition((stageW() - 300) / 2, MATCH_NOTE_Y);
    view->addChild(field);
    // A repeated call starts the cycle afresh: the direct step draws one dot at once, and the
    // timer adds the next after 500 ms.
    matchNoteTimer.stop();
    matchDots_ = 0;
    matchNoteStep();
    matchNoteTimer.every(MATCH_NOTE_MS, [this] { matchNoteStep(); });
}

void FbSceneMediator::matchNoteStep() {
    auto field = std::dynamic_pointer_cast<rt::TextField>(matchNoteView);
    if (!field) return;
    // Cycles 1, 2, 3, 1: from 0 it gives 1, and from 3 the remainder 0 gives 1 again.
    matchDots_ = matchDots_ % 3 + 1;
    field->setHtmlText("<b>" + boardkit::text(TEXT_MATCH) + std::string(size_t(matchDots_), '.') + "</b>");
}

void FbSceneMediator::clearNote() {
    matchNoteTimer.stop();
    takeOff(matchNoteView);
    takeOff(startNoteView);
    // Dropped, unlike the match field, so startGameNote creates a new skin next time.
    startNoteView.reset();
}

void FbSceneMediator::startEscape() {
    auto* view = viewContainer();
    if (!view) return;
    if (!escapeTextSp) {
        escapeTextSp = rt::createSkin(SKIN_LIBRARY, "EscapeTextSkin");
        if (!escapeTextSp) return;
        // The banner and its children take no mouse input, so taps reach what lies under it.
        if (auto* touch = dynamic_cast<rt::InteractiveObject*>(escapeTextSp.get())) touch->setMouseEnabled(false);
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(escapeTextSp.get())) c->setMouseChildren(false);
    }
    if (escapeTextSp->parent()) return;
    escapeTextSp->setPosition((stageW() - escapeTextSp->width()) / 2, ESCAPE_Y);
    // Started during a fight, the banner is added hidden; modeTimersInFight(false) shows it later.
    escapeTextSp->setVisible(!inFight());
    view->addChild(escapeTextSp);
}

void FbSceneMediator::clearEscape() { takeOff(escapeTextSp); }

// ---------------------------------------------------------------- call for help

void FbSceneMediator::callHelpVisible(bool show) {
    if (!show) {
        if (callHelpMc) callHelpMc->setVisible(false);
        takeOff(callHelpMc);
        return;
    }
    auto* view = viewContainer();
    if (!view) return;
    // The button and its listener are made on the first show only; hiding takes the skin off the
    // view but keeps it for the next show.
    if (!callHelpMc) {
        callHelpMc = rt::createSkin(CITY_LIBRARY, "callHelpButton");
        if (!callHelpMc) return;
        ButtonTool::addLabel(*callHelpMc, "");
        if (auto btn = rt::skinPart(callHelpMc.get(), "callBtn", getMediatorName()))
            flagListeners_.listen(*btn, rt::MouseEvent::CLICK,
                                  [this](rt::Event&) { sendWithoutBody(PacketConst::BATTLE_FIELD_HELP_S); });
    }
    callHelpMc->setPosition(CALL_X, CALL_Y);
    callHelpMc->setVisible(true);
    if (!callHelpMc->parent()) view->addChild(callHelpMc);
}

bool FbSceneMediator::callHelpShown() const { return callHelpMc && callHelpMc->parent() && callHelpMc->visible(); }

void FbSceneMediator::lockCall() {
    // Without a button made by an earlier callHelpVisible(true) there is nothing to lock, and the
    // call has no effect.
    if (!callHelpMc) return;
    ButtonTool::setEnableByTime(callHelpMc, boardkit::text(TEXT_CALL_LOCK), CALL_LOCK_S,
                                ButtonTool::TimedOptions{.gray = true, .labelGray = false, .input = false});
}

// Entering a fight ends the notes for good, while the banner is only hidden and returns
// afterwards. The help button returns only in a room whose mode calls for help. targetText asks
// inFight() rather than v, so the fight flag must already hold the new value here, or the goal
// text would be that of the old state.
void FbSceneMediator::modeTimersInFight(bool v) {
    if (v) clearNote();
    if (escapeTextSp) escapeTextSp->setVisible(!v);
    callHelpVisible(!v && roomVo && mode().callsForHelp());
    setTargetText();
}
