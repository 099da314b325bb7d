#pragma once
// The part every store shares: the values held in memory, the writes waiting for the next
// Commit, and the undo list of an open group. A store that keeps a disk copy derives from
// this and takes each committed batch in Land().
//
// Groups do not nest: a BeginGroup while a group is open is ignored, so RollbackGroup still
// goes back to the first mark. A Commit while a group is open waits for the group to end,
// so a half-written record never reaches the disk; EndGroup or RollbackGroup then commits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "platform/store/stored_value.h"

namespace lt {

class CachedStore : public Store {
public:
    int GetInt(std::string_view key) const final;
    float GetFloat(std::string_view key) const final;
    std::string GetString(std::string_view key) const final;
    bool HasKey(std::string_view key) const final;

    void SetInt(std::string_view key, int value) final;
    void SetFloat(std::string_view key, float value) final;
    void SetString(std::string_view key, std::string_view value) final;
    void DeleteKey(std::string_view key) final;

    void BeginGroup() final;
    void EndGroup() final;
    void RollbackGroup() final;

    void Commit() final;

    std::uint64_t PendingBatch() const final { return committed_ + 1; }
    // A store without a disk copy keeps nothing past the process: its batches count as
    // durable as soon as they are committed.
    std::uint64_t DurableBatch() override { return committed_; }

protected:
    // `keeps_batch`: whether writes are collected for Land(); a store with no disk says no.
    explicit CachedStore(bool keeps_batch) : keeps_batch_(keeps_batch) {}
    // Fills the memory copy at open; not a write.
    void Preload(StoredMap values) { values_ = std::move(values); }
    // Receives every committed batch, in order; empty when the frame wrote nothing.
    // Committed() is already the batch's number.
    virtual void Land(Batch batch) = 0;
    std::uint64_t Committed() const { return committed_; }

private:
    // How one key looked before a write inside the group: nullopt when it was absent.
    struct Undo {
        std::string key;
        std::optional<StoredValue> value;
    };

    void Write(std::string_view key, std::optional<StoredValue> value);
    void CloseGroup();

    const bool keeps_batch_;
    StoredMap values_;
    Batch batch_;
    std::vector<Undo> undo_;
    size_t group_start_ = 0;  // length of batch_ when the group began
    bool group_open_ = false;
    bool commit_waiting_ = false;
    std::uint64_t committed_ = 0;
};

}  // namespace lt
