#pragma once
// The base of a command that hands its notification to proxies: it finds
// each proxy by its registered name (rt::find) and calls delegate with them
// and the body. When one is not registered nothing is done, and one
// diagnostic line names the command, the proxy and the notification:
//
//   class S_FieldToCityCmd : public ProxyCommand<PacketConst::FIELD_TO_CITY_S, FieldSceneProxy> {
//   protected:
//       void delegate(FieldSceneProxy& proxy, const int32_t& cityId) override { proxy.leaveField(cityId); }
//   };
//
// A name without a body has delegate(proxies...) only. The body arrives as
// in NoteCommand (a missing body or one of another type is said there). A
// command's header includes the headers of its proxies.
#include <memory>
#include <tuple>
#include <type_traits>

#include "GameMvc/Command/BodyCommand.h"

namespace command_detail {
// "<command>: no <proxy> registered; "<notification>" is not handled".
void traceMissingProxy(const rt::Command& command, const char* proxy, const char* note);

// Calls `call` with every proxy, or says which one is missing.
template <class... P, class F>
void withProxies(const rt::Command& command, const char* note, F&& call) {
    const std::tuple<std::shared_ptr<P>...> found{rt::find<P>()...};
    const char* missing = nullptr;
    ((missing = missing ? missing : std::get<std::shared_ptr<P>>(found) ? nullptr : P::NAME), ...);
    if (missing) {
        traceMissingProxy(command, missing, note);
        return;
    }
    std::apply([&](const auto&... proxy) { call(*proxy...); }, found);
}
}  // namespace command_detail

template <class Body, const auto& Name, class... Proxies>
class ProxyCommandOf : public BodyCommand<Body> {
protected:
    virtual void delegate(Proxies&... proxies, const Body& body) = 0;

private:
    void run(const Body& body) final {
        command_detail::withProxies<Proxies...>(*this, Name.name, [&](Proxies&... proxy) { delegate(proxy..., body); });
    }
};

template <const auto& Name, class... Proxies>
class ProxyCommandOf<void, Name, Proxies...> : public BodyCommand<void> {
protected:
    virtual void delegate(Proxies&... proxies) = 0;

private:
    void run() final {
        command_detail::withProxies<Proxies...>(*this, Name.name, [&](Proxies&... proxy) { delegate(proxy...); });
    }
};

template <const auto& Name, class... Proxies>
requires(sizeof...(Proxies) > 0 &&
         !std::is_same_v<typename std::remove_cvref_t<decltype(Name)>::Body, rt::UndeclaredBody>) using ProxyCommand =
    ProxyCommandOf<typename std::remove_cvref_t<decltype(Name)>::Body, Name, Proxies...>;
