#pragma once

// A synchronous, re-entrant bus keyed by text. Global events, target events and queries are three separate spaces.
//
//     inline constexpr Event<int> RELOAD{"Reload"};
//     Listen(RELOAD, &Gun::OnReload);       // in a Listener, such as any component
//     EventBus::Send(RELOAD, 2);

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

struct EventKey {
    enum class Space : std::uint8_t { Global, Target, Query };

    constexpr EventKey(Space space, std::string_view name) : text(name), hash(static_cast<std::uint64_t>(space) + 1) {
        for (char letter : name) hash = (hash * 0x100000001b3ull) ^ static_cast<unsigned char>(letter);
    }

    std::string_view text;
    std::uint64_t hash;
};

/// Goes to every handler, in the order of subscription.
template <class... Args>
struct Event : EventKey {
    constexpr explicit Event(std::string_view name) : EventKey(Space::Global, name) {}
};

/// Goes to the handlers subscribed on one node.
template <class... Args>
struct TargetEvent : EventKey {
    constexpr explicit TargetEvent(std::string_view name) : EventKey(Space::Target, name) {}
};

/// Answered by the newest handler; with none, the result is zero, false or null.
template <class Result, class... Args>
struct Query : EventKey {
    constexpr explicit Query(std::string_view name) : EventKey(Space::Query, name) {}
};

/// One text used in two spaces, each with its own arguments.
template <class First, class Second>
struct DualEvent : First, Second {
    constexpr explicit DualEvent(std::string_view name) : First(name), Second(name) {}
};

namespace detail {

struct Subscription;
using Delivery = std::function<void(void* arguments, void* result)>;

/// Its address tells argument lists apart, should two keys share a text but not their types.
template <class... Args>
inline char signature = 0;

void Deliver(const EventKey& key, ObjectId target, const void* signature, void* arguments, void* result);

}  // namespace detail

namespace EventBus {

template <class... Args>
void Send(const Event<Args...>& key, std::type_identity_t<Args>... args) {
    std::tuple<Args&...> packed{args...};
    detail::Deliver(key, 0, &detail::signature<Args...>, &packed, nullptr);
}

/// Does nothing for a null target or one without handlers.
template <class... Args>
void SendTo(const Object* target, const TargetEvent<Args...>& key, std::type_identity_t<Args>... args) {
    if (!target) return;
    std::tuple<Args&...> packed{args...};
    detail::Deliver(key, target->Id(), &detail::signature<Args...>, &packed, nullptr);
}

template <class Result, class... Args>
Result Ask(const Query<Result, Args...>& key, std::type_identity_t<Args>... args) {
    std::tuple<Args&...> packed{args...};
    Result result{};
    detail::Deliver(key, 0, &detail::signature<Result, Args...>, &packed, &result);
    return result;
}

}  // namespace EventBus

/// Owns subscriptions, which end with it. Components and tree tasks are listeners; a singleton derives from this.
///
/// A handler is a member function of the deriving class or any callable, and takes the key's arguments or none.
/// One added during a send misses that send; one removed during a send is not called.
class Listener : public Object {
public:
    Listener();
    ~Listener() override;

    template <class... Args, class Handler>
    void Listen(const Event<Args...>& key, Handler handler) {
        Subscribe(key, 0, &detail::signature<Args...>, Adapt<void, Args...>(std::move(handler)));
    }
    template <class... Args, class Handler>
    void ListenOn(const Object* target, const TargetEvent<Args...>& key, Handler handler) {
        if (target) Subscribe(key, target->Id(), &detail::signature<Args...>, Adapt<void, Args...>(std::move(handler)));
    }
    template <class Result, class... Args, class Handler>
    void Answer(const Query<Result, Args...>& key, Handler handler) {
        Subscribe(key, 0, &detail::signature<Result, Args...>, Adapt<Result, Args...>(std::move(handler)));
    }

    // Each removes all of this listener's handlers for the key.
    template <class... Args>
    void Unlisten(const Event<Args...>& key) {
        Unsubscribe(key, 0);
    }
    template <class... Args>
    void UnlistenOn(const Object* target, const TargetEvent<Args...>& key) {
        if (target) Unsubscribe(key, target->Id());
    }
    void UnlistenAll();

protected:
    /// Calls a member function on this object, or any other callable, with the arguments or without them.
    template <class Method, class Class, class... Args>
    decltype(auto) Dispatch(Method Class::*method, Args&... args) {
        Class* self = static_cast<Class*>(this);
        if constexpr (requires { (self->*method)(args...); }) {
            return (self->*method)(args...);
        } else {
            return (self->*method)();
        }
    }
    template <class Callable, class... Args>
    requires(!std::is_member_pointer_v<Callable>) decltype(auto) Dispatch(Callable& callable, Args&... args) {
        if constexpr (requires { callable(args...); }) {
            return callable(args...);
        } else {
            return callable();
        }
    }

private:
    template <class Result, class... Args, class Handler>
    detail::Delivery Adapt(Handler handler) {
        return [this, handler = std::move(handler)](void* arguments, [[maybe_unused]] void* result) mutable {
            auto call = [&](Args&... args) -> decltype(auto) { return this->Dispatch(handler, args...); };
            auto& packed = *static_cast<std::tuple<Args&...>*>(arguments);
            if constexpr (std::is_void_v<Result>) {
                std::apply(call, packed);
            } else {
                *static_cast<Result*>(result) = std::apply(call, packed);
            }
        };
    }

    void Subscribe(const EventKey& key, ObjectId target, const void* signature, detail::Delivery delivery);
    void Unsubscribe(const EventKey& key, ObjectId target);

    std::vector<std::shared_ptr<detail::Subscription>> m_subscriptions;
};

}  // namespace engine
