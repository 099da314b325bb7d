// The cost of saving a slot record: 35 keys, as the save system writes them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt {
namespace {

constexpr int kSlotKeys = 35;

// A scratch folder with a fresh settings file, removed at the end of the run.
class BenchStore {
public:
    BenchStore() {
        char name[] = "/tmp/lintara-store-bench-XXXXXX";
        if (mkdtemp(name)) folder_ = name;
        log_.echo = false;
        store_ = OpenFileStore(folder_ + "/settings.db", log_);
        for (int i = 0; i < kSlotKeys; ++i) keys_.push_back("slot1.key" + std::to_string(i));
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Store& store() { return *store_; }

    void WriteRecord(int frame) {
        for (int i = 0; i < kSlotKeys; ++i) store_->SetInt(keys_[i], frame + i);
    }

private:
    std::string folder_;
    Log log_;
    std::unique_ptr<Store> store_;
    std::vector<std::string> keys_;
};

// Until the record is on the disk: what a save at quit or a level change waits for.
void BM_SlotRecordLanded(benchmark::State& state) {
    BenchStore bench;
    int frame = 0;
    for (auto _ : state) {
        bench.WriteRecord(++frame);
        bench.store().Commit();
        bench.store().Flush();
    }
}
BENCHMARK(BM_SlotRecordLanded)->Unit(benchmark::kMillisecond);

// What the game thread pays at the end of a frame that wrote a record; the sync happens on
// the writer thread, which here is still busy with the records of earlier frames.
void BM_SlotRecordCommitted(benchmark::State& state) {
    BenchStore bench;
    int frame = 0;
    for (auto _ : state) {
        bench.WriteRecord(++frame);
        bench.store().Commit();
    }
    bench.store().Flush();  // after the loop: not timed
}
BENCHMARK(BM_SlotRecordCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lt
