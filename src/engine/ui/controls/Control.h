#pragma once

#include "engine/render/images/Sprite.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// What buttons, toggles, sliders and input fields share: they can be switched off, and they answer a press. The answer
/// is only drawn; no colour or scale that the game can read is changed.
class Control : public Component, public PressHandler {
public:
    static void Describe(ComponentType<Control>& type);

    /// How long a control is in view before it takes a press, in seconds of real time. A finger that comes down on it
    /// sooner was on its way to what stood there before, such as the board that this one has just replaced.
    static constexpr double kSettleSeconds = 0.4;

    /// Its own switch. A control that is off still takes pointer events, and does nothing with them.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Interactable, and so is every group above it.
    bool IsUsable() const;
    /// In view for long enough to take a press.
    bool IsSettled() const;

    /// Multiplies the colour of everything at and below the node.
    Color Tint() const;
    float DrawnScale() const;
    /// Replaces the sprite of the node's own image; null when not pressed.
    const Sprite* PressedSprite() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit Control(float pressedScale = 1) : m_pressedScale(pressedScale) {}

    /// Whether the press being answered came down once the control had settled; one that came sooner does nothing.
    bool TookPress() const { return m_pressTaken; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// 1 while held, then fading to 0, so that even the shortest tap is seen.
    float PressDepth() const;

    bool m_interactable = true;
    double m_shownAt = 0;
    int m_hiddenInFrame = -1;
    bool m_pressTaken = false;
    int m_fingers = 0;
    double m_releasedAt = -1;
    float m_pressedScale;
    Color m_pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color m_disabledTint{0.55f, 0.55f, 0.55f, 1};
    SpriteRef m_pressedSprite;
};

}  // namespace engine
