#include "platform/store/disk_writer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <variant>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lt {

namespace {

// Keeps only the last change of each key; fewer rows to write, same file afterwards.
void Collapse(Batch& batch) {
    std::stable_sort(batch.begin(), batch.end(), [](const Change& a, const Change& b) { return a.key < b.key; });
    auto out = batch.begin();
    for (auto it = batch.begin(); it != batch.end(); ++it) {
        const auto next = std::next(it);
        if (next != batch.end() && next->key == it->key) continue;
        if (out != it) *out = std::move(*it);
        ++out;
    }
    batch.erase(out, batch.end());
}

// Step a statement that returns no rows and make it ready for the next use.
int StepOnce(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

void BindValue(sqlite3_stmt* upsert, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(upsert, 2, "float", -1, SQLITE_STATIC);
        if (std::isnan(*f)) {
            sqlite3_bind_null(upsert, 3);  // SQLite has no NaN
        } else {
            sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
        }
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 2, "text", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

}  // namespace

DiskWriter::DiskWriter(SqliteDb db, std::string path)
    : db_(std::move(db)),
      path_(std::move(path)),
      begin_(Prepare(db_.get(), "BEGIN IMMEDIATE")),
      commit_(Prepare(db_.get(), "COMMIT")),
      rollback_(Prepare(db_.get(), "ROLLBACK")),
      upsert_(Prepare(db_.get(),
                      "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
      erase_(Prepare(db_.get(), "DELETE FROM settings WHERE key = ?1"))
#ifndef __EMSCRIPTEN__
      ,
      thread_([this] { Run(); })
#endif
{
}

#ifdef __EMSCRIPTEN__
// A page has no threads of its own to spare: each batch lands at once, on the game's
// thread, and the page then copies the file into the browser's storage.
DiskWriter::~DiskWriter() = default;

void DiskWriter::Submit(Batch batch, uint64_t number) {
    std::unique_lock lock(mutex_);
    queue_.push_back(std::move(batch));
    ++submitted_;
    newest_ = number;
    Pass(lock);
}

void DiskWriter::Flush() {
    std::unique_lock lock(mutex_);
    if (held_.empty()) return;
    retry_ = true;
    ++submitted_;
    Pass(lock);
}

// The page copies the file with every batch landed so far and reports the newest number
// in a finished copy as Module.lintaraDurable.
void DiskWriter::SyncBrowserStorage(uint64_t number) {
    EM_ASM({ if (Module.lintaraSync) Module.lintaraSync($0); }, static_cast<double>(number));
}

namespace {
uint64_t BrowserDurable() {
    return static_cast<uint64_t>(EM_ASM_DOUBLE({ return Module.lintaraDurable || 0; }));
}
bool BrowserCopyFailed() { return EM_ASM_INT({ return Module.lintaraSyncFailed ? 1 : 0; }) != 0; }
}  // namespace

bool DiskWriter::Saving() {
    std::lock_guard lock(mutex_);
    return held_.empty() && !BrowserCopyFailed();
}

uint64_t DiskWriter::Durable(uint64_t committed) {
    std::lock_guard lock(mutex_);
    // durable_ is the newest batch handed to the page; the page says which copy finished.
    const uint64_t copied = std::min(durable_, BrowserDurable());
    return held_.empty() && copied >= durable_ ? committed : copied;
}
#else
DiskWriter::~DiskWriter() {
    {
        // Everything queued gets its try; a batch already held after a failure is not
        // retried again here, the store has just flushed and reported it.
        std::unique_lock lock(mutex_);
        const uint64_t target = submitted_;
        landed_.wait(lock, [&] { return tried_ >= target; });
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DiskWriter::Submit(Batch batch, uint64_t number) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
        ++submitted_;
        newest_ = number;
    }
    wake_.notify_one();
}

bool DiskWriter::Saving() {
    std::lock_guard lock(mutex_);
    return held_.empty();
}

uint64_t DiskWriter::Durable(uint64_t committed) {
    std::lock_guard lock(mutex_);
    // Batches the store committed empty were never submitted; they are durable once
    // everything before them is.
    return held_.empty() && tried_ >= submitted_ ? committed : durable_;
}

void DiskWriter::Flush() {
    std::unique_lock lock(mutex_);
    if (!held_.empty()) {
        retry_ = true;
        ++submitted_;
        wake_.notify_one();
    }
    const uint64_t target = submitted_;
    landed_.wait(lock, [&] { return tried_ >= target; });
}
#endif

std::vector<std::string> DiskWriter::TakeReports() {
    std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

size_t DiskWriter::UnsavedKeys() {
    std::lock_guard lock(mutex_);
    return held_.size();
}

void DiskWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || retry_ || !queue_.empty(); });
        if (queue_.empty() && !retry_) return;  // stop_, and nothing left
        Pass(lock);
    }
}

void DiskWriter::Pass(std::unique_lock<std::mutex>& lock) {
    Batch batch = std::exchange(held_, {});
    std::deque<Batch> waiting = std::exchange(queue_, {});
    retry_ = false;
    const uint64_t upto = submitted_;
    const uint64_t number = newest_;
    lock.unlock();

    for (Batch& later : waiting) {
        batch.insert(batch.end(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
    }
    Collapse(batch);
    std::string error;
    const bool landed = batch.empty() || Land(batch, error);

    lock.lock();
    if (!landed) {
        // Anything submitted meanwhile is still queued, so the order holds.
        if (!failing_) {
            const std::string count = batch.size() == 1 ? "1 setting" : std::to_string(batch.size()) + " settings";
            reports_.push_back("store: could not save " + count + " to " + path_ + " (" + error +
                               "); kept in memory and tried again with the next save");
        }
        held_ = std::move(batch);
    } else if (failing_) {
        reports_.push_back("store: settings are reaching " + path_ + " again");
    }
    failing_ = !landed;
    tried_ = upto;
    if (landed) durable_ = number;
    landed_.notify_all();
#ifdef __EMSCRIPTEN__
    if (landed && !batch.empty()) SyncBrowserStorage(number);
#endif
}

bool DiskWriter::Land(const Batch& batch, std::string& error) {
    if (!begin_ || !commit_ || !rollback_ || !upsert_ || !erase_) {
        error = std::string("cannot prepare the writes: ") + sqlite3_errmsg(db_.get());
        return false;
    }
    auto fail = [&] {
        error = sqlite3_errmsg(db_.get());
        if (!sqlite3_get_autocommit(db_.get())) StepOnce(rollback_.get());
        return false;
    };
    if (StepOnce(begin_.get()) != SQLITE_DONE) return fail();
    for (const auto& [key, value] : batch) {
        sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) BindValue(statement, *value);
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE) {
            StepOnce(rollback_.get());
            return false;
        }
    }
    if (StepOnce(commit_.get()) != SQLITE_DONE) return fail();
    return true;
}

}  // namespace lt
