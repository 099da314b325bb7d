#pragma once
// The thread that puts committed batches on the disk, so the game thread never waits for a
// sync (in a browser there is no thread: a batch lands at once and the page copies the
// file into the browser's storage; a batch there is durable once that copy has finished).
// Batches land strictly in the order they were submitted. When the writer falls
// behind, the batches waiting are landed together in one transaction: the file still only
// ever holds the state after some whole batch. A batch that fails to land (disk full, file
// locked by another program) is kept and tried again together with the next one.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/sqlite_handle.h"
#include "platform/store/stored_value.h"

namespace lt {

class DiskWriter {
public:
    // `db` is handed over: from here on only the writer thread touches it.
    DiskWriter(SqliteDb db, std::string path);
    // Tries everything submitted, then closes the file.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    // `batch` is the store's batch number `number`; numbers only grow.
    void Submit(Batch batch, uint64_t number);
    // Returns once every submitted batch has been tried; one held after a failure is tried
    // again first.
    void Flush();
    // Lines for the game's log about failures and recoveries, oldest first. The log is not
    // thread-safe, so the game thread collects them.
    std::vector<std::string> TakeReports();
    // How many keys are known to the store but not on the disk because landing failed.
    size_t UnsavedKeys();
    // False while a batch is held after a failure (in a browser also while the last copy
    // into the browser's storage failed).
    bool Saving();
    // The newest batch number that is durable, given that the store has committed up to
    // `committed`: with nothing queued, held or still being copied, that is all of them.
    uint64_t Durable(uint64_t committed);

private:
    void Run();
    // Lands what is queued and held, as one transaction; `lock` is held on entry and exit.
    void Pass(std::unique_lock<std::mutex>& lock);
#ifdef __EMSCRIPTEN__
    void SyncBrowserStorage(uint64_t number);
#endif
    // One transaction; on failure `error` says why and nothing of `batch` is on the disk.
    bool Land(const Batch& batch, std::string& error);

    SqliteDb db_;
    const std::string path_;
    Statement begin_, commit_, rollback_, upsert_, erase_;

    std::mutex mutex_;
    std::condition_variable wake_;    // the writer: work or stop
    std::condition_variable landed_;  // Flush: a pass finished
    std::deque<Batch> queue_;
    Batch held_;          // failed to land; merged ahead of the next batch
    bool retry_ = false;  // try held_ even with nothing new
    bool stop_ = false;
    bool failing_ = false;  // the last pass failed: its report is not repeated
    uint64_t submitted_ = 0;
    uint64_t tried_ = 0;
    uint64_t newest_ = 0;   // number of the last batch submitted
    uint64_t durable_ = 0;  // number of the last batch known to be durable
    std::vector<std::string> reports_;
#ifndef __EMSCRIPTEN__
    std::thread thread_;  // last, so it starts after everything above exists
#endif
};

}  // namespace lt
