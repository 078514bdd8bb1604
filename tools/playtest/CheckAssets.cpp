#include <fmt/format.h>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Model.h"
#include "engine/audio/SoundClip.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/platform/Resources.h"
#include "engine/render/images/Picture.h"
#include "engine/render/images/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "playtest/CheckTables.h"
#include "playtest/Commands.h"

namespace playtest {

using namespace engine;

namespace {

/// Loads every file of a kind. Whatever goes wrong ends up in the log, which is where problems are counted.
template <class Load>
int CheckEach(const ResourceKind& kind, Load load) {
    const std::vector<std::string> paths = Resources::List(kind);
    for (const std::string& path : paths) Guarded(Resources::Describe(kind, path), [&] { load(path); });
    return static_cast<int>(paths.size());
}

/// Making a dormant copy reads every field, and so follows every reference in them.
void CheckTemplate(const std::string& path) {
    if (Node* copy = InstantiateInactive(Template::Load(path))) copy->DestroyNow();
}

void CheckScene(const std::string& path) {
    const Value document = *Resources::ReadJson(Resources::kScene, path);
    InstantiateInactive(Template::FromJson("../scenes/" + path, document))->DestroyNow();
}

void CheckTree(const std::string& path) {
    // A shared sub-tree is checked through the trees that include it.
    if (path.starts_with("shared/")) return;
    Node* holder = Node::Create(path);
    holder->Add<BehaviourTree>()->SetAsset(TreeAsset::Load(path));
    holder->DestroyNow();
}

/// Playing decodes a sound as it goes, and drawing a picture only once it is shown: here both are read whole.
void CheckSound(const std::string& path) {
    if (const auto clip = SoundClip::Load(path)) clip->DecodeWhole();
}

void CheckSprite(const std::string& path) {
    if (const auto sprite = Sprite::Load(path)) Picture::Read(sprite->File());
}

}  // namespace

bool CheckAssets(const SessionOptions& options, Value& report) {
    Session session(options);
    int files = CheckEach(Resources::kModel, Model::Load);
    files += CheckEach(Resources::kSprite, CheckSprite);
    files += CheckEach(Resources::kSound, CheckSound);
    files += CheckEach(Resources::kClip, Clip::Load);
    files += CheckEach(Resources::kAnimator, AnimatorController::Load);
    files += CheckEach(Resources::kTree, CheckTree);
    files += CheckEach(Resources::kTemplate, CheckTemplate);
    files += CheckEach(Resources::kScene, CheckScene);
    files += CheckTables();
    report.Set("files", files);
    report.Set("problems", static_cast<int>(session.Errors().size()));
    return session.Errors().empty();
}

}  // namespace playtest
