#pragma once

namespace engine {

class Application;
class Window;

/// Keeps the simulation in step with the clock and draws it, until the window closes or the game asks to quit.
void RunInRealTime(Application& application, Window& window);

}  // namespace engine
