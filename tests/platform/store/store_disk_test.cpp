// The file under stress: a process killed mid-write, a file that cannot be read, a folder
// that cannot be written, and a write that fails for a while.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "store_test_support.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

constexpr int kSlotKeys = 35;

std::string SlotKey(int i) { return "slot1.k" + std::to_string(i); }

// The child: frame after frame, every key of frame k holds k. Never returns.
[[noreturn]] void WriteFramesForever(const std::string& path, int ready_fd) {
    Log log;
    log.echo = false;
    auto store = OpenFileStore(path, log);
    for (int frame = 1;; ++frame) {
        for (int i = 0; i < kSlotKeys; ++i) store->SetInt(SlotKey(i), frame);
        store->Commit();
        if (frame == 1) {
            store->Flush();
            if (write(ready_fd, "r", 1) != 1) _exit(3);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Killed at any moment, the file is sound and holds exactly one whole frame.
TEST_F(StoreTest, KilledWriterLeavesWholeFrames) {
    for (int delay_ms : {0, 3, 11, 29, 73, 160}) {
        SCOPED_TRACE("killed " + std::to_string(delay_ms) + " ms after the first frame landed");
        const std::string path = Path("kill" + std::to_string(delay_ms) + ".db");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            WriteFramesForever(path, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the child never landed its first frame";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        EXPECT_EQ(Query(path, "PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
        const auto frames = Query(path, "SELECT DISTINCT value FROM settings");
        ASSERT_EQ(frames.size(), 1u) << "keys from different frames";
        EXPECT_EQ(Query(path, "SELECT count(*) FROM settings"),
                  (std::vector<std::vector<std::string>>{{std::to_string(kSlotKeys)}}));

        auto store = OpenFileStore(path, log);
        EXPECT_GE(store->GetInt(SlotKey(0)), 1);
        EXPECT_EQ(std::to_string(store->GetInt(SlotKey(kSlotKeys - 1))), frames[0][0]);
        EXPECT_TRUE(log.Lines().empty());
    }
}

// The names in `dir` of the form settings.db.broken-YYYYMMDD-HHMMSS.
std::vector<std::string> MovedAside(const std::string& dir) {
    const std::string prefix = "settings.db.broken-";
    const std::string shape = "dddddddd-dddddd";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + shape.size() || name.rfind(prefix, 0) != 0) continue;
        bool matches = true;
        for (size_t i = 0; i < shape.size(); ++i) {
            const char c = name[prefix.size() + i];
            matches = matches && (shape[i] == 'd' ? c >= '0' && c <= '9' : c == shape[i]);
        }
        if (matches) names.push_back(name);
    }
    return names;
}

void MakeDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// Kept aside byte for byte under a time-stamped name, said so once in the log, and a fresh
// store takes its place.
TEST_F(StoreTest, UnreadableFileIsMovedAside) {
    struct Case {
        const char* what;
        const char* reason;  // part of the log line
        void (*make)(const std::string& path);
        const char* journal = nullptr;  // what was beside it as its -wal, kept too
    };
    const Case cases[] = {
        {"garbage bytes with a journal beside them", "not a database",
         [](const std::string& path) {
             WriteBytes(path, std::string(3000, '\x5a') + "not a settings file");
             WriteBytes(path + "-wal", "leftover journal");
         },
         "leftover journal"},
        {"another program's database", "unexpected table 'scores'",
         [](const std::string& path) { MakeDatabase(path, "CREATE TABLE scores(name, points);"); }},
        {"settings table of another shape", "another shape",
         [](const std::string& path) {
             MakeDatabase(path, "CREATE TABLE settings(key TEXT PRIMARY KEY, value); PRAGMA user_version = 1;");
         }},
        {"a newer format", "format version 2",
         [](const std::string& path) { MakeDatabase(path, "CREATE TABLE later(x); PRAGMA user_version = 2;"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        const std::string path = folder.path() + "/settings.db";
        c.make(path);
        const std::string original = ReadBytes(path);
        log.Clear();

        auto store = OpenFileStore(path, log);

        const auto moved = MovedAside(folder.path());
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(folder.path() + "/" + moved[0]), original);
        if (c.journal) {
            EXPECT_EQ(ReadBytes(folder.path() + "/" + moved[0] + "-wal"), c.journal);
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0];
        EXPECT_NE(line.find(path), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find(moved[0]), std::string::npos) << line;

        store->SetString("hero.name", "Mira");
        store.reset();
        EXPECT_EQ(OpenFileStore(path, log)->GetString("hero.name"), "Mira");
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(MovedAside(folder.path()).size(), 1u);
    }
}

// Broken twice in the same second: the second file gets its own name, nothing is overwritten.
TEST_F(StoreTest, SecondBreakageGetsItsOwnName) {
    WriteBytes(Path(), "first garbage");
    OpenFile().reset();
    WriteBytes(Path(), "second garbage");
    OpenFile().reset();
    std::vector<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename().string().find(".broken-") != std::string::npos) {
            contents.push_back(ReadBytes(entry.path()));
        }
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

// The game still runs when its folder cannot be made; it says why, and keeps settings in memory.
TEST_F(StoreTest, UnusableFolderFallsBackToMemory) {
    WriteBytes(Path("occupied"), "a file where the folder should be");
    auto store = OpenFileStore(Path("occupied/settings.db"), log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(Path("occupied")), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("memory"), std::string::npos) << log.Lines()[0];
    store->SetInt("audio.music", 40);
    store->Commit();
    store->Flush();
    EXPECT_EQ(store->GetInt("audio.music"), 40);
    EXPECT_EQ(ReadBytes(Path("occupied")), "a file where the folder should be");
}

// While another program holds the file, saves wait in memory; they all land once it lets go.
TEST_F(StoreTest, FailedBatchIsKeptAndLandsLater) {
    auto store = OpenFile();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("slot1.level", 4);
    store->Commit();
    store->Flush();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("could not save 1 setting to " + Path()), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(store->GetInt("slot1.level"), 4);
    EXPECT_EQ(store->DurableBatch(), 0u) << "a batch that failed to land is not durable";
    EXPECT_FALSE(store->Saving());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->SetInt("slot1.gold", 12);
    store->Commit();
    store->Flush();
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(store->DurableBatch(), 2u) << "the held batch landed with the next one";
    EXPECT_EQ(Query(Path(), "SELECT key, value FROM settings ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"slot1.gold", "12"}, {"slot1.level", "4"}}));
}

// Each Commit closes one numbered batch; a store that waits at the frame's end has it on
// the disk when Commit returns, a frame that wrote nothing included, and a Commit held by
// an open group closes its batch only when the group ends.
TEST_F(StoreTest, EachCommittedBatchIsDurableInOrder) {
    auto store = OpenFileStore(Path(), log, FrameEnd::WaitForDisk);
    EXPECT_EQ(store->PendingBatch(), 1u);
    EXPECT_EQ(store->DurableBatch(), 0u);

    store->SetInt("slot1.level", 4);
    store->Commit();
    EXPECT_EQ(store->DurableBatch(), 1u);
    EXPECT_EQ(Query(Path(), "SELECT value FROM settings WHERE key = 'slot1.level'"), (std::vector<std::vector<std::string>>{{"4"}}));
    store->Commit();
    EXPECT_EQ(store->DurableBatch(), 2u);

    store->BeginGroup();
    store->SetInt("slot1.gold", 12);
    store->Commit();
    EXPECT_EQ(store->PendingBatch(), 3u);
    EXPECT_EQ(store->DurableBatch(), 2u);
    store->EndGroup();
    EXPECT_EQ(store->DurableBatch(), 3u);
    EXPECT_EQ(store->PendingBatch(), 4u);
}

}  // namespace
}  // namespace lt
