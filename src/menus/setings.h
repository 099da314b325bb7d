#pragma once
// The main menu's settings panel: three pages stepped through with two arrows, the
// volume bar (sounds), the look-sensitivity bar with its number field, and the page of
// the language switch. It keeps the volume and the sensitivity, sets the stored picture
// quality at start, and the volume bar is the master volume of every sound as it moves.
//
// `Obj` by index: 0 the sounds page, 1 and 2 the sensitivity page, 3 the language page.
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"

namespace lt {

class Setings : public Component {
public:
    LT_COMPONENT_TYPE(Setings)

    static constexpr int kPages = 3;
    static constexpr float kBarStop = 0.99f;

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;

    // ---- Operations for the panel's controls ----
    void Tydi() { ++i; }           // the right arrow
    void Sydi() { --i; }           // the left arrow
    void CanInp() { ger = true; }  // the player took hold of the sensitivity bar
    void GFl() { ger = false; }    // ...and let go
    void CanRed();                 // applies the number typed into the field
    void Save();                   // keeps the volume and the sensitivity

    // The bar position for a sensitivity number: number / 80 - 0.24.
    static float BarFor(float number);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("T", T);
        v("i", i);
        v("zv", zv);
        v("yt", yt);
        v("zvy", zvy);
        v("ypr", ypr);
        v("yp", yp);
        v("Langvich", Langvich);
        v("ger", ger);
        v("Obj", Obj);
    }
    Link<Text> T;             // the page title
    int i = 0;                // page: 0 sounds, 1 sensitivity, 2 language
    Link<Scrollbar> zv;       // volume 0..1
    Link<Scrollbar> yt;       // sensitivity bar 0..1
    float zvy = 0;            // the volume bar's value, copied every frame
    float ypr = 0;            // sensitivity factor 0.2 + 0.8 x bar
    Link<InputField> yp;      // the sensitivity number
    std::string Langvich;     // "RU" or "EN"; an empty code reads as "RU"
    bool ger = false;         // the number follows the bar while it is held
    LinkList<GameObject> Obj; // the pages' contents, table above

private:
    void ShowPage();
};

}  // namespace lt
