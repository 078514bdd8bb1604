/*
 * Keeps countdowns by name. Create places a dial and gives its view the same data object that
 * DataDict holds, so Stop and Close act on that shared object without knowing the dial.
 */
#include "game/hud/CountDownCtrl.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/Singleton.h"
#include "game/hud/CountDownView.h"

namespace game {

using namespace engine;

CountDownData::CountDownData(float seconds)
    : m_curTime(seconds), m_maxTime(seconds), m_timePercent(seconds > 0 ? 1 : 0) {
    m_timeOver = HasRunOut();
}

// A stopped or finished countdown ignores the time. Otherwise, 2.5 seconds taken from 10 leave a
// share of 0.75.
void CountDownData::Tick(float seconds) {
    if (m_timeStop || m_timeOver) return;
    m_curTime -= seconds;
    m_timePercent = m_curTime / m_maxTime;
    m_timeOver = HasRunOut();
}

CountDownCtrl& CountDownCtrl::Instance() {
    return Singleton<CountDownCtrl>::Get();
}

CountDownView* CountDownCtrl::Create(float cdTime, const Vec3& pos, const std::string& name) {
    // The old countdown of this name must be closed before its entry is overwritten, or it could
    // no longer be reached. It is closed even if no new dial can be made.
    Close(name);
    Node* dial = Instantiate("actor/common/CountDownView");
    if (!dial) return nullptr;
    dial->SetPosition(pos + kUp * 0.2f);

    auto* view = dial->Require<CountDownView>();
    view->Init(DataDict[name] = std::make_shared<CountDownData>(cdTime));
    return view;
}

void CountDownCtrl::Close(const std::string& name) {
    // An unknown name does nothing. A known one leaves the map before its data is closed.
    if (auto entry = DataDict.extract(name)) entry.mapped()->Close();
}

void CountDownCtrl::CloseAll() {
    for (const auto& [name, data] : DataDict) data->Close();
    DataDict.clear();
}

void CountDownCtrl::Stop(const std::string& name) {
    // Unlike Close, this keeps the entry, so the countdown can still be closed by name.
    if (const auto entry = DataDict.find(name); entry != DataDict.end()) entry->second->m_timeStop = true;
}

void CountDownCtrl::StopAll() {
    for (const auto& [name, data] : DataDict) data->m_timeStop = true;
}

}  // namespace game
