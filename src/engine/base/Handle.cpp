/*
 * Gives each new object a slot and a fresh id in one shared table, so that a handle can tell a
 * live target by comparing ids.
 */
#include "engine/base/Handle.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

struct SlotTable {
    std::vector<ObjectId> ids;
    std::vector<std::uint32_t> free;
    ObjectId lastId = 0;
};

/// Never destroyed, because singletons that are objects end during static destruction.
SlotTable& Slots() {
    static auto& table = *new SlotTable;
    return table;
}

}  // namespace

ObjectId* detail::liveIds = nullptr;

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    throw Error("used an empty " + TypeName(pointerType) + " handle");
}

Object::Object() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.ids.size()));
        table.ids.push_back(0);
        // Growth may move the vector's storage, so the pointer that handles read must follow it.
        detail::liveIds = table.ids.data();
    }
    m_slot = table.free.back();
    table.free.pop_back();
    m_id = table.ids[m_slot] = ++table.lastId;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor may follow an earlier Retire, and the slot must not be freed twice.
    if (!IsAlive()) return;
    detail::liveIds[m_slot] = 0;
    Slots().free.push_back(m_slot);
}

}  // namespace engine
