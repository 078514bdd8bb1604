#include <fmt/format.h>

#include <set>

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
#include "game/data/ShippedFiles.h"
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

/// Every name that a node of a scene or a template has.
void CollectNames(const Value& node, std::set<std::string, std::less<>>& names) {
    if (node.IsObject()) {
        const Value& name = node["name"];
        if (name.IsText()) names.insert(name.AsText());
    }
    if (node.IsObject() || node.IsArray()) {
        for (const Value& item : node.Items()) CollectNames(item, names);
    }
}

/// The key map as the game reads it: each key names one control, or a list of them to try in turn, by a node's name
/// or the end of its path.
int CheckKeys() {
    Guarded("keys.json", [] {
        const auto document = Resources::ReadJson(Resources::kDocument, "keys");
        if (!document) return LogError("keys.json is missing");
        if (!document->IsObject() || document->Size() == 0) return LogError("keys.json: not an object of keys");
        std::set<std::string, std::less<>> names;
        for (const ResourceKind* kind : {&Resources::kTemplate, &Resources::kScene}) {
            for (const std::string& path : Resources::List(*kind))
                CollectNames(*Resources::ReadJson(*kind, path), names);
        }
        for (std::size_t i = 0; i < document->Size(); ++i) {
            const std::string& key = document->Keys()[i];
            const Value& controls = document->Items()[i];
            std::vector<const Value*> each;
            if (controls.IsText()) each.push_back(&controls);
            if (controls.IsArray()) {
                for (const Value& control : controls.Items()) each.push_back(&control);
            }
            if (each.empty()) LogError(fmt::format("keys.json, key {}: not a control nor a list of them", key));
            for (const Value* control : each) {
                if (!control->IsText()) {
                    LogError(fmt::format("keys.json, key {}: a list of controls holds what is not a name", key));
                    continue;
                }
                const std::string& path = control->AsText();
                if (!names.contains(std::string_view(path).substr(path.rfind('/') + 1))) {
                    LogError(fmt::format("keys.json, key {}: there is no control \"{}\"", key, path));
                }
            }
        }
    });
    return 1;
}

/// The shipped files against their manifest.
int CheckManifest() {
    for (const std::string& problem : game::ShippedFiles::Check(game::ShippedFiles::Depth::Whole)) LogError(problem);
    return 1;
}

}  // namespace

bool CheckAssets(const SessionOptions& options, Value& report) {
    Session session(options);
    int files = CheckManifest();
    files += CheckKeys();
    files += CheckEach(Resources::kModel, Model::Load);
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
