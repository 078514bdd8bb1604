#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

/// The note that cash prices are waived, where a template places it. It decides for itself whether it shows: while the
/// build charges nothing and a cash price shows on its screen (its root), by the cash sign or written out, and at no
/// other time, so that no screen decides it again. It looks its screen over again only once the screen may have
/// changed.
class FreeNote : public engine::Component {
public:
    /// Whether a price in cash shows under `root`, leaving out what lies under `except`.
    static bool CashPriceShows(const engine::Node& root, const engine::Node* except = nullptr);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Show(bool shown);

    engine::Handle<engine::Image> m_plate;
    engine::Handle<engine::Node> m_words;
    /// What it judged by: the scene's content version and the build's way of charging.
    std::optional<std::pair<std::uint64_t, bool>> m_judged;
};

}  // namespace game
