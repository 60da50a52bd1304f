#include "view/comm/ComboListTool.h"

#include <unordered_map>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/IosTool.h"
#include "tool/NestObjTool.h"

namespace {

struct Target {
    std::weak_ptr<rt::DisplayObject> object;
    std::vector<ComboEntry> entries;
    ComboListTool::Callback callback;
    ComboListTool::LinkCallback linkCallback;
    std::string eventText;
    bool isLink = false;
    rt::ListenerId tapId = 0;
};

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
    menu.setData(target.entries);
    const double tx = stageX * IosTool::pointScale, ty = stageY * IosTool::pointScale;
    double x = tx + 10, y = ty - menu.height() - 10;
    if (x + menu.width() > GameConst::STAGE_WIDTH) x -= menu.width();
    if (y < 0) y += menu.height();
    menu.setPosition(x, y);
    if (rt::DisplayObjectContainer* layer = ComboListTool::layer()) layer->addChild(menu.self());
    State& s = state();
    if (s.menuLink.empty()) {
        s.menuLink.listen(menu, rt::TextEvent::LINK, [](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>()) choose(*link);
        });
        rt::Stage* stage = GameConst::stage ? GameConst::stage : menu.stage();
        if (stage) s.stageTap.listen(*stage, rt::MouseEvent::CLICK, stageTapped);
    }
}

void choose(rt::TextEvent& link) {
    ComboListTool::close();
    auto current = state().current.lock();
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

void ComboListTool::register_(const std::shared_ptr<rt::DisplayObject>& target,
                              const std::vector<ComboEntry>& entries, Callback callback) {
    if (!target) return;
    dropExpired();
    Target& t = state().targets[target.get()];
    t.entries = entries;
    t.callback = std::move(callback);
    t.isLink = false;
    if (t.tapId != 0 && t.object.lock() == target) return;
    t.object = target;
    rt::DisplayObject* key = target.get();
    t.tapId = target->addEventListener(rt::MouseEvent::CLICK, [key](rt::Event& e) {
        Target* self = targetOf(key);
        auto* m = e.as<rt::MouseEvent>();
        if (!self || !m) return;
        state().current = self->object;
        open(*self, m->stageX, m->stageY);
    });
}

void ComboListTool::registerLink(const std::shared_ptr<rt::TextField>& field, const std::vector<ComboEntry>& entries,
                                 LinkCallback callback, const std::string& eventText) {
    if (!field) return;
    dropExpired();
    Target& t = state().targets[field.get()];
    t.entries = entries;
    t.linkCallback = std::move(callback);
    t.eventText = eventText;
    t.isLink = true;
    if (t.tapId != 0 && t.object.lock() == field) return;
    t.object = field;
    rt::DisplayObject* key = field.get();
    t.tapId = field->addEventListener(rt::TextEvent::LINK, [key](rt::Event& e) {
        Target* self = targetOf(key);
        auto* link = e.as<rt::TextEvent>();
        if (!self || !link) return;
        state().current = self->object;
        if (link->text != self->eventText) return;
        rt::Stage* stage = GameConst::stage ? GameConst::stage : key->stage();
        if (!stage) return;
        open(*self, stage->mouseX(), stage->mouseY());
    });
}

void ComboListTool::unregister(const rt::DisplayObject& target) {
    auto it = state().targets.find(&target);
    if (it == state().targets.end()) return;
    if (auto object = it->second.object.lock()) object->removeEventListener(it->second.tapId);
    state().targets.erase(it);
}

void ComboListTool::unregisterLink(const rt::TextField& field) { unregister(field); }
