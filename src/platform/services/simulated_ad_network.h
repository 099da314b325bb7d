#pragma once
// The advertising network of this build, simulated. A load completes a short while later
// (unscaled time) and is reported as loaded; a shown advert is, in a window, a full-screen
// overlay with a close button and a button that leaves the game through the advert; a
// rewarded video grants only when watched to its end, and the overlay then stays until
// closed. Headless (and whenever the script has decided) an advert ends at the network's
// next step with the decided outcome, run to its end when none was decided.
//
// Events run from BeforeUpdate, on the game thread, never from inside a call. A handler
// that reads an empty link is ended there and noted in the engine's report log.
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/engine_module.h"
#include "platform/services/ad_network.h"
#include "platform/services/advert_overlay.h"
#include "platform/services/advert_decision.h"

namespace lt {

class GameObject;
class Text;

struct SimulatedAdNetworkDef {
    float loadSeconds = 1;  // unscaled seconds from a load to loaded
    float playSeconds = 5;  // length of a rewarded video in a window
    bool headless = true;
    AdvertWordingSource wording;  // the overlay's words; English when not given
};

class SimulatedAdNetwork final : public AdNetwork, public EngineModule {
public:
    // `decision` is shared with the video-advert service; the network keeps its own when null.
    explicit SimulatedAdNetwork(SimulatedAdNetworkDef def = {}, AdvertDecision* decision = nullptr);
    ~SimulatedAdNetwork() override;

    // ---- AdNetwork ----
    void Initialize(std::string_view appId) override;
    bool IsInitialized() const override { return !appId_.empty(); }
    InterstitialId CreateInterstitial(std::string_view adUnit) override;
    void LoadInterstitial(InterstitialId ad, const AdRequest& request) override;
    bool IsInterstitialLoaded(InterstitialId ad) const override;
    void ShowInterstitial(InterstitialId ad) override;
    void ReleaseInterstitial(InterstitialId ad) override;
    void OnInterstitialClosed(InterstitialId ad, AdEventHandler handler) override;
    void OnInterstitialLeavingApplication(InterstitialId ad, AdEventHandler handler) override;
    RewardedVideo& Rewarded() override { return rewarded_; }

    void SetNextOutcome(AdvertOutcome outcome) { decision_->Decide(outcome); }
    // Plays the adverts as in a window (with the overlay, a rewarded video for a few
    // seconds) or headless: a recorded window run replays so (`videos window`).
    void PlayAsInWindow(bool window) { def_.headless = !window; }
    const std::string& AppId() const { return appId_; }
    bool Showing() const { return showing_.has_value(); }
    // Ad units shown so far, in order (tests, the development overlay).
    const std::vector<std::string>& ShownAdUnits() const { return shown_; }
    // The overlay's buttons, as a touch on them would (window only).
    void Close() { pressed_ = Press::Close; }
    void LeaveThroughAdvert() { pressed_ = Press::Leave; }

    // ---- EngineModule ----
    void BeforeUpdate(Scene& scene) override;
    void OnLevelUnloading(Scene& scene) override;

private:
    enum class Load { None, Loading, Loaded };
    enum class Press { None, Close, Leave };

    class SharedRewarded final : public RewardedVideo {
    public:
        explicit SharedRewarded(SimulatedAdNetwork& net) : net_(net) {}
        void LoadAd(const AdRequest& request, std::string_view adUnit) override;
        bool IsLoaded() const override { return load == Load::Loaded && !net_.showing_; }
        void Show() override;
        void OnAdLoaded(AdEventHandler h) override { loaded.push_back(std::move(h)); }
        void OnAdRewarded(AdEventHandler h) override { rewarded.push_back(std::move(h)); }
        void OnAdClosed(AdEventHandler h) override { closed.push_back(std::move(h)); }
        void OnAdLeavingApplication(AdEventHandler h) override { left.push_back(std::move(h)); }

        std::string adUnit;
        Load load = Load::None;
        double readyAt = 0;
        std::vector<AdEventHandler> loaded, rewarded, closed, left;

    private:
        SimulatedAdNetwork& net_;
    };

    struct InterstitialState {
        std::uint32_t generation = 0;
        bool live = false;
        std::string adUnit;
        Load load = Load::None;
        double readyAt = 0;
        std::vector<AdEventHandler> closed, left;
    };

    struct Playing {
        bool rewardedVideo = false;
        InterstitialId interstitial;
        std::string adUnit;
        std::optional<AdvertOutcome> decided;  // ends at the next step with this
        double endsAt = 0;                     // a rewarded video's end, in a window
        bool rewardGiven = false;
        GameObject* overlay = nullptr;
        Text* label = nullptr;
        AdvertWording words;
    };

    InterstitialState* Live(InterstitialId ad);
    const InterstitialState* Live(InterstitialId ad) const;
    bool CanLoad(const std::string& what);
    void Start(bool rewardedVideo, InterstitialId ad, const std::string& adUnit);
    void CompleteLoads(Scene& scene);
    void Step(Scene& scene);
    void End(Scene& scene, AdvertOutcome how);
    void Reward(Scene& scene);
    void Deliver(Scene& scene, std::vector<AdEventHandler> handlers, const AdEventArgs& args);
    void BuildOverlay(Scene& scene, Playing& p);
    void UpdateOverlay(Playing& p);

    SimulatedAdNetworkDef def_;
    AdvertDecision ownDecision_;
    AdvertDecision* decision_;
    SharedRewarded rewarded_{*this};
    std::vector<InterstitialState> interstitials_;
    std::string appId_;
    double clock_ = 0;  // unscaled seconds seen by the network
    std::optional<Playing> showing_;
    std::vector<std::string> shown_;
    std::vector<std::string> notes_;  // for the engine's report log, at the next step
    Press pressed_ = Press::None;
};

}  // namespace lt
