#pragma once

namespace engine {

/// Compares what touches each trigger now with last time, and runs the nodes' trigger hooks.
/// A trigger inside a `ColliderGroup` can be met by others but does not look for them.
void ReportTriggers();

}  // namespace engine
