// A store with something wrong in it keeps everything that can be read: a table typed
// differently but of our shape is ours, and a bad row costs that row only.
#include "store_test_support.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

void Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

std::vector<std::string> FilesWith(const std::string& dir, const std::string& part) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(part) != std::string::npos) names.push_back(entry.path().string());
    return names;
}

// The same table typed by hand in the sqlite3 client: other case, other spacing, quoted names.
TEST_F(StoreTest, ATableOfOurShapeTypedDifferentlyIsKept) {
    Exec(Path(), "create table \"Settings\" (\n\tKEY text primary key not null ,  kind TEXT NOT NULL "
                 "CHECK ( kind in ('int','float','text') ),\nvalue check((kind='int' and typeof(value)='integer' and "
                 "value between -2147483648 and 2147483647) or (kind='float' and typeof(value) in ('real','null')) or "
                 "(kind='text' and typeof(value)='text')));"
                 "PRAGMA user_version = 1; INSERT INTO settings VALUES('Save2', 'int', 1), ('Langvich', 'text', 'EN');");
    auto store = OpenFile();
    EXPECT_EQ(store->GetInt("Save2"), 1);
    EXPECT_EQ(store->GetString("Langvich"), "EN");
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_TRUE(FilesWith(dir.path(), ".broken-").empty());
    // A constraint that differs is another shape, and still moved aside.
    TempDir other;
    const std::string path = other.path() + "/settings.db";
    Exec(path, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value); PRAGMA user_version = 1;");
    OpenFileStore(path, log).reset();
    EXPECT_EQ(FilesWith(other.path(), ".broken-").size(), 1u);
}

TEST_F(StoreTest, ABadRowIsSetAsideAndEveryOtherRowKept) {
    {
        auto store = OpenFile();
        for (int n = 1; n <= 8; ++n) store->SetInt("Save" + std::to_string(n), 1);
        store->SetFloat("Senc", 55.0f);
        store->SetString("Langvich", "EN");
    }
    // Rows the table's checks would refuse, slipped in past them as a hand edit can.
    Exec(Path(), "PRAGMA ignore_check_constraints = 1;"
                 "INSERT INTO settings VALUES('Heps3', 'float', 'lots'), ('SceneOpen3', 'int', 99999999999),"
                 "('Grom', 'blob', x'01'), ('Save4PlayerX', 'text', 1.5);");
    log.Clear();
    auto store = OpenFile();
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(store->GetInt("Save" + std::to_string(n)), 1) << n;
    EXPECT_EQ(store->GetFloat("Senc"), 55.0f);
    EXPECT_EQ(store->GetString("Langvich"), "EN");
    for (const char* key : {"Heps3", "SceneOpen3", "Grom", "Save4PlayerX"}) EXPECT_FALSE(store->HasKey(key)) << key;

    ASSERT_EQ(log.Lines().size(), 1u) << Joined(log.Lines());
    const auto side = FilesWith(dir.path(), ".set-aside-");
    ASSERT_EQ(side.size(), 1u) << Joined(log.Lines());
    EXPECT_EQ(side[0].rfind(Path() + ".set-aside-", 0), 0u) << side[0];
    EXPECT_NE(log.Lines()[0].find("4 rows"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(side[0]), std::string::npos) << log.Lines()[0];
    EXPECT_TRUE(FilesWith(dir.path(), ".broken-").empty());
    // The side file gives the rows back as they were; the store holds the rest only.
    const std::string kept = ReadBytes(side[0]);
    for (const char* row : {"'Heps3', 'float', 'lots'", "'SceneOpen3', 'int', 99999999999", "'Grom', 'blob', X'01'",
                            "'Save4PlayerX', 'text', 1.5"})
        EXPECT_NE(kept.find(row), std::string::npos) << row << " in\n" << kept;
    EXPECT_EQ(Query(Path(), "SELECT count(*) FROM settings"), (std::vector<std::vector<std::string>>{{"10"}}));

    // Saved on as usual, and the next start finds nothing to report.
    store->SetInt("Heps3", 80);
    store.reset();
    log.Clear();
    EXPECT_EQ(OpenFile()->GetInt("Heps3"), 80);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_EQ(FilesWith(dir.path(), ".set-aside-").size(), 1u);
}

}  // namespace
}  // namespace lt
