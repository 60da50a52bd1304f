/*
 * Shows the current mount's total stats, name, picture and power number, with a button that asks
 * to mount or dismount. The children are bound once at the first init with a usable page, and
 * every show refills them from the proxy's current record. The button only sends a request; its
 * label follows the proxy's state when the change notification arrives.
 */
#include "GameMvc/Mediator/mount/MountInfoMediator.h"

#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Mediator/mount/MountChainPage.h"
#include "GameMvc/Mediator/mount/MountupgradeMediator.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/bitmap/BitmapText.h"
#include "view/MarketValue/MarketValueTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ImageComponent.h"

MountInfoMediator::MountInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

MountInfoMediator::~MountInfoMediator() = default;

void MountInfoMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    if (view) setViewComponent(view);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (!built_ && page) build(*page);
    ComponentBaseMediator::init(view);
    show();
}

void MountInfoMediator::build(rt::DisplayObjectContainer& page) {
    mp = rt::find<MountProxy>();
    const boardkit::Parts parts(&page, NAME);
    auto textOf = [&](const char* name) { return parts.text(name); };
    // Label and value fields share the index i, and the label texts have consecutive ids from
    // TEXT_FIRST_STAT. A field the skin lacks stays null and is skipped here and in show.
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = textOf(MountupgradeMediator::LABELS[i]);
        values[i] = textOf(MountupgradeMediator::VALUES[i]);
        if (labels[i]) labels[i]->setText(ClientText::get(TEXT_FIRST_STAT + uint32_t(i)));
    }
    descText = textOf("descText");
    if (descText) descText->setHtmlText(ClientText::get(TEXT_DESC));
    if (auto* name = dynamic_cast<rt::DisplayObjectContainer*>(parts.child("nameView").get()))
        nameLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(name, "label", NAME));
    upBtn = parts.child("upBtn");
    if (auto* up = dynamic_cast<rt::DisplayObjectContainer*>(upBtn.get()))
        upLabel = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(up, "label", NAME));
    powerNumber = mountPowerNumber(dynamic_cast<rt::DisplayObjectContainer*>(parts.child("fightingView").get()), NAME);
    model = mountPicture(page, MODEL_X, MODEL_Y);
    MarketValueTool::initMarketLogo(MarketValueTool::MARKET_VALUE_MOUNT, parts.child("marketValueLogo"));
    built_ = true;
}

void MountInfoMediator::show() {
    ComponentBaseMediator::show();
    // Without a mount record the fields keep what they last showed, and the button is not wired
    // yet.
    if (!built_ || !mp || !mp->currentMountVo) return;
    auto& row = *mp->currentMountVo;
    const auto base = mountStats(row);
    // The order must match that of mountStats and of the VALUES fields, because the three are
    // joined by index alone. A base of 120 with a bonus of 30 shows "150".
    const std::array<int32_t, 6> bonus{mp->mAttack, mp->mDefense, mp->tAttack, mp->tDefense, mp->sAttack, mp->hp};
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) values[i]->setText(std::to_string(base[i] + bonus[i]));
    if (nameLabel) nameLabel->setHtmlText(row.colorName());
    if (model) {
        // The offset applies from model 8 on; model 7 still stands at MODEL_Y. Y is set anew on
        // each show, so the offset does not add up.
        model->setY(MODEL_Y + (row.modelId > 7 ? LOW_MODEL : 0));
        model->setUrl(mountImageUrl(row.modelId));
    }
    updateFightingValue();
    relabel();
    // show runs many times, so wired_ keeps one tap from sending several requests. Wiring comes
    // after the record test above, so the button sends nothing until a mount has been shown.
    if (!wired_ && upBtn) {
        wired_ = true;
        listeners_.listen(*upBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { send(PacketConst::MOUNT_ON_OFF_S); });
    }
}

void MountInfoMediator::updateFightingValue() {
    // rollPower moves the number only when it differs from the one shown, so showing the page
    // again with the same power starts no new roll.
    if (powerNumber && mp) rollPower(*powerNumber, mp->mountTotalForceValue);
}

void MountInfoMediator::relabel() {
    // A non-zero state offers to dismount, zero offers to ride.
    if (upLabel && mp) upLabel->setText(ClientText::get(mp->state ? TEXT_DISMOUNT : TEXT_RIDE));
}

std::vector<std::string> MountInfoMediator::listNotificationInterests() const {
    return {std::string(EventConst::MOUNT_FREIGHT_CHANGE)};
}

void MountInfoMediator::handleNotification(const rt::Notification& note) {
    // The note's body is not read: relabel takes the state from the proxy, which must already hold
    // the new value when this is sent. Stats and picture wait for the next show.
    if (note.is(EventConst::MOUNT_FREIGHT_CHANGE) && built_) relabel();
}
