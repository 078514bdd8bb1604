/*
 * Keeps an on/off state, shows one of two sets of nodes to match it, and reports changes to
 * callbacks. A tap goes through OnClick to SetOn, which switches off the rest of its group before
 * it runs its own callbacks. The group keeps no list, but searches the nodes below it on demand.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

std::vector<Handle<Node>> ReadNodes(const Value& json, const FieldContext& context) {
    return ReadAs<std::vector<Handle<Node>>>(json.IsArray() ? json : Value::Array({json}), context);
}

void Show(const std::vector<Handle<Node>>& nodes, bool shown) {
    for (Node* node : nodes) {
        if (node) node->SetActive(shown);
    }
}

}  // namespace

void Toggle::Describe(ComponentType<Toggle>& type) {
    type.Inherit<Control>();
    type.Field("on", &Toggle::m_on);
    type.Field("whenOn", [](Toggle& toggle, const Value& json, const FieldContext& context) {
        toggle.m_whenOn = ReadNodes(json, context);
    });
    type.Field("whenOff", [](Toggle& toggle, const Value& json, const FieldContext& context) {
        toggle.m_whenOff = ReadNodes(json, context);
    });
    type.Field("onChange", &Toggle::m_changed);
    type.Field("onSelect", &Toggle::m_selected);
}

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    // The state changes before any callback runs, so one that asks IsOn gets the new answer, and
    // one that sets the same state again returns at once.
    SetOnSilently(on);
    if (const ToggleGroup* group = GetNode()->GetInParents<ToggleGroup>(); group && on) {
        for (Toggle* other : group->Toggles()) {
            // This goes one level deep: a toggle being switched off does not walk the group.
            if (other != this) other->SetOn(false);
        }
    }
    m_changed(on);
    if (on) m_selected();
}

void Toggle::SetOnSilently(bool on) {
    m_on = on;
    Show(on ? m_whenOff : m_whenOn, false);
    Show(on ? m_whenOn : m_whenOff, true);
}

void Toggle::OnClick(const PointerEvent&) {
    const ToggleGroup* group = GetNode()->GetInParents<ToggleGroup>();
    const bool mustStayOn = m_on && group && !group->AllowsNone();
    if (IsUsable() && TookPress() && !mustStayOn) SetOn(!m_on);
}

void ToggleGroup::Describe(ComponentType<ToggleGroup>& type) {
    type.Field("allowNone", &ToggleGroup::m_allowNone);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = GetNode()->GetAllInChildren<Toggle>(Search::IncludeInactive);
    // Leaves out toggles that answer to another group nested below this one.
    std::erase_if(toggles, [this](Toggle* toggle) { return toggle->GetNode()->GetInParents<ToggleGroup>() != this; });
    return toggles;
}

}  // namespace engine
