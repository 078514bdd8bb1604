#pragma once

// Finds the control that closes whatever is in the way, without buying anything. Null when none is within reach.

namespace engine {
class Node;
}

namespace playtest {

class Session;

/// For what comes unasked: tips, offers, the revival, notices.
const engine::Node* PopUpCloser(const Session& session);

/// For those, and for the windows and panels that the player opens.
const engine::Node* WindowCloser(const Session& session);

}  // namespace playtest
