/*
 * Plays a list of fight entries as a chain of timers: fightHandle takes one entry per tick,
 * playAction starts the actor's move, hitEffectFun applies the results, and roundOver restarts the
 * step timer that the tick stopped. A shared Action carries the entry, the slot counter and the
 * barrage through these phases, while Run holds the fighters and the queues of numbers and deaths.
 * Timed work goes through after(), which drops a job once its Run is gone; the talk and grenade
 * callbacks check the same thing themselves. Fighters have to be set before startFight, because
 * the end state is summed over the fighters present at that moment.
 */
#include "view/fight/FightPlayback.h"

#include <algorithm>
#include <cmath>

#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"
#include "VO/fight/FightEffectVO.h"
#include "rt/core/Runtime.h"
#include "rt/core/Trace.h"
#include "tool/MoveTool.h"
#include "tool/ShakeEffect.h"
#include "tool/SoundTool.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/fight/FightBuffTool.h"
#include "view/fight/Fighter.h"
#include "view/fight/TopBarComponent.h"
#include "xmlUtils/GrenadeXmlUtild.h"

// The fighters of one fight and what its actions have queued.
struct FightPlayback::Run {
    std::map<std::string, std::shared_ptr<Fighter>> fighterObj;
    // Numbers that wait for their slot. Each delayed job takes the front entry, not one of its
    // own, so one push must go with one scheduled job.
    std::deque<HurtNumber> hurtDelayArr;
    // Weak entries: a queued death does not keep its fighter alive, and deathFun skips one that
    // has gone.
    std::deque<std::weak_ptr<Fighter>> deathDelayArr;
    // Filled by getEndState before the list has played, so it names those who will die; a replay's
    // end uses it to lay them down.
    std::vector<std::shared_ptr<Fighter>> deadArr;

    Fighter* fighter(const std::string& key) const {
        auto it = fighterObj.find(key);
        return it == fighterObj.end() ? nullptr : it->second.get();
    }
    // Turns a plain reference back into shared ownership so that queues and delayed jobs can hold
    // the fighter weakly. The fighter must already be owned by a shared_ptr.
    std::shared_ptr<Fighter> held(const Fighter& f) const {
        return std::static_pointer_cast<Fighter>(const_cast<Fighter&>(f).shared_from_this());
    }
};

// One action in play: its entry, its slot counter (from 0 at its tick,
// through its phases) and its barrage.
struct FightPlayback::Action {
    explicit Action(const FightAttackVO& entry) : action(entry) {}
    FightAttackVO action;
    int slot = 0;
    bool barrageBuilt = false;
    int barrageCount = 0;
    // Taking a slot also uses it up: each call pushes the action's next item 200 ms (at normal
    // speed) further back, even if the caller then finds nothing to show.
    int nextSlot() { return slot++; }
    bool isGrenade() const { return !action.skill && action.grenadeID > 0; }
};

namespace {

constexpr const char* MISS_KEY = "0";
constexpr const char* FIGHT_BACK_KEY = "2";
constexpr const char* BLOCK_KEY = "3";
constexpr const char* UN_SKILL_KEY = "4";
constexpr int32_t BARRAGE_TALENT = 45;
constexpr int32_t UN_HURT_VOCATION = 3;  // hits without a reaction, counted in full
constexpr int32_t NO_CLIP_VOCATION = 5;  // normal hits without the hurt clip
constexpr uint32_t HIDDEN_BUFF = 1;      // its clip never shows; its removal stands the fighter
constexpr uint32_t OVER_FIGHTER_BUFF = 4;

// Gives 0 for a fighter without data or vocation, which leads callers to their default wait and
// reaction.
int32_t vocationOf(const Fighter& f) {
    const auto& g = f.data();
    return g && fightOf(*g).vocation ? fightOf(*g).vocation->id : 0;
}

// A fighter without data counts as left, so its points go to the left sum and its clips are not
// mirrored.
bool rightSide(const Fighter& f) { return f.data() && placeOf(*f.data()).dir == "R"; }

rt::Point feet(const Fighter& f) { return {f.x(), f.y()}; }

// The clip goes directly above the fighter in the fighter's container.
void putAbove(rt::DisplayObject& clip, const Fighter& fighter) {
    auto* container = fighter.parent();
    if (!container || clip.parent() != container) return;
    const int at = container->getChildIndex(&fighter);
    const int mine = container->getChildIndex(&clip);
    if (at < 0 || mine < 0) return;
    // Moving a clip up from below takes it out from under the fighter, who slides down one place.
    // With the fighter at 3, a clip at 7 goes to 4; a clip at 1 goes to 3 while the fighter drops
    // to 2.
    container->setChildIndex(&clip, mine > at ? at + 1 : at);
}

}  // namespace

FightPlayback::FightPlayback(FightPlaybackHost& host)
    : host_(host), floats_(std::make_shared<FightFloatLayer>()), clips_(std::make_shared<FightClipPools>()) {
    // The listener captures plain this because weak_from_this() is still empty during
    // construction.
    fightTimer_.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { fightHandle(); });
}

FightPlayback::~FightPlayback() = default;

void FightPlayback::bind(const std::shared_ptr<rt::DisplayObjectContainer>& screen,
                         std::shared_ptr<TopBarComponent> topBar, FightFloatLayer::Strips strips,
                         std::map<std::string, rt::SkinClass> effectClassObj,
                         std::vector<rt::SkinClass> skillClassArr) {
    // The screen and the top bar are kept as weak references, so each use has to lock them and
    // cope with their absence.
    screen_ = screen;
    topBar_ = topBar;
    floats_->setContainer(screen);
    floats_->setStrips(std::move(strips));
    clips_->setContainer(screen);
    effectClassObj_ = std::move(effectClassObj);
    skillClassArr_ = std::move(skillClassArr);
}

double FightPlayback::random() const { return random_ ? random_() : rt::Runtime::get().randomUnit(); }

void FightPlayback::after(double ms, std::function<void(Run&)> job) {
    if (!run_) return;
    if (ms <= 0) {
        // The local copy keeps the Run alive while the job works, even if the job itself leads to
        // the fighters being dropped. Callers must expect a wait of 0 to run the job before
        // after() returns.
        auto run = run_;
        job(*run);
        return;
    }
    // Holding both weakly is what cancels old work: run_ is the lasting owner of a Run, so
    // replacing it makes the lock fail when the timer fires. While a job runs, both are locked,
    // which is why jobs may capture plain this. The playback itself must be owned by a shared_ptr,
    // or the lock never succeeds.
    std::weak_ptr<FightPlayback> self = weak_from_this();
    std::weak_ptr<Run> fight = run_;
    rt::setTimeout(
        [self, fight, job = std::move(job)] {
            auto playback = self.lock();
            auto run = fight.lock();
            if (playback && run) job(*run);
        },
        ms);
}

// ---------------------------------------------------------------- fighters

void FightPlayback::setFighters(std::map<std::string, std::shared_ptr<Fighter>> fighterObj, Sums sums) {
    // The old Run goes first, so its pending jobs are dead and the step timer is stopped before
    // the new table comes in.
    dropFighters();
    run_ = std::make_shared<Run>();
    run_->fighterObj = std::move(fighterObj);
    LTotalHp = sums.LTotal;
    RTotalHp = sums.RTotal;
    LCurrentHp = LStartHp = sums.LCurrent;
    RCurrentHp = RStartHp = sums.RCurrent;
}

// The entry list and step_ stay as they are; only the fighters, the timer and the playing flag are
// cleared.
void FightPlayback::dropFighters() {
    run_.reset();
    fightTimer_.stop();
    _isPlayFight = false;
}

// The pointer is not owning and is good only as long as the fighter's Run lives, so delayed code
// should look the key up again or hold the fighter weakly.
Fighter* FightPlayback::fighter(const std::string& key) const { return run_ ? run_->fighter(key) : nullptr; }

const std::map<std::string, std::shared_ptr<Fighter>>* FightPlayback::fighterObj() const {
    return run_ ? &run_->fighterObj : nullptr;
}

const std::vector<std::shared_ptr<Fighter>>& FightPlayback::deadArr() const {
    // Gives the returned reference something lasting to point at when there is no Run.
    static const std::vector<std::shared_ptr<Fighter>> none;
    return run_ ? run_->deadArr : none;
}

size_t FightPlayback::waitingNumbers() const { return run_ ? run_->hurtDelayArr.size() : 0; }

size_t FightPlayback::waitingDeaths() const { return run_ ? run_->deathDelayArr.size() : 0; }

bool FightPlayback::isPlayFight() const { return run_ && _isPlayFight; }

// ---------------------------------------------------------------- playing

void FightPlayback::startFight(std::vector<FightEntry> entries) {
    entries_ = std::move(entries);
    step_ = 0;
    _isPlayFight = true;
    // Stopping before starting gives the first entry a full interval even if the timer was already
    // running.
    fightTimer_.stop();
    fightTimer_.start();
    if (run_) getEndState(*run_);
}

void FightPlayback::playAgain() {
    LCurrentHp = LStartHp;
    RCurrentHp = RStartHp;
    if (auto bar = topBar_.lock()) {
        bar->setHp(LCurrentHp, LTotalHp, "L");
        bar->setHp(RCurrentHp, RTotalHp, "R");
    }
    // Fighters go back to their initial state through init(); deadArr and the end state summed by
    // startFight are kept, as the list is the same.
    if (run_)
        for (const auto& [key, f] : run_->fighterObj) f->init();
    step_ = 0;
    _isPlayFight = true;
    fightTimer_.stop();
    fightTimer_.start();
}

void FightPlayback::setFourfold(bool fourfold) {
    time_pre_ = fourfold ? PLAY_SPEED : 1;
    // Durations are multiplied by time_pre_, frame rates by its reciprocal: at 0.25 a 500 ms wait
    // becomes 125 ms and the rate factor becomes 4. The fighters' factor is static, so it is
    // shared by all of them.
    Fighter::time_pre = 1 / time_pre_;
    FightActionEffectTool::setTime_pre(1 / time_pre_);
    MoveTool::setParabolaTimerDelayPer(time_pre_);
}

void FightPlayback::fightHandle() {
    // The end comes one tick after the last entry was taken: with two entries, ticks one and two
    // play them and tick three ends the fight.
    if (step_ >= entries_.size()) {
        fightEndHandle();
        return;
    }
    if (!run_) return;
    fightTimer_.stop();
    const FightEntry& entry = entries_[step_];
    if (const auto* talk = std::get_if<FightTalk>(&entry)) {
        // The step moves on before the host is called, so a dialogue that resumes at once
        // continues with the next entry and does not repeat this one.
        ++step_;
        std::weak_ptr<FightPlayback> self = weak_from_this();
        std::weak_ptr<Run> fight = run_;
        // A copy, because entry points into entries_, which the host could replace while the
        // dialogue is being shown.
        const FightTalk lines = *talk;
        // The step timer stays stopped until the callback. A dialogue that closes after the
        // playback has ended, or after its fighters were dropped, does not start it again.
        host_.showTalk(lines, [self, fight] {
            auto playback = self.lock();
            if (playback && fight.lock() && playback->_isPlayFight) playback->fightTimer_.start();
        });
        return;
    }
    ++step_;
    playAction(std::get<FightAttackVO>(entry));
}

void FightPlayback::playAction(const FightAttackVO& entry) {
    // Keeps this fight's Run alive for the whole call and lets the code below notice if the host
    // or a landed grenade has changed the fight.
    auto run = run_;
    auto play = std::make_shared<Action>(entry);
    const FightAttackVO& a = play->action;
    host_.setStep(a.step);
    displayBuffEffect(*run, *play, 1);
    Fighter* actor = run->fighter(a.index);
    // Without an actor there is nothing to wait for: the hit phase runs at once, and the attack
    // effects and the counter-attack word are left out.
    if (!actor) {
        displayTalentEffect(*run, *play, 1);
        hitEffectFun(play);
        return;
    }
    auto hitPhase = [this, play](Run&) { hitEffectFun(play); };
    const int32_t vocation = vocationOf(*actor);
    if (a.skill && a.skill->id > 0) {
        const uint32_t name = a.skill->nameImg;
        // The slot is taken even if the skill has no name image. nameImg counts from 1, so 1 picks
        // skillClassArr_[0] and 0 shows no name.
        const int slot = play->nextSlot();
        if (name >= 1 && name <= skillClassArr_.size()) textEffect(skillClassArr_[name - 1], *actor, slot);
        actor->skillAttack();
        FightBuffTool::removeAngryBuff(a.index);
        const double wait = vocation == 1   ? SKILL_NEXT_TIME_V1
                            : vocation == 2 ? SKILL_NEXT_TIME_V2
                            : vocation == 3 ? SKILL_NEXT_TIME_V3
                            : vocation == 4 ? SKILL_NEXT_TIME_V4
                                            : SKILL_NEXT_TIME;
        // The job shares ownership of the Action, so the slot counter goes on where the opening
        // phase left it. With the skill name in slot 0 and no other words, the first hit number
        // gets slot 1 and shows 200 ms after the hit.
        after(wait * time_pre_, hitPhase);
    } else if (play->isGrenade()) {
        grenadeAttack(play, *actor);
    } else {
        actor->attack();
        after((vocation == 2 ? ATTACK_NEXT_TIME_V2 : ATTACK_NEXT_TIME) * time_pre_, hitPhase);
    }
    // The grenade may have landed already (no body, no clip): the actor is
    // looked up again.
    if (!run_ || run_ != run) return;
    actor = run->fighter(a.index);
    if (!actor) return;
    if (a.isFightBack) textEffect(FIGHT_BACK_KEY, *actor, play->nextSlot());
    displayEffect(*run, *play, a.attackEffectArr);
    displayTalentEffect(*run, *play, 1);
}

void FightPlayback::hitEffectFun(const std::shared_ptr<Action>& play) {
    auto run = run_;
    if (!run) return;
    displayTalentEffect(*run, *play, 2);
    displayBuffEffect(*run, *play, 2);
    if (play->action.isBomb) shake();
    for (const FightEffectVO& effect : play->action.hitEffectArr) hitEntry(*run, play, effect);
    // Scheduled even when no target was hit. The tick stopped the step timer, so without this job
    // the playback would stand still after the action.
    after(HIT_TAIL_TIME * time_pre_, [this, play](Run&) { roundOver(play); });
}

void FightPlayback::hitEntry(Run& run, const std::shared_ptr<Action>& play, const FightEffectVO& effect) {
    Fighter* target = run.fighter(effect.index);
    if (!target) return;
    if (!effect.isHit) {
        // Passes the counter without advancing it: with slot at 3, both the miss and the following
        // item show at 600 ms.
        textEffect(MISS_KEY, *target, play->slot);  // shows with the next item
    } else {
        // Words take their slots before the number. For a blocked hit starting at slot 0 the block
        // word shows at once and the number 200 ms later.
        if (effect.effectType & FightEffectVO::BLOCK) textEffect(BLOCK_KEY, *target, play->nextSlot());
        if (effect.effectType & FightEffectVO::UN_SKILL) textEffect(UN_SKILL_KEY, *target, play->nextSlot());
        if (effect.effectType & FightEffectVO::ZIPPO) FightBuffTool::createZippoMC(*target);
        if (effect.effectType & FightEffectVO::HP) {
            // The top bar changes here at once, while the number waits for its slot.
            hitPoints(run, play, *target, effect);
            const bool armour = vocationOf(*target) == Fighter::ARMOUR_VOCATION && target->isZJ();
            hpNumber(run, effect.effectPoint, *target, play->action.isBomb, armour, play->nextSlot());
        }
        if (effect.effectType & FightEffectVO::ANGRY) {
            target->angry(effect.effectPoint);
            FightBuffTool::setAngryBuff(*target);
        }
    }
    // Checked outside the hit branch, so a missed entry can report a death too.
    if (!effect.isLive) {
        if (rightSide(*target) && host_.secondCutSceneShown()) host_.enemyDied();
        // One queue entry per scheduled job. deathFun takes the oldest entry, so deaths keep their
        // order even if the speed changes between two of them.
        run.deathDelayArr.push_back(run.held(*target));
        after(DEATH_TIME * time_pre_, [this](Run& fight) { deathFun(fight); });
    }
}

void FightPlayback::hitPoints(Run& run, const std::shared_ptr<Action>& play, Fighter& target,
                              const FightEffectVO& effect) {
    const FightAttackVO& a = play->action;
    Fighter* actor = run.fighter(a.index);
    if (!actor) return;  // only the number shows
    const int32_t point = effect.effectPoint;
    if (vocationOf(*actor) == UN_HURT_VOCATION) {
        target.unHurt(point);
        changeTop(point, target);
        return;
    }
    // Read before hurt() is called on the target. Damage beyond the remaining points is cut for
    // the side's sum only: with 30 left, a hit of -50 takes 30 off the top bar while the floating
    // number still says -50. Healing passes through unchanged.
    const int32_t left = fightOf(*target.data()).currentHP;
    changeTop(point < 0 && -point > left ? -left : point, target);

    // The reaction now, or when the barrage has rained on the target's column.
    std::weak_ptr<Fighter> held = run.held(target);
    auto reactLater = [&] {
        const int n = barrage(play, target);
        // No barrage could be built (no clip, or no seat points), so the reaction must come now or
        // it would be lost.
        if (n <= 0) {
            target.hurt(point);
            return;
        }
        // Clip j starts at j x 20 ms, so the reaction comes one beat after the last: 15 clips
        // start between 0 and 280 ms and the target reacts at 300 ms, all scaled by the speed. The
        // inner job captures copies, as the outer lambda's references end with this call.
        after(n * BARRAGE_TIME * time_pre_, [held, point](Run&) {
            if (auto f = held.lock()) f->hurt(point);
        });
    };
    if (a.skill) {
        const uint32_t kind = a.skill->hurtEffect;
        // Kind 0 has neither reaction nor clip; the top bar already has its points and hitEntry
        // still shows the number.
        if (kind == 0) return;
        if (kind == 3) {
            hurtClip("hurtSkill1", target, false);
            reactLater();
            return;
        }
        target.hurt(point);
        if (kind == 1) hurtClip("hurtSkill1", target, false);
        else if (kind == 2) hurtClip("hurtSkill2", target, true);
        else hurtClip("hurtSkill" + std::to_string(kind), target, false);
        return;
    }
    // Only a barrage talent of the opening phase counts. It puts the reaction off until the rain
    // is over, while the "hurt" clip still shows at once.
    const bool barrageTalent = std::any_of(a.talentArr.begin(), a.talentArr.end(), [](const FightTalentVO& t) {
        return t.type == BARRAGE_TALENT && t.displayTime == 1;
    });
    const bool clip = vocationOf(*actor) != NO_CLIP_VOCATION && !play->isGrenade();
    if (!barrageTalent) target.hurt(point);
    if (clip) hurtClip("hurt", target, false);
    if (barrageTalent) reactLater();
}

void FightPlayback::roundOver(const std::shared_ptr<Action>& play) {
    // After a skip the step timer must stay stopped, and the closing effects, talents and buffs
    // are left out as well.
    if (!_isPlayFight) return;
    auto run = run_;
    if (!run) return;
    fightTimer_.start();
    displayEffect(*run, *play, play->action.roundOverEffectArr);
    displayTalentEffect(*run, *play, 3);
    displayBuffEffect(*run, *play, 3);
}

// Serves the effects at the start and at the end of an action. Only hit point entries use a slot;
// anger changes apply at once and show no number.
void FightPlayback::displayEffect(Run& run, Action& play, const std::vector<FightEffectVO>& effects) {
    for (const FightEffectVO& effect : effects) {
        Fighter* target = run.fighter(effect.index);
        if (!target) continue;
        if (effect.effectType & FightEffectVO::HP) {
            target->hurt(effect.effectPoint);
            hpNumber(run, effect.effectPoint, *target, false, false, play.nextSlot());
        }
        if (effect.effectType & FightEffectVO::ANGRY) {
            target->angry(effect.effectPoint);
            FightBuffTool::setAngryBuff(*target);
        }
    }
}

void FightPlayback::displayTalentEffect(Run& run, Action& play, int32_t phase) {
    for (const FightTalentVO& talent : play.action.talentArr) {
        if (talent.displayTime != phase) continue;
        // The talent's type number is itself the key of its word, so type 45 looks up "45". A
        // talent whose fighter is missing uses no slot.
        if (Fighter* f = run.fighter(talent.index)) textEffect(std::to_string(talent.type), *f, play.nextSlot());
    }
}

void FightPlayback::displayBuffEffect(Run& run, const Action& play, uint32_t phase) {
    for (const BuffVO& buff : play.action.buffArr) {
        if (buff.displayTime != phase) continue;
        Fighter* f = run.fighter(buff.index);
        if (!f) continue;
        // Type 2 takes a buff away and type 1 creates one; other values are ignored. Buffs use no
        // slots and change the screen immediately.
        if (buff.displayType == 2) {
            FightBuffTool::removeBuffByVO(buff);
            if (buff.id == HIDDEN_BUFF) f->stand();
            continue;
        }
        if (buff.displayType != 1) continue;
        auto clip = FightBuffTool::createBuffMC(buff);
        if (!clip) continue;
        const double s = rightSide(*f) ? -1 : 1;
        if (buff.id == HIDDEN_BUFF) {
            clip->setX(f->x() + buff.xPos * s);
            clip->setScaleX(s);
            clip->setVisible(false);
        } else {
            clip->setX(f->x() + buff.xPos);
        }
        clip->setY(f->y() + buff.yPos);
        // Starts the clip at a random frame. Frames count from 1, so a result of 0 is raised: with
        // 10 frames, 0.05 gives 0 and becomes 1, while 0.95 gives 9.
        const int frame = int(std::floor(clip->totalFrames() * random()));
        clip->gotoAndPlay(std::max(1, frame));
        if (buff.id == OVER_FIGHTER_BUFF) putAbove(*clip, *f);
    }
}

// ---------------------------------------------------------------- grenades

void FightPlayback::grenadeAttack(const std::shared_ptr<Action>& play, Fighter& actor) {
    std::weak_ptr<FightPlayback> self = weak_from_this();
    std::weak_ptr<Run> fight = run_;
    // The id is known only once addEventListener has returned, yet the listener needs it to remove
    // itself; the shared cell is filled in afterwards. That is why the listener is added before
    // grenadeAttack() starts the move that ends in the event.
    auto listener = std::make_shared<rt::ListenerId>(0);
    Fighter* raw = &actor;
    *listener = actor.addEventListener(Fighter::GRENADE_END, [self, fight, play, listener, raw](rt::Event&) {
        raw->removeEventListener(*listener);  // once
        auto playback = self.lock();
        // The first test matters: with the fight gone and run_ empty, the comparison alone would
        // match null with null.
        if (playback && fight.lock() && fight.lock() == playback->run_) playback->throwGrenade(play);
    });
    actor.grenadeAttack();
}

void FightPlayback::throwGrenade(const std::shared_ptr<Action>& play) {
    if (!_isPlayFight || !run_) return;
    const FightAttackVO& a = play->action;
    Fighter* actor = run_->fighter(a.index);
    Fighter* target = run_->fighter(a.skillTarget);
    const std::string cls = "Bomb" + std::to_string(GrenadeXmlUtild::getGrenadeImg(uint32_t(a.grenadeID)));
    // If either fighter or the clip is missing there is no flight, and the hit phase follows
    // directly, so the action still reaches roundOver.
    auto clip = actor && target ? clips_->getBombMC(cls) : nullptr;
    if (!clip) {
        hitEffectFun(play);
        return;
    }
    ParabolaFlight flight;
    flight.target = clip;
    flight.startPoint = {actor->x(), actor->y() - 100};
    flight.endPoint = {target->x(), target->y() - 10};
    clip->setPosition(flight.startPoint.x, flight.startPoint.y);
    std::weak_ptr<FightPlayback> self = weak_from_this();
    std::weak_ptr<Run> fight = run_;
    // The flight's end keeps the clip and the Action alive but holds the playback and the fight
    // weakly.
    flight.endFun = [self, fight, play, cls, clip] {
        if (auto playback = self.lock()) playback->grenadeLanded(fight, play, cls, clip);
    };
    MoveTool::startParabolaMove(std::move(flight));
}

void FightPlayback::grenadeLanded(const std::weak_ptr<Run>& fight, const std::shared_ptr<Action>& play,
                                  const std::string& cls, const std::shared_ptr<rt::MovieClip>& clip) {
    // A grenade still in the air when the playback ends goes back to the pool with no hit phase,
    // unlike a skill or normal attack whose wait is already scheduled.
    if (!_isPlayFight || !run_ || fight.lock() != run_) {
        clips_->clearBombMC(cls, clip);
        return;
    }
    clip->play();  // the explosion; its "stop" pools it
    shake();
    hitEffectFun(play);
    SoundTool::playSoundEffect(GrenadeXmlUtild::getGrenadeSound(uint32_t(play->action.grenadeID)));
}

// ---------------------------------------------------------------- clips

const std::vector<rt::Point>& FightPlayback::sidePoints(const Fighter& fighter) const {
    return rightSide(fighter) ? RPointArr : LPointArr;
}

int FightPlayback::barrage(const std::shared_ptr<Action>& play, const Fighter& target) {
    // One barrage per action: later targets get the same count and so the same delay, but no rain
    // of their own. The flag is set before the checks below, so a failed attempt is not repeated
    // and gives 0 again.
    if (play->barrageBuilt) return play->barrageCount;
    play->barrageBuilt = true;
    const auto& points = sidePoints(target);
    // Three seats make a column and its first and last seat points bound the rain: seat 4 is in
    // column 1, which uses points 3 and 5.
    const size_t column = placeOf(*target.data()).seatID / 3;
    if (column * 3 + 2 >= points.size()) return 0;
    const rt::Point a = points[column * 3], b = points[column * 3 + 2];
    const double top = std::min(a.y, b.y) - 100, bottom = std::max(a.y, b.y) + 100;
    const double left = std::min(a.x, b.x) - 50, right = std::max(a.x, b.x) + 50;
    std::vector<std::shared_ptr<rt::MovieClip>> rain;
    // Heights are picked first because the horizontal spacing needs the final count. Each step
    // adds 10 to 19 pixels, so seat points at y 200 and 300 give a range of 100 to 400 and 16 to
    // 31 clips.
    for (double y = std::trunc(top); y <= bottom; y = std::trunc(y + 10 + random() * 10)) {
        auto clip = clips_->getSkillMC("hurtSkill3", false);
        if (!clip) break;
        clip->setY(y);
        rain.push_back(std::move(clip));
    }
    const int n = int(rain.size());
    play->barrageCount = n;
    if (n == 0) return 0;
    const double spacing = (right - left) / n;
    // The rain sweeps from the right edge for a left-side target and from the left edge for a
    // right-side one; each clip is then shifted by up to 50 pixels either way.
    const bool fromRight = !rightSide(target);
    for (int j = 0; j < n; ++j) {
        auto& clip = rain[size_t(j)];
        clip->setX((fromRight ? right - j * spacing : left + j * spacing) + random() * 100 - 50);
        // Each clip joins the screen only on its turn. The first has a wait of 0 and is added
        // before barrage() returns.
        after(BARRAGE_TIME * j * time_pre_, [this, clip](Run&) {
            if (auto container = screen_.lock()) container->addChild(clip);
            clip->gotoAndPlay(1);
        });
    }
    return n;
}

void FightPlayback::hurtClip(const std::string& cls, Fighter& target, bool atRowPoint) {
    auto clip = clips_->getSkillMC(cls);
    if (!clip) return;
    clip->setScaleX(rightSide(target) ? -1 : 1);
    rt::Point at = feet(target);
    if (vocationOf(target) == UN_HURT_VOCATION) at.y += 20;
    if (atRowPoint) {
        const auto& points = sidePoints(target);
        // The remainder gives the row, so seat 7 uses point 1, in the first column of its side. If
        // that point is missing, the clip stays at the target's feet.
        const size_t row = placeOf(*target.data()).seatID % 3;
        if (row < points.size()) at = points[row];
        putAbove(*clip, target);
    }
    clip->setPosition(at.x, at.y);
    clip->gotoAndPlay(1);
}

// ---------------------------------------------------------------- floating items

void FightPlayback::hpNumber(Run& run, int32_t value, Fighter& target, bool bomb, bool armour, int slot) {
    // Slot 0 shows at once and skips the queue. A later slot waits: slot 2 means 400 ms at normal
    // speed and 100 ms at fourfold.
    if (slot <= 0) {
        floats_->showNumber(value, feet(target), bomb, armour);
        return;
    }
    run.hurtDelayArr.push_back({value, run.held(target), bomb, armour});
    after(SLOT_TIME * slot * time_pre_, [this](Run& fight) {
        if (fight.hurtDelayArr.empty()) return;
        // Copied out before the pop, which destroys the queue's entry. The position is read only
        // now, so the number appears where the fighter stands at that moment.
        HurtNumber oldest = fight.hurtDelayArr.front();
        fight.hurtDelayArr.pop_front();
        if (auto f = oldest.target.lock()) floats_->showNumber(oldest.value, feet(*f), oldest.bomb, oldest.armour);
    });
}

void FightPlayback::textEffect(const rt::SkinClass& cls, Fighter& target, int slot) {
    if (slot <= 0) {
        floats_->showText(cls, feet(target));
        return;
    }
    std::weak_ptr<Fighter> held = std::static_pointer_cast<Fighter>(target.shared_from_this());
    after(SLOT_TIME * slot * time_pre_, [this, cls, held](Run&) {
        if (auto f = held.lock()) floats_->showText(cls, feet(*f));
    });
}

// An unknown key, or one with an empty class, is traced and dropped. The caller has already taken
// its slot, so the items after it keep their times.
void FightPlayback::textEffect(const std::string& key, Fighter& target, int slot) {
    auto it = effectClassObj_.find(key);
    if (it == effectClassObj_.end() || !it->second) {
        rt::trace(MISSING_TEXT);
        return;
    }
    textEffect(it->second, target, slot);
}

// ---------------------------------------------------------------- deaths, the top bar, the end

void FightPlayback::deathFun(Run& run) {
    if (run.deathDelayArr.empty()) return;
    auto oldest = run.deathDelayArr.front().lock();
    run.deathDelayArr.pop_front();
    if (oldest) displayDeath(*oldest);
}

void FightPlayback::displayDeath(Fighter& fighter) {
    // The fighter's buffs are taken off by its index before the death animation starts.
    if (fighter.data()) FightBuffTool::removeBuffByFighter(coreOf(*fighter.data()).index);
    fighter.death();
}

void FightPlayback::changeTop(int32_t point, const Fighter& target) {
    const bool right = rightSide(target);
    int32_t& sum = right ? RCurrentHp : LCurrentHp;
    // The sum is kept up to date even when the bar is gone. For a right-side target, 500 with a
    // point of -120 becomes 380 and is sent with "R".
    sum += point;
    if (auto bar = topBar_.lock()) bar->setHp(sum, right ? RTotalHp : LTotalHp, right ? "R" : "L");
}

// Runs through the whole list before anything plays and adds each hit to its target's end values,
// so a replay can jump to its result at any moment. It adds to what is already there, which is why
// playAgain does not call it.
void FightPlayback::getEndState(Run& run) {
    for (const FightEntry& entry : entries_) {
        const auto* action = std::get_if<FightAttackVO>(&entry);
        if (!action) continue;
        for (const FightEffectVO& effect : action->hitEffectArr) {
            if (!effect.isHit) continue;
            auto it = run.fighterObj.find(effect.index);
            if (it == run.fighterObj.end()) continue;
            Fighter& f = *it->second;
            if (effect.effectType & FightEffectVO::HP) f.changeEndHP(effect.effectPoint);
            if (effect.effectType & FightEffectVO::ANGRY) f.changeEndAngre(effect.effectPoint);
            if (!effect.isLive) run.deadArr.push_back(it->second);
        }
    }
}

void FightPlayback::shake() {
    auto screen = screen_.lock();
    // A screen that is not on the stage is left alone.
    if (screen && screen->stage()) ShakeEffect::shake(screen);
}

void FightPlayback::fightEndHandle() {
    if (!_isPlayFight) return;  // one end per playback
    // Cleared before the host is called, so a repeated call returns early, and a roundOver still
    // pending does not restart the timer.
    _isPlayFight = false;
    fightTimer_.stop();
    if (!host_.isPlayAgain()) {
        host_.liveFightEnded();
        return;
    }
    // From here on only a replay: grenades in flight are stopped before the fighters are put into
    // their end state.
    MoveTool::stopAllParabolaMove();
    host_.replayEnded();
    // Taken after replayEnded(), so if the host drops the fighters there, this part is skipped.
    if (auto run = run_) {
        for (const auto& [key, f] : run->fighterObj) {
            f->stand();
            f->setEndState();
        }
        // Deaths come after the loop above, as stand() would otherwise follow the death animation.
        for (const auto& f : run->deadArr) displayDeath(*f);
    }
    // Searches backwards past closing talks, so a list ending with action step 7 and a talk leaves
    // the counter at 7.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (const auto* action = std::get_if<FightAttackVO>(&*it)) {
            host_.setStep(action->step);
            break;
        }
    }
    FightBuffTool::removeAllBuffMC();
    FightActionEffectTool::removeAllEffectMC();
}
