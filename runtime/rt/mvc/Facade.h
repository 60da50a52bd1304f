#pragma once
// Notification-driven model-view-controller core: one facade holds proxies
// (state), mediators (screens) and command bindings by exact-case name.
//
// Delivery is synchronous and re-entrant: a send runs the bound
// command (a fresh object each time) and then every registered mediator
// whose interests hold the name, in registration order. Notifications sent
// by a receiver are delivered completely before that receiver goes on. A
// name with no receiver reaches nobody. The empty name is a valid name.
//
// Names carry their body type (rt::Note, Note.h): `send(note, body)` takes
// only the declared type. Names known only at run time go through the one
// text path, sendByName (a RuntimeName, which a typed name does not convert
// to); such a body is checked against the types given to declareBodies: a
// body of another type is not delivered, with one diagnostic line. With the setting "trace.notes" on, every delivery
// writes one line naming the command it ran and the mediators it reaches (written once the command has run, before the
// mediators are called).
#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "rt/core/Exposable.h"
#include "rt/mvc/Note.h"

namespace rt {

class DisplayObject;
class Facade;

struct Notification {
    std::string name;
    NoteBody payload;
    std::string type;

    // The body when this is `note` and the body has its declared type. A
    // name whose body is not declared yet cannot be received.
    template <class B>
    requires(!std::is_same_v<B, UndeclaredBody>) const B* body(const Note<B>& note) const {
        return name == note.name ? payload.as<B>() : nullptr;
    }
    template <class B>
    requires(!std::is_same_v<B, UndeclaredBody>) bool is(const Note<B>& note) const { return name == note.name; }
    // For names known only at run time: the body when it is a T.
    template <class T>
    const T* bodyAs() const {
        return payload.as<T>();
    }
    bool hasBody() const { return payload.has_value(); }
};

// The typed sends, shared by every sender.
template <class Sender>
class TypedSend {
public:
    // A name whose body is still an UndeclaredBody must have its type
    // declared in its table before it can be sent typed.
    template <class B>
    requires(!std::is_void_v<B> && !std::is_same_v<B, UndeclaredBody>) void send(const Note<B>& note,
                                                                                 std::type_identity_t<B> body) {
        static_cast<Sender*>(this)->sendByName(RuntimeName(note.name), NoteBody(std::move(body)));
    }
    void send(const Note<void>& note) { static_cast<Sender*>(this)->sendByName(RuntimeName(note.name)); }
    // A declared name without its body, for the receivers whose body is
    // optional (a refresh without its value); they take it as such.
    void sendWithoutBody(AnyNote note) { static_cast<Sender*>(this)->sendByName(RuntimeName(note.name)); }
};

class Notifier : public TypedSend<Notifier> {
public:
    virtual ~Notifier() = default;
    // The text path, for names known only at run time (Facade::sendByName).
    void sendByName(const RuntimeName& name, NoteBody body = {}, const std::string& type = "");
    Facade& facade() const;
};

class Proxy : public Notifier, public Exposable {
public:
    explicit Proxy(std::string name, std::any data = {}) : name_(std::move(name)), data_(std::move(data)) {}
    const std::string& getProxyName() const { return name_; }
    std::any& data() { return data_; }
    void setData(std::any d) { data_ = std::move(d); }
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    std::string name_;
    std::any data_;
};

class Mediator : public Notifier, public Exposable {
public:
    explicit Mediator(std::string name, std::shared_ptr<DisplayObject> view = nullptr)
        : name_(std::move(name)), view_(std::move(view)) {}
    const std::string& getMediatorName() const { return name_; }
    const std::shared_ptr<DisplayObject>& viewComponent() const { return view_; }
    virtual void setViewComponent(std::shared_ptr<DisplayObject> v) { view_ = std::move(v); }

    virtual std::vector<std::string> listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification&) {}
    virtual void onRegister() {}
    virtual void onRemove() {}
    // Property paths start at a mediator; "viewComponent" is always there.
    Exposable* member(std::string_view name) const override;

private:
    std::string name_;
    std::shared_ptr<DisplayObject> view_;
};

class Command : public Notifier {
public:
    virtual void execute(const Notification& note) = 0;
};

class Facade : public TypedSend<Facade> {
public:
    using CommandFactory = std::function<std::unique_ptr<Command>()>;

    virtual ~Facade() = default;
    static Facade& getInstance();
    // Installs the program's facade (a subclass); null restores a plain one.
    static void setInstance(std::shared_ptr<Facade> f);

    // ---- proxies
    void registerProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> retrieveProxy(const std::string& name) const;
    bool hasProxy(const std::string& name) const { return proxies_.count(name) > 0; }
    std::shared_ptr<Proxy> removeProxy(const std::string& name);

    // ---- mediators
    void registerMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> retrieveMediator(const std::string& name) const;
    bool hasMediator(const std::string& name) const;
    std::shared_ptr<Mediator> removeMediator(const std::string& name);

    // ---- commands (at most one per name; a later binding replaces it)
    void registerCommand(const std::string& name, CommandFactory factory);
    template <class C>
    void registerCommand(const std::string& name) {
        registerCommand(name, [] { return std::make_unique<C>(); });
    }
    void removeCommand(const std::string& name) { commands_.erase(name); }
    bool hasCommand(const std::string& name) const { return commands_.count(name) > 0; }

    // ---- notifications
    // The one text path: the notification of a name known only at run time
    // (a board's follow-up, the dispatch of a received frame). Typed names
    // go through send().
    void sendByName(const RuntimeName& name, NoteBody body = {}, const std::string& type = "");
    void notifyObservers(const Notification& note);

    // The body types of names, for the check of bodies sent by name. A
    // later declaration of a name replaces the earlier one.
    void declareBodies(std::span<const DeclaredBody> names);
    // The declaration of `name`, or null.
    const DeclaredBody* declaredBody(const std::string& name) const;

    // Drops every registration (tests); the declarations stay.
    void reset();

private:
    struct MediatorEntry {
        std::shared_ptr<Mediator> mediator;
        std::vector<std::string> interests;
        bool removed = false;
    };
    void traceDelivery(const Notification& note, const std::string& command,
                       const std::vector<std::shared_ptr<MediatorEntry>>& reached) const;

    std::unordered_map<std::string, std::shared_ptr<Proxy>> proxies_;
    std::vector<std::shared_ptr<MediatorEntry>> mediators_;  // registration order
    std::unordered_map<std::string, std::vector<std::weak_ptr<MediatorEntry>>> interests_;
    std::unordered_map<std::string, CommandFactory> commands_;
    std::unordered_map<std::string, DeclaredBody> declared_;
};

// The one way a class finds a registered collaborator: by its type, under
// the name that type registers with (T::NAME):
//
//   if (auto fight = rt::find<FightProxy>()) ...
//
// T is a proxy or a mediator class, or an interface that one registered
// mediator or proxy implements (declaring the NAME of that class).
// find<T>(name) is for an object registered under a name chosen at run
// time (a board's mediator named by its descriptor) and for a lookup from
// below the layer of the class it finds (then T is a base or an
// interface). Null when nothing of that name is registered or it is not a
// T. Both ask the facade in use (Facade::getInstance()).
template <class T>
std::shared_ptr<T> find(const std::string& name) {
    const Facade& facade = Facade::getInstance();
    if constexpr (std::is_base_of_v<Proxy, T>) {
        return std::dynamic_pointer_cast<T>(facade.retrieveProxy(name));
    } else if constexpr (std::is_base_of_v<Mediator, T>) {
        return std::dynamic_pointer_cast<T>(facade.retrieveMediator(name));
    } else {
        if (auto mediator = std::dynamic_pointer_cast<T>(facade.retrieveMediator(name))) return mediator;
        return std::dynamic_pointer_cast<T>(facade.retrieveProxy(name));
    }
}

template <class T>
concept Registered = requires {
    { T::NAME } -> std::convertible_to<std::string_view>;
};

template <Registered T>
std::shared_ptr<T> find() {
    return find<T>(std::string(T::NAME));
}

}  // namespace rt
