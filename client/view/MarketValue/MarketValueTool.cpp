/*
 * Gathers note text per kind, shows it as the tip of that kind's logo and spins the logo under the
 * pointer. Logo and notes may come in either order: a logo without notes is hidden and waits until
 * addMarketStr brings some. All state sits in one registry, whose single timer turns at most one
 * logo at a time. Logos are held weakly, so the registry never keeps one alive.
 */
#include "view/MarketValue/MarketValueTool.h"

#include <map>

#include "GameLogic/ClassReset.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Limits.h"
#include "rt/core/Timers.h"
#include "rt/display/DisplayObject.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

namespace {

struct Kind {
    std::string notes;
    std::weak_ptr<rt::DisplayObject> logo;
    rt::ListenerScope pointer;  // the spin handlers of a shown logo
    rt::LimitNotice fullNotice;
};

struct Registry {
    std::map<int32_t, Kind> kinds;
    std::unique_ptr<rt::Timer> timer;
    std::weak_ptr<rt::DisplayObject> spinning;
    // Declared after the timer and so destroyed before it, while the timer it listens to still
    // exists.
    rt::ListenerScope timerListener;
};

// Lives to the end of the run (never destroyed, so no timer outlives the
// runtime at exit); reset() empties it.
Registry*& registryPtr() {
    // Handed out by reference so that reset() can put a new registry into this pointer.
    static Registry* registry = new Registry();
    return registry;
}
Registry& registry() { return *registryPtr(); }

// Keeps the timer for the next spin and leaves the logo at the angle it has reached.
void stopSpin() {
    Registry& r = registry();
    if (r.timer) r.timer->stop();
    r.spinning.reset();
}

void startSpin(const std::shared_ptr<rt::DisplayObject>& logo) {
    Registry& r = registry();
    if (!r.timer) {
        r.timer = std::make_unique<rt::Timer>(MarketValueTool::TICK_MS);
        r.timerListener.listen(*r.timer, rt::TimerEvent::TIMER, [](rt::Event&) {
            auto turned = registry().spinning.lock();
            // The logo may have gone without a roll-out; the timer then stops itself at its next
            // tick.
            if (!turned) {
                stopSpin();
                return;
            }
            turned->setRotation(turned->rotation() + MarketValueTool::TURN_DEGREES);
        });
    }
    r.spinning = logo;
    r.timer->start();
}

void showLogo(Kind& kind, const std::shared_ptr<rt::DisplayObject>& logo) {
    logo->setVisible(true);
    ToolTip::register_(*logo, kind.notes);
    // This runs again with each added note, so the old handlers go first; otherwise they would
    // pile up on the logo.
    kind.pointer.clear();
    // The handlers live in the registry, where a strong pointer would keep the logo alive.
    std::weak_ptr<rt::DisplayObject> weak = logo;
    kind.pointer.listen(*logo, rt::MouseEvent::ROLL_OVER, [weak](rt::Event&) {
        if (auto l = weak.lock()) startSpin(l);
    });
    kind.pointer.listen(*logo, rt::MouseEvent::ROLL_OUT, [weak](rt::Event&) {
        // If the pointer has already started another logo, this late roll-out must not stop that
        // one.
        if (registry().spinning.lock() == weak.lock()) stopSpin();
    });
}

void hideLogo(Kind& kind, rt::DisplayObject& logo) {
    logo.setVisible(false);
    kind.pointer.clear();
}

}  // namespace

void MarketValueTool::initMarketLogo(int32_t kind, const std::shared_ptr<rt::DisplayObject>& logo) {
    if (!logo) return;
    Kind& k = registry().kinds[kind];
    // Centring moves the logo by half the picture's size, so it is done once per logo; repeating
    // it would shift the logo further each time.
    const bool again = k.logo.lock() == logo;
    if (!again) {
        if (auto old = k.logo.lock(); old && registry().spinning.lock() == old) stopSpin();
        k.logo = logo;
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(logo.get()); box && box->numChildren() > 0) {
            if (auto picture = box->getChildAt(0)) {
                const double w = picture->width(), h = picture->height();
                // Rotation turns about the logo's origin, so the picture's centre is put there and
                // the logo moves by the same half to make up for it. With a 40 x 30 picture at (0,
                // 0) in an unscaled logo at (100, 50), the picture goes to (-20, -15) and the logo
                // to (120, 65), so nothing appears to move.
                picture->setPosition(-w / 2, -h / 2);
                logo->setPosition(logo->x() + w / 2, logo->y() + h / 2);
            }
        }
    }
    if (k.notes.empty()) hideLogo(k, *logo);
    else showLogo(k, logo);
}

void MarketValueTool::addMarketStr(int32_t kind, const std::string& text) {
    Kind& k = registry().kinds[kind];
    // A text that would pass the limit is dropped whole, never cut, so no markup is left half
    // open. Filling the limit exactly is still allowed.
    if (k.notes.size() + text.size() > noteLimit.unsignedValue()) {
        k.fullNotice.passed(noteLimit, "市场价值说明已满,丢弃类别 " + std::to_string(kind) + " 的说明");
        return;
    }
    k.notes += text;
    if (auto logo = k.logo.lock()) showLogo(k, logo);
}

std::string MarketValueTool::marketStr(int32_t kind) {
    auto& kinds = registry().kinds;
    // Uses find because indexing would create an entry for a kind that was merely asked about.
    auto it = kinds.find(kind);
    return it == kinds.end() ? std::string() : it->second.notes;
}

std::string MarketValueTool::noteLine(int32_t first, int32_t second, int32_t third, const std::string& name,
                                      const std::vector<Value>& values) {
    std::string line = ClientText::get(TEXT_NUMBERS);
    line = StringTool::replace(line, "{p0}", std::to_string(first));
    line = StringTool::replace(line, "{p1}", std::to_string(second));
    line = StringTool::replace(line, "{p2}", std::to_string(third));
    line += ClientText::get(TEXT_AFTER);
    // The name goes into markup, so it is escaped first.
    line += "<font color='#ff9900'>【" + StringTool::escapeHtml(name) + "】</font> ";
    const std::vector<std::string> typeNames = StringTool::split(ClientText::get(TEXT_VALUE_TYPES), ",");
    for (const auto& [type, points] : values) {
        // Types count from 1: type 2 takes the second name, at index 1. Type 0 must be kept out,
        // as its index would wrap round. An unknown type adds no name, but its points still show.
        const bool known = type >= 1 && size_t(type) <= typeNames.size();
        line += known ? typeNames[size_t(type) - 1] : std::string();
        line += "<font color='#00ff00'>+" + std::to_string(points) + "</font> ";
    }
    line += "<br>";
    return line;
}

void MarketValueTool::reset() {
    // Stops the timer while the old registry still exists. Nothing may call registry() between the
    // delete and the assignment, when the pointer is stale.
    stopSpin();
    delete registryPtr();
    registryPtr() = new Registry();
}

GAME_CLASS_RESET(MarketValueTool, Game) { MarketValueTool::reset(); }
