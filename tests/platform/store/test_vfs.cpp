/*
 * Slips a layer between SQLite and the system's default VFS that can cut the power at a chosen
 * write or pretend the disk is full. Constructing a `TestVfs` makes it the default, so it must
 * exist before the connections under test open and outlive them. SQLite then calls the free
 * functions below, which check the shared `State` where a fault applies and forward to the real
 * VFS. Syncs copy a file's bytes into `State`. After a cut, close the connections and call
 * `RestoreAfterCut`, which puts the files back to those copies.
 */
#include "test_vfs.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace lt::test {

namespace fs = std::filesystem;

// SQLite keeps pointers to `vfs` and `methods`, so this must stay at one address while registered.
// Those and `real` are set once in the constructor; the mutex guards the counters, flags and
// `durable`.
struct TestVfs::State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    sqlite3_io_methods methods{};
    mutable std::mutex mutex;
    // `cutAt` is compared with the running total in `writes`; 0 means no cut is armed.
    std::uint64_t writes = 0, syncs = 0, cutAt = 0;
    bool out = false;
    bool full = false;
    // What each file held at its last sync; nullopt: it did not exist.
    std::map<std::string, std::optional<std::string>> durable;
};

namespace {

// SQLite hands over raw memory for this and runs no constructor or destructor, so `path` is a
// plain pointer, made in `Open` and deleted in `Close`. The real VFS's own file object lies
// directly behind it.
struct File {
    sqlite3_file base;  // first, so SQLite's pointer is ours
    sqlite3_file* real;
    TestVfs::State* state;
    std::string* path;
};

// A file that cannot be opened gives nullopt, an empty one an empty string. On restore the first
// is removed and the second recreated empty.
std::optional<std::string> Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TestVfs::State& Of(sqlite3_vfs* vfs) { return *static_cast<TestVfs::State*>(vfs->pAppData); }
File& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
const sqlite3_io_methods& Real(File& f) { return *f.real->pMethods; }

// Counts one write-like call; false when the power is (now) out.
bool Powered(File& f) {
    std::lock_guard lock(f.state->mutex);
    // Calls after the cut are not counted, so `writes` stops at the one that hit it.
    if (f.state->out) return false;
    ++f.state->writes;
    // The write that reaches the mark is itself lost: with `cutAt` 5, four calls go through and
    // the fifth turns the power off and fails.
    if (f.state->cutAt && f.state->writes >= f.state->cutAt) f.state->out = true;
    return !f.state->out;
}

bool Out(File& f) {
    std::lock_guard lock(f.state->mutex);
    return f.state->out;
}

bool Full(File& f) {
    std::lock_guard lock(f.state->mutex);
    return f.state->full;
}

std::int64_t Size(File& f) {
    sqlite3_int64 size = 0;
    Real(f).xFileSize(f.real, &size);
    return size;
}

// Works with the power out too, so that the real handle and the path are released after a cut.
int Close(sqlite3_file* p) {
    File& f = Of(p);
    int rc = Real(f).xClose(f.real);
    delete f.path;
    return rc;
}
int Read(sqlite3_file* p, void* buf, int amt, sqlite3_int64 at) {
    File& f = Of(p);
    if (Out(f)) return SQLITE_IOERR_READ;
    return Real(f).xRead(f.real, buf, amt, at);
}
int Write(sqlite3_file* p, const void* buf, int amt, sqlite3_int64 at) {
    File& f = Of(p);
    if (!Powered(f)) return SQLITE_IOERR_WRITE;
    // Only growth needs space. In a 4096-byte file, 4096 bytes at offset 0 still overwrite, but at
    // offset 4096 they would end at 8192 and are refused. The call has been counted as a write
    // either way.
    if (Full(f) && at + amt > Size(f)) return SQLITE_FULL;
    return Real(f).xWrite(f.real, buf, amt, at);
}
int Truncate(sqlite3_file* p, sqlite3_int64 size) {
    File& f = Of(p);
    if (!Powered(f)) return SQLITE_IOERR_TRUNCATE;
    if (Full(f) && size > Size(f)) return SQLITE_FULL;
    return Real(f).xTruncate(f.real, size);
}
// The bytes are "on the disk" once synced: kept, and nothing slower than a copy needed.
int Sync(sqlite3_file* p, int) {
    File& f = Of(p);
    if (Out(f)) return SQLITE_IOERR_FSYNC;
    // Read through a separate stream and before taking the lock, so other threads aren't held up
    // by the copy. The real sync is never called.
    std::optional<std::string> now = Contents(*f.path);
    std::lock_guard lock(f.state->mutex);
    ++f.state->syncs;
    f.state->durable[*f.path] = std::move(now);
    return SQLITE_OK;
}
int FileSize(sqlite3_file* p, sqlite3_int64* size) {
    File& f = Of(p);
    if (Out(f)) return SQLITE_IOERR_FSTAT;
    return Real(f).xFileSize(f.real, size);
}
int Lock(sqlite3_file* p, int level) {
    File& f = Of(p);
    // Taking a lock fails once the power is out, but `Unlock` below still goes through so SQLite
    // can let go and close.
    if (Out(f)) return SQLITE_IOERR_LOCK;
    return Real(f).xLock(f.real, level);
}
int Unlock(sqlite3_file* p, int level) { return Real(Of(p)).xUnlock(Of(p).real, level); }
int CheckReservedLock(sqlite3_file* p, int* out) { return Real(Of(p)).xCheckReservedLock(Of(p).real, out); }
int FileControl(sqlite3_file* p, int op, void* arg) { return Real(Of(p)).xFileControl(Of(p).real, op, arg); }
int SectorSize(sqlite3_file* p) { return Real(Of(p)).xSectorSize(Of(p).real); }
int DeviceCharacteristics(sqlite3_file* p) { return Real(Of(p)).xDeviceCharacteristics(Of(p).real); }
int ShmMap(sqlite3_file* p, int page, int pageSize, int extend, void volatile** out) {
    File& f = Of(p);
    if (Out(f)) return SQLITE_IOERR_SHMMAP;
    // The real VFS grows the -shm file itself, not through `Write`, so a full disk has to be
    // checked here. Region `page` needs the file to reach (page + 1) * pageSize: region 1 of 32768
    // bytes needs 65536. A missing file is refused as well.
    if (Full(f) && extend) {
        std::error_code ec;
        const auto size = fs::file_size(*f.path + "-shm", ec);
        if (ec || size < static_cast<std::uintmax_t>(page + 1) * static_cast<std::uintmax_t>(pageSize)) return SQLITE_IOERR_SHMSIZE;
    }
    return Real(f).xShmMap(f.real, page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* p, int offset, int n, int flags) {
    File& f = Of(p);
    // Releasing a shared lock passes even without power; only taking one fails.
    if (Out(f) && (flags & SQLITE_SHM_LOCK)) return SQLITE_IOERR_SHMLOCK;
    return Real(f).xShmLock(f.real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* p) { Real(Of(p)).xShmBarrier(Of(p).real); }
int ShmUnmap(sqlite3_file* p, int deleteFlag) { return Real(Of(p)).xShmUnmap(Of(p).real, deleteFlag); }

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* p, int flags, int* outFlags) {
    TestVfs::State& s = Of(vfs);
    File& f = Of(p);
    // SQLite calls `xClose` whenever this is set, even after a failed open, so it stays null until
    // the handle is complete.
    f.base.pMethods = nullptr;
    f.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(p) + sizeof(File));
    f.state = &s;
    {
        std::lock_guard lock(s.mutex);
        if (s.out) return SQLITE_IOERR;
    }
    const std::string path = name ? name : "";
    if (!path.empty()) {
        std::lock_guard lock(s.mutex);
        // Done before the real open, which may create the file: what existed beforehand counts as
        // synced, and a new file is remembered as absent. Later opens keep the first entry, or
        // unsynced bytes would pass for durable ones.
        if (!s.durable.count(path)) s.durable[path] = Contents(path);
    }
    int rc = s.real->xOpen(s.real, name, f.real, flags, outFlags);
    if (rc != SQLITE_OK || !f.real->pMethods) {
        // A real open may fail and still set its methods, in which case the file must be closed.
        if (f.real->pMethods) f.real->pMethods->xClose(f.real);
        return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
    }
    f.path = new std::string(path);
    f.base.pMethods = &s.methods;
    return SQLITE_OK;
}

// Not counted by `Powered`, so no cut point ever falls on a removal.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    TestVfs::State& s = Of(vfs);
    {
        std::lock_guard lock(s.mutex);
        if (s.out) return SQLITE_IOERR_DELETE;
        s.durable[name] = std::nullopt;  // a removal is taken as lasting at once
    }
    return s.real->xDelete(s.real, name, syncDir);
}
// Each forwarded call passes the real VFS pointer, not ours, since its functions expect their own
// structure.
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) { return Of(vfs).real->xAccess(Of(vfs).real, name, flags, out); }
int FullPathname(sqlite3_vfs* vfs, const char* name, int n, char* out) { return Of(vfs).real->xFullPathname(Of(vfs).real, name, n, out); }
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Of(vfs).real->xDlOpen(Of(vfs).real, name); }
void DlError(sqlite3_vfs* vfs, int n, char* out) { Of(vfs).real->xDlError(Of(vfs).real, n, out); }
void (*DlSym(sqlite3_vfs* vfs, void* h, const char* sym))(void) { return Of(vfs).real->xDlSym(Of(vfs).real, h, sym); }
void DlClose(sqlite3_vfs* vfs, void* h) { Of(vfs).real->xDlClose(Of(vfs).real, h); }
int Randomness(sqlite3_vfs* vfs, int n, char* out) { return Of(vfs).real->xRandomness(Of(vfs).real, n, out); }
int Sleep(sqlite3_vfs* vfs, int us) { return Of(vfs).real->xSleep(Of(vfs).real, us); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return Of(vfs).real->xCurrentTime(Of(vfs).real, out); }
int GetLastError(sqlite3_vfs* vfs, int n, char* out) { return Of(vfs).real->xGetLastError(Of(vfs).real, n, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) { return Of(vfs).real->xCurrentTimeInt64(Of(vfs).real, out); }

}  // namespace

TestVfs::TestVfs() : state_(new State) {
    State& s = *state_;
    // Must be looked up before registering below; afterwards the default would be this VFS and
    // calls would loop back into it.
    s.real = sqlite3_vfs_find(nullptr);
    s.vfs.iVersion = 2;
    // SQLite allocates this many bytes per file. Both parts have to fit, because `Open` places the
    // real file object right after `File`.
    s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
    s.vfs.mxPathname = s.real->mxPathname;
    s.vfs.zName = "lintara-test";
    s.vfs.pAppData = &s;
    s.vfs.xOpen = Open;
    s.vfs.xDelete = Delete;
    s.vfs.xAccess = Access;
    s.vfs.xFullPathname = FullPathname;
    s.vfs.xDlOpen = DlOpen;
    s.vfs.xDlError = DlError;
    s.vfs.xDlSym = DlSym;
    s.vfs.xDlClose = DlClose;
    s.vfs.xRandomness = Randomness;
    s.vfs.xSleep = Sleep;
    s.vfs.xCurrentTime = CurrentTime;
    s.vfs.xGetLastError = GetLastError;
    s.vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Version 2: no memory-mapped reads, so every byte passes through Read and Write.
    s.methods.iVersion = 2;
    s.methods.xClose = Close;
    s.methods.xRead = Read;
    s.methods.xWrite = Write;
    s.methods.xTruncate = Truncate;
    s.methods.xSync = Sync;
    s.methods.xFileSize = FileSize;
    s.methods.xLock = Lock;
    s.methods.xUnlock = Unlock;
    s.methods.xCheckReservedLock = CheckReservedLock;
    s.methods.xFileControl = FileControl;
    s.methods.xSectorSize = SectorSize;
    s.methods.xDeviceCharacteristics = DeviceCharacteristics;
    // WAL mode needs these four shared-memory calls, which arrive with version 2 of the methods.
    s.methods.xShmMap = ShmMap;
    s.methods.xShmLock = ShmLock;
    s.methods.xShmBarrier = ShmBarrier;
    s.methods.xShmUnmap = ShmUnmap;
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&s.vfs, 1);
}

// Connections opened through this VFS must be closed by now, as their files point into `State`.
// The previous default is put back before the memory goes.
TestVfs::~TestVfs() {
    sqlite3_vfs_unregister(&state_->vfs);
    sqlite3_vfs_register(state_->real, 1);
    delete state_;
}

void TestVfs::CutPowerAtWrite(std::uint64_t write) {
    std::lock_guard lock(state_->mutex);
    // Counted from now, as `writes` runs on across runs: with 500 done, asking for 3 sets the mark
    // at 503.
    state_->cutAt = state_->writes + write;
}

void TestVfs::RestoreAfterCut() {
    std::lock_guard lock(state_->mutex);
    for (const auto& [path, bytes] : state_->durable) {
        std::error_code ec;
        // Truncating drops any unsynced tail. This goes past SQLite, so it adds nothing to the
        // write count.
        if (bytes) std::ofstream(path, std::ios::binary | std::ios::trunc) << *bytes;
        else fs::remove(path, ec);
        // The -shm file is only an index of the WAL that SQLite can rebuild; a stale one might
        // describe frames the restored WAL lacks.
        fs::remove(path + "-shm", ec);
    }
    // Emptied so that the next open records each file afresh; the write and sync totals are left
    // running.
    state_->durable.clear();
    state_->out = false;
    state_->cutAt = 0;
}

bool TestVfs::PowerIsOut() const {
    std::lock_guard lock(state_->mutex);
    return state_->out;
}

// Applies to files already open as well, from their next call on.
void TestVfs::SetDiskFull(bool full) {
    std::lock_guard lock(state_->mutex);
    state_->full = full;
}

// Counts `Write` and `Truncate` calls, including the one the power failed on and those refused for
// lack of space.
std::uint64_t TestVfs::Writes() const {
    std::lock_guard lock(state_->mutex);
    return state_->writes;
}

// Counts only syncs made while the power was on.
std::uint64_t TestVfs::Syncs() const {
    std::lock_guard lock(state_->mutex);
    return state_->syncs;
}

}  // namespace lt::test
