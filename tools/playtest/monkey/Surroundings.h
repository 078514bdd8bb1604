#pragma once

#include <memory>
#include <optional>
#include <string>

#include "playtest/Session.h"

namespace playtest {

/// A server on the loopback address that takes every request and never answers, as a network that has gone quiet.
/// It lives in the process that makes it, and in the games that this process starts.
class SilentServer {
public:
    SilentServer();
    SilentServer(const SilentServer&) = delete;
    ~SilentServer();

    const std::string& Address() const { return m_address; }

private:
    int m_socket = -1;
    std::string m_address;
};

/// What lies around the game in one launch: a desktop or a phone, and the services that it can reach.
struct Surroundings {
    /// The store that the phone's app came from, as the phone reports it; none on a desktop.
    std::optional<int> channel;
    /// The time and redeem services do not answer; otherwise the device tells the time and there is no redeem service.
    bool isNetworkSilent = false;

    /// The desktop and the phones of every channel take turns, and every third network is silent. Launch 1 is on a
    /// phone of channel 1, whose network is silent.
    static Surroundings OfLaunch(int launch);
    /// Sets the options for a launch. Addresses given on the command line are always kept.
    void Apply(SessionOptions& options, const SilentServer& server) const;
    /// Tells the game what a phone tells it as it starts.
    void Greet(Session& session) const;
    std::string Describe() const;
};

}  // namespace playtest
