#pragma once

namespace engine {

void RegisterNavigationComponents();

}  // namespace engine
