/*
 * Polls the covers once a frame and switches the controls off, or brings back those in hid_, when
 * the first cover appears or the last one goes.
 */
#include "menus/hide_under.h"

namespace lt {

void HideUnder::OnUpdate() {
    bool covered = false;
    for (const auto& cover : covers.items)
        if (cover.Get() && cover->ActiveInHierarchy()) covered = true;
    // Between changes nothing is touched, so a control switched on while covered stays on.
    if (covered == covered_) return;
    covered_ = covered;
    if (covered) {
        for (const auto& h : hidden.items)
            if (h.Get() && h->ActiveSelf()) {
                h->SetActive(false);
                hid_.push_back(h.Get());
            }
    } else {
        for (const auto& h : hid_)
            if (h.Get()) h->SetActive(true);
        hid_.clear();
    }
}

}  // namespace lt
