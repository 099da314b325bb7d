/*
 * Reads the stored language when the level starts and writes the matching wording into the linked
 * labels, slot by slot. The tables below and the level's link lists are matched by position alone,
 * so reordering either one puts texts on the wrong labels.
 */
#include "presentation/lang.h"

#include <algorithm>

#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt {

namespace {
// A text appears twice where two panels each have their own label for it: yes and no fill slots 8
// and 9, and again 12 and 13.
constexpr TextId kFirst[Lang::kFirstTexts] = {
    Tx("game.back"), Tx("game.throwAway"), Tx("game.take"), Tx("game.menu"), Tx("game.sensitivity"),
    Tx("game.save"), Tx("game.saving"), Tx("game.volume"), Tx("game.yes"), Tx("game.no"),
    Tx("game.loading"), Tx("game.toMainMenu"), Tx("game.yes"), Tx("game.no"), Tx("game.controlMode"),
};
constexpr TextId kSecond[Lang::kSecondTexts] = {
    Tx("game.adminMode"), Tx("game.graphics"), Tx("game.bright"), Tx("game.back"),
    Tx("game.noclipOffer"), Tx("game.clickToStart"), Tx("game.lightOffer"), Tx("game.clickToStart"),
    Tx("game.on"), Tx("game.off"), Tx("game.on"), Tx("game.off"),
    Tx("game.youDie"), Tx("game.newGame"), Tx("game.secondChance"), Tx("game.back"),
};
constexpr TextId kQuality[Lang::kQualityOptions] = {
    Tx("quality.0"), Tx("quality.1"), Tx("quality.2"), Tx("quality.3"), Tx("quality.4"), Tx("quality.5"),
};

// A slot the level leaves empty (null) is a panel this level does not have.
template <std::size_t N>
void FillSlots(const LinkList<Text>& labels, const TextId (&ids)[N], Language language) {
    // Stops at the shorter of the two, so labels beyond the table keep the level's text.
    for (std::size_t i = 0; i < labels.size() && i < N; ++i)
        if (Text* label = labels.items[i].Get()) label->text = *Localised(ids[i], language);
}
}  // namespace

void Lang::OnStart() {
    Langvich = ReadLanguageCode(*Svc().store, LanguageDefault::None);
    Fill(LanguageOf(Langvich));
}

void Lang::Fill(Language language) {
    if (language == Language::Other) return;
    FillSlots(th, kFirst, language);
    // Without the second set the drop-down is not touched either, so drp is needed only when b is
    // set.
    if (!b) return;
    FillSlots(thNew, kSecond, language);
    std::vector<std::string> options = drp->options;
    // Grows a short list but never cuts a long one: four options become six, while a seventh keeps
    // its wording.
    if (options.size() < std::size(kQuality)) options.resize(std::size(kQuality));
    for (std::size_t i = 0; i < std::size(kQuality); ++i) options[i] = *Localised(kQuality[i], language);
    drp->SetOptions(std::move(options));
}

}  // namespace lt
