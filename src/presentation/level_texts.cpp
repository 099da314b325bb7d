/*
 * Writes the wording of the stored language into the labels, once at start and, with `follow`,
 * again whenever the stored code changes.
 */
#include "presentation/level_texts.h"

#include <stdexcept>

#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/language.h"

namespace lt {

void LevelTexts::Validate() const {
    if (russian.size() != labels.size() || english.size() != labels.size())
        throw std::runtime_error("LevelTexts: " + std::to_string(labels.size()) + " labels but " + std::to_string(russian.size()) +
                                 " Russian and " + std::to_string(english.size()) + " English wordings");
}

void LevelTexts::OnStart() { Apply(); }

void LevelTexts::OnUpdate() {
    if (follow) Apply();
}

void LevelTexts::Apply() {
    std::string code = ReadLanguageCode(*Svc().store, LanguageDefault::None);
    // With `follow` this runs every frame, so an unchanged code ends here before any label is
    // written.
    if (code == shown_) return;
    shown_ = code;
    const Language language = LanguageOf(code);
    // The code is already remembered, so an unknown one is handled once; the labels keep the words
    // they show at that moment.
    if (language == Language::Other) return;
    const std::vector<std::string>& words = language == Language::Russian ? russian : english;
    for (std::size_t i = 0; i < labels.size() && i < words.size(); ++i) labels[i]->text = words[i];
}

}  // namespace lt
