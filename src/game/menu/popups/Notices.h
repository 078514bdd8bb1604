#pragma once

// Boards whose only behaviour is to close.

#include "engine/scene/Component.h"

namespace game {

/// On a child of a board that may have paused the game.
class NetErrorBoard : public engine::Component {
public:
    static void Describe(engine::ComponentType<NetErrorBoard>& type);

    void RemoveSelf();
};

/// On the root of the one-line dialog. It never pauses, so closing it leaves another pop-up's pause in place.
class DialogBoard : public engine::Component {
public:
    static void Describe(engine::ComponentType<DialogBoard>& type);

    void Close();
};

/// The age rating; its child "close" destroys it.
class AgeView : public engine::Component {
private:
    void OnCreate() override;
};

/// The privacy notice; "popup/confirmbtn" destroys it.
class PrivacyView : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace game
