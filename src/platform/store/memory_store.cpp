#include "platform/store/cached_store.h"

namespace lt {

namespace {

// Nothing reaches a disk, so there is no batch to collect.
class MemoryStore final : public CachedStore {
public:
    MemoryStore() : CachedStore(/*keeps_batch=*/false) {}
    void Flush() override {}

private:
    void Land(Batch) override {}
};

}  // namespace

std::unique_ptr<Store> OpenMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace lt
