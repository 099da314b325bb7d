#pragma once
// Shared by the store tests: a scratch folder per test, and a way to look at the settings
// file directly, the way a developer would with the sqlite3 client.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt {

class TempDir {
public:
    TempDir() {
        char name[] = "/tmp/lintara-store-XXXXXX";
        if (mkdtemp(name)) path_ = name;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Every row of `sql` run on the file at `path`, each column as text ("NULL" for null).
inline std::vector<std::vector<std::string>> Query(const std::string& path, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    }
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row.emplace_back(text ? text : "NULL");
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { log.echo = false; }

    std::string Path(const std::string& name = "settings.db") const { return dir.path() + "/" + name; }
    std::unique_ptr<Store> OpenFile(const std::string& name = "settings.db") { return OpenFileStore(Path(name), log); }

    // The same behaviour is owed by both stores; each test runs on one of each.
    struct Named {
        const char* name;
        std::unique_ptr<Store> store;
    };
    std::vector<Named> BothStores() {
        std::vector<Named> stores;
        stores.push_back({"memory", OpenMemoryStore()});
        stores.push_back({"file", OpenFile("both.db")});
        return stores;
    }

    TempDir dir;
    Log log;
};

}  // namespace lt
