/*
 * Keeps the registered proxies, mediators and commands and delivers notifications to them by name.
 * A send passes the body type check in sendByName(), then notifyObservers() runs the bound command
 * and calls the interested mediators. mediators_ owns the entries while interests_ holds weak
 * references to the same ones, and the removed flag tells a delivery already under way to skip an
 * entry.
 */
#include "rt/mvc/Facade.h"

#include <algorithm>

#include "rt/core/Trace.h"
#include "rt/core/TypeName.h"
#include "rt/display/DisplayObject.h"

namespace rt {

namespace {
TraceChannel noteTrace{"notes"};

// A local static is built on first use, so the slot is ready even when another file's static
// initialisation asks for it.
std::shared_ptr<Facade>& instanceSlot() {
    static std::shared_ptr<Facade> slot;
    return slot;
}
}  // namespace

Facade& Facade::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<Facade>();
    return *slot;
}

// References from getInstance() do not own the facade; one taken earlier must not be used after
// its facade is replaced and released.
void Facade::setInstance(std::shared_ptr<Facade> f) { instanceSlot() = std::move(f); }

void Notifier::sendByName(const RuntimeName& name, NoteBody body, const std::string& type) {
    facade().sendByName(name, std::move(body), type);
}

// Looked up at each call, so existing notifiers follow a newly installed facade.
Facade& Notifier::facade() const { return Facade::getInstance(); }

Exposable* Mediator::member(std::string_view name) const {
    // Inherited members come first, so one called "viewComponent" would hide the view.
    if (Exposable* e = Exposable::member(name)) return e;
    if (name == "viewComponent") return view_.get();
    return nullptr;
}

void Facade::registerProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return;
    auto name = proxy->getProxyName();
    // Stored before onRegister(), so the hook can already retrieve its own proxy. A proxy of the
    // same name is replaced without its onRemove().
    proxies_[name] = proxy;
    proxy->onRegister();
}

std::shared_ptr<Proxy> Facade::retrieveProxy(const std::string& name) const {
    auto it = proxies_.find(name);
    return it == proxies_.end() ? nullptr : it->second;
}

std::shared_ptr<Proxy> Facade::removeProxy(const std::string& name) {
    auto it = proxies_.find(name);
    if (it == proxies_.end()) return nullptr;
    auto p = it->second;
    // Erased before onRemove(), so the hook no longer finds the proxy by name; p keeps it alive
    // meanwhile.
    proxies_.erase(it);
    p->onRemove();
    return p;
}

void Facade::registerMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator) return;
    const std::string& name = mediator->getMediatorName();
    if (hasMediator(name)) return;  // the first registration stands
    auto entry = std::make_shared<MediatorEntry>();
    entry->mediator = mediator;
    // Interests are asked for once; a list that changes later has no effect until the mediator is
    // removed and registered again.
    entry->interests = mediator->listNotificationInterests();
    mediators_.push_back(entry);
    // Done before onRegister(), so a note sent from that hook can reach the new mediator itself.
    for (auto& n : entry->interests) interests_[n].push_back(entry);
    mediator->onRegister();
}

std::shared_ptr<Mediator> Facade::retrieveMediator(const std::string& name) const {
    for (auto& e : mediators_)
        if (!e->removed && e->mediator->getMediatorName() == name) return e->mediator;
    return nullptr;
}

bool Facade::hasMediator(const std::string& name) const { return retrieveMediator(name) != nullptr; }

std::shared_ptr<Mediator> Facade::removeMediator(const std::string& name) {
    auto it = std::find_if(mediators_.begin(), mediators_.end(),
                           [&](auto& e) { return !e->removed && e->mediator->getMediatorName() == name; });
    if (it == mediators_.end()) return nullptr;
    auto entry = *it;
    // A running delivery may still hold this entry in its snapshot; the flag is what stops it from
    // calling the mediator.
    entry->removed = true;
    mediators_.erase(it);
    for (auto& n : entry->interests) {
        auto& list = interests_[n];
        // Drops expired references along with this entry. Deliveries iterate over their own copy,
        // so changing the list during one is harmless.
        std::erase_if(list, [&](auto& w) {
            auto s = w.lock();
            return !s || s == entry;
        });
    }
    entry->mediator->onRemove();
    return entry->mediator;
}

void Facade::registerCommand(const std::string& name, CommandFactory factory) { commands_[name] = std::move(factory); }

void Facade::sendByName(const RuntimeName& runtimeName, NoteBody body, const std::string& type) {
    const std::string& name = runtimeName.text();
    // Bodies are compared only when there is one and the name is declared; an empty body or an
    // undeclared name passes through.
    if (body.has_value() && !declared_.empty()) {
        auto it = declared_.find(name);
        if (it != declared_.end() && it->second.tag != body.tag()) {
            trace("Facade:", name, "is declared with", it->second.typeName, "but carries", typeName(body.type()) + ";",
                  "it is not delivered");
            return;
        }
    }
    Notification note{name, std::move(body), type};
    notifyObservers(note);
}

void Facade::declareBodies(std::span<const DeclaredBody> names) {
    for (const DeclaredBody& d : names) declared_[d.name] = d;
}

const DeclaredBody* Facade::declaredBody(const std::string& name) const {
    auto it = declared_.find(name);
    return it == declared_.end() ? nullptr : &it->second;
}

void Facade::notifyObservers(const Notification& note) {
    std::string ran;  // the command's class, for the trace
    auto cmd = commands_.find(note.name);
    if (cmd != commands_.end() && cmd->second) {
        auto factory = cmd->second;  // the command may rebind its own name
        // A factory that returns null counts as no command, and the mediators are still called.
        if (auto c = factory()) {
            c->execute(note);
            // Through a reference to a polymorphic class, typeid yields the concrete command's
            // class.
            const Command& command = *c;
            if (noteTrace.on()) ran = typeName(typeid(command));
        }
    }
    // Mediators registered during this delivery wait for the next one;
    // mediators removed during it are skipped.
    std::vector<std::shared_ptr<MediatorEntry>> snapshot;
    // Looked up after the command has run, so mediators the command registers do receive this
    // note, and those it removes do not.
    if (auto it = interests_.find(note.name); it != interests_.end()) {
        for (auto& w : it->second)
            if (auto s = w.lock()) snapshot.push_back(s);
    }
    if (noteTrace.on()) traceDelivery(note, ran, snapshot);
    for (auto& e : snapshot) {
        if (e->removed) continue;
        auto keep = e->mediator;
        keep->handleNotification(note);
    }
}

// Gives, for example: note "open" (no body) no command; mediators A, B. A mediator named there can
// still be skipped if an earlier one removes it.
void Facade::traceDelivery(const Notification& note, const std::string& command,
                           const std::vector<std::shared_ptr<MediatorEntry>>& reached) const {
    std::string line =
        "note \"" + note.name + "\" (" + (note.hasBody() ? typeName(note.payload.type()) : "no body") + ")";
    if (command.empty() && reached.empty()) {
        trace(line, "reaches nobody");
        return;
    }
    line += command.empty() ? " no command" : " command " + command;
    if (!reached.empty()) {
        line += "; mediators";
        bool first = true;
        for (const auto& e : reached) {
            line += (first ? " " : ", ") + e->mediator->getMediatorName();
            first = false;
        }
    }
    trace(line);
}

void Facade::reset() {
    proxies_.clear();
    // Set before the list is cleared, because a delivery in progress keeps its entries alive. No
    // onRemove() hook is called.
    for (auto& e : mediators_) e->removed = true;
    mediators_.clear();
    interests_.clear();
    commands_.clear();
}

}  // namespace rt
