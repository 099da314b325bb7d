// Kinds, absent reads, keys, overwrite, removal, and what survives a reopen.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "store_test_support.h"

namespace lt {
namespace {

using namespace std::string_literals;

// One value to store, or none. `kind` has no default and comes first; the rest default to zero or
// empty, so a case fills the fields up to the one it needs, as in `{kFloat, 0, 2.5f}`.
struct Write {
    enum Kind { kNone, kInt, kFloat, kText } kind;
    int i = 0;
    float f = 0;
    const char* text = "";
};

// `kNone` leaves the key untouched, which lets the absent case run through the same checks as the
// stored ones.
void Apply(Store& store, std::string_view key, const Write& write) {
    switch (write.kind) {
        case Write::kNone: break;
        case Write::kInt: store.SetInt(key, write.i); break;
        case Write::kFloat: store.SetFloat(key, write.f); break;
        case Write::kText: store.SetString(key, write.text); break;
    }
}

// Reads never take a default: whatever is not stored under the asked kind reads as zero.
TEST_F(StoreTest, ReadsByKind) {
    // What is written under one key and what each getter must then return; a getter of another
    // kind than the stored one is expected to give zero or empty text.
    struct Case {
        const char* what;
        Write write;
        int as_int;
        float as_float;
        const char* as_text;
        bool has;
    };
    const Case cases[] = {
        {"absent", {Write::kNone}, 0, 0.0f, "", false},
        {"int", {Write::kInt, 7}, 7, 0.0f, "", true},
        {"float", {Write::kFloat, 0, 2.5f}, 0, 2.5f, "", true},
        {"text", {Write::kText, 0, 0, "seven"}, 0, 0.0f, "seven", true},
        {"text that looks like a number", {Write::kText, 0, 0, "7"}, 0, 0.0f, "7", true},
        {"stored zero is present", {Write::kInt, 0}, 0, 0.0f, "", true},
        {"stored empty text is present", {Write::kText, 0, 0, ""}, 0, 0.0f, "", true},
    };
    for (auto& [name, store] : BothStores()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            // The case's name makes the key unique, so cases share one store and the absent case
            // really reads a key nobody has set.
            const std::string key = "read."s + c.what;
            Apply(*store, key, c.write);
            EXPECT_EQ(store->GetInt(key), c.as_int);
            EXPECT_EQ(store->GetFloat(key), c.as_float);
            EXPECT_EQ(store->GetString(key), c.as_text);
            // Only `HasKey` tells a stored zero or empty text from an absent key: the three
            // getters answer alike for both.
            EXPECT_EQ(store->HasKey(key), c.has);
        }
    }
}

// A key holds one kind at a time. Each set must drop the previous value, so after 3 becomes
// "three" the int read gives 0, not the old 3.
TEST_F(StoreTest, SetReplacesAnotherKind) {
    for (auto& [name, store] : BothStores()) {
        SCOPED_TRACE(name);
        store->SetInt("hero.lives", 3);
        store->SetString("hero.lives", "three");
        EXPECT_EQ(store->GetInt("hero.lives"), 0);
        EXPECT_EQ(store->GetString("hero.lives"), "three");
        store->SetFloat("hero.lives", 3.5f);
        EXPECT_EQ(store->GetString("hero.lives"), "");
        EXPECT_EQ(store->GetFloat("hero.lives"), 3.5f);
    }
}

TEST_F(StoreTest, DeleteKeyRemovesOnlyThatKey) {
    for (auto& [name, store] : BothStores()) {
        SCOPED_TRACE(name);
        store->SetInt("slot1.level", 4);
        store->SetInt("slot2.level", 6);
        store->DeleteKey("slot1.level");
        // Deleting a key that was never stored must do nothing; the read of slot 2 below would
        // show if it harmed a neighbour.
        store->DeleteKey("never.stored");
        EXPECT_FALSE(store->HasKey("slot1.level"));
        EXPECT_EQ(store->GetInt("slot1.level"), 0);
        EXPECT_EQ(store->GetInt("slot2.level"), 6);
    }
    // And the removal reaches the disk.
    auto store = OpenFile();
    store->SetInt("gone", 1);
    store->Commit();
    // This removal gets no `Commit` of its own, so closing the store has to carry it to the file
    // before the reopen.
    store->DeleteKey("gone");
    store.reset();
    EXPECT_FALSE(OpenFile()->HasKey("gone"));
}

// Keys are exact bytes: case, spaces and quote marks all matter and none of it is SQL.
TEST_F(StoreTest, KeysAreExactText) {
    // The last key needs the `s` suffix to keep its NUL byte; as a plain literal it would end
    // after "a". The empty key counts as a key like the others.
    const std::string keys[] = {"volume", "Volume", "volume ", "", "it's \"quoted\"",
                                "x'); DROP TABLE settings; --", "ключ", "a\0b"s};
    {
        auto store = OpenFile();
        // Values start at 1 because a lost key reads as 0. Two keys folded into one would show
        // too: "volume" must give 1 and "Volume" 2.
        for (size_t i = 0; i < std::size(keys); ++i) store->SetInt(keys[i], static_cast<int>(i) + 1);
        store->Commit();
    }
    auto store = OpenFile();
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 1);
    }
    EXPECT_FALSE(store->HasKey("VOLUME"));
    // This key would exist if "a\0b" had been cut at its NUL on the way to the file.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(log.Lines().empty());
}

// Compares floats by representation, since `==` calls -0.0f and 0.0f equal although their bits are
// 0x80000000 and 0. The copy through `memcpy` avoids reading a float through an integer pointer.
uint32_t Bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Written, committed, closed and opened again: every value comes back bit for bit.
TEST_F(StoreTest, EveryKindSurvivesReopenExactly) {
    // Values that a detour through short decimal text or a flush to zero would damage: signed
    // zero, the smallest subnormal, the range ends, infinities, and the float right after 1. A
    // double holds each float exactly, so a real column can return the same bits.
    const float floats[] = {0.1f,     -0.0f,    1.0f / 3.0f, std::numeric_limits<float>::denorm_min(),
                            FLT_MIN,  FLT_MAX,  -FLT_MAX,    16777215.0f,
                            HUGE_VALF, -HUGE_VALF, std::nextafter(1.0f, 2.0f)};
    const int ints[] = {INT_MIN, INT_MAX, -1, 0};
    const std::string texts[] = {"", "plain", "ünïcødé ✓", "nul\0inside"s, std::string(20000, 'x')};
    {
        auto store = OpenFile();
        for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(ints); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(texts); ++i) store->SetString("t" + std::to_string(i), texts[i]);
        // NaN is kept out of the table above because SQLite stores it as NULL, so its bits cannot
        // be expected back, only that it reads as NaN.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->Commit();
        store->Flush();
    }
    auto store = OpenFile();
    for (size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        EXPECT_EQ(Bits(store->GetFloat("f" + std::to_string(i))), Bits(floats[i]));
    }
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->GetInt("i" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(store->GetString("t" + std::to_string(i)), texts[i]);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_TRUE(log.Lines().empty());
}

// What the README promises someone opening the file with the sqlite3 client.
TEST_F(StoreTest, FileLayoutIsPlainToRead) {
    auto store = OpenFile();
    store->SetInt("audio.music", 80);
    // 0.75 is exact in binary, so it prints as typed; 0.1f widened to a double would show extra
    // digits in the query below.
    store->SetFloat("look.sensitivity", 0.75f);
    store->SetString("hero.name", "Mira");
    store->Commit();
    store->Flush();
    using Rows = std::vector<std::vector<std::string>>;
    // Read over a second connection while the store is still open, so the commit and flush above
    // must come first. Ordering by key fixes the order of the rows.
    EXPECT_EQ(Query(Path(), "SELECT key, kind, typeof(value), value FROM settings ORDER BY key"),
              (Rows{{"audio.music", "int", "integer", "80"},
                    {"hero.name", "text", "text", "Mira"},
                    {"look.sensitivity", "float", "real", "0.75"}}));
    EXPECT_EQ(Query(Path(), "PRAGMA user_version"), (Rows{{"1"}}));
    // WAL mode is recorded in the database file itself, which is why this separate connection sees
    // it.
    EXPECT_EQ(Query(Path(), "PRAGMA journal_mode"), (Rows{{"wal"}}));
}

// Writes are seen at once in memory but reach the disk only when the frame commits.
TEST_F(StoreTest, WritesReachTheDiskAtCommit) {
    auto store = OpenFile();
    store->SetInt("checkpoint", 2);
    EXPECT_EQ(store->GetInt("checkpoint"), 2);
    // A flush without a commit must not let the pending write out. `Query` reports a failure if
    // the table is missing, so the empty result below means a table with no rows.
    store->Flush();
    EXPECT_TRUE(Query(Path(), "SELECT * FROM settings").empty());
    store->Commit();
    store->Flush();
    EXPECT_EQ(Query(Path(), "SELECT value FROM settings WHERE key = 'checkpoint'").size(), 1u);
}

// The folder of the file is made when it is missing.
TEST_F(StoreTest, MissingFolderIsCreated) {
    {
        auto store = OpenFile("saves/profile/settings.db");
        // No commit here: leaving the block closes the store, and that alone must save the value.
        store->SetInt("made", 1);
    }
    EXPECT_EQ(OpenFile("saves/profile/settings.db")->GetInt("made"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace lt
