/*
 * Holds the table of component classes, found by JSON name or by C++ type. AddComponentInfo makes
 * the entry, which Register then fills with a factory, fields and operations; lookups give null
 * for unknown classes.
 */
#include "engine/scene/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // Map entries stay where they are as others are added, so the pointers in byType remain valid.
    std::map<std::string, ComponentInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentInfo*> byType;
};

Registry& registry = *new Registry;

}  // namespace

void ComponentInfo::AddField(const char* field, Setter setter) {
    fields[field] = std::move(setter);
}

void ComponentInfo::AddOperation(const char* operation, Operation call) {
    operations[operation] = std::move(call);
}

const ComponentInfo* FindComponentInfo(std::string_view name) {
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : &found->second;
}

const ComponentInfo* FindComponentInfo(const std::type_info& type) {
    const auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second;
}

ComponentInfo& AddComponentInfo(const char* name, const std::type_info& type) {
    const auto [entry, isNew] = registry.byName.try_emplace(name);
    ComponentInfo& info = entry->second;
    // The same class may be registered again under its name; another class under a taken name
    // throws.
    if (!isNew && FindComponentInfo(type) != &info) throw Error("two component classes are named " + entry->first);
    info.name = name;
    info.AddField("enabled",
                  [](Component& self, const Value& json, const FieldContext&) { self.SetEnabled(json.AsBool()); });
    registry.byType[type] = &info;
    return info;
}

}  // namespace engine
