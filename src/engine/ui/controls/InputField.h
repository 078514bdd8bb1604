#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// One line of typed text. Its label always holds exactly that text.
class InputField : public Control, public ClickHandler {
public:
    static void Describe(ComponentType<InputField>& type);
    /// The field that typing goes to, or null.
    static InputField* Focused();

    const std::string& GetText() const { return m_label->GetText(); }
    /// Drops control characters, and whatever is past the limit.
    void SetText(std::string_view text);

    void Focus();
    void EndEditing();

    void OnClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override { EndEditing(); }
    void OnFrame() override;

    void TakeTyping();

    Handle<Text> m_label;
    Handle<Node> m_placeholder;
    int m_limit = 0;  ///< In characters; 0 for none.
    Callbacks<std::string> m_changed;
    Callbacks<std::string> m_editingEnded;
};

}  // namespace engine
