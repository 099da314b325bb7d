#pragma once
// The settings file on disk: opening and checking it, and moving an unreadable one aside.
//
// Layout (one SQLite database, WAL journal, synchronous=FULL):
//
//   PRAGMA user_version = 1;   -- format version of this layout
//   CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, ...) -- see kSettingsTable
//
// One row per key. `kind` is 'int', 'float' or 'text'; `value` has no declared type so it
// keeps exactly what is written: an INTEGER for an int (32-bit range), a REAL for a float
// (the float widened to double, which is exact, so it reads back bit for bit), TEXT for
// text. SQLite cannot hold NaN, so a float NaN is stored as NULL. The CHECK constraints
// keep a hand edit in the sqlite3 client from storing a value of the wrong type.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/store/sqlite_handle.h"
#include "platform/store/stored_value.h"

namespace lt {

inline constexpr int kSettingsFormat = 1;

inline constexpr const char* kSettingsTable =
    "CREATE TABLE settings(\n"
    "  key TEXT PRIMARY KEY NOT NULL,\n"
    "  kind TEXT NOT NULL CHECK(kind IN ('int', 'float', 'text')),\n"
    "  value CHECK((kind = 'int' AND typeof(value) = 'integer'\n"
    "                 AND value BETWEEN -2147483648 AND 2147483647)\n"
    "           OR (kind = 'float' AND typeof(value) IN ('real', 'null'))\n"
    "           OR (kind = 'text' AND typeof(value) = 'text')))";

// How long the writer waits for another connection (a developer's sqlite3 client) to let go.
inline constexpr int kBusyTimeoutMs = 1000;

struct OpenedSettings {
    SqliteDb db;        // set when the file is ready for writing
    StoredMap values;   // everything the file holds
    bool unreadable = false;  // the content is bad: move the file aside and start fresh
    bool readOnly = false;    // db reads, but nothing can be written to the file
    std::string problem;      // why db is null, or a warning worth a log line
    std::vector<std::string> notes;  // more lines for the log: rows set aside
};

// Opens (creating the folder and the file if missing) and loads the whole table. A file
// whose content is bad is left exactly as it was found. A sound file that cannot be opened
// for writing (a read-only folder or file, a full disk) is opened read-only instead.
OpenedSettings OpenSettingsFile(const std::string& path);

// Renames `path` and its -wal/-shm companions to `<path>.broken-YYYYMMDD-HHMMSS[-N]`.
// Returns the new name of `path`, or an empty string with `error` set.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace lt
