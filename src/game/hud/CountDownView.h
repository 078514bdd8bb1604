#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/hud/Multicast.h"

namespace engine {
class Image;
class SoundSource;
class Text;
}  // namespace engine

namespace game {

class CountDownData;

/// A dial in the world that counts seconds down, and ticks faster towards the end. `CountDownCtrl` makes them.
class CountDownView : public engine::Component {
public:
    static void Describe(engine::ComponentType<CountDownView>& type);

    void Init(std::shared_ptr<CountDownData> data);

    Multicast m_onTimeStart;
    Multicast m_onTimeUpdate;
    Multicast m_onTimeover;  ///< Only when the time has really run out.
    Multicast m_onClose;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { m_onTimeStart(); }
    void OnFrame() override;
    void OnDisable() override { m_onClose(); }

    void StartFastWarning();
    void Show();

    engine::Handle<engine::Image> m_timeSliderImage;
    engine::Handle<engine::Text> m_timeNumText;
    engine::Handle<engine::SoundSource> m_audio;
    std::shared_ptr<CountDownData> m_data;
    std::vector<std::string> m_warnClips;  ///< Sound ids: the normal warning, then the fast one.
    bool singFast = false;
};

}  // namespace game
