/*
 * Lets many display objects share one pop-up menu. Each registration is a record keyed by the
 * object's address, and one listener on the object looks that record up when it fires, then fills,
 * places and shows the menu. While the menu is open, one listener on it waits for a choice and one
 * on the stage waits for a tap elsewhere; close removes both. The object that opened the menu is
 * remembered as `current`, which leads a choice back to the right callback.
 */
#include "view/comm/ComboListTool.h"

#include <unordered_map>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "tool/NestObjTool.h"

namespace {

// What one object opens. The object is held weakly, so a registration does not keep it alive.
struct Target {
    std::weak_ptr<rt::DisplayObject> object;
    std::vector<ComboEntry> entries;
    ComboListTool::Callback callback;
    ComboListTool::LinkCallback linkCallback;
    std::string eventText;
    bool isLink = false;
    std::string openType;  // the event that opens the menu from the object
    // 0 means that no listener has been added yet.
    rt::ListenerId tapId = 0;
};

// menuLink doubles as the open flag: it holds a listener exactly while the menu counts as open.
// `current` outlives closing, because choose needs it afterwards.
struct State {
    std::shared_ptr<ComboList> menu;
    std::unordered_map<const rt::DisplayObject*, Target> targets;
    std::weak_ptr<rt::DisplayObject> current;
    rt::ListenerScope menuLink;
    rt::ListenerScope stageTap;
};

State& state() {
    static State s;
    return s;
}

// An expired record counts as absent, since its key is only an address that a new object may have
// taken over.
Target* targetOf(const rt::DisplayObject* object) {
    auto it = state().targets.find(object);
    if (it == state().targets.end() || it->second.object.expired()) return nullptr;
    return &it->second;
}

void dropExpired() {
    std::erase_if(state().targets, [](const auto& kv) { return kv.second.object.expired(); });
}

void choose(rt::TextEvent& link);
void stageTapped(rt::Event& e);

// Fills, places and shows the menu at a stage point (device pixels).
void open(const Target& target, double stageX, double stageY) {
    ComboList& menu = ComboListTool::menu();
    // Filling comes first because the placement below reads the menu's new width and height.
    menu.setData(target.entries);
    // Device pixels become stage units here, the units of STAGE_WIDTH and of the menu's size.
    const double tx = stageX * IosTool::pointScale, ty = stageY * IosTool::pointScale;
    double x = tx + 10, y = ty - menu.height() - 10;
    if (x + menu.width() > GameConst::STAGE_WIDTH) x -= menu.width();
    // A tap at height 50 with a menu 80 high gives -40, which becomes 40: the menu then hangs down
    // from 10 above the finger.
    if (y < 0) y += menu.height();
    menu.setPosition(x, y);
    if (rt::DisplayObjectContainer* layer = ComboListTool::layer()) layer->addChild(menu.self());
    State& s = state();
    // Opening from another target while the menu is open keeps the listeners already there, so one
    // choice is never reported twice.
    if (s.menuLink.empty()) {
        s.menuLink.listen(menu, rt::TextEvent::LINK, [](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>()) choose(*link);
        });
        // The menu's own stage can serve as fallback only because the menu was put into the layer
        // above.
        rt::Stage* stage = GameConst::stage ? GameConst::stage : menu.stage();
        if (stage) s.stageTap.listen(*stage, rt::MouseEvent::CLICK, stageTapped);
    }
}

void choose(rt::TextEvent& link) {
    ComboListTool::close();
    auto current = state().current.lock();
    // If the object has died or was unregistered while the menu was open, no record is found and
    // the choice is dropped.
    Target* target = current ? targetOf(current.get()) : nullptr;
    if (!target) return;
    if (target->isLink) {
        if (target->linkCallback) target->linkCallback(link, target->eventText);
    } else if (target->callback) {
        target->callback(link);
    }
}

void stageTapped(rt::Event& e) {
    auto* tapped = dynamic_cast<rt::DisplayObject*>(e.target());
    auto current = state().current.lock();
    // The tap that opened the menu may itself travel on to the stage, where it must not close the
    // menu again.
    if (tapped && current && NestObjTool::isObject(tapped, current.get())) return;
    if (tapped && state().menu && NestObjTool::isObject(tapped, state().menu.get())) return;
    ComboListTool::close();
}

}  // namespace

ComboList& ComboListTool::menu() {
    auto& menu = state().menu;
    if (!menu)
        menu = rt::make<ComboList>(rt::getSkinClass(SKIN_LIBRARY, CELL_CLASS),
                                   rt::getSkinClass(SKIN_LIBRARY, BACKGROUND_CLASS), 2, 9);
    return *menu;
}

bool ComboListTool::isOpen() { return !state().menuLink.empty(); }

// May be called at any time; on a closed menu it changes nothing.
void ComboListTool::close() {
    State& s = state();
    s.stageTap.clear();
    s.menuLink.clear();
    if (s.menu && s.menu->parent()) s.menu->parent()->removeChild(s.menu);
}

rt::DisplayObjectContainer* ComboListTool::layer() {
    if (!GameConst::root) return GameConst::stage;
    if (auto* layer = rt::resolvePathAs<rt::DisplayObjectContainer>(GameConst::root, "interActiveContainer"))
        return layer;
    return GameConst::root;
}

namespace {

// Stores what opens the menu from the object; the object gets one listener
// for the event that opens it, however often it is registered.
void keep(const std::shared_ptr<rt::DisplayObject>& object, Target record, const char* type,
          void (*opener)(Target& target, rt::Event& e)) {
    // Must run before the lookup: a new object at a dead one's address would otherwise inherit its
    // listener id.
    dropExpired();
    Target& t = state().targets[object.get()];
    // True when this same object already listens for this same event. Then the listener is kept
    // and only the record changes; an object that goes from tap to link loses its old listener
    // first.
    const bool listening = t.tapId != 0 && t.object.lock() == object && t.openType == type;
    if (!listening && t.tapId != 0)
        if (auto old = t.object.lock()) old->removeEventListener(t.tapId);
    // Saved because the assignment below overwrites the whole record, tapId included.
    const rt::ListenerId id = t.tapId;
    t = std::move(record);
    t.object = object;
    t.openType = type;
    // The listener captures the address, not the record, so it sees the entries and callback of
    // the latest registration.
    t.tapId = listening ? id : object->addEventListener(type, [key = object.get(), opener](rt::Event& e) {
        if (Target* self = targetOf(key)) opener(*self, e);
    });
}

void openFromTap(Target& target, rt::Event& e) {
    auto* m = e.as<rt::MouseEvent>();
    if (!m) return;
    state().current = target.object;
    open(target, m->stageX, m->stageY);
}

void openFromLink(Target& target, rt::Event& e) {
    auto* link = e.as<rt::TextEvent>();
    auto field = target.object.lock();
    if (!link || !field) return;
    state().current = target.object;
    if (link->text != target.eventText) return;
    // A link event carries no position, so the menu opens at the stage's current pointer position.
    rt::Stage* stage = GameConst::stage ? GameConst::stage : field->stage();
    if (stage) open(target, stage->mouseX(), stage->mouseY());
}

}  // namespace

void ComboListTool::register_(const std::shared_ptr<rt::DisplayObject>& target, const std::vector<ComboEntry>& entries,
                              Callback callback) {
    if (!target) return;
    Target record;
    record.entries = entries;
    record.callback = std::move(callback);
    keep(target, std::move(record), rt::MouseEvent::CLICK, openFromTap);
}

void ComboListTool::registerLink(const std::shared_ptr<rt::TextField>& field, const std::vector<ComboEntry>& entries,
                                 LinkCallback callback, const std::string& eventText) {
    if (!field) return;
    Target record;
    record.entries = entries;
    record.linkCallback = std::move(callback);
    record.eventText = eventText;
    record.isLink = true;
    keep(field, std::move(record), rt::TextEvent::LINK, openFromLink);
}

// Serves taps and links alike, as an object has one record whichever way it was registered. An
// open menu stays open.
void ComboListTool::unregister(const rt::DisplayObject& target) {
    auto it = state().targets.find(&target);
    if (it == state().targets.end()) return;
    if (auto object = it->second.object.lock()) object->removeEventListener(it->second.tapId);
    state().targets.erase(it);
}

void ComboListTool::unregisterLink(const rt::TextField& field) { unregister(field); }

// The menu (made from the game's skins) and the targets of the game.
GAME_CLASS_RESET(ComboListTool, Game) {
    // Closing comes first, while the menu still exists to be taken out of its layer. The listeners
    // on living objects are removed before the records holding their ids go.
    ComboListTool::close();
    for (auto& [key, target] : state().targets)
        if (auto object = target.object.lock()) object->removeEventListener(target.tapId);
    State& s = state();
    s.targets.clear();
    s.current.reset();
    s.menu.reset();
}
