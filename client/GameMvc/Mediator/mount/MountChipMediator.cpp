/*
 * Shows a mount's picture with six chip holes around it and keeps those holes in step with change
 * messages. The first init with a usable page builds the children once from the proxy's chips, and
 * each show then places the picture for the current mount. A tap on a chip only sends a request;
 * the hole itself is redrawn when the change notification arrives.
 */
#include "GameMvc/Mediator/mount/MountChipMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/Event/MountBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/packet_ops/Equipment.h"
#include "GameMvc/Mediator/Item/ChipSynethesisMediator.h"
#include "GameMvc/Mediator/mount/MountChainPage.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ChipItemView.h"
#include "view/comm/ImageComponent.h"

MountChipMediator::MountChipMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

MountChipMediator::~MountChipMediator() = default;

rt::Point MountChipMediator::modelPlace(int32_t modelId) {
    // The range is tested on the signed id before the cast, so 0 or a negative id cannot wrap to a
    // huge index. Model 7 reads entry 6, (102, 100); model 10 falls back to entry 0, (103, 216).
    return modelId >= 1 && modelId <= int32_t(MODEL_PLACES.size()) ? MODEL_PLACES[size_t(modelId - 1)]
                                                                   : MODEL_PLACES[0];
}

void MountChipMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    if (view) setViewComponent(view);
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    ComponentBaseMediator::init(view);
    // A view that is not a container leaves built_ false, so a later init with a proper page can
    // still build.
    if (!built_ && page) build(*page);
    show();
}

void MountChipMediator::build(rt::DisplayObjectContainer& page) {
    mp = rt::find<MountProxy>();
    auto self = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (auto grid = rt::find<ChipSynethesisMediator>()) {
        // Options without a chipView mean the grid has not been set up yet. The setParent below
        // runs in either case and puts the grid on this page.
        if (!grid->options().chipView) {
            ChipGridOptions options;
            options.chipView = self;
            options.w = 305, options.h = 305, options.hcount = 4, options.hInterval = 20;
            grid->init(options);
        }
        grid->setParent(self, GRID_X, GRID_Y);
    }
    modelComponent = rt::make<ImageComponent>();
    // The picture lies among the holes, so it must not take mouse events. It is also added before
    // them, which keeps the holes on top.
    modelComponent->setMouseEnabled(false);
    modelComponent->setMouseChildren(false);
    page.addChild(modelComponent);
    for (size_t hole = 0; hole < chipviews.size(); ++hole) {
        auto chip = mp ? mp->chipHole[hole] : nullptr;
        auto view = rt::make<ChipItemView>(chip, true, 1);
        view->index = int(hole);
        view->containerType = ContainerType::MOUNT_CHIP;
        // Only a hole that starts empty gets this tip: hole 3 takes text 7344.
        if (!chip) view->setDataNullTip(ClientText::get(TEXT_HOLE + uint32_t(hole)));
        chipviews[hole] = view;
    }
    for (size_t hole = 0; hole < chipviews.size(); ++hole) {
        auto& view = chipviews[hole];
        // Without a proxy no hole counts as open, so all six start locked.
        setHoleLock(*view, !(mp && mp->holeOpen(hole)));
        view->setPosition(HOLE_PLACES[hole].x, HOLE_PLACES[hole].y);
        page.addChild(view);
        listeners_.listen(*view, rt::MouseEvent::CLICK, [this, hole](rt::Event&) { tapHole(hole); });
        send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{view, ContainerType::MOUNT_CHIP});
    }
    built_ = true;
    linkText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(&page, "LinkText", NAME));
    if (linkText) {
        linkText->setHtmlText("<a href='event:mall'><u><font color='#33ccff'>" + ClientText::get(TEXT_MALL) +
                              "</font></u></a>");
        // The "event:" link raises a LINK event instead of opening an address. The handler ignores
        // the link's text.
        listeners_.listen(*linkText, rt::TextEvent::LINK, [this](rt::Event&) {
            send(EventConst::SHOW_UI,
                 UIConstWrapper(&GameConst::MALLVIEW_CONST, EventConst::MALL_LIST_SHOW_INDEX, MALL_TAB));
        });
    }
}

void MountChipMediator::setHoleLock(ChipItemView& view, bool locked) { view.setChipLock(locked); }

void MountChipMediator::placeModel() {
    if (!modelComponent || !mp || !mp->currentMountVo) return;
    const int32_t model = mp->currentMountVo->modelId;
    const rt::Point at = modelPlace(model);
    modelComponent->setUrl(mountImageUrl(model));
    modelComponent->setPosition(at.x, at.y);
}

void MountChipMediator::show() {
    ComponentBaseMediator::show();
    const bool record = mp && mp->currentMountVo;
    // Set after the base show, so that a page without a mount record ends up hidden.
    if (const auto& view = viewComponent()) view->setVisible(record);
    if (built_) placeModel();
}

void MountChipMediator::tapHole(size_t hole) {
    if (hole >= chipviews.size() || !chipviews[hole]) return;
    auto& view = *chipviews[hole];
    // Locked and empty holes send nothing. The chip stays in the view until the change with action
    // 2 comes back.
    if (view.isChipLock() || !view.itemVo()) return;
    send(PacketConst::MOUNT_CHIP_ACTION_S, std::vector<int32_t>{2, int32_t(hole)});
}

std::vector<std::string> MountChipMediator::listNotificationInterests() const {
    return {std::string(EventConst::MOUNT_CHIP_CHNAGE)};
}

void MountChipMediator::handleNotification(const rt::Notification& note) {
    const auto* change = note.body(EventConst::MOUNT_CHIP_CHNAGE);
    // Changes that come before the build are dropped, since build reads the holes from the proxy.
    // The sign is tested before the cast to size_t.
    if (!change || !built_ || change->hole < 0 || size_t(change->hole) >= chipviews.size()) return;
    auto& view = *chipviews[size_t(change->hole)];
    // Action 1 puts a chip in, and the chip's own flag decides the lock. Without a chip it matches
    // no branch and changes nothing.
    if (change->action == 1 && change->chip) {
        view.changeData(change->chip);
        setHoleLock(view, change->chip->isLockChip);
    } else if (change->action == 2) {
        // Action 2 empties the hole but leaves it open, so the tip is cleared as well.
        view.changeData(nullptr);
        setHoleLock(view, false);
        view.setDataNullTip("");
    } else if (change->action == 3) {
        // Action 3 only removes the lock; the chip data stays as it is.
        setHoleLock(view, false);
    }
}
