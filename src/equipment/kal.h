#pragma once
// A keypad panel: ten digits, enter and close. The code lock it belongs to is dead, so
// only the close button does anything; the others take presses and change nothing.
#include "platform/ui/text.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Kal : public Component {
public:
    LT_COMPONENT_TYPE(Kal)

    void Operations(OperationList& ops) override;

    // Hides the panel (the object carrying the keypad, with its children).
    void exi() { Object().SetActive(false); }
    // The dead keys.
    void b1() {}
    void b2() {}
    void b3() {}
    void b4() {}
    void b5() {}
    void b6() {}
    void b7() {}
    void b8() {}
    void b9() {}
    void b0() {}
    void plac() {}

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("t1", t1);
        v("t2", t2);
    }
    Link<Text> t1, t2;  // the panel's two text slots
};

}  // namespace lt
