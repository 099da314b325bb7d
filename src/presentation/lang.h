#pragma once
// The texts of a game level's panels (the bag's buttons, the pause menu, its settings
// and questions, and, where the level has them, admin mode, graphics, the advert offers,
// the death screen and the picture-quality list), in the language stored when the level
// starts. The language cannot change while a game level runs.
#include <string>

#include "platform/scene/registry.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "texts/language.h"

namespace lt {

class Lang : public Component {
public:
    LT_COMPONENT_TYPE(Lang)

    static constexpr int kFirstTexts = 15;
    static constexpr int kSecondTexts = 16;
    static constexpr int kQualityOptions = 6;

    void OnStart() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Langvich", Langvich);
        v("th", th);
        v("thNew", thNew);
        v("drp", drp);
        v("b", b);
    }
    std::string Langvich;   // read when the level starts
    LinkList<Text> th;      // always filled
    LinkList<Text> thNew;   // filled only when b is set
    Link<Dropdown> drp;     // its first six options, only when b is set
    bool b = false;         // the level has the second set of panels

private:
    void Fill(Language language);
};

}  // namespace lt
