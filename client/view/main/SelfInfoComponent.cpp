#include "view/main/SelfInfoComponent.h"

#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace {

rt::DisplayObject* child(const std::shared_ptr<rt::DisplayObject>& skin, const char* name) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin.get());
    return container ? container->getChildByName(name).get() : nullptr;
}

}  // namespace

SelfInfoComponent::SelfInfoComponent(std::shared_ptr<rt::DisplayObject> skin) : skin_(std::move(skin)) {
    if (!skin_) {
        rt::trace("SelfInfoComponent: no skin; the panel is empty");
        skin_ = rt::make<rt::Sprite>();
    }
    setPosition(skin_->x(), skin_->y());
    skin_->setPosition(0, 0);
    addChild(skin_);
    expose("forceValueMc", forceValueMc);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get()))
        forceValueMc = container->getChildByName("forceValue_mc");
    auto glyphs = rt::getSkinClass("mainUISwf", GLYPHS).picture();
    forceText_ = rt::make<BitmapText>(glyphs, 11, 15, 1, "0123456789w");
    forceText_->setPosition(55, 3);
    if (auto* mc = dynamic_cast<rt::DisplayObjectContainer*>(forceValueMc.get())) mc->addChild(forceText_);
    else rt::trace("SelfInfoComponent: the skin has no \"forceValue_mc\"");
}

SelfInfoComponent::~SelfInfoComponent() = default;

void SelfInfoComponent::setLabel(const char* name, const std::string& text) const {
    if (auto* field = dynamic_cast<rt::TextField*>(child(skin_, name))) field->setText(text);
}

void SelfInfoComponent::setData(PlayerVOPtr player) {
    data_ = std::move(player);
    if (!data_) return;
    const PlayerVO& p = *data_;
    setLabel("gold_label", StringTool::omitNumber(p.gold, 100000));
    if (auto* gold = child(skin_, "gold_label"))
        ToolTip::register_(*gold, InfoXmlUtild::getClientInfo(2141) + ":" + std::to_string(p.gold));
    setLabel("bindGold_label", StringTool::omitNumber(p.ticket, 10000));
    setLabel("silver_label", StringTool::omitNumber(p.armyVotes, 10000));
    setLabel("phypower_label", std::to_string(p.physicalPower) + "/" + std::to_string(STAMINA_MAX));
    if (auto* stamina = child(skin_, "phypower_label"))
        ToolTip::register_(*stamina, InfoXmlUtild::getClientInfo(2145) + ":" + std::to_string(p.physicalPower) +
                                         "<br>" + InfoXmlUtild::getClientInfo(539));
    setHonour(p.honour);
    if (auto* vip = dynamic_cast<rt::DisplayObjectContainer*>(child(skin_, "vip_mc")))
        if (auto mc = std::dynamic_pointer_cast<rt::MovieClip>(vip->getChildByName("mc")))
            mc->gotoAndStop(int(p.vipLevel) + 1);
}

void SelfInfoComponent::setHonour(int32_t honour) { setLabel("honor_label", StringTool::omitNumber(honour, 100000)); }

void SelfInfoComponent::setForceValue(int32_t value, int32_t level) {
    (void)level;
    forceText_->setText(StringTool::omitNumber(value, 1000000));
}
