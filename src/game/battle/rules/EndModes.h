#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

class EnemyModel;

/// A rule that is made on first use, on a node of its own, and ends with the scene.
template <class T>
class SceneRule : public engine::Component {
public:
    static T& Instance() {
        if (!m_instance) m_instance = engine::Node::Create(T::kName)->template Add<T>();
        return *m_instance;
    }

private:
    static inline engine::Handle<T> m_instance;
};

/// Counts the reports of success up to the number that wins the battle.
class EndModeS1 : public SceneRule<EndModeS1> {
public:
    static constexpr const char* kName = "EndModeS1";

    int TotalCount() const { return m_totalCount; }
    void SetTotalCount(int count) { m_totalCount = count; }
    /// Sends `GAMESUCESS`, and is true, for the one report that reaches the total.
    bool SetModel(EnemyModel* model);

private:
    int m_totalCount = 1;
    int m_count = 0;
};

/// A person has died: a close-up in which they fall, and then the loss. Later deaths change nothing
/// (docs/decisions.md).
class EndModeF1 : public SceneRule<EndModeF1> {
public:
    static constexpr const char* kName = "EndModeF1";

    /// True when it begins the close-up.
    bool SetModel(EnemyModel* model, const std::string& text);

private:
    void KillPeople();

    engine::Handle<EnemyModel> m_enemyModel;
    bool m_begun = false;
};

/// A target has got away: a close-up, and then the loss.
class EndModeF2 : public SceneRule<EndModeF2> {
public:
    static constexpr const char* kName = "EndModeF2";

    int TotalCount() const { return m_totalCount; }
    void SetTotalCount(int count) { m_totalCount = count; }
    /// True for the one escape that reaches the total and begins the close-up.
    bool SetModel(EnemyModel* model, const std::string& text);

private:
    int m_totalCount = 1;
    int m_count = 0;
};

}  // namespace game
