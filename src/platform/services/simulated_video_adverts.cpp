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
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace lt {

const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Finished: return "finished";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Failed: return "failed";
    }
    return "failed";
}

namespace {
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string name = text.substr(start, comma - start);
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
    SimulatedVideoDef def;
    def.placements = SplitNames(settings.Get("video.placements"));
    def.unskippable = SplitNames(settings.Get("video.unskippable"));
    def.headless = headless;
    return def;
}

SimulatedVideoAdverts::SimulatedVideoAdverts(SimulatedVideoDef def, AdvertDecision* decision)
    : def_(std::move(def)), decision_(decision ? decision : &ownDecision_) {
    for (const std::string& name : def_.placements) {
        bool skippable = std::find(def_.unskippable.begin(), def_.unskippable.end(), name) == def_.unskippable.end();
        placements_.push_back({name, skippable, 0});
    }
    if (placements_.empty())
        notes_.push_back("video adverts: the build settings name no placements (\"video.placements\"); none will be ready");
}

SimulatedVideoAdverts::~SimulatedVideoAdverts() = default;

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
    if (initialized_ && gameId == gameId_) return;
    gameId_ = std::string(gameId);
    testMode_ = testMode;
    initialized_ = true;
    for (PlacementState& p : placements_) p.readyAt = clock_ + def_.loadSeconds;
}

bool SimulatedVideoAdverts::IsReady(std::string_view placement) const {
    if (!initialized_ || decision_->Unready() || showing_) return false;
    const PlacementState* p = Find(placement);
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
    if (!content.IsShowableVideo() || !IsReady(content.placement)) {
        p.decided = ShowResult::Failed;
    } else if (Outcome o = decision_->TakeForShow(); o != Outcome::None) {
        // A player who leaves the game through a video has not watched it to its end.
        p.decided = o == Outcome::Finished ? ShowResult::Finished : o == Outcome::Failed ? ShowResult::Failed : ShowResult::Skipped;
    } else if (def_.headless) {
        p.decided = ShowResult::Finished;
    }
    p.skippable = placement ? placement->skippable : true;
    p.endsAt = clock_ + def_.playSeconds;
    if (placement) shown_.push_back(content.placement);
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
    if (!showing_) return;
    Playing& p = *showing_;
    if (p.decided) {
        End(scene, *p.decided);
        return;
    }
    if (!p.overlay) BuildOverlay(scene, p);
    if (skipRequested_ && p.skippable) {
        End(scene, ShowResult::Skipped);
        return;
    }
    skipRequested_ = false;
    if (clock_ + 1e-9 >= p.endsAt) {
        End(scene, ShowResult::Finished);
        return;
    }
    UpdateOverlay(p);
}

void SimulatedVideoAdverts::End(Scene& scene, ShowResult result) {
    Playing p = std::move(*showing_);
    showing_.reset();
    skipRequested_ = false;
    if (p.overlay) scene.Remove(*p.overlay);
    if (PlacementState* placement = Find(p.content.placement)) placement->readyAt = clock_ + def_.loadSeconds;
    if (p.onFinish) Deliver(scene, p.onFinish, result);
}

void SimulatedVideoAdverts::Deliver(Scene& scene, const FinishCallback& onFinish, ShowResult result) {
    try {
        onFinish(result);
    } catch (const MissingLink& m) {
        scene.Svc().diag->Line(std::string("video adverts: the report of a video ended at the empty link \"") + m.field + "\"");
    }
}

void SimulatedVideoAdverts::OnLevelUnloading(Scene&) {
    // The overlay and every listener belong to the level that goes.
    showing_.reset();
    pendingFailures_.clear();
    skipRequested_ = false;
}

void SimulatedVideoAdverts::BuildOverlay(Scene& scene, Playing& p) {
    GameObject& root = scene.CreateObject("VideoAdvert");
    root.AddComponent<Canvas>().sortOrder = kOverlaySortOrder;

    auto stretch = [](Rect& r) {
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({1, 1});
        r.SetOffsetMin({0, 0});
        r.SetOffsetMax({0, 0});
    };
    GameObject& screen = scene.CreateObject("Screen", &root);
    stretch(screen.AddComponent<Rect>());
    screen.AddComponent<Image>().color = {0.02f, 0.02f, 0.03f, 1};  // takes every touch under it

    GameObject& label = scene.CreateObject("Label", &root);
    stretch(label.AddComponent<Rect>());
    Text& text = label.AddComponent<Text>();
    text.fontSize = 44;
    text.color = {0.9f, 0.9f, 0.9f, 1};
    text.SetAlign(TextAlign::MiddleCenter);
    text.raycastTarget = false;

    if (p.skippable) {
        GameObject& skip = scene.CreateObject("Skip", &root);
        Rect& r = skip.AddComponent<Rect>();
        r.SetAnchorMin({1, 1});
        r.SetAnchorMax({1, 1});
        r.SetPivot({1, 1});
        r.SetSizeDelta({240, 96});
        r.SetAnchoredPosition({-32, -32});
        skip.AddComponent<Image>().color = {0.25f, 0.25f, 0.28f, 0.95f};
        skip.AddComponent<Button>().AddListener([this] { skipRequested_ = true; });
        GameObject& caption = scene.CreateObject("Text", &skip);
        stretch(caption.AddComponent<Rect>());
        Text& t = caption.AddComponent<Text>();
        t.text = "Skip";
        t.fontSize = 40;
        t.SetAlign(TextAlign::MiddleCenter);
        t.raycastTarget = false;
    }
    p.overlay = &root;
    p.label = &label;
    UpdateOverlay(p);
}

void SimulatedVideoAdverts::UpdateOverlay(Playing& p) {
    if (!p.label) return;
    int left = std::max(0, static_cast<int>(std::ceil(p.endsAt - clock_)));
    std::string title = testMode_ ? "Test advert" : "Advert";
    if (Text* t = p.label->GetComponent<Text>()) t->text = title + "\n" + p.content.placement + "\n" + std::to_string(left);
}

}  // namespace lt
