#pragma once

#include "engine/scene/Component.h"
#include "game/menu/GuideCodes.h"

namespace game {

class GoodScollManager;
enum class EN_KindType : int;

/// The shop's tab bar. Tabs count from 1, as `GameDefine::EN_GoodType`. It selects the gift tab whenever the shop is
/// shown, so in the template it follows the strips and the pager.
class BottomBoard : public engine::Component {
public:
    static void Describe(engine::ComponentType<BottomBoard>& type);

    void ClickIcon(int iconId);
    void OnLocationGoods(int type, EN_KindType kindID);
    void ShowCurrentScoll(int iconId);

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Handle<GoodScollManager> m_strips;
};

}  // namespace game
