/*
 * Runs the page where the player picks a fire source from an arc of cells and lights the zippo to
 * fill the blood pool. A tap on the source clip opens or closes the arc, a tap on a cell selects a
 * source, and a tap on the zippo checks pool, count and cost before startFire. The animation runs
 * on a timer, and endFire then passes the source id to the proxy. changeBlood plays the gain:
 * effect, rising number, then the bar. startFire takes the click listeners away and initFire gives
 * them back, so initFire has to follow each firing before the page reacts again.
 */
#include "GameMvc/Mediator/zippo/ZippoFireMediator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/zippo/ZippoParts.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/BubbleDialogueTool.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"
#include "xmlUtils/ZippoUtild.h"

namespace {

PlayerVOPtr self() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? generals->selfGeneral() : nullptr;
}

// A cell's mouseChildren flag serves as its enabled state; sourceCellTap uses it to tell a locked
// cell from a usable one.
bool enabled(const rt::DisplayObjectContainer& cell) { return cell.mouseChildren(); }

std::shared_ptr<rt::DisplayObjectContainer> box(const std::shared_ptr<rt::DisplayObject>& d) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(d);
}

// A null holder, a missing child or a child that is not a text field is passed over silently, so
// skins may leave labels out.
void setLabel(const std::shared_ptr<rt::DisplayObjectContainer>& holder, const char* name, const std::string& text) {
    if (!holder) return;
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(holder->getChildByName(name))) field->setText(text);
}

}  // namespace

ZippoFireMediator::ZippoFireMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {
    // What the tutorial points at.
    expose("image", image);
    expose("fireSourceMC", fireSourceMC);
    // Passed as a function because the cells are filled in by init, after this constructor has
    // run; the lookup happens when the cell is asked for.
    expose("firstCell", [this]() -> rt::Exposable* { return firstCell().get(); });
}

// The bubble's callbacks capture this, so a pending tip must be dropped before the mediator goes.
ZippoFireMediator::~ZippoFireMediator() { BubbleDialogueTool::clear(BUBBLE_ID); }

ZippoFireMediator::Arc ZippoFireMediator::layoutArc(const std::vector<uint32_t>& levels, int32_t vip) {
    Arc arc;
    for (uint32_t lv : levels) {
        // Both sides are widened to signed 64 bits, so a negative VIP level is not turned into a
        // huge unsigned one. Counting ends at the first level above the VIP level, so the table
        // has to be in ascending order.
        if (int64_t(lv) <= int64_t(vip)) ++arc.usable;
        else {
            arc.locked = true;
            break;
        }
    }
    const size_t n = arc.usable + (arc.locked ? 1 : 0);
    // An empty table leaves here, before n - 1 could wrap around in the unsigned type.
    if (n == 0) return arc;
    arc.step = 35 + 10 * double(levels.size() - n);
    const double first = -90 - arc.step * double(n - 1) / 2;
    for (size_t k = 0; k < n; ++k) {
        const double a = first + double(k) * arc.step;
        const double r = a * std::numbers::pi / 180;
        arc.places.push_back({a, CENTRE_X + RADIUS * std::cos(r), CENTRE_Y + RADIUS * std::sin(r)});
    }
    return arc;
}

// Creates the page's parts and wires their listeners. The order of the addChild calls matters, as
// children added later are drawn over earlier ones.
void ZippoFireMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    auto page = zippo::firstInit(*this, view);
    if (!page) return;
    image = rt::make<ImageComponent>();
    image->setName("zippoImage");
    image->setPosition(272, 170);
    image->setScaleX(0.6);
    image->setScaleY(0.6);
    page->addChild(image);
    sources_ = ZippoUtild::getAllZippoSource();
    if (sources_.size() > CELLS) {
        rt::trace("ZippoFireMediator: the fire-source table has", sources_.size(), "rows; the page shows the first",
                  CELLS);
        // sources_ and cells_ share one index, so rows without a cell are cut off here.
        sources_.resize(CELLS);
    }
    for (size_t i = 0; i < sources_.size(); ++i) {
        const auto& source = sources_[i];
        auto cell = box(zippo::child(*page, "sourceMC" + std::to_string(i), NAME));
        if (!cell) continue;
        cells_[i] = cell;
        // Cells start hidden, and the listener keeps the row index, which becomes selectedIndex on
        // a tap.
        cellListeners_.listen(*cell, rt::MouseEvent::CLICK, [this, i](rt::Event&) { sourceCellTap(i); });
        cell->setVisible(false);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(cell)) clip->gotoAndStop(source->id);
        ToolTip::register_(*cell, source->desc);
        if (auto money = box(cell->getChildByName("moneyLogo"))) {
            money->setVisible(source->costType > 0);
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(money))
                clip->gotoAndStop(int(std::max(1u, source->costType)));
            setLabel(money, "moneyLabel", StringTool::omitNumber(int32_t(source->costValue), 10000));
        }
        if (auto vip = box(cell->getChildByName("vipLogo"))) {
            vip->setVisible(false);
            setLabel(vip, "lvLabel", std::to_string(source->lv));
        }
    }
    talk = box(zippo::child(*page, "talk", NAME));
    setLabel(talk, "label", ClientText::get(TEXT_TALK));
    woman = zippo::player(*page, "woman", 10, NAME);
    effect = zippo::player(*page, "effect", 24, NAME);
    fireMc = zippo::child(*page, "fire", NAME);
    if (auto flame = std::dynamic_pointer_cast<rt::MovieClip>(fireMc)) {
        flame->stop();
        flame->setVisible(false);
        flame->setMouseEnabled(false);
    }
    zippoEffect = zippo::child(*page, "zippoEffect", NAME);
    if (effect) {
        effect->setVisible(false);
        page->addChild(effect);
        // The number rises when the "start" label has played through; the ends of other labels are
        // ignored.
        listeners_.listen(*effect, rt::LabelEvent::LABEL_END, [this](rt::Event& e) {
            if (auto* end = e.as<rt::LabelEvent>(); end && end->label == "start") riseNumber();
        });
    }
    if (zippoEffect) {
        page->addChild(zippoEffect);
        // The effect lies over the zippo image, so it and its children give up mouse input to let
        // clicks reach the image and zippoTap.
        if (auto* input = dynamic_cast<rt::InteractiveObject*>(zippoEffect.get())) input->setMouseEnabled(false);
        if (auto holder = box(zippoEffect)) holder->setMouseChildren(false);
    }
    tipMc = box(zippo::child(*page, "tip_mc", NAME));
    if (tipMc) tipMc->setVisible(false);
    timeLabel = zippo::text(*page, "timeLabel", NAME);
    blood = zippo::child(*page, "blood", NAME);
    bloodBg = zippo::child(*page, "bloodBg", NAME);
    bloodMask = zippo::child(*page, "bloodMask", NAME);
    // An empty holder for the picture of the selected source. It stays the same object while
    // showSourcePicture swaps its content, so its click listener and tooltip survive a new
    // selection.
    fireSourceMC = rt::make<rt::Sprite>();
    fireSourceMC->setName("fireSourceMC");
    fireSourceMC->setPosition(SOURCE_X, SOURCE_Y);
    page->addChild(fireSourceMC);
    if (fireMc) page->addChild(fireMc);
    showSourcePicture();
}

void ZippoFireMediator::showSourcePicture() {
    if (!fireSourceMC) return;
    while (fireSourceMC->numChildren() > 0) fireSourceMC->removeChildAt(0);
    // Dropped before the new picture is made: if that one is no movie clip, startFire must not
    // drive the old player.
    sourcePlayer.reset();
    // Skin names count from 1, so selectedIndex 0 loads "source1".
    auto picture = rt::createSkin(LIBRARY, "source" + std::to_string(selectedIndex + 1));
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(picture)) {
        sourcePlayer = rt::make<rt::ClipPlayer>(clip);
        sourcePlayer->setFrameRate(8);
        // The clip rests until startFire lifts the pause.
        sourcePlayer->setPaused(true);
        fireSourceMC->addChild(sourcePlayer);
    } else if (picture) fireSourceMC->addChild(picture);
    fireSourceMC->setPosition(SOURCE_X, SOURCE_Y);
    // Adding the flame again brings it to the front, over the source picture.
    if (fireMc && fireMc->parent()) fireMc->parent()->addChild(fireMc);
}

void ZippoFireMediator::setData(const ZippoVOPtr& zippo) {
    if (!hasComponent()) return;
    if (zippo && image) image->setUrl(GameConst::IMAGE_URL + "zippo/main/zippo" + std::to_string(zippo->img) + ".p");
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (!cells_[i] || !zippo) continue;
        const auto values = StringTool::split(sources_[i]->descValue, ",");
        // descValue holds one entry per zippo id, counted from 1. For "10,20,30" and id 2 the
        // index is 1 and the tooltip shows 20; an id below 1 uses the first entry, and one past
        // the end puts in nothing.
        const size_t at = size_t(std::max(0, zippo->id - 1));
        ToolTip::register_(*cells_[i],
                           StringTool::replace(sources_[i]->desc, "{p0}", at < values.size() ? values[at] : ""));
    }
    initFire();
}

void ZippoFireMediator::armZippo(bool on) {
    // Asking for the state already in force does nothing, so the image carries at most one of
    // these listeners and the stored id belongs to the one attached.
    if (!image || zippoArmed_ == on) return;
    zippoArmed_ = on;
    if (on) zippoListener_ = image->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { zippoTap(); });
    else image->removeEventListener(zippoListener_);
}

void ZippoFireMediator::armSourceClip(bool on) {
    if (!fireSourceMC || sourceArmed_ == on) return;
    sourceArmed_ = on;
    if (on)
        sourceListener_ =
            fireSourceMC->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { sourceClipTap(); });
    else fireSourceMC->removeEventListener(sourceListener_);
}

// Puts the page into its waiting state for the present fire count. setFireTime changes just the
// count and its label, so it has to run first for the tooltips and the effect to match.
void ZippoFireMediator::initFire() {
    if (!hasComponent()) return;
    // The zippo is armed even at a count of 0, so that zippoTap can answer with the no-fire
    // message.
    armZippo(true);
    if (_fireTime > 0) {
        armSourceClip(true);
        if (fireSourceMC) ToolTip::register_(*fireSourceMC, ClientText::get(TEXT_SOURCE_TIP));
        if (image) ToolTip::register_(*image, ClientText::get(TEXT_ZIPPO_TIP));
        if (zippoEffect) zippoEffect->setVisible(true);
    } else {
        const std::string none = ClientText::get(TEXT_NO_FIRE);
        if (fireSourceMC) ToolTip::register_(*fireSourceMC, none);
        if (image) ToolTip::register_(*image, none);
        if (zippoEffect) zippoEffect->setVisible(false);
    }
}

void ZippoFireMediator::setFireTime(int32_t count) {
    // A negative count is kept as 0. The label shows 0 in red and other counts in green.
    _fireTime = std::max(0, count);
    if (!timeLabel) return;
    timeLabel->setHtmlText(
        StringTool::replace(ClientText::get(TEXT_COUNT), "{p}",
                            StringTool::getColorStr(std::to_string(_fireTime), _fireTime == 0 ? 0xff0000 : 0x00ff00)));
}

// Searches by id, not by position: selectedIndex 0 looks for id 1. The name is empty when no row
// has that id.
std::string ZippoFireMediator::getZippoSourceName() const {
    const uint32_t id = uint32_t(selectedIndex + 1);
    for (const auto& s : sources_)
        if (s && uint32_t(s->id) == id) return s->name;
    return "";
}

// The first cell's visibility is the arc's only open flag. Code that hides the cells therefore
// closes the arc as well.
bool ZippoFireMediator::arcOpen() const { return cells_[0] && cells_[0]->visible(); }

void ZippoFireMediator::clearSource() {
    for (const auto& cell : cells_)
        if (cell) cell->setVisible(false);
    if (zippoEffect) zippoEffect->setVisible(true);
}

// Places the cells anew when the arc is open, for instance after the VIP level has changed; a
// closed arc stays closed.
void ZippoFireMediator::updateZippoSource() {
    if (arcOpen()) layOut();
}

// Cells below arc.usable are enabled, the one at arc.usable is the locked preview, and those
// beyond the places are hidden. Without a player the VIP level counts as 0.
void ZippoFireMediator::layOut() {
    std::vector<uint32_t> levels;
    for (const auto& s : sources_) levels.push_back(s->lv);
    auto player = self();
    const Arc arc = layoutArc(levels, player ? coreOf(*player).vipLevel : 0);
    for (size_t k = 0; k < cells_.size(); ++k) {
        const auto& cell = cells_[k];
        if (!cell) continue;
        if (k >= arc.places.size()) {
            cell->setVisible(false);
            continue;
        }
        const bool locked = k >= arc.usable;
        cell->setVisible(true);
        cell->setPosition(arc.places[k].x, arc.places[k].y);
        ButtonTool::setBtnEnadled(*cell, !locked);
        if (auto vip = cell->getChildByName("vipLogo")) vip->setVisible(locked);
        // The logo slot shows either the VIP level needed or the price: a locked cell hides its
        // money logo. sources_[k] is in range because there are no more places than sources.
        if (auto money = cell->getChildByName("moneyLogo")) money->setVisible(!locked && sources_[k]->costType > 0);
    }
}

// Works as a toggle. Opening takes the tooltips off the source and the zippo and hides the talk
// bubble and the effect; closing restores the tooltips and the effect.
void ZippoFireMediator::sourceClipTap() {
    if (arcOpen()) {
        clearSource();
        if (fireSourceMC) ToolTip::register_(*fireSourceMC, ClientText::get(TEXT_SOURCE_TIP));
        if (image) ToolTip::register_(*image, ClientText::get(TEXT_ZIPPO_TIP));
        return;
    }
    if (fireSourceMC) ToolTip::unregister(*fireSourceMC);
    if (image) ToolTip::unregister(*image);
    if (talk) talk->setVisible(false);
    layOut();
    if (zippoEffect) zippoEffect->setVisible(false);
}

// A locked cell answers with a tip and leaves the arc open. A usable one closes the arc, becomes
// the selection and has its picture loaded.
void ZippoFireMediator::sourceCellTap(size_t index) {
    if (index >= cells_.size() || !cells_[index]) return;
    if (!enabled(*cells_[index])) {
        showTip(ClientText::get(TEXT_TIP_LOCKED));
        return;
    }
    if (fireSourceMC) ToolTip::register_(*fireSourceMC, ClientText::get(TEXT_SOURCE_TIP));
    for (const auto& cell : cells_)
        if (cell) cell->setVisible(false);
    selectedIndex = int32_t(index);
    showSourcePicture();
    if (zippoEffect) zippoEffect->setVisible(true);
}

// The tests run from general to specific: a full pool, an open arc and an empty fire count each
// end the tap with their own message before the cost is looked at.
void ZippoFireMediator::zippoTap() {
    auto player = self();
    if (!player) return;
    if (valuesOf(*player).currentBlood >= valuesOf(*player).maxBlood) {
        showTip(ClientText::get(TEXT_TIP_FULL));
        return;
    }
    if (arcOpen()) {
        showTip(ClientText::get(TEXT_TIP_ARC));
        return;
    }
    if (_fireTime <= 0) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_NO_FIRE));
        return;
    }
    if (selectedIndex < 0 || size_t(selectedIndex) >= sources_.size()) return;
    const ZippoSourceVOPtr source = sources_[size_t(selectedIndex)];
    // Composed up front because the votes branch and the later answer to the gold alert both use
    // it.
    const std::string costTip = StringTool::replace(ClientText::get(TEXT_TIP_COST), "{p0}",
                                                    ClientText::get(source->costType == 1 ? TEXT_VOTES : TEXT_GOLD));
    switch (source->costType) {
    case 1:
        // Votes are spent without a question once there are enough of them; gold asks first, and
        // other cost types start at once.
        if (valuesOf(*player).armyVotes >= int64_t(source->costValue)) startFire();
        else showTip(costTip);
        break;
    case 2: {
        AlertOptions alert;
        std::string text = StringTool::replace(ClientText::get(TEXT_GOLD_ASK), "{p0}", source->name);
        alert.desc = StringTool::replace(text, "{p1}", std::to_string(source->costValue) + ClientText::get(TEXT_GOLD));
        alert.isMask = true;
        alert.hasNoBtn = true;
        alert.targetBtn = AlertOptions::TodayKey{ALERT_INDEX};
        const uint32_t cost = source->costValue;
        // The answer comes later, so the player and the gold are read again at that moment. The
        // cost is a copy and stays the one named in the alert.
        alert.yesFun = [this, cost, costTip] {
            auto p = self();
            if (p && valuesOf(*p).gold >= int64_t(cost)) startFire();
            else showTip(costTip);
        };
        send(EventConst::SHOW_ALERT, alert);
        break;
    }
    default: startFire(); break;
    }
}

// Starts the animation and closes the page to further input. The proxy hears of the firing when
// endFire runs, not here.
void ZippoFireMediator::startFire() {
    // A second start during a run, such as a late answer to the alert, is ignored.
    if (fireTimer_.running()) return;
    if (image) ToolTip::unregister(*image);
    if (fireSourceMC) ToolTip::unregister(*fireSourceMC);
    if (talk) talk->setVisible(false);
    for (const auto& clip : {woman, sourcePlayer})
        if (clip) clip->setPaused(false);
    if (woman) woman->play("fire", -1);
    if (sourcePlayer) sourcePlayer->play("", -1);
    if (auto flame = std::dynamic_pointer_cast<rt::MovieClip>(fireMc)) {
        flame->setVisible(true);
        flame->play();
    }
    if (zippoEffect) zippoEffect->setVisible(false);
    armZippo(false);
    armSourceClip(false);
    for (const auto& cell : cells_)
        if (cell) cell->setVisible(false);
    // The id is fixed for this run, so endFire reports the source the run began with even if
    // selectedIndex changes meanwhile.
    firingSource_ = uint32_t(selectedIndex + 1);
    fireTimer_.after(FIRE_MS, [this] { endFire(); });
}

// Hands the firing to the proxy and brings the clips back to rest: the woman plays "success" once,
// then "stand". The listeners stay off until initFire arms them again.
void ZippoFireMediator::endFire() {
    fireTimer_.stop();
    const uint32_t id = firingSource_;
    if (auto proxy = rt::find<ZippoProxy>()) proxy->fire(true, id);
    if (woman) {
        woman->play("success", 1);
        woman->queue("stand", 1);
    }
    if (sourcePlayer) sourcePlayer->gotoAndStop(1);
    if (auto flame = std::dynamic_pointer_cast<rt::MovieClip>(fireMc)) {
        flame->stop();
        flame->setVisible(false);
    }
}

// All tips of the page share BUBBLE_ID. The text is captured by value because the callback may run
// after the caller's string is gone, and hideTip is passed along to end the tip after TIP_MS.
void ZippoFireMediator::showTip(const std::string& text) {
    BubbleDialogueTool::show(
        BUBBLE_ID, 0,
        [this, text] {
            if (!tipMc) return;
            setLabel(tipMc, "label", text);
            tipMc->setVisible(true);
            EffectUtils::glow(tipMc, 0.5, {.color = 0xff0000, .repeat = 2, .blurX = 3, .blurY = 3, .strength = 300});
        },
        TIP_MS, [this] { hideTip(); });
}

void ZippoFireMediator::hideTip() {
    if (!tipMc) return;
    tipMc->setVisible(false);
    // The glow is taken off together with the tip, so the next tip starts its own.
    EffectUtils::removeGlow(tipMc);
}

double ZippoFireMediator::maskScale() const { return bloodMask ? bloodMask->scaleY() : 0; }

// Sets mask and tooltip without animation. 300 of 1200 gives a scale of 0.25, an overfull pool
// stays at 1, and a maximum of 0 gives an empty bar without dividing.
void ZippoFireMediator::setBarAtOnce(const PlayerVO& player) {
    const double ratio = valuesOf(player).maxBlood > 0
                             ? std::clamp(double(valuesOf(player).currentBlood) / valuesOf(player).maxBlood, 0.0, 1.0)
                             : 0;
    if (bloodMask) bloodMask->setScaleY(ratio);
    const std::string tip = StringTool::replace(
        ClientText::get(TEXT_BLOOD), "{p}",
        std::to_string(valuesOf(player).currentBlood) + "/" + std::to_string(valuesOf(player).maxBlood));
    for (const auto& part : {blood, bloodBg})
        if (part) ToolTip::register_(*part, tip);
}

// A change of 0 just redraws the bar. Otherwise the effect plays first, its end calls riseNumber,
// and the bar moves when the number has arrived. The player must already hold the new values.
void ZippoFireMediator::changeBlood(const PlayerVOPtr& player, int32_t change) {
    if (!hasComponent() || !player) return;
    if (change == 0) {
        setBarAtOnce(*player);
        return;
    }
    // Kept for riseNumber, which runs later from the effect's label event and gets no arguments.
    _self = player;
    _changeValue = change;
    // Without the effect clip no label event would come, so the number is started directly.
    if (!effect) {
        riseNumber();
        return;
    }
    effect->setVisible(true);
    effect->setPaused(false);
    effect->play("start", 1);
}

void ZippoFireMediator::riseNumber() {
    if (effect) effect->setVisible(false);
    auto page = box(viewComponent());
    const PlayerVOPtr player = _self;
    if (!page || !player) return;
    // A number still rising from an earlier change is removed, so two do not overlap.
    if (risingNumber && risingNumber->parent()) risingNumber->parent()->removeChild(risingNumber.get());
    auto number =
        rt::make<BitmapText>(rt::getSkinClass(LIBRARY, "helpNumBitmapData").picture(), 34, 37, -10, "+0123456789");
    number->setText(_changeValue > 0 ? "+" + std::to_string(_changeValue) : std::to_string(_changeValue));
    const double w = number->width();
    // Centres the number on x 716: a width of 75 gives 716 - 37 = 679. The next line shifts a wide
    // number left until its right edge meets the stage's.
    double x = 716 - std::floor(w / 2);
    if (x + w > GameConst::STAGE_WIDTH) x = GameConst::STAGE_WIDTH - w;
    number->setPosition(x, 318);
    page->addChild(number);
    risingNumber = number;
    // The number stops just above the visible part of the bar: a mask at y 400, 80 high, and a
    // number 37 high end at 283. Without a mask it rises by its own height.
    const double top = bloodMask ? bloodMask->y() - bloodMask->height() - number->height() : 318 - number->height();
    // The bar is set on arrival from the values the player holds then. The captured number may
    // already have been replaced by a newer one, hence the parent test and the comparison before
    // risingNumber is cleared.
    rt::Tween::to(number, 1, {{"y", top}}, {.onComplete = [this, number, player] {
                      setBarAtOnce(*player);
                      if (number->parent()) number->parent()->removeChild(number.get());
                      if (risingNumber == number) risingNumber.reset();
                  }});
}

GAME_MEDIATOR(ZippoFireMediator)
