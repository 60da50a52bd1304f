/*
 * Plays a combatant's animations and moves its bars. setLineClass has to come before setData,
 * which writes into the line; setData then picks the sheet, and skinInit takes the body when that
 * sheet arrives. The playback calls start a label on the body, and labelEnded hears when it has
 * run out, tells the listeners and returns to standing. Current hit points and anger are written
 * into the general's own data, while the start and end values stay in the fighter for init and
 * setEndState.
 */
#include "view/fight/Fighter.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/text/TextField.h"
#include "tool/ByteValueTool.h"
#include "tool/FilterEffect.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/fight/FightActionEffectTool.h"
#include "xmlUtils/FightActionEffectXmlUtild.h"

namespace {

// The share of a bar a value fills: within 0 and 1; a positive value over
// a maximum of 0 fills it.
double ratio(int32_t value, int32_t maximum) {
    if (value <= 0) return 0;
    // Tested after the value, so 0 of 0 is empty while 5 of 0 is full.
    if (maximum <= 0) return 1;
    return std::min(1.0, double(value) / double(maximum));
}

// Calling an empty std::function throws, so an unset question is answered with false before the
// call.
bool ask(const std::function<bool()>& question) { return question && question(); }

}  // namespace

Fighter::Fighter() : LoaderSprite1("", "commBase1", false) {}

Fighter::~Fighter() = default;

void Fighter::setLineClass(const rt::SkinClass& lineClass) {
    line_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lineClass.create());
    if (!line_) return;
    line_->setX(-22);
    addChild(line_);
    hpLine = line_->getChildByName("hpLine");
    angryLine = line_->getChildByName("angryLine");
    nameLabel = std::dynamic_pointer_cast<rt::TextField>(line_->getChildByName("nameLabel"));
    vocationView = std::dynamic_pointer_cast<rt::MovieClip>(line_->getChildByName("vocationView"));
    // The skin format has no masks: the bar's mask is the line's "hpMask".
    if (auto mask = line_->getChildByName("hpMask"); mask && hpLine) hpLine->setMask(mask);
    if (nameLabel) {
        nameLabel->setWordWrap(false);
        nameLabel->setDefaultTextFormat(rt::TextFormat("宋体", 12.0, 0x000000));
        nameLabel->setMouseEnabled(false);
        nameLabel->setFilters({FilterEffect::blackGlowFilter2()});
    }
    if (hpLine) {
        // Measured before showHp moves the bar. A bar 60 wide at x 10 gives startX -50; half the
        // hit points put it at -50 + 30 = -20, and full ones back at 10.
        totalLength = hpLine->width();
        startX = hpLine->x() - totalLength;
    }
}

void Fighter::setData(const GeneralVOPtr& general) {
    fighter_ = general;
    if (!fighter_) return;
    const GeneralVO& f = *fighter_;
    if (gearOf(f).mountId > 0) {
        const std::string id = std::to_string(gearOf(f).mountId);
        setUrl("mount/" + id + "/ms_" + id);
    } else {
        setUrl("lf_" + std::to_string(skinIdOf(f)));
    }
    if (nameLabel) nameLabel->setHtmlText(colorNameOf(f));
    if (line_) line_->setY(placeOf(f).textY == 0 ? -125 : placeOf(f).textY - 20);
    // Frames count from 1, so a general without a vocation (id 0) stops on the first frame.
    if (vocationView) vocationView->gotoAndStop(std::max(1, vocationId()));
    // Read before init(), which writes these start values back into the general.
    startHP = fightOf(f).currentHP;
    startAngre = fightOf(f).currentAngry;
    endHP = startHP;
    endAngre = startAngre;
    init();
}

void Fighter::baseInit() {
    if (!baseBitMap) return;
    baseBitMap->setPosition(-(baseBitMap->width() / 2), -baseBitMap->height());
    addChildAt(baseBitMap, 0);
}

void Fighter::init() {
    setVisible(true);
    if (!fighter_) return;
    fightOf(*fighter_).currentHP = startHP;
    showHp(startHP);
    fightOf(*fighter_).currentAngry = startAngre;
    showAngry(startAngre);
    if (body_) {
        body_->setFrameRate(STAND_FRAME_RATE * time_pre);
        body_->play("stand", -1);
        body_->setPaused(false);
    }
}

void Fighter::showHp(int32_t hp) {
    if (hpLine && fighter_) hpLine->setX(startX + ratio(hp, fightOf(*fighter_).maxHP) * totalLength);
}

void Fighter::showAngry(int32_t angry) {
    if (angryLine && fighter_) angryLine->setScaleX(ratio(angry, fightOf(*fighter_).maxAngry));
}

void Fighter::skinInit(const std::shared_ptr<rt::BitmapClip>& clip) {
    // cleared_ is not set back, so a fighter takes no body after clear().
    if (cleared_ || !fighter_) return;
    body_ = clip;
    if (placeOf(*fighter_).dir == "R") body_->setScaleX(-1);
    body_->setFrameRate(STAND_FRAME_RATE * time_pre);
    bodyEnded_ = body_->addEventListener(rt::LabelEvent::LABEL_END, [this](rt::Event& e) {
        if (const auto* ended = e.as<rt::LabelEvent>()) labelEnded(ended->label);
    });
    addChild(body_);
    // Adding the line again moves it above the body, which would otherwise cover it.
    if (line_) addChild(line_);

    const GeneralVO& f = *fighter_;
    // A mounted fighter's effects go by vocation, mount and weapon level, the others by skin. A
    // negative vocation id would wrap to a huge number in the unsigned cast, hence the lower limit
    // of 0.
    fightActionEffectArr =
        gearOf(f).mountId > 0
            ? FightActionEffectXmlUtild::createMountFightAttackEffect(
                  uint32_t(std::max(0, vocationId())), uint32_t(gearOf(f).mountId), uint32_t(gearOf(f).mountWeaponLv))
            : FightActionEffectXmlUtild::createFightAttackEffect(uint32_t(skinIdOf(f)));
    auto self = std::static_pointer_cast<Fighter>(shared_from_this());
    // The fighter owns both the effect list and the body, so a strong pointer back from either
    // would form a cycle and keep it alive.
    std::weak_ptr<Fighter> weak = self;
    for (const auto& effect : fightActionEffectArr) {
        effect->target = weak;
        body_->setFrameFunction(int(effect->frame), [weak] {
            if (auto fighter = weak.lock()) fighter->fireEffects();
        });
    }
    if (gearOf(f).mountId == 1 || gearOf(f).mountId == 2) loadRider();
}

void Fighter::fireEffects() {
    if (!body_) return;
    const int frame = body_->currentFrame();
    // One call starts the effects that share the frame: with effects at 3, 3 and 7, a call on
    // frame 3 starts the first two.
    for (const auto& effect : fightActionEffectArr)
        if (int(effect->frame) == frame) FightActionEffectTool::createEffectMC(*effect);
}

void Fighter::loadRider() {
    const std::string id = std::to_string(gearOf(*fighter_).mountId);
    headUrl = GameConst::SWF_URL + "mount/" + id + "/ms" + id + "_" + std::to_string(skinIdOf(*fighter_));
    auto rider = rt::make<rt::BitmapClip>();
    std::weak_ptr<Fighter> weak = std::static_pointer_cast<Fighter>(shared_from_this());
    std::weak_ptr<rt::BitmapClip> weakRider = rider;
    rider->addEventListener(rt::Event::COMPLETE, [weak, weakRider](rt::Event&) {
        auto self = weak.lock();
        auto clip = weakRider.lock();
        if (!self || !clip) return;
        self->riderPending_.reset();
        if (!self->body_ || self->cleared_ || clip->totalFrames() < 1) return;
        if (placeOf(*self->fighter_).dir == "R") clip->setScaleX(-1);
        self->rider_ = clip;
        self->addChild(clip);
        clip->follow(self->body_);
    });
    // The listener holds the rider weakly, so this member keeps it alive during loading. It is set
    // before the cache is called because the listener empties it on completion.
    riderPending_ = rider;
    BitmapClipCacher::instance().convertBitmapToRole(headUrl, rider);
}

int32_t Fighter::vocationId() const {
    return fighter_ && fightOf(*fighter_).vocation ? fightOf(*fighter_).vocation->id : 0;
}

// Asks the body's label, not isZJ_, so the pose is over as soon as another label plays.
bool Fighter::inSkillPose() const {
    return vocationId() == ARMOUR_VOCATION && body_ && body_->currentLabel() == "skillAttack";
}

void Fighter::endEvent(const char* type) {
    rt::Event e(type);
    dispatchEvent(e);
}

void Fighter::playOnce(const std::string& label) {
    body_->setFrameRate(ATTACK_FRAME_RATE * time_pre);
    body_->play(label, 1);
    body_->setPaused(false);
}

void Fighter::backToStand() {
    if (!body_) return;
    body_->setFrameRate(STAND_FRAME_RATE * time_pre);
    body_->play("stand", -1);
}

void Fighter::action() {
    if (body_) body_->setPaused(false);
}

void Fighter::attack() {
    isZJ_ = false;
    if (!body_ || !body_->hasLabel("attack")) {
        endEvent(ATTACK_END);
        return;
    }
    playOnce("attack");
}

void Fighter::skillAttack() {
    // Raised before the label check, so it is set even when nothing can be played; attack() and
    // stand() lower it.
    if (vocationId() == ARMOUR_VOCATION) isZJ_ = true;
    if (!body_ || !body_->hasLabel("skillAttack")) {
        endEvent(ATTACK_END);
        return;
    }
    playOnce("skillAttack");
}

void Fighter::grenadeAttack() {
    // A sheet without the throw would hold the fight up for ever.
    if (!body_ || !body_->hasLabel("grenade1")) {
        endEvent(GRENADE_END);
        return;
    }
    playOnce("grenade1");
}

void Fighter::stand() {
    isZJ_ = false;
    backToStand();
}

void Fighter::hurt(int32_t value) {
    if (!fighter_) return;
    if (gearOf(*fighter_).mountId > 0 && ask(context_.mountFeatureOpen))
        FightActionEffectTool::createDefenseMC(gearOf(*fighter_).mountDefenseLv, *this);
    unHurt(value);
    if (body_ && !inSkillPose()) playOnce("hurt");
}

// The value is signed: -30 takes 100 to 70, and 20 to 0. A gain is not cut at maxHP in the
// general; just the drawn bar stops at full.
void Fighter::unHurt(int32_t value) {
    if (!fighter_) return;
    fightOf(*fighter_).currentHP = std::max(0, fightOf(*fighter_).currentHP + value);
    showHp(fightOf(*fighter_).currentHP);
}

void Fighter::angry(int32_t value) {
    if (!fighter_) return;
    fightOf(*fighter_).currentAngry += value;
    showAngry(fightOf(*fighter_).currentAngry);
}

void Fighter::death() {
    if (body_ && ask(context_.secondCutSceneShown) && body_->hasLabel("up")) {
        // Playing and stopping at once holds the pose, and the fighter stays visible.
        body_->play("up", 1);
        body_->stop();
        body_->setPaused(true);
        return;
    }
    if (body_) body_->setPaused(true);
    setVisible(false);
}

void Fighter::labelEnded(const std::string& label) {
    if (!body_) return;
    // A listener called by endEvent may clear the fighter or start another label. This copy keeps
    // the clip alive meanwhile and lets the checks below tell whether it is still the body.
    auto keep = body_;
    if (label == "stand") return;
    if (label == "grenade1") {
        endEvent(GRENADE_END);
        // The second half of the throw has no event of its own; when it ends, the last line of
        // this method returns the body to standing.
        if (body_ == keep && !keep->isPlaying()) playOnce("grenade2");
        return;
    }
    if (label == "skillAttack" && vocationId() == ARMOUR_VOCATION) return;  // the pose holds
    if (label == "attack" || label == "skillAttack") endEvent(ATTACK_END);
    // A listener that started another animation keeps it.
    if (body_ == keep && !keep->isPlaying()) backToStand();
}

void Fighter::setEndState() {
    showHp(endHP);
    showAngry(endAngre);
}

void Fighter::clear() {
    cleared_ = true;
    if (line_ && line_->parent()) line_->parent()->removeChild(line_.get());
    if (body_ && bodyEnded_) body_->removeEventListener(bodyEnded_);
    bodyEnded_ = 0;
    // Loops over the members' addresses, so reset() empties body_ and rider_ themselves and later
    // playback calls take their paths without a body.
    for (auto* clip : {&body_, &rider_}) {
        if (!*clip) continue;
        (*clip)->clearFrameFunctions();
        (*clip)->setPaused(true);
        (*clip)->stop();
        (*clip)->destroy();
        clip->reset();
    }
    riderPending_.reset();
}

// time_pre is static and outlives the fighters, so a raised speed would otherwise carry over.
GAME_CLASS_RESET(Fighter, Game) { Fighter::time_pre = 1; }
