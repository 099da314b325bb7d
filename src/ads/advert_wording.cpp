/*
 * Turns the stored language code into a Language, replaces Other with English, and looks up the
 * overlay's texts in the order AdvertWording's members take them.
 */
#include "ads/advert_wording.h"

#include "texts/texts.h"

namespace lt {

AdvertWording AdvertWordingFor(const Store& store) {
    Language language = LanguageOf(ReadLanguageCode(store, LanguageDefault::EnglishWhenAbsent));
    if (language == Language::Other) language = Language::English;
    return {*Localised(Tx("advert.title"), language), *Localised(Tx("advert.skip"), language),
            *Localised(Tx("advert.visit"), language), *Localised(Tx("advert.rewardEarned"), language)};
}

}  // namespace lt
