/*
 * Simulates a video-advert service on a clock of unscaled time that BeforeUpdate moves on.
 * Placements are set up once from the settings, and each is ready when the clock reaches its own
 * ready time, so no separate loading step is needed. A show fills showing_, with its result
 * already decided or left open for the overlay to play out; BeforeUpdate later ends it, restarts
 * the placement's wait and runs the callback. Callbacks may show again, so lists and state are
 * emptied before they run.
 */
#include "platform/services/simulated_video_adverts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/services/app.h"
#include "platform/ui/text.h"

namespace lt {

const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Finished: return "finished";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Failed: return "failed";
    }
    // Reached only by a value outside the enumeration, which is named as a failure.
    return "failed";
}

namespace {
// Splits at commas, trims spaces and tabs, and drops empty names: "a, ,b " gives "a" and "b".
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The test includes the end itself, so empty text or a trailing comma makes one more pass,
    // which yields an empty name and is dropped.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string name = text.substr(start, comma - start);
        // For an all-blank name the search finds nothing and returns npos, which erases
        // everything. On the next line npos + 1 wraps to 0, which is harmless on the empty string.
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t") + 1);
        if (!name.empty()) names.push_back(name);
        start = comma + 1;
    }
    return names;
}

constexpr int kOverlaySortOrder = 30000;  // over every canvas of the game
}  // namespace

SimulatedVideoDef SimulatedVideoDef::FromSettings(const BuildSettings& settings, bool headless) {
    // Load time, play time and wording keep their defaults. A missing setting reads as "" and
    // gives an empty list.
    SimulatedVideoDef def;
    def.placements = SplitNames(settings.Get("video.placements"));
    def.unskippable = SplitNames(settings.Get("video.unskippable"));
    def.headless = headless;
    return def;
}

SimulatedVideoAdverts::SimulatedVideoAdverts(SimulatedVideoDef def, AdvertDecision* decision)
    : def_(std::move(def)), decision_(decision ? decision : &ownDecision_) {
    // Reads def_, since def has been moved from. A name listed only as unskippable creates no
    // placement, and names must match exactly, case included.
    for (const std::string& name : def_.placements) {
        bool skippable = std::find(def_.unskippable.begin(), def_.unskippable.end(), name) == def_.unskippable.end();
        placements_.push_back({name, skippable, 0});
    }
    if (placements_.empty())
        notes_.push_back("video adverts: the build settings name no placements (\"video.placements\"); none will be ready");
}

SimulatedVideoAdverts::~SimulatedVideoAdverts() = default;

// Pointers into placements_ stay valid because the list is filled in the constructor and not
// resized afterwards.
SimulatedVideoAdverts::PlacementState* SimulatedVideoAdverts::Find(std::string_view name) {
    for (PlacementState& p : placements_)
        if (p.name == name) return &p;
    return nullptr;
}

const SimulatedVideoAdverts::PlacementState* SimulatedVideoAdverts::Find(std::string_view name) const {
    return const_cast<SimulatedVideoAdverts*>(this)->Find(name);
}

void SimulatedVideoAdverts::Initialize(std::string_view gameId, bool testMode) {
    if (gameId.empty()) {
        notes_.push_back("video adverts: Initialize was given an empty game identifier; adverts stay off");
        return;
    }
    // Repeating the same identifier does nothing, even with another testMode, so ready placements
    // stay ready. A different identifier replaces it and starts every load again.
    if (initialized_ && gameId == gameId_) return;
    gameId_ = std::string(gameId);
    testMode_ = testMode;
    initialized_ = true;
    for (PlacementState& p : placements_) p.readyAt = clock_ + def_.loadSeconds;
}

bool SimulatedVideoAdverts::IsReady(std::string_view placement) const {
    // While the script holds adverts back, loading still goes on: a placement whose time has
    // passed is ready as soon as the hold ends.
    if (!initialized_ || decision_->Unready() || showing_) return false;
    const PlacementState* p = Find(placement);
    // Initialized at clock 2 with loadSeconds 1, a placement is ready from 3; the tolerance
    // absorbs rounding in the summed clock.
    return p && clock_ + 1e-9 >= p->readyAt;
}

std::optional<PlacementContent> SimulatedVideoAdverts::GetPlacementContent(std::string_view placement) const {
    if (!IsReady(placement)) return std::nullopt;
    return PlacementContent{std::string(placement), PlacementContent::Video};
}

void SimulatedVideoAdverts::Show(const PlacementContent& content) { Start(content, nullptr); }

void SimulatedVideoAdverts::Show(const PlacementContent& content, FinishCallback onFinish) { Start(content, std::move(onFinish)); }

void SimulatedVideoAdverts::Start(const PlacementContent& content, FinishCallback onFinish) {
    if (showing_) {
        // One video at a time: the second one fails, reported after the first has ended.
        notes_.push_back("video adverts: \"" + content.placement + "\" was shown while another video played; it fails");
        if (onFinish) pendingFailures_.push_back(std::move(onFinish));
        return;
    }
    Playing p;
    p.content = content;
    p.onFinish = std::move(onFinish);
    const PlacementState* placement = Find(content.placement);
    // The script's decision is not asked for here, so a show that cannot play leaves it for a
    // later one.
    if (!content.IsShowableVideo() || !IsReady(content.placement)) {
        p.decided = ShowResult::Failed;
    } else if (Outcome o = decision_->TakeForShow(); o != Outcome::None) {
        // A player who leaves the game through a video has not watched it to its end.
        p.decided = o == Outcome::Finished ? ShowResult::Finished : o == Outcome::Failed ? ShowResult::Failed : ShowResult::Skipped;
    } else if (def_.headless) {
        p.decided = ShowResult::Finished;
    }
    // An unknown placement has already been decided as failed, so its default here has no effect.
    p.skippable = placement ? placement->skippable : true;
    p.endsAt = clock_ + def_.playSeconds;
    // Known placements are recorded even when the show fails; unknown names are not.
    if (placement) shown_.push_back(content.placement);
    // A skip asked for earlier must not end this video.
    skipRequested_ = false;
    showing_ = std::move(p);
}

void SimulatedVideoAdverts::BeforeUpdate(Scene& scene) {
    const Services& svc = scene.Svc();
    if (svc.time) clock_ += svc.time->unscaledDelta;
    if (svc.diag)
        for (const std::string& note : notes_) svc.diag->Line(note);
    notes_.clear();

    // Failures of shows that came while another played, then the video itself.
    for (FinishCallback& fail : std::exchange(pendingFailures_, {})) Deliver(scene, fail, ShowResult::Failed);
    // Tested after the failures are reported, since their callbacks may have started a video.
    if (!showing_) return;
    Playing& p = *showing_;
    // A decided video ends before any overlay is built, even in a window.
    if (p.decided) {
        End(scene, *p.decided);
        return;
    }
    if (!p.overlay) BuildOverlay(scene, p);
    // The skip is tested before the end time, so a skip in the step that reaches the end is
    // reported as skipped.
    if (skipRequested_ && p.skippable) {
        End(scene, ShowResult::Skipped);
        return;
    }
    // Drops a request made on a video that cannot be skipped.
    skipRequested_ = false;
    // Shown at clock 10 with playSeconds 5, the video finishes at the first step that reaches 15.
    if (clock_ + 1e-9 >= p.endsAt) {
        End(scene, ShowResult::Finished);
        return;
    }
    UpdateOverlay(p);
}

void SimulatedVideoAdverts::End(Scene& scene, ShowResult result) {
    // Moved out and emptied first, so that the callback can show a video of another placement at
    // once.
    Playing p = std::move(*showing_);
    showing_.reset();
    skipRequested_ = false;
    if (p.overlay) scene.Remove(*p.overlay);
    // The wait restarts after a failure too: a placement due at 3, shown too early and failed at
    // 2.6, is due at 3.6 with loadSeconds 1.
    if (PlacementState* placement = Find(p.content.placement)) placement->readyAt = clock_ + def_.loadSeconds;
    if (p.onFinish) Deliver(scene, p.onFinish, result);
}

void SimulatedVideoAdverts::Deliver(Scene& scene, const FinishCallback& onFinish, ShowResult result) {
    // Only an empty link is caught; any other exception from the callback goes on to the caller.
    try {
        onFinish(result);
    } catch (const MissingLink& m) {
        scene.Svc().diag->Line(std::string("video adverts: the report of a video ended at the empty link \"") + m.field + "\"");
    }
}

// Callbacks are dropped without a result. The placement's ready time is left alone, so a video cut
// off here does not have to load again.
void SimulatedVideoAdverts::OnLevelUnloading(Scene&) {
    // The overlay and every listener belong to the level that goes.
    showing_.reset();
    pendingFailures_.clear();
    skipRequested_ = false;
}

void SimulatedVideoAdverts::BuildOverlay(Scene& scene, Playing& p) {
    p.words = def_.wording ? def_.wording(*scene.Svc().store) : AdvertWording{};
    std::vector<AdvertOverlayButton> buttons;
    // An unskippable placement gets no button at all. The button only sets the flag, which the
    // next BeforeUpdate reads, so the overlay is not removed from inside its own callback.
    if (p.skippable) buttons.push_back({"Skip", p.words.skip, {1, 1}, {240, 96}, {-32, -32}, [this] { skipRequested_ = true; }});
    AdvertOverlay overlay = BuildAdvertOverlay(scene, "VideoAdvert", kOverlaySortOrder, buttons);
    p.overlay = overlay.root;
    p.label = overlay.caption;
    // Fills in the caption now, so that the overlay does not wait for a later update to have its
    // text.
    UpdateOverlay(p);
}

void SimulatedVideoAdverts::UpdateOverlay(Playing& p) {
    // The seconds left: ending at 15 with the clock at 12 passes 3.
    if (p.label) p.label->text = AdvertCaption(p.words, p.endsAt - clock_);
}

}  // namespace lt
