/*
 * Carries calls both ways between the game and the app around it. Calls out go straight to the
 * current host and return its answer, while messages coming in queue up until the frame loop hands
 * them to nodes.
 */
#include "engine/platform/HostBridge.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine::HostBridge {
namespace {

struct Message {
    std::string node, operation, text;
};

std::shared_ptr<Host> currentHost;
std::mutex inboxMutex;
std::vector<Message> inbox;

// Lets go of the lock before a message is handled, so an operation may itself Post without
// deadlock; what it posts waits for the next delivery.
std::vector<Message> TakeInbox() {
    const std::lock_guard lock(inboxMutex);
    return std::exchange(inbox, {});
}

}  // namespace

void SetHost(std::shared_ptr<Host> host) {
    currentHost = std::move(host);
}

bool HasHost() {
    return currentHost != nullptr;
}

std::optional<Value> Call(std::string_view object, std::string_view method, const std::vector<Value>& arguments) {
    return currentHost ? currentHost->Call(object, method, arguments) : std::nullopt;
}

void Post(std::string node, std::string operation, std::string text) {
    const std::lock_guard lock(inboxMutex);
    inbox.push_back({std::move(node), std::move(operation), std::move(text)});
}

void DeliverMessages() {
    for (const Message& message : TakeInbox()) {
        Node* node = Scene::Find(message.node);
        if (!node || node->CallOperation(message.operation, message.text) == 0) {
            LogWarning("nothing took the host's message " + message.operation + " to " + message.node);
        }
    }
}

}  // namespace engine::HostBridge
