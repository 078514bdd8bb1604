/*
 * Turns the rows of StateTranslate into typed rules on the first call of GetInstance and keeps
 * them unchanged from then on.
 */
#include "game/player/actions/StateData.h"

#include "game/data/Tables.h"

namespace game {

const StateData& StateData::GetInstance() {
    static const StateData instance;
    return instance;
}

StateData::StateData() {
    const CSVReader& table = StateTranslate::Instance();
    // Rows are appended as they come, which keeps the file order. The casts check nothing, so an
    // unknown id becomes a rule as well.
    for (int row = 0; row < table.num(); ++row) {
        m_rules.push_back({.action = static_cast<GameDefine::RoleActionType>(table.getInt(row, "BehaveID")),
                           .event = static_cast<GameDefine::ActionEvent>(table.getInt(row, "EventID")),
                           .next = static_cast<GameDefine::RoleActionType>(table.getInt(row, "EndBehaveID")),
                           .condition = static_cast<GameDefine::ConditiopnID>(table.getInt(row, "ConditionID"))});
    }
}

}  // namespace game
