#pragma once

namespace game {

/// Keeps controls locked until the tutorial has reached them. Lock ids and unlock ids are separate numberings.
class LevelLockManager {
public:
    static constexpr int btnId_BigSkill = 6;
    static constexpr int btnId_ReloadSpecialBullet = 8;
    static constexpr int btnId_Medikit = 9;
    static constexpr int btnId_bazooka = 12;

    static LevelLockManager& Instance();
    void InitData() {}

    /// Whether the lock id is above the current step's `unlock_UI`. Nothing is locked without a current step.
    bool GetInterfaceIsLock(int interfaceType) const;
    /// Whether the pop-ups that open by themselves (gift offers, the daily sign-in) wait for the tutorial.
    bool AreOffersHeld() const;
    /// Unlocks a control of the present scene at once. The airstrike and the special ammunition come with one item,
    /// unless `withGift` is off; the answer is whether an item was handed out.
    bool unLockUIButton(int startUI, bool withGift = true);

    void setReloadSpecialBullet(bool isShow);
    void setMedikitButton(bool isShow);
    void setBazookaButton(bool isShow);

private:
    void UnlockControl(int startUI);
    bool UnlockAirstrike(bool withGift);
    bool UnlockSpecialBullets(bool withGift);
};

}  // namespace game
