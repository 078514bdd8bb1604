/*
 * Lets one field at a time take typing, and keeps the text in its label. While a field has focus,
 * each frame's typed text and key events go through SetText(), which filters them, updates the
 * label and reports a change. Focus ends by return, escape, disabling, or another field taking
 * over.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

Handle<InputField> focusedField;

}  // namespace

void InputField::Describe(ComponentType<InputField>& type) {
    type.Inherit<Control>();
    type.Field("label", &InputField::m_label);
    type.Field("placeholder", &InputField::m_placeholder);
    type.Field("limit", &InputField::m_limit);
    type.Field("onChange", &InputField::m_changed);
    type.Field("onEndEdit", &InputField::m_editingEnded);
}

InputField* InputField::Focused() {
    return focusedField;
}

// Works on decoded characters, so that the limit cannot cut a UTF-8 sequence in two. Control
// characters go first and do not use up the limit: "ab\ncd" with a limit of 3 becomes "abc". Text
// that comes out the same calls nothing.
void InputField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < ' ' || character == 0x7F; });
    if (m_limit > 0) characters = characters.substr(0, m_limit);
    const std::string accepted = EncodeUtf8(characters);
    if (accepted == GetText()) return;
    m_label->SetText(accepted);
    m_changed(accepted);
}

void InputField::Focus() {
    if (focusedField == this || !IsRunning()) return;
    // The old field ends first, since its ending switches the text focus off and would undo the
    // lines below.
    if (focusedField) focusedField->EndEditing();
    focusedField = this;
    Input::SetTextFieldFocus(true);
    m_label->SetCaretShown(true);
}

void InputField::EndEditing() {
    if (focusedField != this) return;
    // Cleared before the callbacks run, so that they find no field focused and a second call
    // returns at once.
    focusedField = nullptr;
    Input::SetTextFieldFocus(false);
    m_label->SetCaretShown(false);
    m_editingEnded(GetText());
}

void InputField::OnClick(const PointerEvent&) {
    if (IsUsable() && TookPress()) Focus();
}

void InputField::OnCreate() {
    if (!m_label) m_label = GetNode()->Require<Text>("Text");
    // Otherwise typed characters that form a tag would be read as one and not shown.
    m_label->SetReadsTags(false);
}

void InputField::OnFrame() {
    if (focusedField == this) TakeTyping();
    if (m_placeholder) m_placeholder->SetActive(GetText().empty() && focusedField != this);
}

void InputField::TakeTyping() {
    SetText(GetText() + Input::TypedText());
    for (const KeyEvent& key : Input::KeyEvents()) {
        if (key.down && key.name == "backspace" && !GetText().empty()) {
            // Takes off a whole code point; dropping one byte could leave a broken sequence.
            std::u32string characters = DecodeUtf8(GetText());
            characters.pop_back();
            SetText(EncodeUtf8(characters));
        }
        // On release, so that the game does not take the same press for itself.
        if (!key.down && (key.name == "return" || key.name == "escape")) return EndEditing();
    }
}

}  // namespace engine
