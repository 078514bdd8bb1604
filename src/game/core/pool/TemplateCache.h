#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Template;
}

namespace game {

/// Templates kept under short keys.
class TemplateCache {
public:
    static TemplateCache& Instance();

    /// Loads the template unless the key is known. A missing one is logged, and not looked for again.
    void CreateOne(const std::string& path, const std::string& key);
    const engine::Template* Get(std::string_view key) const;
    void Clear() { m_dicTree.clear(); }

private:
    std::map<std::string, const engine::Template*, std::less<>> m_dicTree;
};

}  // namespace game
