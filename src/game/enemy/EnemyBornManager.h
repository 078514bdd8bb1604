#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class CSVReader;
class EnemyModel;
class FPSCameraController;

/// The wave spawner of a battle scene, and the registry of its units.
///
/// It prepares a model for every row of the wave table, releases the first group when the role reaches its cover and
/// later groups as enemies die, and reports the clear. In the endless mode it goes on to the next level instead.
class EnemyBornManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<EnemyBornManager>& type);

    /// Null outside a battle.
    static EnemyBornManager* Instance() { return instance; }
    /// The highest wave released so far.
    static int LastWave() { return m_lastWave; }

    /// The table and the id of the row that describes the level being played.
    CSVReader& GetLevelData() const;
    std::string GetLevelId() const;

    /// The unit of a wave row, released or not; null when there is none.
    EnemyModel* GetEnemy(std::string_view id) const;
    EnemyModel* GetPeople(std::string_view id) const;
    /// The nodes of the enemies that are alive and in the fight; valid until the next call.
    const std::vector<engine::Node*>& GetActiveEnemys();
    /// Released enemies that are alive, whether or not their delay has passed.
    int GetAvtiveEnemyCount() const { return static_cast<int>(m_enemys.size()); }
    /// Living units of a type, released or not.
    int GetEnemyCount(int type) const;

    void StopAllEnemys();
    /// Makes every active enemy but the shield king invincible (1) or normal (0).
    void SetActiveEnemyStatu(int state);
    void showLuckBagUi(bool show);

    // Found by name on first use.
    engine::Node* Blindage();
    engine::Node* BornPoint();
    engine::Node* Joy();
    FPSCameraController* CamCtl();

    static inline bool isFade = true;  ///< The first boss's escape has not been shown in this battle.

private:
    using Unit = engine::Handle<EnemyModel>;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Init();
    CSVReader& GetEndLessLevelData(int level) const;
    void LoadEnemys();
    engine::Routine LoadEnemys2();
    void LoadOneEnemy(int row);
    EnemyModel* Prepare(const std::string& rowId, std::string_view prefix, const std::string& enemyId);
    void SetEnemyData(const std::string& rowId, std::string_view prefix, EnemyModel& model) const;
    EnemyModel* FindUnit(const std::string& key) const;

    void FirstArrived();
    void AddNextCount();
    void AddEnemy(const std::string& rowId);
    void AddPeople(const std::string& rowId);
    void Place(EnemyModel& model);
    void ActivateLater(EnemyModel& model, float delay);
    void ActiveEnemy(EnemyModel& model);
    void ActiveEnemys();
    void ActivateMissed();

    void EnemyDieEvent(EnemyModel* model);
    bool IsNextGroupDue() const;
    bool IsEveryRowReleased() const;
    bool EventIsLastEnemy();

    void playerDownAction();
    void showFade();

    static inline engine::Handle<EnemyBornManager> instance;
    static inline int m_lastWave = 1;

    engine::Handle<engine::Node> m_sceneUI;
    engine::Handle<engine::Node> m_luckUi;
    engine::Handle<engine::Node> m_blindage;
    engine::Handle<engine::Node> m_bornPoint;
    engine::Handle<engine::Node> m_joy;
    engine::Handle<FPSCameraController> m_camCtl;

    CSVReader* m_levelData = nullptr;  ///< The wave table.
    std::map<std::string, Unit> m_allenemys;
    std::vector<Unit> m_used;        ///< Every unit of this battle, those of earlier endless levels included.
    std::map<int, int> m_waveCount;  ///< By wave: rows not yet released.
    std::vector<Unit> m_enemys;
    std::vector<Unit> m_peoples;
    std::set<engine::ObjectId> m_called;  ///< Units whose activation has been ordered.
    std::vector<Unit> m_missed;           ///< Units that fell due while the role lay dead.
    std::vector<engine::Node*> m_activeEnemys;
    int m_currentEnemyCount = 0;  ///< The index of the last released row.
    int m_level_wave = 0;         ///< Endless: levels begun in this run.
    int m_level_count = 0;        ///< Endless: the row of `endless_level` being played.
    bool m_first = true;
    bool m_stopped = false;  ///< The battle has been decided.
};

}  // namespace game
