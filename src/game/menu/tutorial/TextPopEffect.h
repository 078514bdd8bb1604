#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Text;
}

namespace game {

/// Types the words that close the first level into its child "Text", then leaves the battle with the level won.
/// A tap shows them all at once.
class TextPopEffect : public engine::Component, public engine::ClickHandler {
public:
    void ShowTextContent(const std::string& showContent);

private:
    void OnClick(const engine::PointerEvent&) override;
    void RefreshTextContent();
    void FinishTyping();
    void DestorySelf();
    void DestorySelf2();

    engine::Handle<engine::Text> m_text;
    std::string m_showContent;
    std::size_t m_showContentLength = 0;  ///< Bytes shown next, stretched to the end of their last character.
};

}  // namespace game
