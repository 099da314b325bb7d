// The power fails while the game saves: only what was synced is on the disk afterwards.
// A killed process leaves everything it handed to the system; a power cut does not, so the
// store must get its syncs right for the file to hold whole frames.
#include <set>

#include "store_test_support.h"
#include "test_vfs.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 60;
constexpr int kSlots = 8;
constexpr int kSlotKeys = 35;
// Every write is a cut point, shared out among four cases that run side by side: case k
// takes the writes k+1, k+1+kShards, ... The sanitizer build runs the store tens of times
// slower, too slow for all of them; it tries every 16th of each case's cut points (the
// plain builds try each one).
constexpr int kShards = 4;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSample = 16;
#else
constexpr int kSample = 1;
#endif

std::string SlotKey(int i, int slot = 4) { return "slot" + std::to_string(slot) + ".k" + std::to_string(i); }

// A label long enough to spill onto pages of its own, so a frame writes several pages.
std::string Label(int frame) {
    std::string label;
    while (label.size() < 3000) label += "frame " + std::to_string(frame) + "; ";
    return label;
}

// Frame after frame, every slot record rewritten so that each key holds the frame's
// number, as a group, flushed at the end of the frame (many pages change each frame). Returns the last frame that landed while the
// power was on.
int SaveLoop(const std::string& path, test::TestVfs& vfs) {
    Log log;
    log.echo = false;
    int landed = 0;
    auto store = OpenFileStore(path, log);
    for (int frame = 1; frame <= kFrames; ++frame) {
        store->BeginGroup();
        for (int slot = 1; slot <= kSlots; ++slot)
            for (int i = 0; i < kSlotKeys; ++i) store->SetInt(SlotKey(i, slot), frame);
        store->SetString("slot4.label", Label(frame));
        store->EndGroup();
        store->Commit();
        store->Flush();
        if (vfs.PowerIsOut()) break;  // nothing more reaches the disk
        landed = frame;
    }
    return landed;  // closing the store (a checkpoint) is part of the run too
}

class StorePowerCut : public ::testing::TestWithParam<int> {};

TEST_P(StorePowerCut, EveryCutLeavesTheLastSyncedFrameOrAnEarlierOneWhole) {
    TempDir dir;
    test::TestVfs vfs;
    // A run with the power on, to count the writes there are to cut at.
    const std::string dry = dir.path() + "/dry.db";
    ASSERT_EQ(SaveLoop(dry, vfs), kFrames);
    const std::uint64_t writes = vfs.Writes();
    ASSERT_GT(writes, static_cast<std::uint64_t>(kFrames));
    ASSERT_GT(vfs.Syncs(), static_cast<std::uint64_t>(kFrames));

    std::set<int> framesSeen;
    const auto first = static_cast<std::uint64_t>(GetParam()) + 1;
    for (std::uint64_t cut = first; cut <= writes; cut += kShards * kSample) {
        SCOPED_TRACE("power cut at write " + std::to_string(cut) + " of " + std::to_string(writes));
        const std::string path = dir.path() + "/cut" + std::to_string(cut) + ".db";
        vfs.CutPowerAtWrite(cut);
        const int landed = SaveLoop(path, vfs);
        vfs.RestoreAfterCut();

        if (fs::exists(path)) {
            ASSERT_EQ(Query(path, "PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
        }
        Log log;
        log.echo = false;
        auto store = OpenFileStore(path, log);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        const int frame = store->GetInt(SlotKey(0));
        for (int slot = 1; slot <= kSlots; ++slot)
            for (int i = 0; i < kSlotKeys; ++i) ASSERT_EQ(store->GetInt(SlotKey(i, slot)), frame) << "a half frame: slot " << slot << " key " << i;
        EXPECT_EQ(store->GetString("slot4.label"), frame ? Label(frame) : "");
        // What had landed is kept; at most the frame being written when the power went.
        EXPECT_GE(frame, landed);
        EXPECT_LE(frame, landed + 1);
        framesSeen.insert(frame);
    }
    // Each case's cuts reached the start, the middle and the close.
    if (kSample == 1) {
        EXPECT_TRUE(framesSeen.count(0));
        EXPECT_TRUE(framesSeen.count(kFrames));
        EXPECT_GT(framesSeen.size(), static_cast<std::size_t>(kFrames / 2));
    }
    RecordProperty("power_cuts", static_cast<int>(writes));
}

INSTANTIATE_TEST_SUITE_P(Cuts, StorePowerCut, ::testing::Range(0, kShards));

}  // namespace
}  // namespace lt
