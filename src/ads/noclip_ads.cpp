/*
 * Ties a rewarded video to a stored unlock: `ad` is active while the value under `str` is not
 * kUnlocked, `gd` once it is. OnStart sets the two objects at once, while the network is set up
 * later by the SetUp sequence. ShowAds switches the listener off, and Relode switches it on and
 * asks for the next video.
 */
#include "ads/noclip_ads.h"

#include "platform/audio/audio_listener.h"
#include "platform/loop/log.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

void NoclipAds::Operations(OperationList& ops) {
    ops("ShowAds", [this] { ShowAds(); });
    ops("Relode", [this] { Relode(); });
}

void NoclipAds::OnStart() {
    StartSequence(SetUp());
    const bool unlocked = Svc().store->GetInt(str) == kUnlocked;
    ad->SetActive(!unlocked);
    gd->SetActive(unlocked);
}

Sequence NoclipAds::SetUp() {
    // The rest runs only after this wait, so OnStart goes on to set the two objects without
    // waiting for the network.
    co_await Wait(kSetUpWait);
    const BuildSettings& settings = Svc().app->Settings();
    if (AppID.empty()) AppID = settings.Get("ads.appId");
    if (RewardedAdSlotID.empty()) RewardedAdSlotID = settings.Get("ads.noclip");
    AdNetwork& ads = *Svc().ads;
    ads.Initialize(AppID);
    rewardBasedVideoAd = &ads.Rewarded();
    rewardBasedVideoAd->LoadAd(AdRequest::Empty(), RewardedAdSlotID);
    Link<NoclipAds> self(this);
    // The sequence ends but the handlers stay with the shared handle, so they look the component
    // up through a Link at each event.
    rewardBasedVideoAd->OnAdLoaded([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandlerOnLoaded(e); });
    rewardBasedVideoAd->OnAdRewarded([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandlerOnRewarded(e); });
    rewardBasedVideoAd->OnAdClosed([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandleRewardBasedVideoClosed(e); });
    rewardBasedVideoAd->OnAdLeavingApplication([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandleRewardBasedVideoLeftApplication(e); });
}

void NoclipAds::ShowAds() {
    // Before the set-up has run there is no handle: nothing is shown in the first second.
    if (!rewardBasedVideoAd || !rewardBasedVideoAd->IsLoaded()) return;
    // Placed after the check above, so the sound goes off only when a video is about to show.
    adl->enabled = false;
    rewardBasedVideoAd->Show();
}

// The sound comes back even if the handle is still null; only the loading depends on it.
void NoclipAds::Relode() {
    adl->enabled = true;
    if (rewardBasedVideoAd) rewardBasedVideoAd->LoadAd(AdRequest::Empty(), RewardedAdSlotID);
}

// Stores the unlock and swaps the objects straight away, giving the same state that OnStart would
// derive from the stored value on the next visit.
void NoclipAds::HandlerOnRewarded(const AdEventArgs&) {
    Svc().store->SetInt(str, kUnlocked);
    ad->SetActive(false);
    gd->SetActive(true);
    Svc().log->Line("Voznagrazd");
}

void NoclipAds::HandlerOnLoaded(const AdEventArgs&) { Svc().log->Line("Zagruzka"); }

}  // namespace lt
