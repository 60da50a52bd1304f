#include "view/ToolTip/GeneralToolTip.h"

#include <map>

#include "GameLogic/ClassReset.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace {

struct Registered {
    GeneralToolTip::GeneralOf general;
    std::unique_ptr<rt::ListenerScope> tap;
};

// The registered areas of one game; an area unregisters before it goes.
// The table lives as long as the program: cells still alive when the
// program's statics go (the facade's boards among them) unregister from it
// on their way out.
std::map<const rt::DisplayObject*, Registered>& areas() {
    static auto* registered = new std::map<const rt::DisplayObject*, Registered>;
    return *registered;
}

struct Shown {
    const rt::DisplayObject* area = nullptr;
    GeneralVOPtr general;
};

Shown& shown() {
    static auto* card = new Shown;
    return *card;
}

void open(const rt::DisplayObject* area) {
    const auto it = areas().find(area);
    GeneralVOPtr general = it != areas().end() && it->second.general ? it->second.general() : nullptr;
    if (!general) return;
    shown() = {area, std::move(general)};
    if (auto* tip = GeneralToolTip::instance()) tip->setVisible(true);
}

}  // namespace

void GeneralToolTip::register_(rt::DisplayObject& area, GeneralOf general) {
    unregister(area);
    Registered entry{std::move(general), std::make_unique<rt::ListenerScope>()};
    const rt::DisplayObject* key = &area;
    entry.tap->listen(area, rt::MouseEvent::CLICK, [key](rt::Event&) { open(key); });
    areas()[key] = std::move(entry);
}

void GeneralToolTip::unregister(rt::DisplayObject& area) {
    areas().erase(&area);
    if (shown().area == &area) hideCard();
}

bool GeneralToolTip::isRegistered(const rt::DisplayObject& area) { return areas().count(&area) > 0; }

GeneralVOPtr GeneralToolTip::shownGeneral() { return shown().general; }

const rt::DisplayObject* GeneralToolTip::shownArea() { return shown().area; }

void GeneralToolTip::hideCard() {
    shown() = {};
    if (auto* tip = instance()) tip->setVisible(false);
}

void GeneralToolTip::reset() {
    shown() = {};
    setVisible(false);
}

GAME_CLASS_RESET(GeneralToolTip, Game) {
    areas().clear();
    shown() = {};
}
