/*
 * Runs a cut-scene as a chain of continuations: a talk, a clip range, a tween or a timer ends and
 * its callback starts the next step. stage_ marks the step under way and also guards the entries
 * from outside, so a fight notification or walk order that arrives at another stage is dropped.
 * The fight splits the chain, since it is left to the fight screen and picked up again by
 * notification. After the last talk the player takes over, and taps drive a timer walk until the
 * door point is reached.
 */
#include "GameMvc/Mediator/CG/CG1Mediator.h"

#include <cmath>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/CG/CG1Fight.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "VO/GeneralLook.h"
#include "VO/TalkVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/SoundTool.h"
#include "tool/StringTool.h"
#include "view/comm/LoaderSprite.h"
#include "view/guide/GuideArrowComponent.h"
#include "xmlUtils/CGXmlUtil.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

constexpr double CLIP_FPS = 10, FAST_FPS = 20;
constexpr double STAND_FPS = 5, RUN_FPS = 12;
constexpr double FIGHT_HIDE_MS = 1000, TALK_AFTER_MS = 2000;
constexpr uint32_t TALK_OPEN = 13, TALK_ARRIVAL = 14, TALK_ALARM = 11, TALK_SENTRY = 12, TALK_AFTER = 1, TALK_DOOR = 15;
constexpr int32_t TALK_KIND = 3;
// Offsets given as unscaled units times 0.74: the door sits 14.8 right of and above the door
// point, the arrow a further 14.8 right and 44.4 up.
constexpr double DOOR_DX = 20 * 0.74, DOOR_DY = 20 * 0.74, ARROW_DY = 60 * 0.74;

// The commander's sprite sheet, playing one label without end.
class CommanderSheet : public LoaderSprite1 {
public:
    using LoaderSprite1::LoaderSprite1;
    // Null until skinInit receives the loaded clip.
    std::shared_ptr<rt::BitmapClip> sheet;
    void playLabel(const std::string& label, double fps) {
        // Kept even while the sheet is still loading, so that skinInit can start the label asked
        // for last.
        label_ = label;
        fps_ = fps;
        if (!sheet) return;
        sheet->setFrameRate(fps);
        if (sheet->playingLabel() != label || !sheet->isPlaying()) sheet->play(label, -1);
    }

protected:
    void skinInit(const std::shared_ptr<rt::BitmapClip>& clip) override {
        if (sheet && sheet->parent() == this) removeChild(sheet);
        sheet = clip;
        addChild(clip);
        playLabel(label_, fps_);
    }

private:
    std::string label_ = "stand";
    double fps_ = STAND_FPS;
};

}  // namespace

CG1Mediator::CG1Mediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(name, std::move(view)) {}

CG1Mediator::~CG1Mediator() {
    fade_.kill();
    // The slide's callbacks capture this, so it must not run on after the mediator is gone.
    slide_.kill();
}

std::vector<std::string> CG1Mediator::listNotificationInterests() const {
    return {FIGHT_SHOWN.name, FightMediator::CG1_FIGHT_END.name};
}

void CG1Mediator::handleNotification(const rt::Notification& note) {
    if (note.is(FIGHT_SHOWN)) fightShown();
    else if (note.is(FightMediator::CG1_FIGHT_END)) fightOver();
}

std::shared_ptr<rt::BitmapClip> CG1Mediator::commanderSheet() const {
    auto sheet = std::dynamic_pointer_cast<CommanderSheet>(commander);
    return sheet ? sheet->sheet : nullptr;
}

double CG1Mediator::commanderFacing() const { return commander ? commander->scaleX() : 1; }

// Without a movie clip as skin, clip stays null and initAfterShow does nothing.
void CG1Mediator::initChildUI() {
    auto skin = std::dynamic_pointer_cast<rt::MovieClip>(viewComponent());
    if (!skin) {
        rt::trace("CG1Mediator: the skin is not a clip; the cut-scene cannot play");
        return;
    }
    clip = rt::make<rt::ClipPlayer>(skin);
    listeners_.listen(*clip, rt::LabelEvent::LABEL_END, [this](rt::Event& e) { onRangeEnd(e); });
    bg = skin->getChildByName("bg");
}

void CG1Mediator::initAfterShow() {
    if (started_ || !clip) return;
    // Set before anything is started, so a later showing of the view cannot run the scene twice.
    started_ = true;
    // The door of the walking stage is the city's: its library loads behind
    // the opening when no city has been shown yet.
    if (!rt::skinLibrary(BaseSceneMediator::SKIN_LIBRARY)) {
        // The load is not waited for: the door is needed at stage 13, and walkingStage copes with
        // a library that has not arrived.
        if (auto city = rt::AssetQueue::get().find(BaseSceneMediator::SKIN_LIBRARY)) city->load();
    }
    start();
}

void CG1Mediator::after(double ms, std::function<void()> fn) { timers_.after(ms, std::move(fn)); }

void CG1Mediator::talk(uint32_t id, std::function<void()> then, bool auto2, bool isEffect) {
    TalkRequest request;
    request.talkkArr = CGXmlUtil::getCgTalkByID(id);
    request.sType = TALK_KIND;
    request.auto2 = auto2;
    request.isEffect = isEffect;
    // The choice is ignored: however the box reports back, the chain goes on.
    request.callBackFun = [then = std::move(then)](TalkCallback::Choice) { then(); };
    send(EventConst::SHOW_TALK, std::move(request));
}

void CG1Mediator::play(const std::string& label, double fps, std::function<void()> atEnd) {
    // Label and continuation are stored before the clip starts, so an end event finds them in
    // place. A new call drops a continuation still pending, and an empty atEnd means that the
    // range leads nowhere by itself.
    waitingFor_ = label;
    atEnd_ = std::move(atEnd);
    clip->setFrameRate(fps);
    clip->play(label, 1);
}

void CG1Mediator::onRangeEnd(rt::Event& e) {
    const auto* end = dynamic_cast<rt::LabelEvent*>(&e);
    // Ends of other ranges are ignored, such as "start", which start() plays on the clip directly.
    if (!end || end->label != waitingFor_ || !atEnd_) return;
    // Taken out before the call because next() may call play() again, as the end of "kill" starts
    // "roleIn"; clearing atEnd_ afterwards would wipe the new continuation.
    auto next = std::move(atEnd_);
    atEnd_ = nullptr;
    next();
}

void CG1Mediator::commanderPlay(const std::string& label, double fps) {
    if (auto sheet = std::dynamic_pointer_cast<CommanderSheet>(commander)) sheet->playLabel(label, fps);
}

void CG1Mediator::setFacing(double facing) {
    if (commander) commander->setScaleX(facing);
}

void CG1Mediator::start() {
    auto view = viewComponent();
    stage_ = 1;
    SoundTool::stopMusic(false);
    SoundTool::playMusic(MUSIC);
    view->setAlpha(0);
    clip->setFrameRate(CLIP_FPS);
    clip->play("start", 1);
    // Holds the clip at the opening of "start" through the first three talks; stage 4 releases it
    // before playing "kill".
    clip->setPaused(true);
    const double logicalW = GameConst::STAGE_WIDTH > 0 ? GameConst::STAGE_WIDTH : GameConst::BASE_STAGE_WIDTH;
    view->setScrollRect(rt::Rect{0, 0, logicalW, VIEW_H});
    talk(
        TALK_OPEN,
        [this] {
            stage_ = 2;
            // The fade and the talk run side by side, and the talk alone decides when stage 3
            // begins.
            fade_ = rt::Tween::to(viewComponent(), FADE_SECONDS, {{"alpha", 1}});
            talk(
                TALK_ARRIVAL,
                [this] {
                    stage_ = 3;
                    talk(TALK_ALARM, [this] {
                        stage_ = 4;
                        clip->setPaused(false);
                        play("kill", CLIP_FPS, [this] {
                            play("roleIn", CLIP_FPS, [this] {
                                stage_ = 5;
                                SoundTool::playSoundEffect("mySound");
                                auto generals = rt::find<GeneralInfosProxy>();
                                const int32_t skin =
                                    generals && generals->selfGeneral() ? skinIdOf(*generals->selfGeneral()) : 0;
                                commander = LoaderSprite1::create<CommanderSheet>(GameConst::SWF_URL + "lf_" +
                                                                                  std::to_string(skin));
                                commander->setPosition(COMMANDER_X, COMMANDER_Y);
                                commanderPlay("stand", STAND_FPS);
                                if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get()))
                                    holder->addChild(commander);
                                play("light", CLIP_FPS, [this] {
                                    stage_ = 6;
                                    talk(TALK_SENTRY, [this] { slideAndFight(); });
                                });
                            });
                        });
                    });
                },
                false, true);
        },
        true);
}

void CG1Mediator::slideAndFight() {
    stage_ = 7;
    auto view = viewComponent();
    // The window's x is read from the scroll rectangle and written back into a copy of it, so the
    // y, width and height set in start() stay as they were. It runs from 0 to 148, and FIGHT_SHOWN
    // then brings control to fightShown().
    slide_ = rt::Tween::to(view, SLIDE_SECONDS,
                           {rt::TweenProperty::custom(
                               "windowX", SCROLL,
                               [this] {
                                   auto r = viewComponent()->scrollRect();
                                   return r ? r->x : 0.0;
                               },
                               [this](double x) {
                                   auto r = viewComponent()->scrollRect().value_or(rt::Rect{});
                                   r.x = x;
                                   viewComponent()->setScrollRect(r);
                               })},
                           {.ease = rt::ease::linear, .onComplete = [this] {
                                send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHT_CONST, FIGHT_SHOWN));
                            }});
}

void CG1Mediator::fightShown() {
    // Accepted only after the slide has begun; the stage moves to 8 at once, so a second
    // FIGHT_SHOWN is ignored.
    if (stage_ != 7) return;
    stage_ = 8;
    const double cx = commander ? commander->x() : COMMANDER_X, cy = commander ? commander->y() : COMMANDER_Y;
    // Seats go out before the fighters are set up. With the commander at x 429.2 the left seat is
    // 429.2 - 148 = 281.2, since the window has moved by that much.
    send(EventConst::FIGHT_POINT, CG1Fight::seats(cx, cy));
    auto login = rt::find<LoginProxy>();
    const auto fighters = CG1Fight::fighters(login ? login->createId() : 0);
    auto screen = rt::find<FightMediator>();
    if (screen && screen->hasComponent() && !fighters.empty()) {
        screen->initFighter(fighters);
        screen->setForceValueDic(CG1Fight::powers());
        screen->startFight(CG1Fight::actions(fighters.front()));
    } else {
        rt::trace("CG1Mediator: the fight screen is not shown; the scripted fight is left out");
    }
    // Hidden because the fighter on the fight screen now stands in the commander's place.
    if (commander) commander->setVisible(false);
    // No continuation: fightOver() takes the scene on when the fight screen reports its end.
    play("fight", CLIP_FPS, {});
}

void CG1Mediator::fightOver() {
    if (stage_ != 8) return;
    stage_ = 10;
    after(FIGHT_HIDE_MS, [this] {
        send(EventConst::HIDE_UI, std::string(FightMediator::NAME));
        if (auto screen = rt::find<FightMediator>()) screen->removeAllFighter();
        play("fightOver", CLIP_FPS, {});
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get()); holder && commander) {
            holder->addChild(commander);
            commander->setVisible(true);
        }
        // Nested in the first delay, so the talk comes 3 s after the end of the fight.
        after(TALK_AFTER_MS, [this] {
            play("talk", CLIP_FPS, {});
            setFacing(-1);
            commanderPlay("stand", STAND_FPS);
            talk(TALK_AFTER, [this] {
                stage_ = 11;
                play("talkOver", FAST_FPS, [this] {
                    setFacing(1);
                    play("run", FAST_FPS, [this] {
                        stage_ = 12;
                        // Undoes the 20 fps that the two previous ranges ran at.
                        clip->setFrameRate(CLIP_FPS);
                        talk(TALK_DOOR, [this] { walkingStage(); });
                    });
                });
            });
        });
    });
}

void CG1Mediator::walkingStage() {
    stage_ = 13;
    auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!holder) return;
    auto toDoor = [this](rt::Event& e) {
        e.stopPropagation();
        // Passes the constants themselves, as walkTick() tests for the door by exact equality.
        setWalkTarget(DOOR_X, DOOR_Y);
    };
    if (bg) {
        listeners_.listen(*bg, rt::MouseEvent::CLICK, [this](rt::Event& e) {
            const auto* tap = dynamic_cast<rt::MouseEvent*>(&e);
            if (!tap) return;
            const rt::Point at = viewComponent()->globalToLocal({tap->stageX, tap->stageY});
            setWalkTarget(at.x, at.y);
        });
    }
    door = rt::createSkin(BaseSceneMediator::SKIN_LIBRARY, BaseSceneMediator::DOOR_CLASS);
    if (door) {
        door->setPosition(DOOR_X + DOOR_DX, DOOR_Y - DOOR_DY);
        if (auto* frames = dynamic_cast<rt::MovieClip*>(door.get())) frames->gotoAndStop("right");
        if (auto* sprite = dynamic_cast<rt::Sprite*>(door.get())) sprite->setButtonMode(true);
        holder->addChild(door);
        listeners_.listen(*door, rt::MouseEvent::CLICK, toDoor);
    } else {
        rt::trace("CG1Mediator: no door; the guide arrow leads to the door point");
    }
    // Added after the door, so that the commander is drawn over it when they meet.
    if (commander) holder->addChild(commander);
    arrow = GuideArrowComponent::create();
    if (arrow) {
        arrow->setType(GuideArrowComponent::DOWN);
        arrow->setDesc(StringTool::convertToHTML(CGXmlUtil::getCgDescByID(ARROW_DESC).value_or("")));
        arrow->setPosition(DOOR_X + DOOR_DX + DOOR_DX, DOOR_Y - DOOR_DY - ARROW_DY);
        holder->addChild(arrow);
        listeners_.listen(*arrow, rt::MouseEvent::CLICK, toDoor);
    }
    ScreenMovieFont caption;
    caption.body = StringTool::convertToHTML(CGXmlUtil::getCgDescByID(CAPTION_DESC).value_or(""));
    caption.showType = 1;
    caption.fontColor = CAPTION_COLOUR;
    send(EventConst::SHOW_SCREEN_MOVIE_FONT, caption);
}

void CG1Mediator::setWalkTarget(double x, double y) {
    // Public, so it may be called at any time: outside stage 13 or without a commander it does
    // nothing.
    if (stage_ != 13 || !commander) return;
    target_ = {x, y};
    setFacing(x > commander->x() ? 1 : -1);
    const double angle = std::atan2(y - commander->y(), x - commander->x());
    // Direction scaled to 8 units a tick: from (429.2, 339.66) to the door point (814, 384.8) the
    // distance is about 387.4 and the velocity about (7.95, 0.93).
    velocity_ = {WALK_SPEED * std::cos(angle), WALK_SPEED * std::sin(angle)};
    // A walk under way just gets the new target and velocity; the timer and the run label carry
    // on.
    if (walkTimer_.running()) return;
    commanderPlay("run", RUN_FPS);
    walkTimer_.every(WALK_MS, [this] { walkTick(); });
}

void CG1Mediator::walkTick() {
    const double nx = commander->x() + velocity_.x, ny = commander->y() + velocity_.y;
    // Looks one step ahead: while 8 units or more would remain, the step is taken, otherwise the
    // commander is set on the target itself. From the first standing place to the door that is 47
    // steps and an arrival on tick 48.
    if (std::hypot(target_.x - nx, target_.y - ny) >= WALK_SPEED) {
        commander->setPosition(nx, ny);
        return;
    }
    walkTimer_.stop();
    commander->setPosition(target_.x, target_.y);
    commanderPlay("stand", STAND_FPS);
    // Must stay last: enterField() removes the mediator, and this object may be gone when it
    // returns.
    if (target_.x == DOOR_X && target_.y == DOOR_Y) enterField();
}

void CG1Mediator::enterField() {
    stage_ = 14;
    // The facade's reference goes below: this call keeps the mediator alive.
    auto keep = rt::find<CG1Mediator>(NAME);
    if (auto field = FieldXmlUtild::createFieldById(FIELD)) send(PacketConst::CITY_TO_FIELD_S, *field);
    else rt::trace("CG1Mediator: field", FIELD, "is in no table; the cut-scene ends where it is");
    auto view = viewComponent();
    if (view && view->parent()) view->parent()->removeChild(view);
    facade().removeMediator(NAME);
}

GAME_MEDIATOR(CG1Mediator)
