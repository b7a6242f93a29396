#pragma once
// The SQL functions every connection of the program has: UPPER with the same Unicode
// upper-casing the C++ side uses (QString::toUpper). Connect registers them; a raw
// connection that must run the program's statements (a measurement) registers them too.

struct sqlite3;

namespace fw {

// True when every function was registered.
bool RegisterSqlFunctions(sqlite3* db);

}  // namespace fw
