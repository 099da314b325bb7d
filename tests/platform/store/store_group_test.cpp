// Groups: a save record written part-way can be taken back, leaving the slot as it was.
#include "store_test_support.h"

namespace lt {
namespace {

// The slot before the save starts: one of each kind, one key absent.
void WriteSlot(Store& store) {
    store.SetInt("slot1.level", 3);
    store.SetFloat("slot1.health", 0.5f);
    store.SetString("slot1.room", "cellar");
}

void ExpectSlotAsWritten(const Store& store) {
    EXPECT_EQ(store.GetInt("slot1.level"), 3);
    EXPECT_EQ(store.GetFloat("slot1.health"), 0.5f);
    EXPECT_EQ(store.GetString("slot1.room"), "cellar");
    EXPECT_FALSE(store.HasKey("slot1.key_found"));
}

// Overwrites, a kind change, a repeated write, a delete and a new key, all taken back.
void InterruptedSave(Store& store) {
    store.BeginGroup();
    store.SetInt("slot1.level", 4);
    store.SetInt("slot1.level", 5);
    store.SetString("slot1.health", "full");
    store.DeleteKey("slot1.room");
    store.SetInt("slot1.key_found", 1);
}

TEST_F(StoreTest, RollbackGroupRestoresPreviousValues) {
    for (auto& [name, store] : BothStores()) {
        SCOPED_TRACE(name);
        WriteSlot(*store);
        store->Commit();
        InterruptedSave(*store);
        store->RollbackGroup();
        ExpectSlotAsWritten(*store);
    }
}

// Writes made in the same frame before the group still land; the group's do not.
TEST_F(StoreTest, RollbackGroupRestoresTheWaitingBatch) {
    {
        auto store = OpenFile();
        store->SetInt("slot1.key_found", 1);
        store->Commit();
        WriteSlot(*store);
        store->DeleteKey("slot1.key_found");
        InterruptedSave(*store);
        store->RollbackGroup();
        store->Commit();
    }
    auto store = OpenFile();
    ExpectSlotAsWritten(*store);
}

TEST_F(StoreTest, EndGroupKeepsWrites) {
    for (auto& [name, store] : BothStores()) {
        SCOPED_TRACE(name);
        store->BeginGroup();
        store->SetInt("slot1.level", 9);
        store->DeleteKey("slot1.level");
        store->SetString("slot1.room", "attic");
        store->EndGroup();
        store->RollbackGroup();  // no group open: nothing to undo
        EXPECT_FALSE(store->HasKey("slot1.level"));
        EXPECT_EQ(store->GetString("slot1.room"), "attic");
    }
}

// A frame that ends in the middle of a record does not put half of it on the disk.
TEST_F(StoreTest, CommitWaitsForTheGroupToEnd) {
    auto store = OpenFile();
    store->BeginGroup();
    store->SetInt("slot1.level", 4);
    store->Commit();
    store->Flush();
    EXPECT_TRUE(Query(Path(), "SELECT * FROM settings").empty());
    store->SetInt("slot1.gold", 12);
    store->EndGroup();
    store->Flush();
    EXPECT_EQ(Query(Path(), "SELECT key FROM settings ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"slot1.gold"}, {"slot1.level"}}));
}

// A second BeginGroup does not move the mark: rollback goes back to the first one.
TEST_F(StoreTest, SecondBeginGroupExtendsTheOpenGroup) {
    for (auto& [name, store] : BothStores()) {
        SCOPED_TRACE(name);
        store->SetInt("slot1.level", 1);
        store->BeginGroup();
        store->SetInt("slot1.level", 2);
        store->BeginGroup();
        store->SetInt("slot1.level", 3);
        store->RollbackGroup();
        EXPECT_EQ(store->GetInt("slot1.level"), 1);
    }
}

// Closing the store in the middle of a record counts as an interrupted save.
TEST_F(StoreTest, ClosingWithAGroupOpenUndoesIt) {
    {
        auto store = OpenFile();
        WriteSlot(*store);
        store->Commit();
        InterruptedSave(*store);
    }
    ExpectSlotAsWritten(*OpenFile());
}

}  // namespace
}  // namespace lt
