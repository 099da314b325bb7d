/*
 * Opens the settings store for a path and picks its behaviour from the state of the file. A usable
 * file gets a store that submits each non-empty committed batch to a DiskWriter; otherwise changes
 * stay in memory and the keys they touch are counted as unsaved. Both kinds take reads, writes and
 * groups from CachedStore and differ in what Land() does with a batch. Their destructors commit
 * the last writes themselves, because Land() can no longer be reached from the base destructor.
 */
#include <set>

#include "platform/loop/log.h"
#include "platform/store/cached_store.h"
#include "platform/store/disk_writer.h"
#include "platform/store/settings_file.h"

namespace lt {

namespace {

// Reads come from memory, loaded whole at open; committed batches go to the writer thread.
class FileStore final : public CachedStore {
public:
    FileStore(Log& log, const std::string& path, OpenedSettings opened, FrameEnd frameEnd)
        : CachedStore(/*keeps_batch=*/true), log_(log), path_(path), frameEnd_(frameEnd), writer_(std::move(opened.db), path) {
        Preload(std::move(opened.values));
    }

    // A group still open here is a record cut short, so it is undone rather than saved.
    ~FileStore() override {
        // Has to come before Commit: while a group is open, Commit only marks itself as waiting
        // and the last writes would not be submitted.
        RollbackGroup();
        Commit();
        Flush();
        if (const size_t lost = writer_.UnsavedKeys()) {
            log_.Line("store: " + std::to_string(lost) + " settings never reached " + path_ +
                      " and are lost at close");
        }
    }

    void Flush() override {
        writer_.Flush();
        Report();
    }

    bool Saving() override { return writer_.Saving(); }
    std::size_t UnsavedKeys() override { return writer_.UnsavedKeys(); }
    std::uint64_t DurableBatch() override { return writer_.Durable(Committed()); }

private:
    // An empty batch is not submitted, but reports are still collected, so a failure on the writer
    // thread reaches the log at a later commit even if nothing new was written.
    void Land(Batch batch) override {
        if (!batch.empty()) {
            writer_.Submit(std::move(batch), Committed());
            if (frameEnd_ == FrameEnd::WaitForDisk) writer_.Flush();
        }
        Report();
    }

    void Report() {
        for (const std::string& line : writer_.TakeReports()) log_.Line(line);
    }

    Log& log_;
    const std::string path_;
    const FrameEnd frameEnd_;
    DiskWriter writer_;
};

// A store whose file cannot be written: what the file held (if anything) is read, changes
// live in memory, and every key changed is counted as not saved.
class UnsavedStore final : public CachedStore {
public:
    UnsavedStore(Log& log, std::string path, StoredMap values) : CachedStore(/*keeps_batch=*/true), log_(log), path_(std::move(path)) {
        Preload(std::move(values));
    }
    ~UnsavedStore() override {
        RollbackGroup();
        Commit();
        if (!changed_.empty()) {
            log_.Line("store: " + std::to_string(changed_.size()) + " settings changed in this session never reached " + path_ +
                      " and are lost at close");
        }
    }
    void Flush() override {}
    bool Saving() override { return false; }
    std::size_t UnsavedKeys() override { return changed_.size(); }
    // PendingBatch() is at least 1, so 0 never satisfies a wait: DurableWait armed on batch 1 sees
    // 0 >= 1 fail, then Saving() false, and returns Lost.
    std::uint64_t DurableBatch() override { return 0; }

private:
    void Land(Batch batch) override {
        // A key changed in three commits counts once, and one set back to its old value still
        // counts.
        for (const Change& change : batch) changed_.insert(change.key);
    }

    Log& log_;
    const std::string path_;
    std::set<std::string> changed_;
};

}  // namespace

std::unique_ptr<Store> OpenFileStore(const std::string& path, Log& log, FrameEnd frameEnd) {
    OpenedSettings opened = OpenSettingsFile(path);
    if (!opened.db && opened.unreadable) {
        std::string error;
        const std::string moved = MoveAside(path, error);
        if (moved.empty()) {
            log.Line("store: settings file " + path + " cannot be read (" + opened.problem + ") and " + error +
                     "; settings are kept in memory only and will not be saved this session");
            return std::make_unique<UnsavedStore>(log, path, StoredMap());
        }
        log.Line("store: settings file " + path + " cannot be read (" + opened.problem + "); moved it to " +
                 moved + " and started a fresh store");
        // The path is free after the move, so this creates a new file; if that fails too, the
        // check below falls back to memory.
        opened = OpenSettingsFile(path);
    }
    if (!opened.db) {
        log.Line("store: cannot use settings file " + path + " (" + opened.problem +
                 "); settings are kept in memory only and will not be saved this session");
        return std::make_unique<UnsavedStore>(log, path, StoredMap());
    }
    if (!opened.problem.empty()) log.Line("store: " + opened.problem);
    for (const std::string& note : opened.notes) log.Line("store: " + note);
    // Only the values are handed on; the database handle closes when `opened` goes out of scope.
    if (opened.readOnly) return std::make_unique<UnsavedStore>(log, path, std::move(opened.values));
    return std::make_unique<FileStore>(log, path, std::move(opened), frameEnd);
}

}  // namespace lt
