/*
 * Runs one interstitial at a time through a cycle. OnStart fills empty identifiers from the build
 * settings and creates the first; ShowAds switches the listener off and shows it; the closed or
 * leaving event leads to RelodeX, which restores the sound and replaces the advert. `adl` must be
 * linked before either of the last two runs.
 */
#include "ads/ad_mob_interstitial.h"

#include "platform/audio/audio_listener.h"
#include "platform/services/app.h"
#include "platform/services/services.h"

namespace lt {

void AdMobInterstitial::Operations(OperationList& ops) {
    ops("ShowAds", [this] { ShowAds(); });
    ops("RelodeX", [this] { RelodeX(); });
}

void AdMobInterstitial::OnStart() {
    const BuildSettings& settings = Svc().app->Settings();
    if (AppID.empty()) AppID = settings.Get("ads.appId");
    if (InterstitialAdSlotID.empty()) InterstitialAdSlotID = settings.Get("ads.interstitial");
    Svc().ads->Initialize(AppID);
    CreateAndLoad();
}

void AdMobInterstitial::CreateAndLoad() {
    AdNetwork& ads = *Svc().ads;
    interstitialAd = ads.CreateInterstitial(InterstitialAdSlotID);
    ads.LoadInterstitial(interstitialAd, AdRequest::Empty());
    // Each new interstitial is subscribed afresh: the handlers of a released one are gone,
    // and without them the second advert would leave the game silent.
    Link<AdMobInterstitial> self(this);
    // The handlers hold a Link, not `this`, and look it up on each event, so one that arrives
    // after the component is gone does nothing.
    ads.OnInterstitialClosed(interstitialAd, [self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandlerOnClosed(e); });
    ads.OnInterstitialLeavingApplication(interstitialAd, [self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandleOnAdLeavingApplication(e); });
}

bool AdMobInterstitial::Loaded() const { return Svc().ads->IsInterstitialLoaded(interstitialAd); }

void AdMobInterstitial::ShowAds() {
    // Must come before the sound goes off: only RelodeX brings it back, and with no advert shown
    // there would be no closing event to call it.
    if (!Loaded()) return;
    adl->enabled = false;
    Svc().ads->ShowInterstitial(interstitialAd);
}

void AdMobInterstitial::RelodeX() {
    adl->enabled = true;
    // Released before CreateAndLoad, which overwrites the id of the old advert.
    Svc().ads->ReleaseInterstitial(interstitialAd);
    CreateAndLoad();
}

}  // namespace lt
