#pragma once
// An SQLite file system of the tests' own, laid over the machine's: it passes everything
// through, but keeps what each file held at its last sync, so a test can "cut the power"
// at any write and find only synced bytes on the disk afterwards, as after a real power
// loss. It can also play a disk that is full.
//
// While installed it is SQLite's default, so the store under test uses it unchanged.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace lt::test {

class TestVfs {
public:
    // Installs the layer as the default file system; the destructor puts the old one back.
    TestVfs();
    ~TestVfs();
    TestVfs(const TestVfs&) = delete;
    TestVfs& operator=(const TestVfs&) = delete;

    // The power fails at write number `write` (counted from 1 across every file): that
    // write and everything after it fails as if the machine were gone.
    void CutPowerAtWrite(std::uint64_t write);
    // Power back: every file the layer saw is put back to what it held at its last sync
    // (a file never synced goes back to how it was found, or away if it was new), and the
    // shared-memory index of a WAL, which lives only while the machine runs, is gone.
    // Call with every connection closed.
    void RestoreAfterCut();
    bool PowerIsOut() const;

    // Writes that would make a file longer (or a new file) fail with SQLITE_FULL.
    void SetDiskFull(bool full);

    std::uint64_t Writes() const;
    std::uint64_t Syncs() const;

    // For the layer's own file methods.
    struct State;
    State& Get() { return *state_; }

private:
    State* state_;
};

}  // namespace lt::test
