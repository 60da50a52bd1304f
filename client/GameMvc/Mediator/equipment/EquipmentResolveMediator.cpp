/*
 * Drives the resolve page from selection to request: handleSelected asks the server about the
 * chosen piece, resolveTap fixes a Target, play starts the effect clip, and animationEnd sends the
 * request. The state between these steps lies in okEnabled_, which gates the tap, and in target_,
 * which holds the piece from play until the request. The current selection is read from
 * EquipmentProxy each time and not stored here.
 */
#include "GameMvc/Mediator/equipment/EquipmentResolveMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/equipment/EquipmentProxy.h"
#include "VO/ContainerType.h"
#include "VO/GeneralCore.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Item/EquipView.h"
#include "view/comm/BoardKit.h"

EquipmentResolveMediator::EquipmentResolveMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

EquipmentResolveMediator::~EquipmentResolveMediator() = default;

void EquipmentResolveMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> page) {
    // The first page is kept for good. The board hands its page over at each choice of the tab,
    // and building again would add a second piece view and second listeners.
    if (page_ || !page) return;
    ComponentBaseMediator::setViewComponent(page);
    page_ = page;
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(page.get())) build(*container);
    init(page_);
}

void EquipmentResolveMediator::build(rt::DisplayObjectContainer& page) {
    const boardkit::Parts parts(&page, NAME);
    ok_btn = parts.child("ok_btn");
    aimEquipName_txt = parts.text("aimEquipName_txt");
    if (ok_btn) listeners_.listen(*ok_btn, rt::MouseEvent::CLICK, [this](rt::Event&) { resolveTap(); });

    aimEquip = rt::make<EquipView>(nullptr, true);
    aimEquip->containerType = ContainerType::EQUIPMENT_COMPOSE;
    aimEquip->setPosition(151, 60);
    page.addChild(aimEquip);
    listeners_.listen(*aimEquip, rt::MouseEvent::CLICK, [this](rt::Event&) { reset(); });

    // Wraps a named clip of the page in a player, or gives null if the page has no such clip. The
    // player takes over the clip's position and the clip moves to 0,0; otherwise the offset would
    // count twice, and a clip at 40,30 would appear at 80,60.
    auto player = [&](const char* name) -> std::shared_ptr<rt::ClipPlayer> {
        auto clip = parts.as<rt::MovieClip>(name);
        if (!clip) return nullptr;
        auto p = rt::make<rt::ClipPlayer>(clip);
        p->setName(name);
        p->setPosition(clip->x(), clip->y());
        clip->setPosition(0, 0);
        page.addChild(p);
        p->setFrameRate(CLIP_FPS);
        // The players are added after the piece view and so lie above it; with mouse input off,
        // they let taps through to what is beneath.
        p->setMouseEnabled(false);
        p->setMouseChildren(false);
        p->setPaused(true);
        return p;
    };
    effectPlayer = player("effect_mc");
    if (effectPlayer) {
        effectPlayer->gotoAndStop(1);
        listeners_.listen(*effectPlayer, rt::LabelEvent::TIMELINE_END, [this](rt::Event&) { animationEnd(); });
    }
    // The second clip of the page has no use here: it stays hidden.
    successPlayer = player("effect");
    if (successPlayer) successPlayer->setVisible(false);
    reset();
}

// The flag is set even when the page has no ok_btn, because resolveTap tests the flag and not the
// button.
void EquipmentResolveMediator::setOk(bool enabled) {
    okEnabled_ = enabled;
    if (ok_btn) ButtonTool::setBtnEnadled1(*ok_btn, enabled);
}

// Leaves target_ alone, so emptying the page during the animation does not cancel a resolve
// already started.
void EquipmentResolveMediator::reset() {
    if (aimEquip) aimEquip->changeData(nullptr);
    if (aimEquipName_txt) aimEquipName_txt->setHtmlText(ClientText::get(IDLE_NAME));
    setOk(false);
}

void EquipmentResolveMediator::resolveDisabled() {
    // Comes before the refusal text, since reset writes the idle text into the same field.
    reset();
    if (aimEquipName_txt) aimEquipName_txt->setHtmlText(ClientText::get(REFUSED));
}

// The piece shown is the one selected when this runs. With none selected the view is emptied,
// while the name text stays as it was.
void EquipmentResolveMediator::updateInfo() {
    auto proxy = rt::find<EquipmentProxy>();
    const auto piece = proxy ? proxy->selectedVO.item : nullptr;
    if (aimEquip) aimEquip->changeData(piece);
    if (piece && aimEquipName_txt) aimEquipName_txt->setHtmlText(piece->colorName());
}

// Does nothing until the page is bound. A general, a chip or an empty slot clears the page; a
// selection type not listed leaves it unchanged.
void EquipmentResolveMediator::handleSelected() {
    auto proxy = rt::find<EquipmentProxy>();
    if (!proxy || !hasComponent()) return;
    const EquipmentSelectedVO& s = proxy->selectedVO;
    switch (s.type) {
    case EquipmentSelectedVO::GENERAL:
    case EquipmentSelectedVO::CHIP_BAG: reset(); break;
    case EquipmentSelectedVO::SLOT:
    case EquipmentSelectedVO::BAG_PIECE:
        if (s.item) {
            proxy->sendComposeItemInfo(EquipmentProxy::DO_RESOLVE, EquipmentProxy::BY_PIECE, {s.item->id});
            setOk(true);
        } else {
            reset();
        }
        break;
    default: break;
    }
}

// A bag piece with number 7 gives {1, -1, 7}; the same piece on general 12 gives {2, 12, 7}. Any
// type other than BAG_PIECE takes the second form, with -1 as general id when no general is set.
std::optional<EquipmentResolveMediator::Target> EquipmentResolveMediator::chosen() const {
    auto proxy = rt::find<EquipmentProxy>();
    if (!proxy) return std::nullopt;
    const EquipmentSelectedVO& s = proxy->selectedVO;
    if (!s.item) return std::nullopt;
    if (s.type == EquipmentSelectedVO::BAG_PIECE) return Target{1, -1, s.item->number};
    return Target{2, s.heroVO ? coreOf(*s.heroVO).id : -1, s.item->number};
}

void EquipmentResolveMediator::resolveTap() {
    if (!okEnabled_) return;
    auto proxy = rt::find<EquipmentProxy>();
    const auto target = chosen();
    if (!proxy || !target) return;
    const auto piece = proxy->selectedVO.item;
    // chosen gives a target only if an item is selected, so piece is not null here. Quality 3
    // plays at once, quality 4 asks first.
    if (piece->quality < CONFIRM_QUALITY) {
        play(*target);
        return;
    }
    AlertOptions alert;
    alert.desc = StringTool::replace(ClientText::get(CONFIRM), "{p0}", piece->colorName());
    alert.isMask = true;
    alert.hasNoBtn = true;
    // Captured by value, because the answer comes later, when the selection may already be another
    // one.
    const Target kept = *target;
    alert.yesFun = [this, kept] { play(kept); };
    send(EventConst::SHOW_ALERT, alert);
}

void EquipmentResolveMediator::play(Target target) {
    // Set before the clip is started, since animationEnd takes the piece from here; without a clip
    // it is called directly and the request goes out at once.
    target_ = target;
    if (!effectPlayer) {
        animationEnd();
        return;
    }
    effectPlayer->setPaused(false);
    effectPlayer->playToEnd("start");
}

void EquipmentResolveMediator::animationEnd() {
    auto proxy = rt::find<EquipmentProxy>();
    if (proxy && target_) {
        // The argument list depends on the kind: a bag piece sends its number alone, a general's
        // piece sends the general id first and then the number.
        if (target_->kind == 1) proxy->resolve(1, {target_->number});
        else proxy->resolve(2, {target_->generalId, target_->number});
    }
    // Cleared after each run, so another timeline end without a new play sends nothing. Without a
    // proxy the target is dropped, not kept for later.
    target_.reset();
    if (effectPlayer) {
        effectPlayer->setPaused(true);
        effectPlayer->gotoAndStop(1);
    }
}

GAME_MEDIATOR(EquipmentResolveMediator)
