/*
 * Draws one scene figure and drives its animations, text lines, icons, talk bubble and effects.
 * Inside skin_ the figure is shown by the plain sheet, the mount or the black clip; showPart()
 * switches them, and playLabel() and queuePlay() address the plain sheet or the mount, whichever
 * is visible. construct() applies the record through setRole(). Libraries can arrive later, so the
 * icon setters store the wish and their callbacks read it on arrival. removeSelf() ends the figure
 * and sets removed_, which late callbacks check before they touch it.
 */
#include "view/newScene/Role.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralTip.h"
#include "VO/GeneralVOPtr.h"
#include "VO/VocationVO.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/EquipEffectTool.h"
#include "tool/FilterEffect.h"
#include "tool/ObjectPool.h"
#include "tool/TextTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/ToolTip/ToolTip.h"
#include "view/fight/FightActionEffectTool.h"
#include "view/newScene/MountRole.h"
#include "view/newScene/RestComponent.h"
#include "view/newScene/TalkComponent.h"

namespace {

constexpr uint32_t kNameColor = 0x6BEAC8;
constexpr uint32_t kDescColor = 0x00FF00;
constexpr uint32_t kTitleColor = 0x1BAA10;
constexpr double kNameY = -105;
constexpr double kLineGap = 20;
constexpr double kIconGap = 3;
constexpr const char* kRestLibrary = "mainUISwf";
constexpr const char* kRestEffectLibrary = "restEffectSwf";
constexpr const char* kRestEffectClass = "restEffectSkin";

// Skin libraries the loader list lacks, each reported once.
std::set<std::string>& reportedLibraries() {
    static std::set<std::string> names;
    return names;
}

bool hasText(const std::shared_ptr<rt::TextField>& line) { return line && !line->text().empty(); }

void centre(rt::TextField& line) { line.setX(-line.width() / 2); }

// Null both while the library is not loaded and when it lacks the class, so callers test the
// result. Just the second case is traced.
std::shared_ptr<rt::DisplayObject> libraryClass(const std::string& library, const std::string& name) {
    auto lib = rt::skinLibrary(library);
    if (!lib) return nullptr;
    if (!lib->hasClass(name)) {
        rt::trace("Role: the skin library", library, "has no class", name);
        return nullptr;
    }
    return lib->create(name);
}

// A container needs both flags: the first covers the object itself, the second whatever lies
// inside it.
void untouchable(rt::DisplayObject& obj) {
    if (auto* io = dynamic_cast<rt::InteractiveObject*>(&obj)) io->setMouseEnabled(false);
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&obj)) c->setMouseChildren(false);
}

}  // namespace

// The base gets an empty url, and sheet name and record just wait in their members until
// construct(). Applying them here would fail: setMount() calls shared_from_this() and
// whenLibrary() weak_from_this(), which need an object already owned by a shared_ptr.
Role::Role(std::string skinUrl, GeneralVOPtr roleVo, bool listen, std::string baseUrl, bool isCache)
    : LoaderSprite1("", std::move(baseUrl)),
      isCache(isCache),
      sheetName_(std::move(skinUrl)),
      listen_(listen),
      role_(std::move(roleVo)) {
    skin_ = rt::make<rt::Sprite>();
    skin_->setName("skin");
    addChild(skin_);
    hotArea = rt::make<rt::Sprite>();
    // Filled with alpha 0, so the ellipse has an area without being seen. The HOT_RADIU values
    // serve as full width and height, halved to centre it on the origin.
    hotArea->graphics().beginFill(0, 0);
    hotArea->graphics().drawEllipse(-HOT_RADIU_X / 2.0, -HOT_RADIU_Y / 2.0, HOT_RADIU_X, HOT_RADIU_Y);
    hotArea->graphics().endFill();
    addChild(hotArea);
    descText_ = makeLine(kDescColor);
    armyText_ = makeLine(kNameColor);
    nameText_ = makeLine(kNameColor);
    nameText_->setY(kNameY);
    armyText_->setY(kNameY - kLineGap);
    // Shares the guild line's height at first, -125 for both; placeDesc() lifts it to -145 once a
    // guild text is there.
    descText_->setY(kNameY - kLineGap);
}

Role::~Role() = default;

void Role::construct() {
    if (!sheetName_.empty()) setUrl(sheetName_);
    if (auto vo = std::move(role_)) setRole(std::move(vo));
    if (listen_) {
        pointer_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) {
            // The filter goes on skin_ and not on the role, so the text lines and icons stay as
            // they are.
            if (isGlow) skin_->setFilters({FilterEffect::whiteColorFilter1()});
        });
        pointer_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { skin_->setFilters({}); });
        pointer_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event& e) { clickHandler(e); });
    }
    stand();
    // There is no wait here: without the library at this moment the role gets no counter, and
    // startRest() has to cope with that.
    if (auto lib = rt::skinLibrary(kRestLibrary); lib && lib->hasClass("restSkin")) {
        rest_ = rt::make<RestComponent>(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lib->create("restSkin")));
        rest_->setVisible(false);
        rest_->setPosition(7, nameText_->y() - kLineGap);
        addChild(rest_);
    }
}

std::shared_ptr<rt::TextField> Role::makeLine(uint32_t color) {
    TextTool::Style style;
    style.color = color;
    auto line = TextTool::text(style);
    line->setFilters({FilterEffect::blackGlowFilter1()});
    line->setMouseEnabled(false);
    addChild(line);
    return line;
}

// Runs `ready` at once when the library is loaded, otherwise when its loader has completed. A name
// the loader list lacks is traced once and `ready` is dropped.
void Role::whenLibrary(const std::string& library, std::function<void()> ready) {
    if (rt::skinLibrary(library)) {
        ready();
        return;
    }
    auto loader = rt::AssetQueue::get().findLoader(library);
    if (!loader) {
        if (reportedLibraries().insert(library).second) rt::trace("Role: the loader list has no skin library", library);
        return;
    }
    // The loader can outlive the role, and `ready` often holds a bare this. Locking the weak
    // pointer proves the role is alive and keeps it so during the call.
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    loader->whenDone([weak, ready = std::move(ready)](rt::AssetItem& item) {
        auto self = std::static_pointer_cast<Role>(weak.lock());
        if (self && !self->removed_ && item.completed()) ready();
    });
    loader->load();
}

// ---------------------------------------------------------------- the record

void Role::setRole(GeneralVOPtr vo) {
    role_ = std::move(vo);
    if (!role_) return;
    // Just a negative textY replaces the default heights. With -140 the name stands at -140 and
    // the guild line at -160.
    if (placeOf(*role_).textY < 0) {
        nameText_->setY(placeOf(*role_).textY);
        armyText_->setY(placeOf(*role_).textY - kLineGap);
        descText_->setY(placeOf(*role_).textY - kLineGap);
    }
    // Texts come before the icons, because the icons are placed by the name line's x and width.
    setRoleText(colorNameOf(*role_));
    setArmyText(coreOf(*role_).armyGroup);
    setTitleText(coreOf(*role_).titles);
    setIsShowJob(false);
    setIsShowFight(fightOf(*role_).isFight);
    setIsVip(coreOf(*role_).vipLevel > 0);
    setEquipEffect(fightOf(*role_).equipEffect);
    // Shown again first, since setMount() below hides it just for a record with a mount.
    if (baseBitMap) baseBitMap->setVisible(true);
    setMount();
}

// ---------------------------------------------------------------- skins

void Role::baseInit() {
    if (!baseBitMap) return;
    // Puts the bottom centre on the origin: an 80 by 120 picture goes to (-40, -120).
    baseBitMap->setPosition(-baseBitMap->width() / 2, -baseBitMap->height());
    baseBitMap->setHitByPixels(true);
    skin_->addChild(baseBitMap);
}

// Takes over a sheet that has arrived, in place of the base picture or an earlier sheet.
void Role::skinInit(const std::shared_ptr<rt::BitmapClip>& clip) {
    if (removed_) return;
    if (baseBitMap && baseBitMap->parent()) baseBitMap->parent()->removeChild(baseBitMap);
    if (g_skin && g_skin != clip) {
        // The queue lets go of the old sheet before that is destroyed, so it cannot drive a dead
        // clip.
        plainQueue_.bind(nullptr);
        g_skin->destroy();
    }
    g_skin = clip;
    g_skin->setHitByPixels(true);  // a tap beside the outline is a tap on the ground
    plainQueue_.bind(g_skin);
    skin_->addChild(g_skin);
    bool shown = true;
    // The sheet can arrive while the figure is black or mounted and must then stay hidden, or two
    // figures would show at once.
    if (role_) shown = !blackShown() && gearOf(*role_).mountId <= 0;
    showPart(g_skin, shown);
    replayState();
}

// A hidden part is paused too, so it does not animate unseen. Visibility doubles as the record of
// which part is active: plainShown(), blackShown() and mountShown() read it.
void Role::showPart(const std::shared_ptr<rt::DisplayObject>& part, bool shown) {
    if (!part) return;
    part->setVisible(shown);
    if (auto clip = std::dynamic_pointer_cast<rt::LabelClip>(part)) clip->setPaused(!shown);
    else if (auto mount = std::dynamic_pointer_cast<MountRole>(part)) mount->setPaused(!shown);
}

bool Role::plainShown() const { return g_skin && g_skin->visible(); }
bool Role::blackShown() const { return blackClip_ && blackClip_->visible(); }

bool Role::facingRight() const { return skin_->scaleX() >= 0; }

void Role::face(bool right) { skin_->setScaleX(right ? 1 : -1); }

// Brings the visible part into the animation that `state` asks for: 0 stand, 1 run, 2 run by key,
// 3 speak if the plain sheet has that label. stand(), run() and keyRun() return early when their
// state already holds, so a part that has just been swapped in needs this route.
void Role::replayState() {
    if (state == 0) playLabel(3, FRAME_LABEL_stand);
    else if (state == 1 || state == 2) playLabel(12, FRAME_LABEL_run);
    else if (state == 3 && g_skin && g_skin->hasLabel(FRAME_LABEL_speak)) playLabel(4, FRAME_LABEL_speak);
    else playLabel(3, FRAME_LABEL_stand);
}

// Does nothing while the black clip covers the figure; blackExpiry() catches up through
// replayState().
void Role::playLabel(double frameRate, const std::string& label, int repeat) {
    if (plainShown()) {
        g_skin->setFrameRate(frameRate);
        // A label that is already playing is left to run, so repeated calls do not throw it back
        // to its first frame. One that has ended starts again.
        if (label != g_skin->playingLabel() || !g_skin->isPlaying()) plainQueue_.play(label, repeat);
    } else if (mountShown()) {
        mount_->playLabel(frameRate, label, repeat);
    }
}

void Role::queuePlay(const std::string& label, int repeat, double frameRate) {
    if (plainShown()) plainQueue_.queue(label, repeat, frameRate);
    else if (mountShown()) mount_->queuePlay(label, repeat, frameRate);
}

// ---------------------------------------------------------------- animations

void Role::stand() {
    // 99 is the state set by die(), and no method here leads out of it.
    if (state == 0 || state == 99) return;
    playLabel(3, FRAME_LABEL_stand);
    idleCount_ = 0;
    lastTime_ = 0;
    // NaN stands for no target. It equals no number, so it cannot be taken for a real coordinate
    // as 0 could.
    if (role_) placeOf(*role_).tx = placeOf(*role_).ty = std::numeric_limits<double>::quiet_NaN();
    if (readyFight) face(true);
    state = 0;
}

void Role::run() {
    if (state == 1 || state == 99) return;
    playLabel(12, FRAME_LABEL_run);
    state = 1;
}

void Role::keyRun() {
    if (state == 2 || state == 99) return;
    playLabel(12, FRAME_LABEL_run);
    state = 2;
}

// True also when the figure is speaking already. The state test comes after the sheet test, so a
// figure now mounted or black reports false.
bool Role::speak() {
    if (state == 99 || !plainShown() || !g_skin->hasLabel(FRAME_LABEL_speak)) return false;
    if (state == 3) return true;
    playLabel(4, FRAME_LABEL_speak);
    state = 3;
    return true;
}

// Plays the label once, then loops standing (-1) at frame rate 5. `state` is left as it was, and
// hurt() works the same way.
void Role::attack() {
    playLabel(6, FRAME_LABEL_attack, 1);
    queuePlay(FRAME_LABEL_stand, -1, 5);
}

void Role::skillAttack() {
    playLabel(6, FRAME_LABEL_skillAttack, 1);
    // For vocation id 2 nothing is queued behind the skill label. Without a record or a vocation
    // the figure does return to standing.
    if (!(role_ && fightOf(*role_).vocation && fightOf(*role_).vocation->id == 2)) queuePlay(FRAME_LABEL_stand, -1, 5);
}

void Role::hurt() {
    playLabel(6, FRAME_LABEL_hurt, 1);
    queuePlay(FRAME_LABEL_stand, -1, 5);
}

bool Role::enjoy() {
    if (state == 99 || !plainShown()) return false;
    const std::string current = g_skin->playingLabel();
    // A level-up in progress is not cut short by this.
    if (current == FRAME_LABEL_levelUp || !g_skin->hasLabel(FRAME_LABEL_enjoy)) return false;
    if (current == FRAME_LABEL_enjoy) return true;
    playLabel(6, FRAME_LABEL_enjoy, 1);
    queuePlay(FRAME_LABEL_stand, -1, 5);
    return true;
}

bool Role::levelUp() {
    if (state == 99 || !plainShown() || !g_skin->hasLabel(FRAME_LABEL_levelUp)) return false;
    playLabel(6, FRAME_LABEL_levelUp, 1);
    queuePlay(FRAME_LABEL_stand, -1, 5);
    return true;
}

void Role::die() {
    if (state == 99) return;
    if (plainShown() && g_skin->hasLabel(FRAME_LABEL_die)) playLabel(4, FRAME_LABEL_die, 1);
    // Set even when no die label could be played, as on a mount, so the figure counts as dead in
    // any case.
    state = 99;
}

// ---------------------------------------------------------------- idle duties

void Role::idleDuties(bool withChance) {
    if (withChance && ++idleCount_ % ENJOY == 0) {
        // One draw each time the count reaches a multiple of ENJOY, with a chance that grows by
        // 0.01 per miss: 0.01, then 0.02, then 0.03. A hit or a call of stand() that takes effect
        // starts the count anew.
        const double chance = (idleCount_ / ENJOY) * 0.01;
        if (random() < chance) {
            enjoy();
            idleCount_ = 0;
            talkAI();
        }
    }
    // Runs on each call, whatever withChance says, because the black state and the waiting effects
    // depend on being polled.
    blackExpiry();
    retryWaitingEffects();
}

// ---------------------------------------------------------------- texts and icons

std::string Role::roleText() const { return nameText_->htmlText(); }

void Role::setRoleText(const std::string& html) {
    nameText_->setHtmlText(html);
    centre(*nameText_);
    // The icons hang on the name line, so a new width moves them.
    placeIcons();
}

std::string Role::roleName() const { return nameText_->text(); }

std::string Role::armyText() const { return armyText_->text(); }

void Role::setArmyText(const std::string& guild) {
    armyText_->setText(guild.empty() ? "" : "【" + guild + "】");
    centre(*armyText_);
    // Description before title, because the title stands on the topmost line that has text.
    placeDesc();
    placeTitle();
}

void Role::setArmyTextColor(uint32_t color) { armyText_->setTextColor(color); }

std::string Role::descText() const { return descText_->htmlText(); }

void Role::setDescText(const std::string& html) {
    descText_->setHtmlText(html);
    centre(*descText_);
    placeDesc();
    placeTitle();
}

// One gap above the guild line, or above the name when there is no guild: with the name at -105
// that is -145 or -125.
void Role::placeDesc() { descText_->setY((hasText(armyText_) ? armyText_->y() : nameText_->y()) - kLineGap); }

void Role::setTitleText(const std::vector<std::string>& titles) {
    titles_ = titles;
    // The field is built anew for each set of titles, so the old one must leave the display list
    // before its pointer is dropped.
    if (titleText_ && titleText_->parent()) removeChild(titleText_);
    titleText_.reset();
    if (titles.empty()) return;
    TextTool::Style style;
    style.color = kTitleColor;
    style.wordWrap = true;
    style.leading = 3;
    style.align = "center";
    titleText_ = TextTool::text(style);
    titleText_->setFilters({FilterEffect::blackGlowFilter1()});
    titleText_->setMouseEnabled(false);
    std::string text;
    for (const std::string& t : titles) text += (text.empty() ? "" : "\n") + t;
    titleText_->setText(text);
    titleText_->setX(-titleText_->width() / 2);
    // Goes in right above the name line in depth, so children added after the name stay in front
    // of it.
    addChildAt(titleText_, getChildIndex(nameText_.get()) + 1);
    placeTitle();
}

void Role::placeTitle() {
    if (!titleText_) return;
    const auto& top = hasText(descText_) ? descText_ : hasText(armyText_) ? armyText_ : nameText_;
    // With the guild line on top at -125 and a title block 40 high, the block starts at -165 and
    // ends on that line.
    titleText_->setY(top->y() - titleText_->height());
}

void Role::placeIcons() {
    if (jobIcon_) jobIcon_->setPosition(nameText_->x() - jobIcon_->width() - kIconGap, nameText_->y() - kIconGap);
    if (fightIcon_)
        fightIcon_->setPosition(nameText_->x() + (nameText_->width() - fightIcon_->width()) / 2,
                                nameText_->y() - fightIcon_->height() - kIconGap);
    if (vipIcon_) {
        // Reads the job icon's x, so the job icon has to be placed first. With the name at x -30
        // and a job icon 16 wide, the job icon stands at -49 and a VIP icon 20 wide at -72. A
        // hidden job icon leaves no gap.
        const double left = jobIcon_ && jobIcon_->visible() ? jobIcon_->x() : nameText_->x();
        vipIcon_->setPosition(left - vipIcon_->width() - kIconGap, nameText_->y() - kIconGap);
    }
}

void Role::setIsShowJob(bool v) {
    isShowJob_ = v;
    if (jobIcon_) {
        jobIcon_->setVisible(v);
        // The VIP icon moves along when the job icon appears or goes.
        placeIcons();
        return;
    }
    // Unlike the fight and VIP icons, this one is fetched for false too. The flag stays set, so
    // later calls before arrival just change isShowJob_.
    if (jobLoading_) return;
    jobLoading_ = true;
    whenLibrary("fightSwf", [this] {
        jobIcon_ = libraryClass("fightSwf", "jobIcon");
        if (!jobIcon_) return;
        untouchable(*jobIcon_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(jobIcon_))
            clip->gotoAndStop(role_ && fightOf(*role_).vocation ? fightOf(*role_).vocation->id : 1);
        // Reads the member and not the argument of the call that began the load, as the wish may
        // have changed since.
        jobIcon_->setVisible(isShowJob_);
        addChild(jobIcon_);
        placeIcons();
    });
}

void Role::setIsShowFight(bool v) {
    isShowFight_ = v;
    // A figure entering a fight stops where it is, which also clears its walking target.
    if (v) stand();
    if (fightIcon_) {
        fightIcon_->setVisible(v);
        return;
    }
    // Hiding an icon that was not made yet loads nothing.
    if (!v || fightLoading_) return;
    fightLoading_ = true;
    whenLibrary("FbFightIconSwf", [this] {
        fightIcon_ = libraryClass("FbFightIconSwf", "RoleFightIconSkin");
        if (!fightIcon_) return;
        untouchable(*fightIcon_);
        fightIcon_->setVisible(isShowFight_);
        addChild(fightIcon_);
        placeIcons();
    });
}

void Role::setIsVip(bool v) {
    isVip_ = v;
    if (vipIcon_) {
        vipIcon_->setVisible(v);
        return;
    }
    if (!v || vipLoading_) return;
    vipLoading_ = true;
    whenLibrary("vipIconSwf", [this] {
        vipIcon_ = libraryClass("vipIconSwf", "vipIconSkin");
        if (!vipIcon_) return;
        untouchable(*vipIcon_);
        vipIcon_->setVisible(isVip_);
        addChild(vipIcon_);
        placeIcons();
    });
}

// ---------------------------------------------------------------- talk

void Role::talk(const std::string& text) {
    if (text.empty() || removed_) return;
    if (!talkComp_) talkComp_ = TalkComponent::create();
    talkComp_->setLabel(text);
    addChild(talkComp_);
    // The bubble stands on the side the figure faces at this moment; a later turn does not move it
    // until the next text.
    if (facingRight()) {
        talkComp_->setX(TALKCOMP_X);
        talkComp_->setType(TalkComponent::RIGHT);
    } else {
        talkComp_->setX(-TALKCOMP_X);
        talkComp_->setType(TalkComponent::LEFT);
    }
    // Virtual, so a subclass can set its own height, as NpcRole does for an NPC without a name.
    talkComp_->setY(talkCompY());
    // One hide timer: a new text restarts it, so no earlier timer cuts a
    // later text short.
    talkTimer_.stop();
    // With a delay of 0 or less the bubble stays until hideTalk() is called.
    if (hideTalkDelay_ > 0) talkTimer_.after(hideTalkDelay_, [this] { hideTalk(); });
}

void Role::hideTalk() {
    talkTimer_.stop();
    // Taken off the display list but kept for the next text. talkAI() tells from the parent
    // whether it is showing.
    if (talkComp_) talkComp_->removeFromParent();
}

void Role::talkAI() {
    // Chance talk does not replace a bubble that is still up.
    if (hideTalkDelay_ <= 0 || state == 99 || (talkComp_ && talkComp_->parent() == this)) return;
    if (!role_ || tipOf(*role_).sceneTalk.empty()) return;
    const auto n = tipOf(*role_).sceneTalk.size();
    // With four lines a random 0.6 gives 2.4, so index 2; the cap covers a random of 1.
    talk(tipOf(*role_).sceneTalk[std::min(n - 1, static_cast<size_t>(random() * double(n)))]);
}

void Role::setHideTalkDelay(int ms) {
    hideTalkDelay_ = ms;
    if (ms > 0) talkAI();
}

// 15 below the top of a figure that stands on the origin: a height of 120 gives -105.
double Role::talkCompY() const { return 15 - skin_->height(); }

// ---------------------------------------------------------------- effects

std::shared_ptr<rt::BitmapClip> Role::setEffect(int id, const std::string& type, bool loop) {
    if (removed_) return nullptr;
    auto clip = FightActionEffectTool::getEffectMC(std::to_string(id));
    if (!clip) {
        if (loop) {
            const bool waiting = std::any_of(waiting_.begin(), waiting_.end(), [&](const Effect& e) {
                return e.id == id && e.type == type && e.loop == loop;
            });
            if (!waiting) waiting_.push_back({id, type, loop, nullptr, 0});
        }
        return nullptr;
    }
    Effect e{id, type, loop, clip, 0};
    clip->setPosition(0, 0);
    clip->setFrameRate(12);
    clip->setPaused(false);
    // "up" goes in front of the figure; any other type goes behind the role's other children.
    if (type == "up") addChild(clip);
    else addChildAt(clip, 0);
    if (!loop) {
        // Weak pointers, because the role owns the clip through running_ and the clip owns this
        // listener; strong ones would form a ring that is never freed.
        std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
        std::weak_ptr<rt::BitmapClip> weakClip = clip;
        e.listener = clip->addEventListener(rt::LabelEvent::LABEL_END, [weak, weakClip](rt::Event&) {
            auto self = std::static_pointer_cast<Role>(weak.lock());
            auto c = weakClip.lock();
            if (self && c && !c->isPlaying()) self->clearEffect(c);
        });
    }
    // Entered before play(), so that an end reported during that call finds its entry.
    running_.push_back(std::move(e));
    clip->play("", loop ? -1 : 1);
    return clip;
}

void Role::clearEffect(const std::shared_ptr<rt::BitmapClip>& clip) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Effect& e) { return e.clip == clip; });
    if (it == running_.end()) return;
    // `clip` may refer to the pointer inside this very entry, as in removeSelf(), so it must not
    // be used from here on. The moved entry keeps the clip alive, and erasing it first makes a
    // nested call find nothing.
    Effect e = std::move(*it);
    running_.erase(it);
    if (e.listener) e.clip->removeEventListener(e.listener);
    if (e.clip->parent()) e.clip->parent()->removeChild(e.clip);
    FightActionEffectTool::removerEffectMC(std::to_string(e.id), e.clip);
}

void Role::clearEffectById(int id) {
    // A looping effect still waiting for its sheet goes too, so it does not
    // show up after it was taken away.
    std::erase_if(waiting_, [id](const Effect& e) { return e.id == id; });
    // Collected first, because clearEffect() erases from running_ and would upset a loop over it.
    std::vector<std::shared_ptr<rt::BitmapClip>> clips;
    for (const Effect& e : running_)
        if (e.id == id) clips.push_back(e.clip);
    for (const auto& clip : clips) clearEffect(clip);
}

void Role::retryWaitingEffects() {
    if (waiting_.empty()) return;
    // Tries once in ENJOY calls rather than on each one.
    if (++retryCount_ < ENJOY) return;
    retryCount_ = 0;
    // A waiting entry that is still not ready puts itself back.
    auto entries = std::move(waiting_);
    // A moved-from vector has no promised content, and setEffect() below may push into it.
    waiting_.clear();
    for (const Effect& e : entries) setEffect(e.id, e.type, e.loop);
}

void Role::setEquipEffect(int level) {
    if (level == equipEffect_) return;
    equipEffect_ = level;
    if (level <= 0) {
        removeGlow();
        return;
    }
    const auto row = EquipEffectTool::getEquipEffectObj(level, role_ ? skinIdOf(*role_) : 0);
    if (!row) {
        removeGlow();
        return;
    }
    const std::string suffix = std::to_string(level) + "_" + std::to_string(row->effect);
    const std::string library = "roleEffect_" + suffix;
    // The row's offsets are copied into the lambda, as `row` is gone when a library arrives later.
    whenLibrary(library, [this, level, library, suffix, x = row->x, y = row->y] {
        // Another level may have been set during the load; a late library must not replace its
        // glow.
        if (equipEffect_ != level) return;
        removeGlow();
        auto back = std::dynamic_pointer_cast<rt::MovieClip>(libraryClass(library, "skin_roleEffectD_" + suffix));
        auto front = std::dynamic_pointer_cast<rt::MovieClip>(libraryClass(library, "skin_roleEffectU_" + suffix));
        // The glow needs both halves, one behind and one in front of the figure, so a single one
        // is not shown.
        if (!back || !front) return;
        glowBack_ = rt::make<rt::ClipPlayer>(back);
        glowFront_ = rt::make<rt::ClipPlayer>(front);
        for (const auto& glow : {glowBack_, glowFront_}) {
            untouchable(*glow);
            glow->setPosition(-x, -y);
            glow->setFrameRate(12);
            glow->play("");
        }
        addChildAt(glowBack_, getChildIndex(skin_.get()));
        // The index is read again because inserting the back half has moved skin_ up by one: with
        // skin_ first at 0, the order becomes back 0, skin_ 1, front 2.
        addChildAt(glowFront_, getChildIndex(skin_.get()) + 1);
    });
}

void Role::removeGlow() {
    // Loops over pointers to the members, so that reset() empties the members themselves and not
    // copies.
    for (auto* glow : {&glowBack_, &glowFront_}) {
        if (*glow) (*glow)->destroy();
        glow->reset();
    }
}

// The role takes the clip over and destroys it on replacement or removal. Null just removes the
// present one.
void Role::addBuffEffect(const std::shared_ptr<BuffClip>& clip, double x, double y) {
    removeBuffEffect();
    buff_ = clip;
    if (!buff_) return;
    buff_->setPosition(x, y);
    addChild(buff_);
}

void Role::removeBuffEffect() {
    if (buff_) buff_->destroy();
    buff_.reset();
}

// ---------------------------------------------------------------- black state

int Role::blackSheetId(int skinId) { return (skinId % TID / 300) * 300 + skinId % 100; }

void Role::setBlack() {
    // An end time above 0 means the state is already running; a second call does not lengthen it.
    if (blackEnd_ > 0 || removed_) return;
    blackEnd_ = rt::Runtime::get().nowMs() + BLACK_LAST_TIME;
    if (blackClip_) {
        showPart(blackClip_, true);
        blackClip_->play(FRAME_LABEL_stand);
        showPart(mount_, false);
        showPart(g_skin, false);
        return;
    }
    // The load under way will show the clip by itself, measured against the end time just set.
    if (blackLoading_) return;
    auto clip = rt::make<rt::BitmapClip>();
    clip->setHitByPixels(true);
    blackLoading_ = clip;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    clip->addEventListener(rt::Event::COMPLETE, [weak](rt::Event&) {
        auto self = std::static_pointer_cast<Role>(weak.lock());
        // removeSelf() empties blackLoading_, which turns a late completion into nothing.
        if (!self || self->removed_ || !self->blackLoading_) return;
        auto c = std::move(self->blackLoading_);
        self->blackLoading_.reset();
        // A missing black sheet leaves the figure as it is: an empty black
        // clip would make it vanish for the whole black state.
        if (c->labels().empty()) {
            rt::trace("Role: no black sheet", self->role_ ? std::to_string(skinIdOf(*self->role_)) : "");
            return;
        }
        self->blackClip_ = c;
        c->setFrameRate(6);
        self->skin_->addChild(c);
        self->showPart(c, true);
        if (rt::Runtime::get().nowMs() > self->blackEnd_) return;  // the next idle tick ends it
        c->play(FRAME_LABEL_stand);
        self->showPart(self->mount_, false);
        self->showPart(self->g_skin, false);
    });
    const int skinId = role_ ? skinIdOf(*role_) : 0;
    // Started after the listener is attached, so a sheet that is ready at once is not missed.
    BitmapClipCacher::instance().convertBitmapToRole(
        GameConst::SWF_URL + "black/b_" + std::to_string(blackSheetId(skinId)), clip);
}

void Role::blackExpiry() {
    if (!blackShown() || rt::Runtime::get().nowMs() <= blackEnd_) return;
    blackEnd_ = 0;
    showPart(blackClip_, false);
    if (role_ && gearOf(*role_).mountId > 0 && mount_) showPart(mount_, true);
    else showPart(g_skin, true);
    // playLabel() had no effect while the black clip was up, so the part now shown has to catch up
    // with `state`.
    replayState();
}

void Role::removeBlack() {
    // With the end at 0 the time check in blackExpiry() passes at once. BLACK_LAST_TIME is static,
    // so putting it back to 5000 applies to all roles.
    blackEnd_ = 0;
    BLACK_LAST_TIME = 5000;
    blackExpiry();
}

// ---------------------------------------------------------------- mount

bool Role::mountShown() const { return mount_ && mount_->visible(); }

// Chooses between mount, black clip and plain sheet by the record. Needs a role owned by a
// shared_ptr, as the mount is given a pointer to it.
void Role::setMount() {
    if (removed_) return;
    if (role_ && gearOf(*role_).mountId > 0) {
        if (baseBitMap) baseBitMap->setVisible(false);
        const std::string id = std::to_string(gearOf(*role_).mountId);
        const std::string mountName = "ms_" + id, riderName = "ms" + id + "_" + std::to_string(skinIdOf(*role_));
        if (mount_) {
            // The mount is reused with new sheets; on dismounting it is hidden, not dropped.
            mount_->setUrl(mountName, riderName);
        } else {
            mount_ = MountRole::create(mountName, riderName);
            mount_->role = std::static_pointer_cast<Role>(shared_from_this());
            skin_->addChild(mount_);
            showPart(g_skin, false);
        }
        const bool black = blackShown();
        // The black state outranks the mount; blackExpiry() brings the mount back.
        showPart(mount_, !black);
        showPart(g_skin, false);
    } else if (blackShown()) {
        showPart(mount_, false);
        showPart(g_skin, false);
    } else {
        showPart(mount_, false);
        showPart(g_skin, true);
    }
    speed = SPEED;
    // The part now visible may have been paused or be new, so it is put into the current
    // animation.
    replayState();
}

// ---------------------------------------------------------------- resting

void Role::startRest() {
    if (!rest_) {
        // The report set is shared by the roles, so a missing counter gives one line and not one
        // per figure.
        if (reportedLibraries().insert("restSkin").second)
            rt::trace("Role: no resting counter (class restSkin of", kRestLibrary, "was not loaded)");
        return;
    }
    // Adding 0 writes the label; stoptRest() has set the total back to 0 after the last rest.
    rest_->setExp(0);
    rest_->start();
    rest_->setVisible(true);
    rest_->play();
    showRestEffect();
}

void Role::stoptRest() {
    if (rest_) {
        rest_->stopTimer();
        rest_->stop();
        rest_->setVisible(false);
    }
    removeRestEffect();
}

void Role::restExp(uint32_t amount) {
    if (rest_) rest_->setExp(amount);
}

void Role::showRestEffect() {
    if (restEffect_ || removed_) return;
    if (!rt::skinLibrary(kRestEffectLibrary)) {
        // Shown when the library arrives while the counter still shows.
        whenLibrary(kRestEffectLibrary, [this] {
            if (rest_ && rest_->visible()) showRestEffect();
        });
        return;
    }
    // The pool is shared by key, so figures that rest one after another can reuse the same clips.
    auto& pool = ObjectPool<rt::MovieClip>::getPoolByKey(kRestEffectClass, [] {
        return std::dynamic_pointer_cast<rt::MovieClip>(libraryClass(kRestEffectLibrary, kRestEffectClass));
    });
    restEffect_ = pool.getObject();
    if (!restEffect_) return;
    untouchable(*restEffect_);
    addChild(restEffect_);
    restEffect_->play();
}

void Role::removeRestEffect() {
    if (!restEffect_) return;
    // Off the display list and stopped before it goes back, as another figure may take it next.
    if (restEffect_->parent()) restEffect_->parent()->removeChild(restEffect_);
    restEffect_->stop();
    // No factory is given, since showRestEffect() has already asked for this pool with one.
    ObjectPool<rt::MovieClip>::getPoolByKey(kRestEffectClass, {}).returnObject(std::move(restEffect_));
    restEffect_.reset();
}

// ---------------------------------------------------------------- others

bool Role::hitTestAttackHot(const Role& other) const {
    if (state == 99 || other.state == 99) return false;
    // A box test on positions, so both roles must have the same parent coordinates. A distance
    // equal to the limit is a miss.
    return std::abs(other.x() - x()) < attack_hot_Area_X && std::abs(other.y() - y()) < attack_hot_Area_Y;
}

void Role::pausedAnimation(bool paused) {
    if (paused) stand();
    // Resuming must not wake a hidden part, hence the second test.
    if (g_skin) g_skin->setPaused(paused || !g_skin->visible());
    if (mount_) mount_->setPaused(paused || !mount_->visible());
}

void Role::removeSelf() {
    if (removed_) return;
    // Set first, so that callbacks set off by the steps below, and later calls of talk() or
    // setEffect(), find the role gone.
    removed_ = true;
    // Leaving the parent at the end may drop the last other reference; this one keeps the object
    // alive until the method returns.
    auto keep = shared_from_this();
    pointer_.clear();
    while (!running_.empty()) clearEffect(running_.front().clip);
    for (const auto& line : {nameText_, armyText_, descText_, titleText_})
        if (line && line->parent()) removeChild(line);
    if (talkComp_) talkComp_->destory();
    talkTimer_.stop();
    for (const auto& icon : {jobIcon_, fightIcon_, vipIcon_})
        if (icon && icon->parent()) removeChild(icon);
    if (rest_) rest_->stopTimer();
    removeRestEffect();
    // As in skinInit(), the queue lets go before the sheet is destroyed.
    plainQueue_.bind(nullptr);
    if (blackClip_) blackClip_->destroy();
    blackLoading_.reset();
    if (mount_) mount_->removeSelf();
    if (g_skin) g_skin->destroy();
    removeGlow();
    if (skin_->parent()) removeChild(skin_);
    waiting_.clear();
    hitTestZone.reset();
    screenComp.reset();
    aStar.reset();
    role_.reset();
    talkComp_.reset();
    heros.clear();
    arriveFuc_ = nullptr;
    BLACK_LAST_TIME = 5000;
    removeBuffEffect();
    ToolTip::unregister(*this);
    if (parent()) parent()->removeChild(this);
}

GAME_CLASS_RESET(Role, Game) {
    // Both values are static and outlive the roles, so a new game would otherwise inherit the old
    // duration and stay silent about libraries already reported.
    Role::BLACK_LAST_TIME = 5000;
    reportedLibraries().clear();
}
