#pragma once
// The brightness hint of the game levels, shown once with the settings panel the first
// time its control is used (stored "ge" = 1); ObnulNew re-arms it whenever its level
// starts. Okey explains the control settings page until its OK button hides it.
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace lt {

class InfoCthoEstSvet : public Component {
public:
    LT_COMPONENT_TYPE(InfoCthoEstSvet)

    void Operations(OperationList& ops) override;
    void OnStart() override;

    void Off();    // shows the hint and the settings, once
    void Okeyy();  // hides the hint

    void Fields(FieldVisitor& v) override {
        v("Info", Info);
        v("Seti", Seti);
        v("b", b);
        v("lang", lang);
        v("Langvich", Langvich);
    }
    Link<GameObject> Info;  // the hint
    Link<GameObject> Seti;  // the settings panel shown with it
    bool b = true;          // the hint may still be shown
    Link<Text> lang;        // the hint's text
    std::string Langvich;
};

class ObnulNew : public Component {
public:
    LT_COMPONENT_TYPE(ObnulNew)
    void OnStart() override;
};

class Okey : public Component {
public:
    LT_COMPONENT_TYPE(Okey)

    void Operations(OperationList& ops) override;
    void OnStart() override;

    void Dert() { This->SetActive(false); }  // hides the explanation

    void Fields(FieldVisitor& v) override {
        v("This", This);
        v("lang", lang);
        v("Langvich", Langvich);
    }
    Link<GameObject> This;  // the explanation panel
    Link<Text> lang;
    std::string Langvich;
};

}  // namespace lt
