/*
 * Loads templates by path and hands them out by short key from one map shared by all callers;
 * CreateOne has to run for a key before Get can find it.
 */
#include "game/core/pool/TemplateCache.h"

#include "engine/scene/Template.h"
#include "game/core/Logger.h"

namespace game {

TemplateCache& TemplateCache::Instance() {
    static TemplateCache instance;
    return instance;
}

void TemplateCache::CreateOne(const std::string& path, const std::string& key) {
    if (m_dicTree.contains(key)) return;
    const engine::Template* source = engine::Template::Load(path);
    if (!source) Logger::LogError(path + " 找不到该预置");
    // A failed load is stored as null, so Get answers null both for it and for an unknown key.
    m_dicTree.emplace(key, source);
}

const engine::Template* TemplateCache::Get(std::string_view key) const {
    const auto found = m_dicTree.find(key);
    return found == m_dicTree.end() ? nullptr : found->second;
}

}  // namespace game
