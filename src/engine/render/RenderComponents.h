#pragma once

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
