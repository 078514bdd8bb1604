#pragma once

namespace playtest {

/// Loads every table, which tests its cells, and logs an error for each cell that names a missing row, sprite, sound,
/// template or scene.
/// Gives the number of tables.
int CheckTables();

}  // namespace playtest
