/*
 * Decides on arrival whether the level counts play or may show an advert, and OnUpdate then
 * follows one of the two paths. Levels share the count only through the stored kAdPlaySeconds, so
 * a level's OnRemove must run before the next OnStart for its seconds to be seen.
 */
#include "ads/ad_break.h"

#include "ads/ad_mob_interstitial.h"
#include "ads/interstitial_rule.h"
#include "persistence/keys.h"
#include "platform/loop/time.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

void AdBreak::OnStart() {
    const App& app = *Svc().app;
    inGameLevel_ = interstitial_rule::IsGameLevel(app.LevelIndex());
    due = interstitial_rule::Allows(app.PreviousLevelIndex(), app.LevelIndex(), Svc().store->GetFloat(keys::kAdPlaySeconds));
}

void AdBreak::OnUpdate() {
    const float dt = Svc().time->unscaledDelta;
    if (inGameLevel_) {
        played += dt;
        return;
    }
    if (!due) return;
    waited += dt;
    // Checked before Loaded(), so an advert that becomes ready on the frame that passes the limit
    // is not shown.
    if (waited > wait) {
        due = false;  // not loaded in time: the played seconds stay for the next arrival
        return;
    }
    if (!ad->Loaded()) return;
    due = false;
    ad->ShowAds();
    Svc().store->SetFloat(keys::kAdPlaySeconds, 0);
}

void AdBreak::OnRemove() {
    if (!inGameLevel_ || played <= 0) return;
    Store& store = *Svc().store;
    store.SetFloat(keys::kAdPlaySeconds, store.GetFloat(keys::kAdPlaySeconds) + played);
}

}  // namespace lt
