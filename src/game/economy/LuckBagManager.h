#pragma once

#include "game/core/GameDefine.h"

namespace game {

/// The luck bags collected in battle, from 0 to the count cap.
class LuckBagManager {
public:
    static int getNumber() { return m_number; }
    static void setNumber(long long number) { m_number = GameDefine::HeldCount(number); }
    static void AddNumber(int number) { setNumber(static_cast<long long>(m_number) + number); }

private:
    static inline int m_number = 0;
};

}  // namespace game
