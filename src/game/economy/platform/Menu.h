#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows those of the nodes "contactus", "privacybtn" and "moregamesbtn" that the sales channel asks for.
class Menu : public engine::Component {
public:
    static void Describe(engine::ComponentType<Menu>& type);

    void Privacy();
    void MoreGames();

private:
    void OnFirstFrame() override;
};

}  // namespace game
