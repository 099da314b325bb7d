/*
 * Turns slider values into the colour and size of both joystick images and lays out the look area
 * for one of two control modes. OnStart restores the saved values and mode, OnUpdate re-applies
 * the sliders while bl is set, and Contr switches the mode through ApplyLayout. Nothing reaches
 * the store until Save is called.
 */
#include "menus/color_jost.h"

#include "persistence/keys.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

namespace {

// The look area per mode, applied in this order.
struct Layout {
    bool image;
    Vec2 anchorMax, anchorMin, offsetMin, offsetMax;
};
constexpr Layout kLayouts[2] = {
    {false, {1, 1}, {0, 0}, {0, 0}, {1, 1}},
    {true, {0.9696416f, 0.5756143f}, {0.6532831f, 0.01677149f}, {-0.5f, -0.5f}, {-0.5f, -1.5f}},
};

}  // namespace

void ColorJost::Operations(OperationList& ops) {
    ops("Contr", [this] { Contr(); });
    ops("Save", [this] { Save(); });
}

void ColorJost::OnStart() {
    // Taken first, because Size() at the end of this method writes through both.
    r1 = j1->Object().GetComponent<Rect>();
    r2 = j2->Object().GetComponent<Rect>();
    Store& store = *Svc().store;
    if (store.GetInt(keys::kJoystickSaved) != 0) {
        sr->SetValue(store.GetFloat(keys::kJoystickRed));
        sg->SetValue(store.GetFloat(keys::kJoystickGreen));
        sb->SetValue(store.GetFloat(keys::kJoystickBlue));
        sa->SetValue(store.GetFloat(keys::kJoystickAlpha));
        ss->SetValue(store.GetFloat(keys::kJoystickSize));
    }
    // Any nonzero stored mode becomes 1, so the index stays within the two rows of kLayouts.
    ApplyLayout(store.GetInt(keys::kControlMode) != 0 ? 1 : 0);
    Tint();
    Size();
}

void ColorJost::OnUpdate() {
    if (!bl) return;
    // A slider at 0.5 gives 40, and one at 0 still leaves a side of 10.
    s = ss->Value() * 60 + 10;
    Tint();
    Size();
}

void ColorJost::Tint() {
    const Color c{sr->Value(), sg->Value(), sb->Value(), sa->Value()};
    j1->color = c;
    j2->color = c;
}

void ColorJost::Size() {
    r1->SetSize({s, s});
    r2->SetSize({s, s});
}

void ColorJost::ApplyLayout(int m) {
    const Layout& l = kLayouts[m];
    CrA->enabled = l.image;
    rk->SetLocalPosition({0, 0, 0});
    rk->SetAnchorMax(l.anchorMax);
    rk->SetAnchorMin(l.anchorMin);
    rk->SetOffsetMin(l.offsetMin);
    rk->SetOffsetMax(l.offsetMax);
    rk->SetAnchoredPosition({0, 0});
    rk->SetLocalScale({1, 1, 1});
    Mg->cntrla = m;
    cntrla2 = m;
    // After mode 1 this holds 0, so the next Contr goes back.
    cntrla = 1 - m;
}

void ColorJost::Contr() {
    // cntrla is also a level field; a value other than 0 or 1 would index outside kLayouts.
    if (cntrla == 0 || cntrla == 1) ApplyLayout(cntrla);
}

void ColorJost::Save() {
    Store& store = *Svc().store;
    store.SetInt(keys::kJoystickSaved, 1);
    store.SetFloat(keys::kJoystickRed, sr->Value());
    store.SetFloat(keys::kJoystickGreen, sg->Value());
    store.SetFloat(keys::kJoystickBlue, sb->Value());
    store.SetFloat(keys::kJoystickAlpha, sa->Value());
    store.SetFloat(keys::kJoystickSize, ss->Value());
    store.SetInt(keys::kControlMode, cntrla2);
}

}  // namespace lt
