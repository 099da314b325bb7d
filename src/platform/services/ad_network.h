#pragma once
// The mobile advertising network: interstitial adverts per ad unit, and one rewarded-video
// handle shared by the whole application, whose events reach every subscriber whichever
// component asked for the video. The game reaches it through Services::ads; the build has
// one backend (the simulated network), tests drive it through a script or the shared
// advert decision.
//
// Every event is delivered later, on the game thread, from the network's own step of the
// loop, never from inside a call. Handlers subscribed by a level's components are dropped
// when that level goes; its interstitials are released with it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lt {

// An advert request. The game asks with an empty one (no targeting).
struct AdRequest {
    static AdRequest Empty() { return {}; }
};

// What an advert event carries: the ad unit it concerns, and what a reward earned.
struct AdEventArgs {
    std::string adUnit;
    std::string rewardType;  // rewarded events only
    double rewardAmount = 0;
};
using AdEventHandler = std::function<void(const AdEventArgs&)>;

// One interstitial, as the network hands it out. An id that was released (or whose level
// went) is stale: loads and shows through it do nothing, and it never reports loaded.
struct InterstitialId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: never created
    explicit operator bool() const { return generation != 0; }
    bool operator==(const InterstitialId&) const = default;
};

// The shared rewarded-video handle: one video at a time, loaded for an ad unit.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Asks for a video of that ad unit; a loaded one is dropped. Ignored while one shows.
    virtual void LoadAd(const AdRequest& request, std::string_view adUnit) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; nothing when none is loaded.
    virtual void Show() = 0;
    virtual void OnAdLoaded(AdEventHandler handler) = 0;
    virtual void OnAdRewarded(AdEventHandler handler) = 0;  // watched to its end
    virtual void OnAdClosed(AdEventHandler handler) = 0;
    virtual void OnAdLeavingApplication(AdEventHandler handler) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the network for an application; calling it again changes nothing. Until it is
    // started, nothing loads.
    virtual void Initialize(std::string_view appId) = 0;
    virtual bool IsInitialized() const = 0;

    // ---- Interstitials ----
    virtual InterstitialId CreateInterstitial(std::string_view adUnit) = 0;
    virtual void LoadInterstitial(InterstitialId ad, const AdRequest& request) = 0;
    virtual bool IsInterstitialLoaded(InterstitialId ad) const = 0;
    // Shows the loaded interstitial; nothing when it is not loaded.
    virtual void ShowInterstitial(InterstitialId ad) = 0;
    // Releases it: its id goes stale and its handlers are dropped.
    virtual void ReleaseInterstitial(InterstitialId ad) = 0;
    virtual void OnInterstitialClosed(InterstitialId ad, AdEventHandler handler) = 0;
    virtual void OnInterstitialLeavingApplication(InterstitialId ad, AdEventHandler handler) = 0;

    // ---- The one rewarded-video handle of the application ----
    virtual RewardedVideo& Rewarded() = 0;
};

}  // namespace lt
