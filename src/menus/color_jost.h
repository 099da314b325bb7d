#pragma once
// The look of the two touch joysticks (four colour sliders and a size slider) and the
// control mode: mode 0 looks from anywhere on the screen and turns fast, mode 1 looks
// from a box in the lower right (shown) and turns gently. The in-game menu gets the mode
// in its `cntrla` and turns it into the look speed.
#include "menus/menu_game.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"

namespace lt {

class ColorJost : public Component {
public:
    LT_COMPONENT_TYPE(ColorJost)

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;

    // ---- Operations ----
    void Contr();  // switches to the other control mode
    void Save();   // keeps the joysticks' look and the mode

    // Lays the look area out for mode `m` (0 or 1) and hands the mode on.
    void ApplyLayout(int m);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("j1", j1);
        v("j2", j2);
        v("s", s);
        v("bl", bl);
        v("sr", sr);
        v("sg", sg);
        v("sb", sb);
        v("sa", sa);
        v("ss", ss);
        v("r1", r1);
        v("r2", r2);
        v("cntrla", cntrla);
        v("cntrla2", cntrla2);
        v("CrA", CrA);
        v("rk", rk);
        v("Mg", Mg);
    }
    Link<Image> j1, j2;              // the two joystick images
    float s = 0;                     // joystick size: both sides of both images
    bool bl = false;                 // live preview: the sliders apply every frame
    Link<Slider> sr, sg, sb, sa;     // red, green, blue, opacity
    Link<Slider> ss;                 // size = ss x 60 + 10
    Link<Rect> r1, r2;               // the images' rectangles, taken at start
    int cntrla = 0;                  // the mode the next switch turns on
    int cntrla2 = 0;                 // the mode in force
    Link<Image> CrA;                 // the look-area image, shown in mode 1 only
    Link<Rect> rk;                   // the look area
    Link<MenuGame> Mg;               // gets the mode

private:
    void Tint();
    void Size();
};

}  // namespace lt
