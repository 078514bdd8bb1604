#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace game {

class CountDownView;

/// The state of one countdown, shared by the registry and the dial.
class CountDownData {
public:
    explicit CountDownData(float seconds);

    void Tick(float seconds);
    void Close() { m_timeOver = true; }
    bool HasRunOut() const { return m_curTime <= m_minTime; }

    float m_curTime;
    float m_minTime = 0;
    float m_maxTime;
    float m_timePercent;
    bool m_timeOver = false;  ///< Ran out, or was closed.
    bool m_timeStop = false;
};

/// The open countdown dials, by the name of the enemy that owns each.
class CountDownCtrl {
public:
    static CountDownCtrl& Instance();

    /// Replaces a dial of the same name. The dial starts on its first frame, so handlers added now miss nothing.
    CountDownView* Create(float cdTime, const engine::Vec3& pos, const std::string& name);
    /// Ends a dial without its `m_onTimeover`.
    void Close(const std::string& name);
    void CloseAll();
    /// Freezes a countdown for good.
    void Stop(const std::string& name);
    void StopAll();

private:
    std::map<std::string, std::shared_ptr<CountDownData>> DataDict;
};

}  // namespace game
