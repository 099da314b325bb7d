#include "platform/store/settings_file.h"

#include <cfloat>
#include <cmath>
#include <ctime>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace lt {

namespace fs = std::filesystem;

namespace {

OpenedSettings Failed(bool unreadable, std::string problem) {
    OpenedSettings failed;
    failed.unreadable = unreadable;
    failed.problem = std::move(problem);
    return failed;
}

// Only a file SQLite itself calls damaged is moved aside; a locked, missing or unwritable
// file is left alone so nothing in it can be lost.
OpenedSettings FromSqlite(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return Failed(damaged, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

// Runs a statement to the end, keeping the first column of each row as text.
int Run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    Statement statement = Prepare(db, sql);
    if (!statement) return sqlite3_errcode(db);
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (rows) rows->emplace_back(ColumnText(statement.get(), 0));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The words of an SQL text: spacing dropped, names and keywords in lower case, quoted
// names bare, texts in single quotes kept exactly. Two tables with the same words have
// the same columns and constraints, however the sqlite3 client was typed.
std::vector<std::string> SqlWords(std::string_view sql) {
    std::vector<std::string> words;
    auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); };
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '\'') {
            std::size_t j = i + 1;  // '' inside a text is a quote, not its end
            while (j < sql.size() && (sql[j] != '\'' || (j + 1 < sql.size() && sql[j + 1] == '\''))) j += sql[j] == '\'' ? 2 : 1;
            words.emplace_back(sql.substr(i, j + 1 - i));
            i = j + 1;
        } else if (c == '"' || c == '`' || c == '[') {
            const std::size_t j = std::min(sql.find(c == '[' ? ']' : c, i + 1), sql.size());
            words.push_back(lower(sql.substr(i + 1, j - i - 1)));
            i = j + 1;
        } else if (wordChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && wordChar(sql[j])) ++j;
            words.push_back(lower(sql.substr(i, j - i)));
            i = j;
        } else {
            words.emplace_back(1, c);
            ++i;
        }
    }
    return words;
}

// The table is ours: our columns and constraints, and nothing beside it but SQLite's own.
bool HasOurShape(sqlite3* db, std::string& problem) {
    static const std::vector<std::string> ours = SqlWords(kSettingsTable);
    Statement schema = Prepare(db, "SELECT type, name, sql FROM sqlite_master");
    bool found = false;
    while (schema && sqlite3_step(schema.get()) == SQLITE_ROW) {
        const std::string_view type = ColumnText(schema.get(), 0);
        const std::string_view name = ColumnText(schema.get(), 1);
        // Names in SQL ignore case: "Settings" is the same table.
        if (type == "table" && SqlWords(name) == std::vector<std::string>{"settings"}) {
            if (SqlWords(ColumnText(schema.get(), 2)) != ours) {
                problem = "its settings table has another shape";
                return false;
            }
            found = true;
        } else if (name.rfind("sqlite_", 0) != 0) {  // SQLite's own, e.g. from ANALYZE
            problem = "it holds an unexpected " + std::string(type) + " '" + std::string(name) + "'";
            return false;
        }
    }
    if (!found) problem = "it has no settings table";
    return found;
}

// A row that does not read as its kind: its rowid, and the row as SQL literals, so the
// side file can give it back exactly.
struct BadRow {
    sqlite3_int64 rowid = 0;
    std::string literals;  // 'key', 'kind', value
};

// Loads every readable row; the others are listed in `bad`. False when the table itself
// cannot be read; `failure` then says why.
bool LoadRows(sqlite3* db, StoredMap& values, std::vector<BadRow>& bad, OpenedSettings& failure) {
    Statement rows = Prepare(db, "SELECT key, kind, value, rowid, typeof(key), quote(key) || ', ' || quote(kind) || ', ' || quote(value) FROM settings");
    int rc = rows ? SQLITE_ROW : sqlite3_errcode(db);
    while (rows && (rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key(ColumnText(rows.get(), 0));
        const std::string_view kind = ColumnText(rows.get(), 1);
        const int type = sqlite3_column_type(rows.get(), 2);
        const bool textKey = ColumnText(rows.get(), 4) == "text";
        if (textKey && kind == "int" && type == SQLITE_INTEGER && sqlite3_column_int64(rows.get(), 2) >= std::numeric_limits<int>::min() &&
            sqlite3_column_int64(rows.get(), 2) <= std::numeric_limits<int>::max()) {
            values.emplace(std::move(key), static_cast<int>(sqlite3_column_int64(rows.get(), 2)));
        } else if (textKey && kind == "float" && type == SQLITE_FLOAT) {
            // A hand-edited value beyond float range reads as infinity rather than garbage.
            const double v = sqlite3_column_double(rows.get(), 2);
            values.emplace(std::move(key), std::fabs(v) <= FLT_MAX ? static_cast<float>(v)
                                           : v > 0                 ? HUGE_VALF
                                                                   : -HUGE_VALF);
        } else if (textKey && kind == "float" && type == SQLITE_NULL) {
            values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (textKey && kind == "text" && type == SQLITE_TEXT) {
            values.emplace(std::move(key), std::string(ColumnText(rows.get(), 2)));
        } else {
            bad.push_back({sqlite3_column_int64(rows.get(), 3), std::string(ColumnText(rows.get(), 5))});
        }
    }
    if (rc == SQLITE_DONE) return true;
    failure = FromSqlite(db, rc);
    return false;
}

std::string TimeStamp();

// One bad row costs one row: the rows are written to a side file next to the store (as
// SQL that puts them back), then taken out of the table, so every other cell and setting
// stays. When the side file cannot be written, or the store is read-only, they stay in
// the table unread.
std::string SetAside(sqlite3* db, const std::string& path, const std::vector<BadRow>& bad) {
    const std::string count = bad.size() == 1 ? "1 row" : std::to_string(bad.size()) + " rows";
    std::string side = path + ".set-aside-" + TimeStamp() + ".sql";
    std::error_code ec;
    for (int n = 2; fs::exists(side, ec); ++n) side = path + ".set-aside-" + TimeStamp() + "-" + std::to_string(n) + ".sql";
    {
        std::ofstream out(side, std::ios::binary);
        out << "-- Rows of " << path << " that do not read as their kind, taken out of it.\n";
        for (const BadRow& row : bad) out << "INSERT INTO settings(key, kind, value) VALUES(" << row.literals << ");\n";
        out.close();
        if (!out) {
            fs::remove(side, ec);
            return "settings file " + path + ": " + count + " cannot be read and stay in it unread (cannot write " + side + ")";
        }
    }
    bool removed = sqlite3_db_readonly(db, "main") != 1 && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    Statement erase = removed ? Prepare(db, "DELETE FROM settings WHERE rowid = ?") : Statement();
    for (const BadRow& row : bad) {
        if (!removed || !erase) break;
        sqlite3_bind_int64(erase.get(), 1, row.rowid);
        removed = sqlite3_step(erase.get()) == SQLITE_DONE;
        sqlite3_reset(erase.get());
    }
    removed = removed && erase && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!removed && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return "settings file " + path + ": " + count + " did not read as their kind and " +
           (removed ? "were moved to " : "stay in it unread; a copy is in ") + side;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

namespace {

// Everything up to the shape check only reads, so a file found bad is moved aside as it
// was. Sets `fresh` for a file with nothing in it yet; the result's problem is empty when
// the file is ours.
OpenedSettings CheckContent(sqlite3* db, bool& fresh) {
    int rc;
    std::vector<std::string> check;
    if ((rc = Run(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return FromSqlite(db, rc);
    // A row a hand edit slipped past the table's checks is that row's problem, not the
    // file's: such rows are set aside when the table is read.
    auto rowOnly = [](const std::string& line) {
        return line.rfind("CHECK constraint failed in settings", 0) == 0 || line.rfind("NULL value in settings.", 0) == 0;
    };
    if (check.empty() || (check.front() != "ok" && !std::all_of(check.begin(), check.end(), rowOnly))) {
        return Failed(true, "it is damaged: " + (check.empty() ? std::string("no check result") : check.front()));
    }
    std::vector<std::string> version, objects;
    if ((rc = Run(db, "PRAGMA user_version", &version)) != SQLITE_OK ||
        (rc = Run(db, "SELECT name FROM sqlite_master", &objects)) != SQLITE_OK) {
        return FromSqlite(db, rc);
    }
    const std::string format = version.empty() ? std::string("?") : version.front();
    fresh = objects.empty() && format == "0";
    if (!fresh) {
        // Version 0 with tables in it is some other program's database: the shape says so.
        if (format != "0" && format != std::to_string(kSettingsFormat)) {
            return Failed(true, "it has format version " + format + " and this game reads version " +
                                    std::to_string(kSettingsFormat));
        }
        std::string problem;
        if (!HasOurShape(db, problem) || format == "0") {
            return Failed(true, problem.empty() ? "it has no format version" : problem);
        }
    }

    return {};
}

// "file:" URI of a path, for the open flags only a URI can give.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri;
}

// The file as it stands, for reading only. The ordinary way first; a WAL store needs an
// index file beside it that a read-only folder does not let SQLite make, and then the
// file alone is read (what a journal beside it would add cannot be reached then anyway).
OpenedSettings OpenForReading(const std::string& path) {
    OpenedSettings last = Failed(false, "cannot open it for reading");
    for (const char* how : {"?mode=ro", "?immutable=1"}) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2((FileUri(path) + how).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        SqliteDb db(raw);
        if (rc != SQLITE_OK) {
            last = FromSqlite(db.get(), rc);
            continue;
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        bool fresh = false;
        if (OpenedSettings failed = CheckContent(db.get(), fresh); !failed.problem.empty()) {
            if (failed.unreadable) return failed;
            last = std::move(failed);
            continue;
        }
        OpenedSettings out;
        std::vector<BadRow> bad;
        if (!fresh && !LoadRows(db.get(), out.values, bad, last)) {
            if (last.unreadable) return last;
            continue;
        }
        if (!bad.empty()) out.notes.push_back("settings file " + path + ": " + std::to_string(bad.size()) + " rows do not read as their kind and stay in it unread");
        out.db = std::move(db);
        out.readOnly = true;
        return out;
    }
    return last;
}

OpenedSettings OpenWritable(const std::string& path) {
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return Failed(false, "cannot create folder " + folder.string() + ": " + ec.message());
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return FromSqlite(db.get(), rc);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not delete a journal beside it.
    int keep_journal = 1;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep_journal);

    bool fresh = false;
    if (OpenedSettings failed = CheckContent(db.get(), fresh); !failed.problem.empty()) return failed;

    keep_journal = 0;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep_journal);
    OpenedSettings out;
    std::vector<std::string> mode;
    if ((rc = Run(db.get(), "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK ||
        (rc = Run(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK) {
        return FromSqlite(db.get(), rc);
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        // Still worth opening: the settings read fine; nothing is written.
        out.problem = "settings file " + path + " is read-only; its settings are read, and nothing is saved this session";
        out.readOnly = true;
    } else if (mode.empty() || mode.front() != "wal") {
        // Still all-or-nothing through the rollback journal, just slower to commit.
        out.problem = "the file system of " + path + " refused the WAL journal; using " +
                      (mode.empty() ? std::string("another journal") : mode.front());
    }
    if (fresh) {
        const std::string create = "BEGIN; " + std::string(kSettingsTable) + "; PRAGMA user_version = " +
                                   std::to_string(kSettingsFormat) + "; COMMIT;";
        if ((rc = sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            OpenedSettings failed = FromSqlite(db.get(), rc);
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
    }
    std::vector<BadRow> bad;
    if (OpenedSettings failed; !LoadRows(db.get(), out.values, bad, failed)) return failed;
    if (!bad.empty()) out.notes.push_back(SetAside(db.get(), path, bad));
    out.db = std::move(db);
    return out;
}

}  // namespace

OpenedSettings OpenSettingsFile(const std::string& path) {
    OpenedSettings opened = OpenWritable(path);
    if (opened.db || opened.unreadable) return opened;
    // Sound but not writable: what it holds is still the player's, so it is read as it
    // stands and shown, with saving off.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return opened;
    OpenedSettings read = OpenForReading(path);
    if (!read.db) return read.unreadable ? std::move(read) : std::move(opened);
    read.problem = "settings file " + path + " cannot be written (" + opened.problem +
                   "); its settings are read, and nothing is saved this session";
    return read;
}

std::string MoveAside(const std::string& path, std::string& error) {
    const std::string stamped = path + ".broken-" + TimeStamp();
    std::string target = stamped;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
        target = stamped + "-" + std::to_string(n);
    }
    // Stops at the first failure, so a fresh store is never started beside a stale journal.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (*suffix && !fs::exists(from, ec)) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) {
            error = "cannot rename " + from + " to " + target + suffix + ": " + ec.message();
            return {};
        }
    }
    return target;
}

}  // namespace lt
