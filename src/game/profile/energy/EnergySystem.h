#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Lives for the whole run: drives the energy's refill, counts the time played today, and stores both whenever the
/// player leaves. Its creation starts a new day if the date has changed.
class EnergySystem : public engine::Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
};

}  // namespace game
