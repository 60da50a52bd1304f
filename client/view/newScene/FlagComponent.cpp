/*
 * Shows a flag whose look loads on demand: build() puts up a drawn base and takes the skin at once
 * or has the loader call arrived() later, which swaps the base for the skin. State and label are
 * kept in fields, so what is set before the skin comes is applied again on arrival. setState()
 * builds its markup from desc, OccupyName and ownTeam as they stand at that moment, so set these
 * first; a later change to them shows only after another setState().
 */
#include "view/newScene/FlagComponent.h"

#include "rt/assets/AssetQueue.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/FilterEffect.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {

std::string font(const std::string& colour, const std::string& text) {
    return "<font color='" + colour + "'>" + text + "</font>";
}

}  // namespace

FlagComponent::FlagComponent(int32_t type) : type_(type) {
    setMouseChildren(false);
    setButtonMode(true);
    // This detached field lets setLabel() work before a skin exists and stays in use when the skin
    // has no label of its own.
    stateLabel_ = rt::make<rt::TextField>();
    stateLabel_->setMultiline(true);
    stateLabel_->setWordWrap(true);
}

FlagComponent::~FlagComponent() = default;

void FlagComponent::build() {
    auto base = rt::make<rt::Shape>();
    base->graphics().beginFill(0x404848, 0.8);
    // Spans x from -20 to 20 and y from 8 to 20, since BASE_DROP is 20 and the height 12.
    base->graphics().drawRect(-20, BASE_DROP - 12, 40, 12);
    base->graphics().endFill();
    base_ = base;
    addChild(base_);
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER,
                      [this](rt::Event&) { setFilters({FilterEffect::whiteColorFilter()}); });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { setFilters({}); });
    const std::string library = LIBRARY_PREFIX + std::to_string(type_);
    // With the library already present the skin goes up within this call, and no loader is needed.
    if (rt::skinLibrary(library)) {
        arrived();
        return;
    }
    auto loader = rt::AssetQueue::get().findLoader(library);
    if (!loader) {
        rt::trace("FlagComponent: the loader list has no", library, "; the flag shows its base only");
        return;
    }
    // life_ dies with the flag, so a load that finishes after that finds the weak pointer expired
    // and never touches the freed object.
    std::weak_ptr<int> life = life_;
    loader->whenDone([this, life](rt::AssetItem&) {
        if (!life.expired()) arrived();
    });
    loader->load();
}

void FlagComponent::arrived() {
    const std::string library = LIBRARY_PREFIX + std::to_string(type_);
    skin_ = rt::createSkin(library, CLASS_PREFIX + std::to_string(type_));
    // Without the class the base stays as the flag's picture.
    if (!skin_) return;
    if (base_ && base_->parent() == this) removeChild(base_);
    base_.reset();
    addChild(skin_);
    // A skin that is no container has no children to search, so the arrow stays null and later
    // uses test for it.
    upArrow_ = std::dynamic_pointer_cast<rt::MovieClip>(
        dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())
            ? dynamic_cast<rt::DisplayObjectContainer*>(skin_.get())->getChildByName("upArrow")
            : nullptr);
    if (upArrow_) {
        upArrow_->setVisible(false);
        upArrow_->stop();
    }
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get()))
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(c->getChildByName("stateLabel"))) {
            field->setMultiline(true);
            field->setWordWrap(true);
            // From here on setLabel() writes into the skin's own field; the text so far is put
            // there by the calls below.
            stateLabel_ = field;
        }
    // Resource points show the label exactly as it was given. For other types the text is worked
    // out again from the state, which replaces a label set directly.
    if (type_ != RESOURCE_POINT) setState(state_);
    else setLabel(label_);
}

std::string FlagComponent::stateText(int32_t state, const std::string& holder, int32_t ownTeam) {
    switch (state) {
    case 1:
    case 2: {
        const std::string side = ClientText::get(state == 1 ? TEXT_SIDE1 : TEXT_SIDE2);
        // With ownTeam 2, state 1 gives client text 824 in red and state 2 gives text 825 in
        // green.
        return font(ownTeam == state ? OWN_COLOUR : OTHER_COLOUR, side);
    }
    case 3: return font(HOLDER_COLOUR, StringTool::escapeHtml(holder));
    case 4: return "";
    case 5: return ClientText::get(TEXT_CLOSED);
    default: return font("#ffffff", ClientText::get(TEXT_FREE));
    }
}

void FlagComponent::setState(int32_t state) {
    state_ = state;
    // Removes the grey left by an earlier state 5 before the new state decides on its own filter.
    if (skin_) skin_->setFilters({});
    const int32_t own = ownTeam;
    if ((state == 1 || state == 2) && upArrow_) {
        const bool mine = own == state;
        upArrow_->setVisible(mine);
        if (mine) upArrow_->play();
        else upArrow_->stop();
    }
    if (state == 5 && skin_) skin_->setFilters({FilterEffect::grayFilter()});
    std::string text = "<b>" + stateText(state, OccupyName, own) + "</b>";
    if (!desc.empty()) text += "<br>" + desc;
    setLabel(text);
}

void FlagComponent::setLabel(const std::string& html) {
    label_ = html;
    if (stateLabel_) stateLabel_->setHtmlText(html);
}

void FlagComponent::setTip(const std::string& tip) {
    tip_ = tip;
    if (tip.empty()) ToolTip::unregister(*this);
    else ToolTip::register_(*this, tip, false);
}

// Undoes the tooltip, the roll-over filter and the listeners; taking the flag off its parent is
// left to the caller.
void FlagComponent::destory() {
    ToolTip::unregister(*this);
    setFilters({});
    listeners_.clear();
}
