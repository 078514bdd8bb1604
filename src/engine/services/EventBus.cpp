/*
 * Routes events by key hash and target id. A subscription is shared between its Listener and the
 * channel for its address: subscribing adds it to both, and cancelling takes it out of the channel
 * while the Listener drops its own reference. Deliver walks a copy of the channel.
 */
#include "engine/services/EventBus.h"

#include <map>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

/// A key's hash and the target's id.
using Address = std::pair<std::uint64_t, ObjectId>;

struct detail::Subscription {
    Address address;
    const void* signature;
    Delivery delivery;
    bool cancelled = false;
};

namespace {

using Subscriptions = std::vector<std::shared_ptr<detail::Subscription>>;

/// Never destroyed, because singletons unsubscribe during static destruction.
std::map<Address, Subscriptions>& Channels() {
    static auto& channels = *new std::map<Address, Subscriptions>;
    return channels;
}

void Cancel(const std::shared_ptr<detail::Subscription>& subscription) {
    // Marked as well as removed, because a delivery under way may still hold it in its copy and
    // checks this flag.
    subscription->cancelled = true;
    const auto channel = Channels().find(subscription->address);
    std::erase(channel->second, subscription);
    // No channel is left empty, which Deliver relies on when it takes the last entry.
    if (channel->second.empty()) Channels().erase(channel);
}

}  // namespace

// With a non-null `result` only the latest subscriber is asked; without a channel, `result` is
// left untouched.
void detail::Deliver(const EventKey& key, ObjectId target, const void* signature, void* arguments, void* result) {
    const auto channel = Channels().find({key.hash, target});
    if (channel == Channels().end()) return;
    // A copy, since handlers subscribe and unsubscribe.
    const Subscriptions recipients = result ? Subscriptions{channel->second.back()} : channel->second;
    for (const auto& recipient : recipients) {
        if (recipient->cancelled) continue;
        Guarded(key.text, [&] {
            // The arguments travel as untyped pointers, so this must come before the handler reads
            // them. A mismatch ends only this recipient's turn.
            if (recipient->signature != signature) throw Error("a handler takes other arguments than were sent");
            recipient->delivery(arguments, result);
        });
    }
}

Listener::Listener() = default;

Listener::~Listener() {
    UnlistenAll();
}

void Listener::UnlistenAll() {
    for (const auto& subscription : std::exchange(m_subscriptions, {})) Cancel(subscription);
}

void Listener::Subscribe(const EventKey& key, ObjectId target, const void* signature, detail::Delivery delivery) {
    if (!IsAlive()) return;
    const Address address{key.hash, target};
    m_subscriptions.push_back(std::make_shared<detail::Subscription>(address, signature, std::move(delivery)));
    Channels()[address].push_back(m_subscriptions.back());
}

void Listener::Unsubscribe(const EventKey& key, ObjectId target) {
    std::erase_if(m_subscriptions, [&](const auto& subscription) {
        if (subscription->address != Address{key.hash, target}) return false;
        Cancel(subscription);
        return true;
    });
}

}  // namespace engine
