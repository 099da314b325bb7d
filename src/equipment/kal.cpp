/*
 * Binds the keypad's button names to its methods; the lambdas capture this, so they must not be
 * called once the component is gone.
 */
#include "equipment/kal.h"

namespace lt {

void Kal::Operations(OperationList& ops) {
    ops("exi", [this] { exi(); });
    ops("b1", [this] { b1(); });
    ops("b2", [this] { b2(); });
    ops("b3", [this] { b3(); });
    ops("b4", [this] { b4(); });
    ops("b5", [this] { b5(); });
    ops("b6", [this] { b6(); });
    ops("b7", [this] { b7(); });
    ops("b8", [this] { b8(); });
    ops("b9", [this] { b9(); });
    ops("b0", [this] { b0(); });
    ops("plac", [this] { plac(); });
}

}  // namespace lt
