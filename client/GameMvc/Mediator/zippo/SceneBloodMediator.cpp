/*
 * Builds a blood gauge on demand, keeps it at the bottom layer of the HUD view and moves its mask,
 * tooltip and red glow along with the player's blood pool. A show request runs through showState;
 * the first one goes on to build and make, possibly after a library load, while later ones just
 * switch the existing gauge. isShow holds the wanted state and gauge_ the built object, so make
 * reads isShow again when it finishes. changeBlood animates a change that the player values
 * already contain, and checkBlood decides on the glow from visibility, the generals' HP and the
 * pool.
 */
#include "GameMvc/Mediator/zippo/SceneBloodMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/assets/AssetLoader.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/NumberComponent.h"

namespace {

// Looks the player up afresh on each call and returns null while no GeneralInfosProxy is found, so
// callers test the result before using it.
PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

}  // namespace

SceneBloodMediator::SceneBloodMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

SceneBloodMediator::~SceneBloodMediator() = default;

std::vector<std::string> SceneBloodMediator::listNotificationInterests() const {
    return {EventConst::SCENE_BLOOD_SHOW_STATE, EventConst::SCENE_BLOOD_GLOW_CHECK};
}

void SceneBloodMediator::handleNotification(const rt::Notification& note) {
    if (const bool* show = note.body(EventConst::SCENE_BLOOD_SHOW_STATE)) showState(*show);
    else if (note.is(EventConst::SCENE_BLOOD_GLOW_CHECK)) checkBlood();
}

// 250 of 1000 gives 0.25, and 1200 of 1000 is cut to 1. The early return also keeps a zero maximum
// out of the division.
double SceneBloodMediator::ratio(const PlayerVO& player) {
    if (valuesOf(player).maxBlood <= 0) return 0;
    return std::clamp(double(valuesOf(player).currentBlood) / double(valuesOf(player).maxBlood), 0.0, 1.0);
}

void SceneBloodMediator::showState(bool show) {
    // The open-row test applies to showing alone; a hide request passes whether or not the row is
    // open.
    const bool wanted = show && TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ZIPPOMEDIATOR_TAB3);
    // A repeated request for the present state ends here, so a load or a build is not started
    // twice by it.
    if (wanted == isShow) return;
    isShow = wanted;
    if (wanted) {
        if (!gauge_) {
            build();
            return;
        }
        gauge_->setVisible(true);
        setAtOnce();
        setTapping(true);
        checkBlood();
    } else if (gauge_) {
        gauge_->setVisible(false);
        setTapping(false);
        // With the gauge now invisible, checkBlood takes its else branch and removes a running
        // glow.
        checkBlood();
    }
}

void SceneBloodMediator::build() {
    if (rt::skinLibrary(LIBRARY)) {
        make();
        return;
    }
    auto item = rt::AssetQueue::get().find(LIBRARY);
    if (!item) {
        rt::trace("SceneBloodMediator: no loader named", LIBRARY, "; the blood gauge is not built");
        // Clearing isShow matters: if it stayed true, showState would take the next show request
        // for a repeat and not try again.
        isShow = false;
        return;
    }
    item->whenDone([](rt::AssetItem&) {
        // The mediator is looked up when the load ends instead of capturing this, so a load that
        // outlives it finds nothing and does no harm.
        if (auto gauge = rt::find<SceneBloodMediator>()) gauge->make();
    });
    item->load();
}

void SceneBloodMediator::make() {
    // Show, hide and show again during one load registers two callbacks; the second one stops here
    // and leaves the first gauge in place.
    if (gauge_) return;
    auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, SKIN));
    auto hud = rt::find<MainUIMediator>();
    auto* holder = hud ? dynamic_cast<rt::DisplayObjectContainer*>(hud->viewComponent().get()) : nullptr;
    if (!skin || !holder) {
        // Not built: the next show request tries again.
        if (skin) rt::trace("SceneBloodMediator: the HUD has no view; the blood gauge is not built");
        isShow = false;
        return;
    }
    skin->setMouseChildren(false);
    if (auto digits =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(skin.get(), "bloodNumber", NAME))) {
        // The digits are taken out of the skin and kept by the number component. changeBlood adds
        // them to the gauge for each loss, and the end of the tween takes them out again.
        number = std::make_unique<NumberComponent>(digits);
        digits->setMouseEnabled(false);
        skin->removeChild(digits.get());
    }
    effectMc = rt::skinPart(skin.get(), "effectMc", NAME);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(effectMc)) {
        clip->gotoAndStop(1);
        if (clip->totalFrames() > 1) {
            std::weak_ptr<rt::MovieClip> weak = clip;
            // Frame scripts count from 0, so this one sits on the last frame and sends the clip
            // back to rest on frame 1. The weak pointer avoids a cycle, as the clip itself holds
            // the script.
            clip->addFrameScript(clip->totalFrames() - 1, [weak] {
                if (auto c = weak.lock()) c->gotoAndStop(1);
            });
        }
    }
    bloodMask = rt::skinPart(skin.get(), "bloodMask", NAME);
    bloodBg = rt::skinPart(skin.get(), "bloodBg", NAME);
    gauge_ = skin;
    gauge_->setName("sceneBlood");
    // The request may have been withdrawn during the load; the gauge is then built hidden and
    // waits for the next showState.
    gauge_->setVisible(isShow);
    holder->addChildAt(gauge_, 0);
    const double w = bloodBg ? bloodBg->width() : 0, h = bloodBg ? bloodBg->height() : 0;
    // A bloodBg of 40 by 120 puts the gauge 40 from the right edge and 186 (120 + 66) above the
    // bottom.
    gauge_->setPosition(double(GameConst::STAGE_WIDTH) - w, double(GameConst::STAGE_HEIGHT) - h - BOTTOM_GAP);
    if (isShow) {
        setAtOnce();
        setTapping(true);
        checkBlood();
    }
}

// tap_ is both the listener's id and the sign that one is attached, 0 meaning none, so repeated
// calls neither add a second listener nor remove a missing one.
void SceneBloodMediator::setTapping(bool on) {
    if (!gauge_) return;
    if (on && !tap_)
        tap_ = gauge_->addEventListener(rt::MouseEvent::CLICK,
                                        [](rt::Event&) { sendRequest<PacketConst::ZIPPO_BACK_HP>(NAME); });
    else if (!on && tap_) {
        gauge_->removeEventListener(tap_);
        tap_ = 0;
    }
}

void SceneBloodMediator::setAtOnce() {
    auto player = self();
    if (bloodMask) bloodMask->setScaleY(player ? ratio(*player) : 0);
    refreshTip();
}

void SceneBloodMediator::refreshTip() {
    auto player = self();
    if (!gauge_ || !player) return;
    ToolTip::unregister(*gauge_);
    std::string text =
        StringTool::replace(ClientText::get(TEXT_TIP), "{x}", std::to_string(valuesOf(*player).currentBlood));
    ToolTip::register_(*gauge_, StringTool::replace(text, "{y}", std::to_string(valuesOf(*player).maxBlood)), false);
}

// The change supplies just the number and the effect for a loss; the mask moves to the share read
// from the player. The player's values must therefore be updated before this call.
void SceneBloodMediator::changeBlood(const PlayerVOPtr& player, int32_t change) {
    if (!isShow || !gauge_ || !player) return;
    if (change < 0) {
        if (number && number->skin() && bloodMask) {
            auto digits = number->skin();
            number->setNum(change);
            const double h = digits->height();
            // The number starts left of the gauge and rises by the mask's current height. With a
            // mask at y 100, 80 high, and digits 20 high, y goes from 190 to 110.
            digits->setPosition(-10 - digits->width(), bloodMask->y() + bloodMask->height() + h / 2);
            gauge_->addChild(digits);
            rt::Tween::to(digits, 1, {{"y", bloodMask->y() + h / 2}}, {.onComplete = [digits] {
                              if (digits->parent()) digits->parent()->removeChild(digits.get());
                          }});
        }
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(effectMc)) clip->gotoAndPlay(2);
    }
    if (bloodMask)
        rt::Tween::to(bloodMask, 1, {{"scaleY", ratio(*player)}}, {.onComplete = [] {
                          // The tooltip follows once the mask has arrived, so its text changes
                          // together with the finished bar.
                          if (auto gauge = rt::find<SceneBloodMediator>()) gauge->refreshTip();
                      }});
    else refreshTip();
}

void SceneBloodMediator::checkBlood() {
    if (!gauge_) return;
    bool hurt = false;
    auto generals = rt::find<GeneralInfosProxy>();
    if (generals && generals->generalArr())
        for (const auto& g : *generals->generalArr())
            if (g && fightOf(*g).currentHP < fightOf(*g).maxHP) {
                hurt = true;
                break;
            }
    auto player = self();
    if (gauge_->visible() && hurt && player && valuesOf(*player).currentBlood != 0) {
        // glowing_ keeps repeated checks from laying another glow over the running one.
        if (!glowing_)
            EffectUtils::glow(gauge_, 0.5,
                              {.color = 0xff0000, .repeat = -1, .blurX = 30, .blurY = 30, .strength = 3, .alpha = 0.9});
        glowing_ = true;
    } else {
        if (glowing_) EffectUtils::removeGlow(gauge_);
        glowing_ = false;
    }
}

GAME_MEDIATOR(SceneBloodMediator)
