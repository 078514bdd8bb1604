#pragma once

namespace game {

/// Keeps controls locked until the tutorial has reached them.
class LevelLockManager {
public:
    static constexpr int btnId_BigSkill = 6;
    static constexpr int btnId_Medikit = 9;
    static constexpr int btnId_bazooka = 12;

    static LevelLockManager& Instance();

    bool GetInterfaceIsLock(int lockId) const;
    void setMedikitButton(bool isShow);
    void setBazookaButton(bool isShow);
};

}  // namespace game
