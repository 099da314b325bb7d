// The simulated adverts speak the player's stored language, and English otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/advert_wording.h"
#include "persistence/keys.h"
#include "platform/store/store.h"

namespace lt {
namespace {

// A stored language code and the two captions it must lead to.
struct WordingCase {
    const char* name;
    std::optional<std::string> stored;  // "Langvich", absent when empty
    const char* title;
    const char* skip;
};

class AdvertWordingTest : public ::testing::TestWithParam<WordingCase> {};

TEST_P(AdvertWordingTest, FollowsTheStoredLanguage) {
    const WordingCase& c = GetParam();
    // A new store for each case, so no language carries over from the one before.
    auto store = OpenMemoryStore();
    // An absent language leaves the key unwritten, which is a different path from storing a code
    // without wording; both must end in English.
    if (c.stored) store->SetString(keys::kLanguage, *c.stored);
    AdvertWording w = AdvertWordingFor(*store);
    EXPECT_EQ(w.title, c.title);
    EXPECT_EQ(w.skip, c.skip);
    // These two only have to be present, so their text can change without touching the cases.
    EXPECT_FALSE(w.visit.empty());
    EXPECT_FALSE(w.rewardEarned.empty());
}

// DE stands for a code that is stored but has no wording of its own.
INSTANTIATE_TEST_SUITE_P(Languages, AdvertWordingTest,
                         ::testing::Values(WordingCase{"Russian", "RU", "Реклама", "Пропустить"},
                                           WordingCase{"English", "EN", "Advertisement", "Skip"},
                                           WordingCase{"NoneStored", std::nullopt, "Advertisement", "Skip"},
                                           WordingCase{"AnotherCode", "DE", "Advertisement", "Skip"}),
                         [](const ::testing::TestParamInfo<WordingCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lt
