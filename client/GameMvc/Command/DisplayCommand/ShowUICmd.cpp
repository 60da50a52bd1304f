/*
 * Opens a screen from its descriptor, waiting for its assets first when they are not loaded. run
 * rejects incomplete descriptors, then either calls open directly or hands the request to a
 * PendingShow, which listens to the loader and watches for a stall. The wait ends through finish
 * or failed, and both call end first so that the other cannot follow. open builds the mediator's
 * skin if it has none, places and shows the screen, and then sends the follow-up notification. The
 * barShown flag tells open that this request put up the load bar, so that its early exits take it
 * down.
 */
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"

#include <algorithm>
#include <exception>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/DisplayCommand/BoardsToCome.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "view/loadBar/LoadBarRequest.h"

namespace {

void sendBar(bool visible) { rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, visible); }

// A screen that cannot be built tells the player: the game goes on without
// a board, not without a scene or the HUD, but a tap that opens nothing
// would say nothing.
void refused(const BoardDescriptor&) {
    AlertOptions alert;
    alert.desc = ShowUICmd::TEXT_SCREEN_REFUSED;
    alert.isMask = true;
    rt::Facade::getInstance().send(EventConst::SHOW_ALERT, alert);
}

// One "SHOW_UI" waiting for its load, kept alive by its listeners on the
// loader until the wait ends.
struct PendingShow : std::enable_shared_from_this<PendingShow> {
    // Held without ownership: the descriptor must outlive the wait, since finish and failed still
    // read it.
    const BoardDescriptor* desc = nullptr;
    UIConstWrapper options;
    std::shared_ptr<rt::AssetItem> item;
    rt::ListenerScope listeners;
    rt::TimerScope stallTimer;
    double stallMs = ShowUICmd::DEFAULT_STALL_MS;

    void start() {
        // The listeners capture this strong pointer, which keeps the object alive after run drops
        // its own. They are attached before load() is called, so an event raised during that call
        // is not missed.
        auto self = shared_from_this();
        listeners.listen(*item, rt::ProgressEvent::PROGRESS, [self](rt::Event&) {
            // Each progress event restarts the stall timer, so the limit measures silence and not
            // the whole load. With 30000 ms, a load that reports every 20 seconds can run for
            // minutes.
            self->armStall();
            rt::Facade::getInstance().send(EventConst::LOADBAR_PROGRESS, self->item->progress());
        });
        listeners.listen(*item, rt::Event::COMPLETE, [self](rt::Event&) { self->finish(); });
        listeners.listen(*item, rt::ErrorEvent::IO_ERROR, [self](rt::Event& e) {
            auto* err = e.as<rt::ErrorEvent>();
            self->failed(err ? err->text : std::string("load failed"));
        });
        showBar();
        armStall();
        item->load();
    }

    void showBar() {
        // The text id comes first, then the descriptor's own text if it is not empty, then the bar
        // without a text.
        if (desc->textId() != 0) {
            LoadBarRequest r;
            r.visible = true;
            r.descID = desc->textId();
            rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, r);
        } else if (desc->desc && !desc->desc->empty()) {
            LoadBarRequest r;
            r.visible = true;
            r.desc = *desc->desc;
            rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, r);
        } else {
            sendBar(true);
        }
    }

    void armStall() {
        stallTimer.stop();
        // A limit of zero or less turns the stall watch off; the wait then ends only on completion
        // or an error.
        if (stallMs <= 0) return;
        // The timer holds a weak pointer, so it does not prolong the object's life; the listeners
        // alone do that.
        std::weak_ptr<PendingShow> weak = shared_from_this();
        stallTimer.after(stallMs, [weak] {
            if (auto self = weak.lock())
                self->failed("no progress for " + std::to_string(int64_t(self->stallMs)) + " ms");
        });
    }

    void end() {
        listeners.clear();
        stallTimer.stop();
    }

    void finish() {
        // end() drops the references held by the listeners, which may be the last ones. This local
        // one keeps desc and options valid until open returns.
        auto self = shared_from_this();
        end();
        ShowUICmd::open(*desc, options, true);
    }

    void failed(const std::string& why) {
        auto self = shared_from_this();
        end();
        // A group may fail over a part this screen's skin does not come from. If the skin library
        // itself is registered, the screen opens all the same, and open receives barShown as true.
        if (rt::skinLibrary(desc->swfLoaderName)) {
            rt::trace("SHOW_UI:", desc->loaderGroup(), "did not load completely (" + why + ");", desc->mediatorName,
                      "opens with what has loaded");
            ShowUICmd::open(*desc, options, true);
            return;
        }
        rt::trace("SHOW_UI:", desc->loaderGroup(), "could not be loaded (" + why + ");", desc->mediatorName,
                  "does not open");
        // The bar goes down before the alert is sent, because open, which would otherwise hide it,
        // is not reached on this path.
        sendBar(false);
        refused(*desc);
    }
};

bool knownDisplayType(const std::string& t) {
    return t == GameConst::TYPE_SCENE || t == GameConst::TYPE_BOARD || t == GameConst::TYPE_MAIN_UI;
}

}  // namespace

void ShowUICmd::run(const UIConstWrapper& options) {
    const BoardDescriptor* desc = options.uiConst;
    if (!desc) {
        rt::trace("SHOW_UI: the wrapper holds no board descriptor");
        return;
    }
    if (desc->swfLoaderName.empty() || desc->skinName.empty() || desc->mediatorName.empty() ||
        !knownDisplayType(desc->displayObjectType)) {
        rt::trace("SHOW_UI: the descriptor", desc->constName, "lacks its library, skin, mediator or layer");
        return;
    }

    // A mediator that is already registered skips this test, so a name on the list of boards to
    // come blocks nothing once its board exists.
    if (!facade().hasMediator(desc->mediatorName) && boardToCome(desc->mediatorName)) {
        rt::trace("SHOW_UI: the board", desc->mediatorName, "is not in the client yet");
        return;
    }
    // The wait is for the loader group, while the skin is later taken from swfLoaderName; the two
    // names can differ.
    const std::string& loaderName = desc->loaderGroup();
    auto item = rt::AssetQueue::get().find(loaderName);
    if (!item) {
        // A library registered without a loader (built in) counts as loaded.
        if (rt::skinLibrary(desc->swfLoaderName)) {
            open(*desc, options, false);
        } else {
            rt::trace("SHOW_UI: no loader or group named", loaderName, "for", desc->mediatorName);
        }
        return;
    }
    if (item->completed()) {
        open(*desc, options, false);
        return;
    }
    // The request is copied into the pending object, because options is a reference that need not
    // last as long as the load.
    auto pending = std::make_shared<PendingShow>();
    pending->desc = desc;
    pending->options = options;
    pending->item = item;
    pending->stallMs = double(rt::Settings::get().integer("ui.loadStallMs", int64_t(DEFAULT_STALL_MS)));
    pending->start();
}

void ShowUICmd::open(const BoardDescriptor& desc, const UIConstWrapper& options, bool barShown) {
    auto& facade = rt::Facade::getInstance();

    // While a tutorial dialogue shows, only the screens the tutorial uses open.
    if (auto guide = rt::find<TaskGuideProxy>(); guide && guide->isTalk) {
        const auto& allowed = guide->excludesCloseMediator;
        // A missing list counts as an empty one: while the dialogue shows, no screen opens.
        bool listed = allowed && std::find(allowed->begin(), allowed->end(), desc.mediatorName) != allowed->end();
        if (!listed) {
            if (barShown) sendBar(false);
            return;
        }
    }

    auto mediator = rt::find<BaseUIMediator>(desc.mediatorName);
    if (!mediator) {
        rt::trace("SHOW_UI:", desc.mediatorName,
                  facade.hasMediator(desc.mediatorName) ? "is no screen mediator" : "is not registered");
        if (barShown) sendBar(false);
        return;
    }

    try {
        // This block runs only while the mediator has no component; a later opening reuses the
        // skin and goes straight to the placement. The layer is bound before the skin is made and
        // handed over.
        if (!mediator->hasComponent()) {
            sendBar(false);
            mediator->bindLayer(
                {.displayType = desc.displayObjectType, .isMask = desc.mask(), .allowDrag = desc.drag()}, {});
            auto skin = rt::createSkin(desc.swfLoaderName, desc.skinName);
            if (!skin) {
                rt::trace("SHOW_UI:", desc.mediatorName, "has no skin", desc.skinName, "in", desc.swfLoaderName);
                refused(desc);
                return;
            }
            mediator->initUI(skin);
            mediator->setUIBg();
            mediator->initBeforeShow();
        }
        ScreenPlacement placement;
        // Scale and position left out of the wrapper are passed as the unset marker, not as 0, so
        // a wrapper that asks for x = 0 stays distinct from one that says nothing. autoRemove and
        // isTween default to true instead.
        placement.xScale = options.xScale.value_or(ScreenPlacement::unset);
        placement.isCompleteHandle = desc.completeHandle();
        placement.autoRemove = options.autoRemove.value_or(true);
        placement.x = options.x.value_or(ScreenPlacement::unset);
        placement.y = options.y.value_or(ScreenPlacement::unset);
        placement.isTween = options.isTween.value_or(true);
        mediator->setPlacement(placement, {});
        // init, show and initAfterShow run on each opening, in this order and after setPlacement,
        // unlike initBeforeShow above, which belongs to the first build.
        mediator->init();
        mediator->show();
        mediator->initAfterShow();
    } catch (const std::exception& e) {
        rt::trace("SHOW_UI:", desc.mediatorName, "failed while opening:", e.what());
        // Returning here also withholds the follow-up, which would otherwise address a screen that
        // did not finish opening.
        return;
    }

    if (options.event.empty()) return;
    // The follow-up may read a received body after a load, outside the frame
    // walk of the socket: a failure there ends that command only.
    try {
        // Without a param the notification goes out with no body at all, not with an empty one.
        if (options.param) facade.sendByName(options.event, *options.param);
        else facade.sendByName(options.event);
    } catch (const std::exception& e) {
        rt::trace("SHOW_UI:", options.event, "for", desc.mediatorName, "failed:", e.what());
    }
}

GAME_COMMAND(ShowUICmd)
