#pragma once
// Stands in for the privacy consent panel in the main menu until the panel itself is
// there: it takes the language switch's calls and only counts them, so the switch runs
// its whole change (and stores the language) with a panel linked.
#include "platform/scene/registry.h"
#include "presentation/consent_language.h"

namespace lt {

class ConsentStandIn : public ConsentLanguageBase {
public:
    LT_COMPONENT_TYPE(ConsentStandIn)

    void RU() override { ++russianCalls; }
    void EN() override { ++englishCalls; }

    void Fields(FieldVisitor& v) override {
        v("Langvich", Langvich);
        v("russianCalls", russianCalls);
        v("englishCalls", englishCalls);
    }
    int russianCalls = 0;
    int englishCalls = 0;
};

}  // namespace lt
