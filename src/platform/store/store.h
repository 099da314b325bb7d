#pragma once
// The stored-settings store: a flat map from exact text keys to one value each, of kind
// 32-bit int, 32-bit float or text. Reads never take a default: an absent key, or one
// stored under another kind, reads as 0, 0.0f or "". Writes are seen at once by later
// reads; the writes of one frame reach the disk together when the frame ends (Commit).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lt {

class Log;

class Store {
public:
    virtual ~Store() = default;

    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Marks a point to go back to: every write after it can be undone by Rollback, so a
    // record written part-way (an interrupted save) leaves the keys as they were.
    // Groups do not nest: BeginGroup while a group is open changes nothing, and Rollback
    // still returns to the first mark. A Commit while a group is open is held until the
    // group ends, so a half-written record never reaches the disk. A file store destroyed
    // with a group open rolls it back.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
    virtual void RollbackGroup() = 0;

    // End of a frame: hands this frame's writes to the disk as one transaction.
    virtual void Commit() = 0;
    // Waits until every committed batch is on the disk (quit, tests). Destroying a file
    // store commits what is left and flushes.
    virtual void Flush() = 0;

    // Every Commit that is not held by a group closes one numbered batch, 1 first. The
    // writes made since then go into batch PendingBatch(). DurableBatch() is the newest
    // batch kept across a crash or a closed tab (synced to the disk, or copied into the
    // browser's storage); batches become durable in order. Neither call waits.
    virtual std::uint64_t PendingBatch() const = 0;
    virtual std::uint64_t DurableBatch() = 0;

    // False while what is written cannot reach the disk: the file is read-only, the disk
    // is full, or there is no file at all. The game tells the player that saving is off.
    virtual bool Saving() { return true; }
    // How many settings are written but not on the disk; after Flush, those are lost if
    // the game ends now.
    virtual std::size_t UnsavedKeys() { return 0; }
};

// A store kept only in memory, for tests that do not care about the disk.
std::unique_ptr<Store> OpenMemoryStore();

// The store backed by one SQLite file. A file that cannot be read is moved aside with a
// time stamp in its name, the problem is written to `log`, and a fresh store starts.
// A file that reads but cannot be written (a read-only folder, a full disk) shows what it
// holds with saving off. When the file cannot be used at all the store lives in memory
// only with saving off, and `log` says so.
// `log` must outlive the store: failed saves are reported to it later, from Commit/Flush.
// A window's store syncs off the game thread; a scripted headless run waits for each
// frame's batch at the frame's end, so what it saves is durable at a fixed frame.
enum class FrameEnd { SyncLater, WaitForDisk };
std::unique_ptr<Store> OpenFileStore(const std::string& path, Log& log, FrameEnd frameEnd = FrameEnd::SyncLater);

}  // namespace lt
