#pragma once
// The video-advert service of this build, simulated: placements load for a short while
// after Initialize (and again after each show), then report ready. In a window a shown
// video is a full-screen overlay that plays for a few seconds, with a skip button when
// the placement allows it. Headless (and whenever the script has decided) a video ends
// at the service's next step with the decided outcome, finished when none was decided.
//
// Reports run from BeforeUpdate, on the game thread, never from inside Show. A report
// whose callback reads an empty link is ended there and noted in the engine's report log.
//
// The placements it serves come from the build settings:
//   "video.placements"  comma-separated placement names
//   "video.unskippable" comma-separated names of those that cannot be skipped
#include <optional>
#include <string>
#include <vector>

#include "platform/commands/commands.h"
#include "platform/loop/engine_module.h"
#include "platform/services/advert_decision.h"
#include "platform/services/advert_overlay.h"
#include "platform/services/video_adverts.h"

namespace lt {

struct BuildSettings;
class GameObject;
class Log;
class Text;

struct SimulatedVideoDef {
    std::vector<std::string> placements;
    std::vector<std::string> unskippable;
    float loadSeconds = 1;  // unscaled seconds from Initialize (or a show's end) to ready
    float playSeconds = 5;  // length of a video in a window
    bool headless = true;
    AdvertWordingSource wording;  // the overlay's words; English when not given
    static SimulatedVideoDef FromSettings(const BuildSettings& settings, bool headless);
};

class SimulatedVideoAdverts final : public VideoAdverts, public EngineModule {
public:
    // What the script decides for the next advert ("advert finished|skipped|failed|left|unready").
    using Outcome = AdvertOutcome;

    // `decision` is shared with the advertising network; the service keeps its own when null.
    explicit SimulatedVideoAdverts(SimulatedVideoDef def, AdvertDecision* decision = nullptr);
    ~SimulatedVideoAdverts() override;

    // ---- VideoAdverts ----
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placement) const override;
    std::optional<PlacementContent> GetPlacementContent(std::string_view placement) const override;
    void Show(const PlacementContent& content) override;
    void Show(const PlacementContent& content, FinishCallback onFinish) override;

    // Finished, skipped, failed or left (ends as skipped): the next video shown ends so,
    // whatever the player does. Unready: every placement reports not ready until another
    // outcome is decided.
    void SetNextOutcome(Outcome outcome) { decision_->Decide(outcome); }
    // Plays the videos as in a window (for a few seconds, with the overlay and its skip
    // button) or headless (ending at the next step): a recorded window run replays
    // headless with the window's videos (`videos window`).
    void PlayAsInWindow(bool window) { def_.headless = !window; }
    // The script's words for the outcomes ("advert finished" ...), one row each.
    static const WordTable<Outcome>& OutcomeWords() { return AdvertDecision::Words(); }
    // The script's word for an outcome; throws std::invalid_argument naming it otherwise.
    static Outcome ParseOutcome(std::string_view word) { return AdvertDecision::Parse(word); }

    const std::string& GameId() const { return gameId_; }
    bool TestMode() const { return testMode_; }
    bool Showing() const { return showing_.has_value(); }
    // Placements shown so far, in order (tests, the development overlay).
    const std::vector<std::string>& ShownPlacements() const { return shown_; }
    // The overlay's skip button, as a touch on it would (window only).
    void Skip() { skipRequested_ = true; }

    // ---- EngineModule ----
    void BeforeUpdate(Scene& scene) override;
    void OnLevelUnloading(Scene& scene) override;

private:
    struct PlacementState {
        std::string name;
        bool skippable = true;
        double readyAt = 0;  // on clock_
    };
    struct Playing {
        PlacementContent content;
        FinishCallback onFinish;
        std::optional<ShowResult> decided;  // ends at the next step with this
        bool skippable = true;
        double endsAt = 0;
        GameObject* overlay = nullptr;
        Text* label = nullptr;
        AdvertWording words;
    };
    PlacementState* Find(std::string_view name);
    const PlacementState* Find(std::string_view name) const;
    void Start(const PlacementContent& content, FinishCallback onFinish);
    void End(Scene& scene, ShowResult result);
    void Deliver(Scene& scene, const FinishCallback& onFinish, ShowResult result);
    void BuildOverlay(Scene& scene, Playing& p);
    void UpdateOverlay(Playing& p);

    SimulatedVideoDef def_;
    std::vector<PlacementState> placements_;
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    double clock_ = 0;  // unscaled seconds seen by the service
    AdvertDecision ownDecision_;
    AdvertDecision* decision_;
    std::optional<Playing> showing_;
    std::vector<FinishCallback> pendingFailures_;  // shows asked for while another played
    std::vector<std::string> shown_;
    std::vector<std::string> notes_;  // for the engine's report log, at the next step
    bool skipRequested_ = false;
};

}  // namespace lt
