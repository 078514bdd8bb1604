#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

namespace game {

class FPSCameraController;

/// Shakes the battle camera with one of three authored motions: big (0), middle (1) or small (2). Of those that are
/// running, the biggest is shown. The camera calls `UpdateShake` every frame.
class ShockScreenCtrl {
public:
    enum class eShockState : int { eNone = 0, eReady = 1, eStart = 2 };

    struct ShockData {
        std::uint32_t id = 0;  ///< The caller's.
        float beginTime = 0;
        float lastTime = 2.5f;  ///< Seconds that it runs.
        eShockState state = eShockState::eNone;
        engine::Handle<engine::Node> shakeObject;  ///< The child of the rig that the motion moves.
    };

    static ShockScreenCtrl& Instance();
    static std::string RemoveCloneString(const std::string& name);

    /// Null in a scene without "Main Camera".
    engine::Node* CameraObject();
    /// Finds the scene's camera, and gives it the rig of motions.
    void Init();

    void AddShock(std::uint32_t id, int shockType);
    /// Also ends the camera's offset, even when no shake has that id.
    void RemoveShock(std::uint32_t id);
    void FinishShock(int shockType);
    /// Restarts that kind's motion and shows it, unless a bigger one is shown.
    void Shock(int shockType);
    void UpdateShake();
    void UpdateCameraPos();

private:
    static constexpr int kKinds = 3;
    static constexpr std::array<const char*, kKinds> m_fileNameGrp = {"BigShake", "MidShake", "SmallShake"};
    static constexpr const char* m_templatePath = "Camera/CameraEffect";

    bool TakesOver(int shockType) const { return m_index == -1 || m_index >= shockType; }

    engine::Handle<engine::Node> m_cameraObject;
    engine::Handle<engine::Node> m_shakeObject;
    int m_index = -1;  ///< The kind that is shown.
    std::array<ShockData, kKinds> m_shock;
    bool m_bRefreshShock = false;  ///< The next update must choose again what to show.
    engine::Handle<FPSCameraController> m_tpcm;
};

}  // namespace game
