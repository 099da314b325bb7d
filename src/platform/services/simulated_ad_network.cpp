/*
 * Simulates an advertising network on a clock of unscaled time that BeforeUpdate moves on. Calls
 * from the game only change state or queue a note: a load sets a ready time, and a show fills
 * showing_, the one place that interstitials and the rewarded video share. BeforeUpdate then
 * writes the notes, steps the advert being shown and completes the loads that are due, running the
 * game's handlers on the way. A handler may load, show, release or subscribe, so state is settled
 * before each delivery.
 */
#include "platform/services/simulated_ad_network.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace lt {

namespace {
constexpr int kOverlaySortOrder = 30001;  // over every canvas of the game and the video service's
constexpr const char* kRewardType = "reward";
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdNetworkDef def, AdvertDecision* decision)
    : def_(def), decision_(decision ? decision : &ownDecision_) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::Initialize(std::string_view appId) {
    if (appId.empty()) {
        notes_.push_back("advertising network: Initialize was given an empty application identifier; nothing will load");
        return;
    }
    // The first identifier stays; a later call with another one changes nothing.
    if (appId_.empty()) appId_ = std::string(appId);
}

bool SimulatedAdNetwork::CanLoad(const std::string& what) {
    if (IsInitialized()) return true;
    // There is no scene here to log through, so the refusal waits in notes_ for the next
    // BeforeUpdate.
    notes_.push_back("advertising network: " + what + " was asked for before the network was started; it stays not loaded");
    return false;
}

// ---- Interstitials ----

SimulatedAdNetwork::InterstitialState* SimulatedAdNetwork::Live(InterstitialId ad) {
    if (!ad || ad.slot >= interstitials_.size()) return nullptr;
    InterstitialState& s = interstitials_[ad.slot];
    // The generation tells apart the interstitials that used one slot in turn: after {0, 1} is
    // released and slot 0 is taken again as {0, 2}, the old identifier finds nothing.
    return s.live && s.generation == ad.generation ? &s : nullptr;
}

const SimulatedAdNetwork::InterstitialState* SimulatedAdNetwork::Live(InterstitialId ad) const {
    return const_cast<SimulatedAdNetwork*>(this)->Live(ad);
}

InterstitialId SimulatedAdNetwork::CreateInterstitial(std::string_view adUnit) {
    // Takes the first released slot and grows the vector only when all are live. Growing may move
    // the states, so a pointer from Live must not be kept across this call.
    std::size_t slot = 0;
    while (slot < interstitials_.size() && interstitials_[slot].live) ++slot;
    if (slot == interstitials_.size()) interstitials_.emplace_back();
    InterstitialState& s = interstitials_[slot];
    // Read before the reset below, which would set it back to 0 and let old identifiers match the
    // new interstitial.
    const std::uint32_t generation = s.generation + 1;
    s = InterstitialState{};
    s.generation = generation;
    s.live = true;
    s.adUnit = std::string(adUnit);
    return {static_cast<std::uint32_t>(slot), generation};
}

void SimulatedAdNetwork::LoadInterstitial(InterstitialId ad, const AdRequest&) {
    InterstitialState* s = Live(ad);
    if (!s) return;
    // An interstitial cannot load again while it shows. Its closed and left handlers run after
    // showing_ is emptied, so they can.
    if (showing_ && !showing_->rewardedVideo && showing_->interstitial == ad) return;
    if (!CanLoad("the interstitial \"" + s->adUnit + "\"")) return;
    // Loading one that is already loaded starts the wait afresh: at clock 10 with loadSeconds 1 it
    // is ready at 11.
    s->load = Load::Loading;
    s->readyAt = clock_ + def_.loadSeconds;
}

bool SimulatedAdNetwork::IsInterstitialLoaded(InterstitialId ad) const {
    const InterstitialState* s = Live(ad);
    return s && s->load == Load::Loaded && !showing_;
}

void SimulatedAdNetwork::ShowInterstitial(InterstitialId ad) {
    if (!IsInterstitialLoaded(ad)) return;
    InterstitialState& s = *Live(ad);
    s.load = Load::None;  // shown once; a new load is needed for the next
    Start(false, ad, s.adUnit);
}

void SimulatedAdNetwork::ReleaseInterstitial(InterstitialId ad) {
    InterstitialState* s = Live(ad);
    if (!s) return;
    // Releasing the interstitial on screen does not stop it; End then finds it gone and reports
    // nothing. The generation stays for the slot's next use.
    s->live = false;
    s->closed.clear();
    s->left.clear();
    s->load = Load::None;
}

void SimulatedAdNetwork::OnInterstitialClosed(InterstitialId ad, AdEventHandler handler) {
    if (InterstitialState* s = Live(ad)) s->closed.push_back(std::move(handler));
}

void SimulatedAdNetwork::OnInterstitialLeavingApplication(InterstitialId ad, AdEventHandler handler) {
    if (InterstitialState* s = Live(ad)) s->left.push_back(std::move(handler));
}

// ---- The shared rewarded video ----

void SimulatedAdNetwork::SharedRewarded::LoadAd(const AdRequest&, std::string_view unit) {
    if (net_.showing_ && net_.showing_->rewardedVideo) {
        net_.notes_.push_back("advertising network: a rewarded video was asked for while one showed; ignored");
        return;
    }
    if (!net_.CanLoad("a rewarded video of \"" + std::string(unit) + "\"")) return;
    // A load replaces the unit and restarts the wait, even when a video was already loaded. A
    // playing advert has its own copy of its unit.
    adUnit = std::string(unit);
    load = Load::Loading;
    readyAt = net_.clock_ + net_.def_.loadSeconds;
}

void SimulatedAdNetwork::SharedRewarded::Show() {
    if (!IsLoaded()) return;
    load = Load::None;
    net_.Start(true, {}, adUnit);
}

// ---- Showing ----

void SimulatedAdNetwork::Start(bool rewardedVideo, InterstitialId ad, const std::string& adUnit) {
    Playing p;
    p.rewardedVideo = rewardedVideo;
    p.interstitial = ad;
    p.adUnit = adUnit;
    // The script's decision comes first, then the headless default. With neither, decided stays
    // empty and the advert plays in the overlay, which Step builds because no scene is at hand
    // here.
    if (AdvertOutcome o = decision_->TakeForShow(); o != AdvertOutcome::None) p.decided = o;
    else if (def_.headless) p.decided = AdvertOutcome::Finished;
    p.endsAt = clock_ + def_.playSeconds;
    shown_.push_back(adUnit);
    // A press left from before must not close the new advert at its first step.
    pressed_ = Press::None;
    showing_ = std::move(p);
}

void SimulatedAdNetwork::BeforeUpdate(Scene& scene) {
    const Services& svc = scene.Svc();
    if (svc.time) clock_ += svc.time->unscaledDelta;
    if (svc.diag)
        for (const std::string& note : notes_) svc.diag->Line(note);
    notes_.clear();
    // Stepping comes before the loads, so an advert shown by a loaded handler gets its first step
    // in the next frame.
    Step(scene);
    CompleteLoads(scene);
}

void SimulatedAdNetwork::CompleteLoads(Scene& scene) {
    // Each held step moves the ready time to at least a full load from now: if the last one is at
    // clock 10 with loadSeconds 1, nothing arrives before 11.
    if (decision_->Unready()) {
        // Nothing arrives while the script holds adverts back; loads finish after it lets go.
        for (InterstitialState& s : interstitials_)
            if (s.live && s.load == Load::Loading) s.readyAt = std::max(s.readyAt, clock_ + def_.loadSeconds);
        if (rewarded_.load == Load::Loading) rewarded_.readyAt = std::max(rewarded_.readyAt, clock_ + def_.loadSeconds);
        return;
    }
    // The small tolerance absorbs rounding in the summed clock: 0.1 added ten times as doubles
    // gives 0.9999999999999999, not 1. Interstitials have no loaded event; the game polls
    // IsInterstitialLoaded.
    for (InterstitialState& s : interstitials_)
        if (s.live && s.load == Load::Loading && clock_ + 1e-9 >= s.readyAt) s.load = Load::Loaded;
    if (rewarded_.load == Load::Loading && clock_ + 1e-9 >= rewarded_.readyAt) {
        // Set before the delivery, so that a loaded handler can show the video at once.
        rewarded_.load = Load::Loaded;
        Deliver(scene, rewarded_.loaded, {rewarded_.adUnit});
    }
}

void SimulatedAdNetwork::Step(Scene& scene) {
    if (!showing_) return;
    Playing& p = *showing_;
    if (p.decided) {
        End(scene, *p.decided);
        return;
    }
    if (!p.overlay) BuildOverlay(scene, p);
    // The press is taken before the reward handlers run, so one they make waits for the next step.
    // The reward comes before the press is acted on: a close in the very step that reaches endsAt
    // still counts as watched.
    const Press pressed = std::exchange(pressed_, Press::None);
    if (p.rewardedVideo && !p.rewardGiven && clock_ + 1e-9 >= p.endsAt) Reward(scene);
    if (!showing_) return;  // a handler's level change took the overlay
    if (pressed == Press::Leave) {
        End(scene, AdvertOutcome::Left);
        return;
    }
    if (pressed == Press::Close) {
        // An interstitial has nothing to earn, so closing it is always Finished. A rewarded video
        // of 5 seconds closed after 3 is Skipped: closed is reported, without a reward.
        End(scene, showing_->rewardGiven || !p.rewardedVideo ? AdvertOutcome::Finished : AdvertOutcome::Skipped);
        return;
    }
    UpdateOverlay(*showing_);
}

void SimulatedAdNetwork::Reward(Scene& scene) {
    // Marked before the delivery so that the reward is granted once. The arguments are copied too,
    // since a handler may empty showing_.
    showing_->rewardGiven = true;
    AdEventArgs args{showing_->adUnit, kRewardType, 1};
    Deliver(scene, rewarded_.rewarded, args);
}

void SimulatedAdNetwork::End(Scene& scene, AdvertOutcome how) {
    // A decided finish gets here without its reward, so it is given now, ahead of the closed
    // event.
    if (how == AdvertOutcome::Finished && showing_->rewardedVideo && !showing_->rewardGiven) Reward(scene);
    if (!showing_) return;
    // Moved out and emptied first, so that the handlers below can load or show the next advert.
    Playing p = std::move(*showing_);
    showing_.reset();
    pressed_ = Press::None;
    if (p.overlay) scene.Remove(*p.overlay);
    const AdEventArgs args{p.adUnit};
    // Leaving is reported by its own event in place of closed; every other outcome, failed
    // included, reports closed.
    const bool left = how == AdvertOutcome::Left;
    if (p.rewardedVideo) {
        Deliver(scene, left ? rewarded_.left : rewarded_.closed, args);
    } else if (InterstitialState* s = Live(p.interstitial)) {
        Deliver(scene, left ? s->left : s->closed, args);
    }
}

void SimulatedAdNetwork::Deliver(Scene& scene, std::vector<AdEventHandler> handlers, const AdEventArgs& args) {
    // A copy: handlers subscribe, release and load as they run.
    for (const AdEventHandler& h : handlers) {
        // The catch is inside the loop, so an empty link ends one handler and the rest still run.
        // Other exceptions pass through to the caller.
        try {
            h(args);
        } catch (const MissingLink& m) {
            if (scene.Svc().diag)
                scene.Svc().diag->Line(std::string("advertising network: an event handler ended at the empty link \"") + (m.field ? m.field : "?") + "\"");
        }
    }
}

void SimulatedAdNetwork::OnLevelUnloading(Scene&) {
    // The overlay, the level's interstitials and every handler belong to the level that goes;
    // the rewarded handle stays, with what it has loaded.
    if (showing_ && showing_->rewardedVideo) rewarded_.load = Load::None;
    // Drops the advert without End, so no closed or left event is sent.
    showing_.reset();
    pressed_ = Press::None;
    for (InterstitialState& s : interstitials_) {
        // The generation is kept, so identifiers from the old level stay dead even when their
        // slots are used again.
        s.live = false;
        s.closed.clear();
        s.left.clear();
    }
    // A rewarded load under way goes on and is reported to the handlers the next level adds.
    rewarded_.loaded.clear();
    rewarded_.rewarded.clear();
    rewarded_.closed.clear();
    rewarded_.left.clear();
}

// ---- The overlay, in a window ----

void SimulatedAdNetwork::BuildOverlay(Scene& scene, Playing& p) {
    p.words = def_.wording ? def_.wording(*scene.Svc().store) : AdvertWording{};
    // The buttons only record the press and Step acts on it later, so the overlay is not removed
    // from inside its own button's callback. They capture this, so the network must outlive the
    // overlay.
    AdvertOverlay overlay = BuildAdvertOverlay(
        scene, "NetworkAdvert", kOverlaySortOrder,
        {{"Close", "✕", {1, 1}, {110, 110}, {-32, -32}, [this] { pressed_ = Press::Close; }},
         {"Visit", p.words.visit, {0.5f, 0}, {680, 96}, {0, 48}, [this] { pressed_ = Press::Leave; }}});
    p.overlay = overlay.root;
    p.label = overlay.caption;
    UpdateOverlay(p);
}

void SimulatedAdNetwork::UpdateOverlay(Playing& p) {
    if (!p.label) return;
    // An interstitial waits for its close button; a rewarded video counts down to its reward.
    std::optional<double> left;
    // Not held at zero: the overlay stays after the end until closed, so this can go negative.
    // rewardGiven is passed along to tell the caption that the reward has been granted.
    if (p.rewardedVideo) left = p.endsAt - clock_;
    p.label->text = AdvertCaption(p.words, left, p.rewardGiven);
}

}  // namespace lt
