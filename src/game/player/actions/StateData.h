#pragma once

#include <vector>

#include "game/core/GameDefine.h"

namespace game {

/// The table `StateTranslate`, read once: what each event does to each active action.
class StateData {
public:
    struct Rule {
        GameDefine::RoleActionType action;
        GameDefine::ActionEvent event;
        GameDefine::RoleActionType next;
        GameDefine::ConditiopnID condition;
    };

    static const StateData& GetInstance();

    /// In file order.
    const std::vector<Rule>& Rules() const { return m_rules; }

private:
    StateData();

    std::vector<Rule> m_rules;
};

}  // namespace game
