#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Toggle : public Control, public ClickHandler {
public:
    static void Describe(ComponentType<Toggle>& type);

    bool IsOn() const { return m_on; }
    /// A change calls the callbacks, as a tap does; first those of the toggle that its group switches off.
    void SetOn(bool on);
    /// Calls nothing, and leaves the rest of the group alone.
    void SetOnSilently(bool on);

    void OnClick(const PointerEvent& event) override;

private:
    void OnCreate() override { SetOnSilently(m_on); }

    bool m_on = false;
    std::vector<Handle<Node>> m_whenOn;
    std::vector<Handle<Node>> m_whenOff;
    Callbacks<bool> m_changed;
    Callbacks<> m_selected;
};

/// Lets only one of the toggles below it be on.
class ToggleGroup : public Component {
public:
    static void Describe(ComponentType<ToggleGroup>& type);

    /// Hidden ones too.
    std::vector<Toggle*> Toggles() const;
    /// Whether a tap may switch off the toggle that is on.
    bool AllowsNone() const { return m_allowNone; }

private:
    bool m_allowNone = false;
};

}  // namespace engine
