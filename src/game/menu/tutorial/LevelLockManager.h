#pragma once

namespace game {

/// Keeps controls locked until the tutorial has reached them.
class LevelLockManager {
public:
    static constexpr int btnId_BigSkill = 6;

    static LevelLockManager& Instance();

    bool GetInterfaceIsLock(int lockId) const;
};

}  // namespace game
