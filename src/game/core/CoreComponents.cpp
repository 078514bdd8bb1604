/*
 * Start-up step that names the collision-style layers of the game and then ties component classes
 * to text names in the engine's registry, group by group: start-up screens, sound and scene
 * helpers, debug overlays.
 */
#include "game/core/CoreComponents.h"

#include "engine/scene/ComponentType.h"
#include "game/core/Layers.h"
#include "game/core/SceneComponents.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/audio/SingleAudioSource.h"
#include "game/core/debug/CameraTuning.h"
#include "game/core/debug/Overlays.h"
#include "game/core/startup/Loading.h"
#include "game/core/startup/SaveNotice.h"
#include "game/core/startup/SceneStarters.h"
#include "game/core/startup/TitleMain.h"

namespace game {
namespace {

// Each call pairs two Layers constants that differ only in letter case, except the last, where
// PlayerCover goes with Cover.
void NameLayers() {
    engine::NameLayer(Layers::Enemy, Layers::enemy);
    engine::NameLayer(Layers::Police, Layers::police);
    engine::NameLayer(Layers::People, Layers::people);
    engine::NameLayer(Layers::Debris, Layers::debris);
    engine::NameLayer(Layers::Empty, Layers::empty);
    engine::NameLayer(Layers::Crate, Layers::crate);
    engine::NameLayer(Layers::Sand, Layers::sand);
    engine::NameLayer(Layers::Floor, Layers::floor);
    engine::NameLayer(Layers::RPG, Layers::rpg);
    engine::NameLayer(Layers::PlayerCover, Layers::Cover);
}

}  // namespace

// The text is a literal of its own, not derived from the class, so renaming a class leaves its
// registered name as it was. Here each text matches its class name exactly.
void RegisterCoreComponents() {
    // Runs first, so the layer names are in place before any component type is registered here.
    NameLayers();

    engine::Register<Splash>("Splash");
    engine::Register<TitleMain>("TitleMain");
    engine::Register<Loading>("Loading");
    engine::Register<SaveNotice>("SaveNotice");
    engine::Register<GameSetting>("GameSetting");
    engine::Register<GameStart>("GameStart");

    engine::Register<AudioMusicManager>("AudioMusicManager");
    engine::Register<SingleAudioSource>("SingleAudioSource");
    engine::Register<AudioPlayEffect>("AudioPlayEffect");
    engine::Register<AutoDestroy>("AutoDestroy");
    engine::Register<CustomPoint>("CustomPoint");
    engine::Register<ColliderEvent>("ColliderEvent");

    engine::Register<ShowFPS>("ShowFPS");
    engine::Register<ShowPoint>("ShowPoint");
    engine::Register<ShowProgressText>("ShowProgressText");
    engine::Register<ShowDebugValue>("ShowDebugValue");
    engine::Register<ShowEditorValue>("ShowEditorValue");
    engine::Register<ShowSliderValue>("ShowSliderValue");
}

}  // namespace game
