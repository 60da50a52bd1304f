/*
 * Draws one island of the map onto a skin clip and turns a tap on it into the enter packet. The
 * constructor looks up the clip's parts once. After that, setData and updataDisplay fill in the
 * names, the occupant's figure and the tooltip, while setPointMcState picks the marker and passes
 * the outcome to setClickable, which rebuilds the button's listeners. Both paths read the same
 * island record and do nothing until setData has supplied one. Parts the skin lacks stay null and
 * are skipped.
 */
#include "GameMvc/Mediator/lifeIsland/LifeIslandComponent.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Proxy/lifeIsland/LifeIslandMapProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "rt/display/MovieClip.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/ImageComponent.h"

namespace {

constexpr const char* WHO = "LifeIslandComponent";

void show(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

void stopAt1(const std::shared_ptr<rt::MovieClip>& clip) {
    if (clip) clip->gotoAndStop(1);
}

void playShown(const std::shared_ptr<rt::MovieClip>& clip) {
    if (!clip) return;
    clip->play();
    clip->setVisible(true);
}

// Turns off the part itself and, for a container, its children as well, so it does not catch
// pointer events meant for bgBtn_. A null part fails both casts and is left alone.
void untouchable(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto* target = dynamic_cast<rt::InteractiveObject*>(part.get())) target->setMouseEnabled(false);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part.get())) box->setMouseChildren(false);
}

// Bold text with the server's or the table's words shown as written.
std::string bold(const std::string& text) { return text.empty() ? "" : "<b>" + StringTool::escapeHtml(text) + "</b>"; }

}  // namespace

LifeIslandComponent::LifeIslandComponent(std::shared_ptr<rt::DisplayObject> clip) : skin(std::move(clip)) {
    const rt::DisplayObject* s = skin.get();
    nameText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "nameText", WHO));
    playerText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(s, "playerText", WHO));
    passSp_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(s, "passSp", WHO));
    bgBtn_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "bgBtn", WHO));
    pointMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "pointMc", WHO));
    pointMc1_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "pointMc1", WHO));
    // Both stay hidden until setPointMcState and updataDisplay decide otherwise.
    show(pointMc1_, false);
    show(passSp_, false);
    for (const std::shared_ptr<rt::DisplayObject>& part :
         {std::shared_ptr<rt::DisplayObject>(pointMc_), std::shared_ptr<rt::DisplayObject>(pointMc1_),
          std::shared_ptr<rt::DisplayObject>(nameText_), std::shared_ptr<rt::DisplayObject>(playerText_),
          std::shared_ptr<rt::DisplayObject>(passSp_)})
        untouchable(part);
    stopAt1(bgBtn_);
    stopAt1(pointMc_);
    stopAt1(pointMc1_);
}

LifeIslandComponent::~LifeIslandComponent() {
    // The clip is shared and can outlive this object, so its tooltip entry has to be taken back
    // here.
    if (skin) ToolTip::unregister(*skin);
}

void LifeIslandComponent::setData(const IslandVoPtr& island) {
    // The record is held by pointer, so later changes to it appear at the next updataDisplay
    // without another setData.
    data_ = island;
    updataDisplay();
}

void LifeIslandComponent::updataDisplay() {
    if (!data_) return;
    const bool chain = data_->id <= LifeIslandMapProxy::LAST_CHAIN_ID;
    const auto& holder = data_->player;
    if (nameText_) nameText_->setHtmlText(chain ? bold(data_->name) : "");
    if (playerText_) playerText_->setHtmlText(holder ? bold(coreOf(*holder).name) : "");
    show(passSp_, holder != nullptr);
    if (!chain && passSp_) {
        // Emptied on every redraw, so a departed occupant's figure goes away. figure_ keeps the
        // picture itself for reuse.
        passSp_->removeChildren();
        // An occupant whose template is unknown shows its name only.
        const int32_t skinId = holder ? skinIdOf(*holder) : 0;
        if (skinId > 0) {
            // A new image is built only when the skin id changes; a redraw with the same occupant
            // puts the existing one back without loading its URL again.
            if (!figure_ || skinId != figureSkin_) {
                figure_ = std::make_shared<ImageComponent>();
                figure_->isCenterBottom = true;
                // The first id after LAST_CHAIN_ID gives slot 0 and scale 0.75, the third gives
                // slot 2 and scale 1. The enclosing branch keeps the subtraction from going below
                // zero, and ids past the table use scale 1.
                const size_t slot = size_t(data_->id - LifeIslandMapProxy::LAST_CHAIN_ID - 1);
                const double scale = slot < std::size(FIGURE_SCALES) ? FIGURE_SCALES[slot] : 1;
                figure_->setScaleX(scale);
                figure_->setScaleY(scale);
                figure_->setUrl(GameConst::SWF_URL + "k_" + std::to_string(skinId) + ".p");
                figureSkin_ = skinId;
            }
            passSp_->addChild(figure_);
        }
    }
    if (skin) {
        // Unregistering first also covers a tip that has become empty, which would otherwise leave
        // the old text on the clip.
        ToolTip::unregister(*skin);
        if (!data_->tip.empty()) ToolTip::register_(*skin, data_->tip);
    }
}

// A passed island, neither LOCKED nor CURRENT, shows the difference: with deductNeed it plays
// pointMc1 and takes taps, without it no marker shows and taps are ignored.
void LifeIslandComponent::setPointMcState(bool deductNeed) {
    if (!data_) return;
    const int32_t state = data_->state;
    if (deductNeed) {
        stopAt1(pointMc_);
        show(pointMc_, false);
        const bool open = state != LifeIslandMapProxy::LOCKED;
        if (open) playShown(pointMc1_);
        else {
            stopAt1(pointMc1_);
            show(pointMc1_, false);
        }
        setClickable(open);
    } else {
        show(pointMc1_, false);
        stopAt1(pointMc_);
        const bool current = state == LifeIslandMapProxy::CURRENT;
        if (current) playShown(pointMc_);
        else show(pointMc_, false);
        setClickable(current);
    }
}

void LifeIslandComponent::setClickable(bool on) {
    clickable_ = on;
    // Every refresh comes through here, so the old listeners go first; otherwise they would pile
    // up and one tap would send the packet several times.
    clicks_.clear();
    if (!bgBtn_) return;
    // The roll-out listener has just been removed, so a button left on frame 2 would stay lit
    // without this reset.
    bgBtn_->gotoAndStop(1);
    bgBtn_->setButtonMode(on);
    bgBtn_->setUseHandCursor(on);
    if (!on) return;
    // The raw pointer holds as long as bgBtn_ owns the clip; clicks_ is declared after bgBtn_, so
    // it is destroyed first.
    auto* button = bgBtn_.get();
    clicks_.listen(*bgBtn_, rt::MouseEvent::ROLL_OVER, [button](rt::Event&) { button->gotoAndStop(2); });
    clicks_.listen(*bgBtn_, rt::MouseEvent::ROLL_OUT, [button](rt::Event&) { button->gotoAndStop(1); });
    clicks_.listen(*bgBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) {
        // Locked islands never send (the rules above keep them from reacting).
        if (data_ && data_->state != LifeIslandMapProxy::LOCKED)
            rt::Facade::getInstance().send(PacketConst::DEADLY_ISLAND_ENTER_S, data_->id);
    });
}
