/*
 * Keeps tooltip texts and listener scopes per area, keyed by the area's address. An address can be
 * used again after its area dies, so each entry also holds a weak pointer and counts only while
 * that pointer leads back to the same object. Dead entries are swept when a text is set or a new
 * scope is made.
 */
#include "view/ToolTip/TipText.h"

#include "GameLogic/ClassReset.h"
#include "rt/display/DisplayObject.h"
#include "rt/text/TextField.h"

namespace {

struct Slot {
    std::weak_ptr<rt::DisplayObject> area;
    std::string text;
};

// Outlives every display object, like the tooltip registry.
std::map<const rt::DisplayObject*, Slot>& slots() {
    static auto& s = *new std::map<const rt::DisplayObject*, Slot>;
    return s;
}

// Forgets the entries of areas that died.
template <class Map>
void purge(Map& m) {
    // erase returns the following iterator, so the loop never steps from a removed entry.
    for (auto it = m.begin(); it != m.end();) it = it->second.area.expired() ? m.erase(it) : std::next(it);
}

}  // namespace

namespace TipText {

std::shared_ptr<rt::TextField> makeLabel() {
    auto label = rt::make<rt::TextField>();
    rt::TextFormat f("宋体", 14, 0xFFFFFF);
    f.leading = 5;
    label->setDefaultTextFormat(f);
    label->setMultiline(true);
    label->setSelectable(false);
    return label;
}

void set(rt::DisplayObject& area, const std::string& text) {
    purge(slots());
    slots()[&area] = Slot{area.weak_from_this(), text};
}

std::string get(const rt::DisplayObject& area) {
    auto& s = slots();
    auto it = s.find(&area);
    if (it == s.end() || it->second.area.lock().get() != &area) return "";
    return it->second.text;
}

}  // namespace TipText

TipHooks::Entry* TipHooks::entry(const rt::DisplayObject& area) {
    auto it = entries_.find(&area);
    if (it == entries_.end()) return nullptr;
    // Erasing the stale entry also destroys its scopes, so a new object at this address does not
    // inherit them.
    if (it->second.area.lock().get() != &area) {
        entries_.erase(it);
        return nullptr;
    }
    return &it->second;
}

rt::ListenerScope* TipHooks::find(const rt::DisplayObject& area, int mode) {
    Entry* e = entry(area);
    if (!e) return nullptr;
    auto it = e->scopes.find(mode);
    return it == e->scopes.end() ? nullptr : it->second.get();
}

rt::ListenerScope& TipHooks::make(rt::DisplayObject& area, int mode) {
    // An existing scope comes back with the listeners it holds, so a caller that must not listen
    // twice asks find first.
    if (auto* s = find(area, mode)) return *s;
    purge(entries_);
    Entry& e = entries_[&area];
    e.area = area.weak_from_this();
    auto& scope = e.scopes[mode];
    scope = std::make_unique<rt::ListenerScope>();
    return *scope;
}

void TipHooks::drop(const rt::DisplayObject& area) {
    // When entry returns null, a stale record is already gone and nothing is left to erase.
    if (entry(area)) entries_.erase(&area);
}

// The texts of the game's tooltip areas.
GAME_CLASS_RESET(TipText, Game) { slots().clear(); }
