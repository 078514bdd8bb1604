/*
 * Registers the two navigation components by name and has the frame loop advance all agents by the
 * frame's time in its Agents phase.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

void RegisterNavigationComponents() {
    Register<NavSurface>("NavSurface");
    Register<NavAgent>("NavAgent");
    FrameLoop::AddSystem(Phase::Agents, [] { NavAgent::AdvanceAll(Time::Delta()); });
}

}  // namespace engine
