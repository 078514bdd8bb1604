#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct Quad;
struct View;

/// Anything that is drawn in the world. `SetEnabled(false)` hides it and leaves its node alone. Renderers only hold
/// what is to be drawn, so they work the same without a window.
class Renderer : public Component {
public:
    static void Describe(ComponentType<Renderer>& type);

    /// Multiplies the renderer's own colours.
    const Color& Tint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }
    /// See-through things are drawn by rising order, and within one order from far to near.
    int Order() const { return m_order; }

    /// Adds the see-through quads that show this renderer from `view`.
    virtual void AddQuads(const View& /*view*/, std::vector<Quad>& /*quads*/) {}

protected:
    explicit Renderer(int order = 0) : m_order(order) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_tint;
    int m_order;
};

}  // namespace engine
