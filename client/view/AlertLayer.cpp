/*
 * Takes alert requests and puts them on a root as panels, or parks them until the skin library has
 * finished loading. A request enters through show, which builds at once when the library is
 * loaded, failed or not in the loader list, and otherwise queues it for libraryDone. Both ways end
 * in build, which wires up the closing and trims the oldest alerts. The queue, the loading flag
 * and the last alert sit in one state object that different roots share.
 */
#include "view/AlertLayer.h"

#include <vector>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"
#include "rt/skin/SkinLibrary.h"
#include "view/Alert.h"
#include "view/BuiltInSkins.h"

namespace {

// A parked request. The root is held weakly, so waiting does not keep it alive, and a request
// whose root has gone is skipped; the options are a copy, since the caller's may be gone by then.
struct Waiting {
    std::weak_ptr<rt::DisplayObject> root;
    AlertOptions options;
};

struct LayerState {
    std::shared_ptr<Alert> last;
    std::vector<Waiting> waiting;
    bool waitingForLibrary = false;
    rt::LimitNotice shownNotice, waitingNotice;
};

LayerState& layer() {
    static LayerState s;
    return s;
}

// The panel skin: from the library when it is there and has the class,
// else the one built into the client.
std::shared_ptr<rt::DisplayObject> panelSkin(const std::shared_ptr<rt::AssetLoader>& loader) {
    // A null or failed loader goes straight to the built-in skin with no line from here, as the
    // callers trace those cases; the line below is for a library that loaded but gave no skin.
    if (loader && loader->completed()) {
        if (auto lib = loader->skin(); lib && lib->hasClass(GameConst::ALERT_SKINNAME)) {
            if (auto skin = lib->create(GameConst::ALERT_SKINNAME)) return skin;
        }
        rt::trace("Alert: the library", GameConst::ALERT_LODERNAME, "has no usable", GameConst::ALERT_SKINNAME,
                  "; the built-in panel is used");
    }
    return BuiltInSkins::create(BuiltInSkins::ALERT_SKIN);
}

void build(rt::DisplayObjectContainer& root, const AlertOptions& options,
           const std::shared_ptr<rt::AssetLoader>& loader) {
    auto alert = std::make_shared<Alert>(panelSkin(loader), options, GameConst::STAGE_WIDTH, GameConst::STAGE_HEIGHT);
    std::weak_ptr<rt::DisplayObject> weakRoot = root.self();
    Alert* raw = alert.get();
    // The alert is captured by raw pointer because a shared one, stored in the alert's own
    // listener, would keep it alive for good. The pointer holds here, as the alert itself is
    // raising the event.
    alert->addEventListener(Alert::CLOSE, [weakRoot, raw](rt::Event&) {
        auto r = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(weakRoot.lock());
        // An alert that "HIDE_ALERT" already took away is left alone.
        if (r && raw->parent() == r.get()) r->removeChild(raw);
    });
    root.addChild(alert);
    layer().last = alert;
    // The oldest go past the bound.
    std::vector<rt::DisplayObject*> shown;
    for (const auto& child : root.children())
        if (dynamic_cast<Alert*>(child.get())) shown.push_back(child.get());
    const size_t most = AlertLayer::shownLimit.unsignedValue();
    if (shown.size() <= most) {
        layer().shownNotice.reset();
        return;
    }
    layer().shownNotice.passed(AlertLayer::shownLimit, "Alert: too many alerts stand; the oldest are taken off");
    // The front of the list is the oldest. With a bound of 16 and 17 alerts, i = 0 passes (0 + 16
    // < 17) and i = 1 does not, so one goes. The pointers were gathered beforehand because
    // removeChild changes the child list.
    for (size_t i = 0; i + most < shown.size(); ++i) root.removeChild(shown[i]);
}

void libraryDone(const std::shared_ptr<rt::AssetLoader>& loader) {
    auto& s = layer();
    // The flag falls and the queue is moved out before anything is built, so a show made during
    // the loop builds directly and leaves the walked vector alone.
    s.waitingForLibrary = false;
    if (loader->failed())
        rt::trace("Alert: the library", GameConst::ALERT_LODERNAME,
                  "failed to load (" + loader->errorText() + "); the built-in panel is used");
    auto waiting = std::move(s.waiting);
    s.waiting.clear();
    s.waitingNotice.reset();
    for (auto& w : waiting) {
        auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(w.root.lock());
        if (root) build(*root, w.options, loader);
    }
}

}  // namespace

namespace AlertLayer {

void show(rt::DisplayObjectContainer& root, const AlertOptions& options) {
    if (options.targetBtn && Alert::checkPoint(*options.targetBtn)) {
        // A reminder switched off for the day counts as confirmed.
        if (options.yesFun) options.yesFun();
        return;
    }
    auto loader = rt::AssetQueue::get().findLoader(GameConst::ALERT_LODERNAME);
    if (!loader) {
        rt::trace("Alert: no loader", GameConst::ALERT_LODERNAME, "in the loader list; the built-in panel is used");
        build(root, options, nullptr);
        return;
    }
    auto& s = layer();
    // The flag counts too: when the loader is done but libraryDone has yet to run, a new request
    // queues behind the earlier ones and the order holds.
    if (!s.waitingForLibrary && (loader->completed() || loader->failed())) {
        // A library that failed once is not asked for again per alert.
        build(root, options, loader);
        return;
    }
    if (s.waiting.size() >= AlertLayer::shownLimit.unsignedValue()) {
        s.waitingNotice.passed(AlertLayer::shownLimit,
                               "Alert: too many alerts wait for their library; the oldest is dropped");
        s.waiting.erase(s.waiting.begin());
    }
    s.waiting.push_back({root.self(), options});
    if (s.waitingForLibrary) return;
    s.waitingForLibrary = true;
    loader->load();
    std::weak_ptr<rt::AssetLoader> weak = loader;
    loader->whenDone([weak](rt::AssetItem&) {
        if (auto l = weak.lock()) libraryDone(l);
    });
}

void hideAll(rt::DisplayObjectContainer& root) {
    // Collected first, as removal changes the child list. Requests still waiting for the library
    // are not touched.
    std::vector<std::shared_ptr<rt::DisplayObject>> alerts;
    for (const auto& child : root.children())
        if (std::dynamic_pointer_cast<Alert>(child)) alerts.push_back(child);
    for (const auto& a : alerts) root.removeChild(a);
}

std::shared_ptr<Alert> last() { return layer().last; }

void reset() { layer() = LayerState{}; }

}  // namespace AlertLayer

GAME_CLASS_RESET(AlertLayer, Game) { AlertLayer::reset(); }
