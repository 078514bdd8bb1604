/*
 * Varies the host and the network from launch to launch. OfLaunch derives both from the launch
 * number, Apply writes them into the options for a session, and Greet needs that session running.
 * The options get only the server's address, so the server must outlive the game that uses it.
 */
#include "playtest/monkey/Surroundings.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/HostBridge.h"
#include "game/economy/platform/AdManager.h"

namespace playtest {
namespace {

constexpr int kLastChannel = 6;  ///< The channels are numbered from 1.
constexpr float kSecondsToStart = 5;

/// Takes every call and gives nothing back, as a phone whose store and advertising do not answer.
struct QuietPhone : engine::Host {
    std::optional<engine::Value> Call(std::string_view, std::string_view, const std::vector<engine::Value>&) override {
        return engine::Value();
    }
};

}  // namespace

SilentServer::SilentServer() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free port, which getsockname reads back after the bind.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    // Listening without ever accepting: the connections are made, and the requests wait for a reply that never comes.
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(m_socket, SOMAXCONN) != 0 || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw Failure("cannot open a port on the loopback address");
    }
    m_address = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
}

SilentServer::~SilentServer() {
    close(m_socket);
}

Surroundings Surroundings::OfLaunch(int launch) {
    Surroundings surroundings;
    // There are seven turns: 0 is the desktop, 1 to 6 are the channels. As 7 and 3 share no
    // factor, 21 launches pair every turn with both kinds of network: launch 7 is a desktop with a
    // silent one, launch 14 a desktop without.
    const int turn = launch % (kLastChannel + 1);
    if (turn > 0) surroundings.channel = turn;
    surroundings.isNetworkSilent = launch % 3 == 1;
    return surroundings;
}

void Surroundings::Apply(SessionOptions& options, const SilentServer& server) const {
    if (channel) options.application.host = std::make_shared<QuietPhone>();
    engine::Platform::ServiceAddresses& addresses = options.application.addresses;
    // Both must be empty: a single address that was given leaves the pair untouched.
    if (isNetworkSilent && addresses.time.empty() && addresses.redeem.empty()) {
        addresses = {.time = server.Address(), .redeem = server.Address()};
    }
}

void Surroundings::Greet(Session& session) const {
    if (!channel) return;
    // The message below goes out even if the manager has not appeared after 5 seconds.
    session.WaitFor([] { return game::AdManager::Get() != nullptr; }, kSecondsToStart);
    engine::HostBridge::Post("AdManager", "GetChannel", std::to_string(*channel));
}

std::string Surroundings::Describe() const {
    return fmt::format("{}, {}", channel ? fmt::format("a phone of channel {}", *channel) : "the desktop",
                       isNetworkSilent ? "a silent network" : "the device's clock");
}

}  // namespace playtest
