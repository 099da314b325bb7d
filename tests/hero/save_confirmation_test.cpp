// A save into a cell is confirmed (its chime, the cell's label) only once the store says
// the save is durable; a save the store could not keep shows the saving-off notice instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "persistence/keys.h"
#include "platform/store/cached_store.h"
#include "platform/ui/text.h"
#include "presentation/event_sounds.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

// A memory store whose durability the test holds back and lets go, and whose saving it
// can turn off, as a write that failed does.
class HeldStore final : public CachedStore {
public:
    HeldStore() : CachedStore(/*keeps_batch=*/false) {}
    void Flush() override {}
    bool Saving() override { return saving; }
    std::uint64_t DurableBatch() override { return std::min(Committed(), durableUpTo); }

    std::uint64_t durableUpTo = std::numeric_limits<std::uint64_t>::max();
    bool saving = true;

private:
    void Land(Batch) override {}
};

const std::string kPanel = "Canvas/Menu/Panel";
const std::string kCell = kPanel + "/SaveSlots/Slot3";

class SaveConfirmation : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<HeldStore>();
        store = owned.get();
        lv.GetEngine().SetStore(std::move(owned));
        store->SetString(keys::kLanguage, "EN");
        store->SetString(keys::kSlotRequest, keys::kNewGameRequest);
        lv.Load(1);
        lv.RunFor(0.5);
        plainLabel = Label();
    }
    // Saves into cell 3 through the pause menu, with the store's durability held back.
    void SaveIntoCell3() {
        store->durableUpTo = store->PendingBatch() - 1;
        lv.Press("Canvas/Menu/MenuButton");
        lv.Press(kPanel + "/Bar/Save");
        lv.Press(kCell);
        lv.Press(kPanel + "/SaveAsk/Yes");
        ASSERT_EQ(store->GetInt(keys::SlotUsed(3)), 1) << "the save is written at once";
    }
    int Chimes() { return lv.Calls(std::string("play ") + SoundOf(Cue::Saved).clip); }
    std::string Label() { return lv.Get<Text>(kCell + "/Label").text; }

    LevelHost lv;
    HeldStore* store = nullptr;
    std::string plainLabel;
};

TEST_F(SaveConfirmation, WaitsUntilTheSaveIsDurableThenComesInTheNextFrame) {
    SaveIntoCell3();
    lv.RunFor(1.0);
    EXPECT_EQ(Chimes(), 0) << "chimed before the save was durable";
    EXPECT_EQ(Label(), plainLabel);

    store->durableUpTo = std::numeric_limits<std::uint64_t>::max();
    lv.Frames(1);
    EXPECT_EQ(Chimes(), 1);
    EXPECT_EQ(Label(), "Cell 3 has a save");
    lv.RunFor(0.5);
    EXPECT_EQ(Chimes(), 1) << "one save, one chime";
}

TEST_F(SaveConfirmation, AFailedWriteShowsSavingOffInsteadOfTheChime) {
    SaveIntoCell3();
    lv.Frames(1);
    store->saving = false;
    lv.RunFor(0.5);
    store->durableUpTo = std::numeric_limits<std::uint64_t>::max();  // a later batch lands
    lv.RunFor(0.5);
    EXPECT_EQ(Chimes(), 0);
    EXPECT_EQ(Label(), plainLabel);
    EXPECT_TRUE(lv.Shown("Overlay/SaveNotice/Banner"));
}

}  // namespace
}  // namespace lt::test
