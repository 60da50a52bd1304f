/*
 * Starts the stored fight in two stages. A FightStart either goes straight to proceed() or first
 * waits for the background picture, and that wait ends through loaded(), gaveUp() or, when another
 * start replaces it, cancel(), which shows nothing. proceed() takes the fight from FightProxy,
 * fills the screen, closes boards and starts the playback. The waiting start is owned by the
 * listeners it holds itself, while waiting() has only a weak reference, so end() has to run for
 * the object to be freed.
 */
#include "GameMvc/Command/FightCommand/FightInitCmd.h"

#include <string>

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Command/FightCommand/Net/R_QuitFightCmd.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/fight/FightBackgroundTool.h"
#include "view/fight/FightBuffTool.h"
#include "view/loadBar/LoadBarRequest.h"

namespace {

rt::Facade& facade() { return rt::Facade::getInstance(); }

// Looks up screen and proxy at the moment it is called and captures nothing, so it can be handed
// to the arena board and run later. If either is gone by then, nothing plays.
void startPlayback() {
    auto screen = rt::find<FightMediator>();
    auto proxy = rt::find<FightProxy>();
    if (screen && proxy) screen->startFight(proxy->fightAttackArr);
}

// The start of one fight, kept alive by its listeners while it waits for
// the background picture; it goes on in exactly one place.
class FightStart : public std::enable_shared_from_this<FightStart> {
public:
    // The start that waits now, if any.
    static std::weak_ptr<FightStart>& waiting() {
        // Weak on purpose: once a start has finished and been freed, lock() gives null and a later
        // start finds nothing to cancel.
        static std::weak_ptr<FightStart> current;
        return current;
    }

    // A new game: the start that waits is dropped without a word (its load
    // bar went with the game before).
    static void dropWaiting() {
        if (auto older = waiting().lock()) {
            // Clearing the flag first keeps end() from sending the notification that hides the
            // load bar.
            older->barShown_ = false;
            older->end();
        }
        waiting().reset();
    }

    void begin(int32_t backGroundId) {
        // This runs before the id is looked at, so a fight without a background also ends an older
        // wait. Otherwise the older start could call proceed() a second time for the newer fight.
        if (auto older = waiting().lock()) older->cancel();
        if (backGroundId <= 0) {
            proceed();
            return;
        }
        const std::string name = "fightBg" + std::to_string(backGroundId);
        // The name is the prefix plus the id, so background 5 looks for the loader "fightBg5".
        loader_ = rt::AssetQueue::get().findLoader(name);
        if (!loader_) {
            rt::trace("FightInitCmd: the loader list has no background " + name + "; the fight shows without it");
            proceed();
            return;
        }
        // A completed loader is handled here rather than through its events, so no load bar
        // appears for a picture that is already there.
        if (loader_->completed()) {
            proceed();
            return;
        }
        waiting() = weak_from_this();
        // Each listener captures this strong pointer. The caller drops its own reference when
        // begin() returns, so these captures are what keeps the object alive during the wait.
        auto self = shared_from_this();
        listeners_.listen(*loader_, rt::ProgressEvent::PROGRESS, [self](rt::Event&) {
            // Every progress event restarts the stall timer, so the limit measures the time
            // without movement and not the length of the whole load.
            self->armStall();
            facade().send(EventConst::LOADBAR_PROGRESS, self->loader_->progress());
        });
        listeners_.listen(*loader_, rt::Event::COMPLETE, [self](rt::Event&) { self->loaded(); });
        listeners_.listen(*loader_, rt::ErrorEvent::IO_ERROR, [self](rt::Event& e) {
            const auto* error = e.as<rt::ErrorEvent>();
            self->gaveUp(error ? error->text : std::string("load failed"));
        });
        LoadBarRequest bar;
        bar.visible = true;
        bar.descID = FightInitCmd::LOAD_BAR_TEXT;
        barShown_ = true;
        facade().send(EventConst::LOADBAR_VISIBLE, bar);
        armStall();
        // Called last, when listeners, load bar and timer are in place, so that an event raised
        // during the call itself is still handled.
        loader_->load();
    }

private:
    void armStall() {
        // Stopped before the setting is read, so a timer from an earlier call is gone even when
        // the new value arms none.
        stall_.stop();
        const auto ms = double(rt::Settings::get().integer("ui.loadStallMs", int64_t(ShowUICmd::DEFAULT_STALL_MS)));
        // Zero or a negative setting switches the stall limit off; the wait then lasts until the
        // load completes or fails, or the start is cancelled or dropped.
        if (ms <= 0) return;
        // The timer holds a weak pointer so that it neither keeps a finished start alive nor acts
        // on a freed one.
        std::weak_ptr<FightStart> weak = weak_from_this();
        stall_.after(ms, [weak, ms] {
            if (auto self = weak.lock()) self->gaveUp("no progress for " + std::to_string(int64_t(ms)) + " ms");
        });
    }

    // Ends the wait: listeners, timer and load bar.
    void end() {
        // Drops the strong references held by the listeners, which may be the last ones. A caller
        // that goes on using the object afterwards must hold its own, as cancel(), loaded() and
        // gaveUp() do.
        listeners_.clear();
        stall_.stop();
        if (barShown_) facade().send(EventConst::LOADBAR_VISIBLE, false);
        barShown_ = false;
    }

    void cancel() {
        auto self = shared_from_this();
        end();
    }

    void loaded() {
        // Keeps the object alive past end(), since proceed() still runs on it.
        auto self = shared_from_this();
        end();
        proceed();
    }

    void gaveUp(const std::string& why) {
        auto self = shared_from_this();
        rt::trace("FightInitCmd: " + (loader_ ? loader_->name() : std::string("the background")) + " did not load (" +
                  why + "); the fight shows without it");
        // Ends the wait before the fight goes on, so a late COMPLETE event cannot start it again.
        // The load itself is not stopped here.
        end();
        proceed();
    }

    void proceed() {
        auto proxy = rt::find<FightProxy>();
        if (!proxy) return;
        // Read again from the proxy instead of being kept from begin(), so background, fighters
        // and playback all come from the script stored now.
        const int32_t backGroundId = proxy->backGroundId;

        auto& assets = rt::AssetQueue::get();
        auto skill = assets.findLoader("skillEffect");
        if (!skill) rt::trace("FightInitCmd: the loader list has no skillEffect library");
        // Only a skillEffect loader in the Ready state is started, and bombEffect is started in
        // the same step. In later fights, once skillEffect has left that state, neither is asked
        // for again.
        if (skill && skill->status() == rt::AssetStatus::Ready) {
            skill->load();
            if (auto bomb = assets.findLoader("bombEffect")) bomb->load();
            else rt::trace("FightInitCmd: the loader list has no bombEffect library");
        }

        auto screen = rt::find<FightMediator>();
        if (screen) {
            // The old picture and fighters go first, because the new ones are added to the same
            // screen.
            screen->removeBackground();
            screen->removeAllFighter();
            screen->initFighter(proxy->fighterArr);
            screen->setForceValueDic(proxy->forceValueDic);
        } else {
            rt::trace("FightInitCmd: no FightMediator; nothing shows the fight");
        }
        FightBuffTool::removeAllBuffMC();
        FightActionEffectTool::removeAllEffectMC();

        // Three cases follow: id 2 gets a picture with statues built from the arena ranking, id 4
        // a plain picture, and id 0 none. Without a ChallengeProxy the ranking is passed as an
        // empty list.
        if (backGroundId >= 1 && backGroundId <= 3) {
            // The arena's statues stand for its ranking.
            auto arena = rt::find<ChallengeProxy>();
            if (screen)
                screen->addBackground(FightBackgroundTool::getFightBackground(
                    backGroundId, arena ? arena->ranks : std::vector<ChallengeRankVo>{}));
            // The arena board must be on the keep list, because the slide below is asked of that
            // board and it is the one that starts the playback.
            facade().send(EventConst::REMOVE_ALLBOARD, BoardKeepList{&GameConst::CHALLENGE_MAIN_BOARD_CONST,
                                                                     &GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST});
            // Without this check the slide request would have no arena board to answer it, and the
            // playback passed along with it would not be started.
            if (facade().hasMediator(GameConst::CHALLENGE_MAIN_BOARD_CONST.mediatorName)) {
                facade().send(EventConst::CHALLENGE_SLIDE_ACTION, std::function<void()>(startPlayback));
            } else {
                rt::trace("FightInitCmd: no arena board slides away; the playback starts at once");
                startPlayback();
            }
        } else if (backGroundId > 3) {
            if (screen) screen->addBackground(FightBackgroundTool::getFightBackground(backGroundId));
            facade().send(EventConst::REMOVE_ALLBOARD, BoardKeepList{&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST});
            startPlayback();
        } else {
            startPlayback();
            facade().send(EventConst::REMOVE_ALLBOARD, BoardKeepList{&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST});
        }

        facade().send(EventConst::HIDE_MAINUI);
        facade().send(EventConst::HIDE_ALERT);
        facade().send(EventConst::HIDE_SCREEN_MOVIE_FONT);
        facade().send(EventConst::STATR_FIGHT);
        // A field scene hides its role container here; other kinds of scene are handled by the
        // block below.
        if (auto field = scenes::activeField()) field->roleContainerUnVisible();
        // A fight over a dungeon room or the city: its figures hide and the
        // commander stands until the fight's end; a corps boss room also
        // hides its boss views.
        if (auto scene = scenes::active(); scene && !scene->is(CurrentScene::Kind::Field)) {
            scene->setSceneInFight(true);
            const RoomVO* room = scene->sceneRoom();
            if (room && room->roomType == RoomVO::CORPS_BASE)
                facade().send(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE, false);
        }
        // The tutorial's marks go with the screen they pointed at.
        if (auto study = rt::find<StudyMediator>()) study->clear();
    }

    std::shared_ptr<rt::AssetLoader> loader_;
    rt::ListenerScope listeners_;
    rt::TimerScope stall_;
    bool barShown_ = false;
};

}  // namespace

void FightInitCmd::run() {
    // Checked here as well as in proceed(), because begin() needs the background id and the proxy
    // may be gone by the time a wait ends.
    auto proxy = rt::find<FightProxy>();
    if (!proxy) {
        rt::trace("FightInitCmd: no FightProxy; there is no fight to start");
        return;
    }
    std::make_shared<FightStart>()->begin(proxy->backGroundId);
}

GAME_COMMAND(FightInitCmd)

// The start of a fight that waits for its background.
GAME_CLASS_RESET(FightInitCmd, Game) { FightStart::dropWaiting(); }
