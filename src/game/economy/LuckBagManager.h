#pragma once

namespace game {

/// The luck bags collected in battle.
class LuckBagManager {
public:
    static int getNumber() { return m_number; }
    static void setNumber(int number) { m_number = number; }
    static void AddNumber(int number) { m_number += number; }

private:
    static inline int m_number = 0;
};

}  // namespace game
