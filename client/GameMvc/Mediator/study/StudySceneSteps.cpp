// The tutorial's scripted scene steps (rows of StudySteps): figures, camera
// and switches of the current scene through its guide hooks, the field's
// own steps, the gate map's markers, and the clips of the step-clip
// container.
#include <algorithm>
#include <cmath>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/SceneGuideHooks.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/study/StudySteps.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/EffectUtils.h"
#include "tool/FilterEffect.h"
#include "view/newScene/Role.h"

using Ran = StudySteps::Ran;

namespace {

// Prefix of a skin name; the step's target supplies the rest.
constexpr const char* MAP_ARROW = "MapArrow";
constexpr uint32_t EFFECT_LOAD_TEXT = 87;
constexpr const char* CLIP_STOP = "stop";
// The field line-up hint, from the actors' positions on the screen.
constexpr double HINT_ARROW1_DY = -100, HINT_ARROW2_DX = 160, HINT_HAND_DX = 20, HINT_HAND_DY = -10;

// The scene the steps address; the room's hooks take the same calls and do
// nothing.
std::shared_ptr<SceneGuideHooks> scene() { return StudyMediator::currentScene(); }

// Compares objects, not names: the current scene is the room when it is the very mediator
// registered under ROOM. No current scene gives false.
bool roomIsCurrent(const std::shared_ptr<SceneGuideHooks>& current) {
    return current && current == rt::find<SceneGuideHooks>(StudyMediator::ROOM);
}

// The field screen when it is the scene the steps address.
std::shared_ptr<FieldMediator> currentField() {
    auto field = rt::find<FieldMediator>();
    // The field mediator can be registered while another scene is shown, so being found is not
    // enough.
    return field && field->inScene() ? field : nullptr;
}

Ran acted() { return Ran::Acted; }

// A stage size of 0 means it is not set, and the base size stands in for it.
double stageSize(double size, double base) { return size ? size : base; }

void playFromStart(rt::DisplayObject& clip) {
    // Frames count from 1. A skin that is no movie clip has no timeline and is left as it is.
    if (auto* movie = dynamic_cast<rt::MovieClip*>(&clip)) movie->gotoAndPlay(1);
}

}  // namespace

Ran StudySteps::hudAndSwitches(StudyMediator& study, const YoungGuideVOPtr& step) {
    if (step->visible) study.send(EventConst::SHOW_MAINUI);
    else study.send(EventConst::HIDE_MAINUI);
    // The scene may be absent while the HUD is still switched, so its parts are guarded on their
    // own.
    if (auto s = scene()) {
        s->rightTopVisible(step->visible);
        s->resultMcVisible(step->visible ? 1 : 0);
    }
    // The go sign is reached through the field mediator, not the scene hooks, and changes only
    // while the field is the current scene.
    if (auto field = currentField()) field->setGoMcVisible(step->visible);
    return acted();
}

Ran StudySteps::monsters(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto s = scene()) s->monsterVisible(step->visible);
    return acted();
}

Ran StudySteps::heroes(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto s = scene()) s->myHeroVisible(step->visible);
    return acted();
}

Ran StudySteps::otherPlayers(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto s = scene()) s->otherPlayerVisible(step->visible);
    return acted();
}

Ran StudySteps::walkFigure(StudyMediator& study, const YoungGuideVOPtr& step) {
    if (step->isMask) study.send(EventConst::SHOW_MASK);
    // With no current scene the move is dropped and the guide still goes on; the other scene steps
    // treat a missing scene the same way.
    if (auto s = scene()) s->moveRoleByIndex(step->index, step->x, step->y, step->auto_);
    return acted();
}

Ran StudySteps::camera(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto s = scene()) s->moveScreen(step->x);
    return acted();
}

Ran StudySteps::addFigure(StudyMediator&, const YoungGuideVOPtr& step) {
    // A new record is made for each figure, so no two figures share one. It is filled in before
    // the scene receives it.
    auto record = std::make_shared<GeneralVO>();
    record->index = step->index;
    record->name = step->name;
    record->setQuality(uint32_t(step->quality));
    record->scaleX = step->xScale;
    record->isGlow = step->isGlow;
    record->visible = step->visible;
    record->textY = step->textY;
    if (auto s = scene()) s->addRoleToScene(record, step->url, step->x, step->y);
    return acted();
}

Ran StudySteps::removeFigure(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto s = scene()) s->removeRoleFromScene(step->index);
    return acted();
}

Ran StudySteps::animateFigure(StudyMediator&, const YoungGuideVOPtr& step) {
    // The last argument is the reverse of next: a step that moves on by its own next passes false,
    // one without it passes true.
    if (auto s = scene()) s->rolePlayFrame(step->index, step->frameLabel, step->repeat, step->frameRate, !step->next);
    return acted();
}

Ran StudySteps::blackCommander(StudyMediator&, const YoungGuideVOPtr&) {
    if (auto s = scene()) s->blackMyRole();
    return acted();
}

Ran StudySteps::tapFigure(StudyMediator& study, const YoungGuideVOPtr& step) {
    auto s = scene();
    if (roomIsCurrent(s)) {
        // No figure to tap in a room: the step goes on as its tap would.
        if (!step->next) study.advance();
        // With next set, the Next::Yes row already has the caller look at it, so advancing here as
        // well would move the guide twice.
        return acted();
    }
    // Without a scene, or when the scene returns no actor, there is nothing to attach the tap to
    // and the step just counts as acted.
    auto actor = s ? s->sceneRoleAddClick(step->index, step->delay, step->x, step->y) : nullptr;
    if (actor) study.change2(actor, step);
    return acted();
}

Ran StudySteps::figureVisible(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto s = scene(); s && !roomIsCurrent(s)) s->sceneRoleVisible(step->index, step->visible);
    return acted();
}

Ran StudySteps::figureTalk(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto s = scene(); s && !roomIsCurrent(s)) s->sceneRoleTalk(step->index, step->talk);
    return acted();
}

Ran StudySteps::fieldDoor(StudyMediator&, const YoungGuideVOPtr& step) {
    // This asks for the field mediator directly, so unlike currentField it does not require the
    // field to be the scene shown.
    if (auto field = rt::find<FieldMediator>()) field->createDoor(step->x, step->y);
    return acted();
}

// Places two arrows and the hand for the line-up hint. Whatever is missing on the way, the step
// returns Acted, so an absent hint never holds the guide.
Ran StudySteps::lineUpHint(StudyMediator& study, const YoungGuideVOPtr&) {
    auto field = rt::find<FieldMediator>();
    if (!field) return acted();
    // Done ahead of the checks below, so the go sign is hidden even when the hint cannot be
    // placed.
    field->setGoMcVisible(false);
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals || !generals->generalArr() || !field->myRole) return acted();
    const int32_t self = generals->selfGeneral() ? generals->selfGeneral()->id : 0;
    std::shared_ptr<Role> follower;
    for (const auto& g : *generals->generalArr()) {
        // Skips empty entries, the commander and generals flagged isPlayer. The first one left is
        // the follower; if the field has no role for it, no other general is tried and no hint is
        // shown.
        if (!g || g->id == self || g->isPlayer) continue;
        follower = field->getRoleById(g->id);
        break;
    }
    if (!follower || !study.formatArrow1 || !study.formatArrow2 || !study.mouseMC) return acted();
    // Roles stand in map coordinates and the hints in screen ones, so the horizontal scroll is
    // subtracted. With the camera at 600 and a follower at (900, 400), the first arrow lands at
    // (300, 300) and the hand at (320, 290). A commander at (700, 420) puts the second arrow at
    // (260, 420).
    const double cameraX = field->scrollRect().x;
    study.formatArrow1->setPosition(follower->x() - cameraX, follower->y() + HINT_ARROW1_DY);
    study.formatArrow2->setPosition(field->myRole->x() - cameraX + HINT_ARROW2_DX, field->myRole->y());
    study.mouseMC->setPosition(study.formatArrow1->x() + HINT_HAND_DX, study.formatArrow1->y() + HINT_HAND_DY);
    study.hintsShown(true, false);
    return acted();
}

Ran StudySteps::commanderBack(StudyMediator&, const YoungGuideVOPtr&) {
    if (auto field = rt::find<FieldMediator>()) field->myRoleVisible();
    return acted();
}

Ran StudySteps::fieldMoves(StudyMediator&, const YoungGuideVOPtr& step) {
    if (auto field = rt::find<FieldMediator>()) field->setAllowMove(step->visible);
    return acted();
}

Ran StudySteps::gateMarkerState(StudyMediator& study, const YoungGuideVOPtr& step) {
    // Looks the marker up without asking whether the gate map is on the stage, unlike gateMarker.
    auto note = gateNote(step->noteID);
    if (!note) return waitFor(study);
    // The old blocker goes first, so a hidden marker leaves none and a visible one gets a fresh
    // full blocker.
    study.clearBlocker();
    if (step->visible) study.fullBlocker();
    note->setVisible(step->visible);
    auto& flicking = study.flickArr;
    if (step->isFlick) {
        EffectUtils::startFlicker(note);
        // The same marker can be started by more than one step, so it is listed once however often
        // that happens.
        if (std::find(flicking.begin(), flicking.end(), note) == flicking.end()) flicking.push_back(note);
    } else {
        EffectUtils::stopFlicker(note);
        // A marker that does not flicker is shown greyed. Erasing it from the list is harmless
        // when it was never there.
        note->setFilters({FilterEffect::grayBlackFilter()});
        std::erase(flicking, note);
    }
    return acted();
}

Ran StudySteps::mapArrow(StudyMediator& study, const YoungGuideVOPtr& step) {
    if (!study.container) return acted();
    if (!step->visible) {
        // A step with visible unset is the command that takes the arrow down.
        study.removeStepClips();
        return acted();
    }
    // A target of "2" gives the skin name "MapArrow2".
    const std::string name = MAP_ARROW + step->target;
    auto arrow = rt::createSkin(StudyMediator::LIBRARY, name);
    if (!arrow) {
        rt::trace("StudyMediator: no", name, "in", StudyMediator::LIBRARY);
        return acted();
    }
    arrow->setPosition(step->x, step->y);
    study.container->addChild(arrow);
    // walkArrow keeps its arrow in this same field, so the later of the two steps replaces the
    // reference.
    study.moveArrow = arrow;
    playFromStart(*arrow);
    return acted();
}

// Loads a clip's library, then plays the clip centred behind a full blocker until it raises its
// stop event. The step returns without waiting for the load. One callback serves all three
// endings: a failed load, a missing skin and a finished clip.
Ran StudySteps::effectClip(StudyMediator& study, const YoungGuideVOPtr& step) {
    const std::string library = step->target;
    auto advanceLater = lateAdvance(step);
    QueueLoadRequest load;
    load.queue = {library};
    load.descID = EFFECT_LOAD_TEXT;
    load.func = [library, advanceLater] {
        // The driver as it is when the load ends.
        auto driver = rt::find<StudyMediator>();
        // The target names both the library and the skin inside it.
        auto clip = rt::createSkin(library, library);
        if (!driver || !clip || !driver->container) {
            rt::trace("StudyMediator: no", library, "in", library, "; the effect step goes on");
            advanceLater();
            return;
        }
        // Drawn only after the checks above, since the early return has no clip whose stop event
        // would clear it.
        driver->fullBlocker();
        // Half the stage, rounded down to a whole pixel: a width of 1001 gives 500.
        clip->setPosition(std::floor(stageSize(GameConst::STAGE_WIDTH, GameConst::BASE_STAGE_WIDTH) / 2),
                          std::floor(stageSize(GameConst::STAGE_HEIGHT, GameConst::BASE_STAGE_HEIGHT) / 2));
        driver->container->addChild(clip);
        driver->effectMc = clip;
        // The clip owns its listener, so a strong reference in the handler would keep the clip
        // alive through itself.
        std::weak_ptr<rt::DisplayObject> weak = clip;
        // The id is known only once addEventListener has returned, yet the handler needs it. Both
        // share this slot, which is filled by that return.
        auto id = std::make_shared<rt::ListenerId>();
        *id = clip->addEventListener(CLIP_STOP, [weak, id, advanceLater](rt::Event&) {
            // This strong reference keeps the clip alive while it is taken out of its parent
            // below.
            auto c = weak.lock();
            auto now = rt::find<StudyMediator>();
            if (!c || !now) return;
            c->removeEventListener(*id);
            if (auto* parent = c->parent()) parent->removeChild(c.get());
            // A later effect may have stored its own clip here, and that one must stay.
            if (now->effectMc == c) now->effectMc.reset();
            now->clearBlocker();
            advanceLater();
        });
        playFromStart(*clip);
    };
    // A library that fails to load does not hold the guide.
    load.failFunc = advanceLater;
    study.send(LoadBarNotes::QUEUE_LOAD, std::move(load));
    return acted();
}
