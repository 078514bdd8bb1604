#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Hides each control until the story level that teaches it has been cleared. The shipped HUD does without it: it
/// would hide looking and firing in level 1, where only the tutorial could bring them back.
class SceneUIManager : public engine::Component {
public:
    /// Shows the look surface (6), or the fire (7), crouch (8) or reload (9) button.
    void unLockUIButton(int finishConditions);

private:
    void OnFirstFrame() override;

    template <class Control>
    void Show(const char* path, bool show);
};

}  // namespace game
