#pragma once
// The video-advert service: full-screen videos by placement name, with an optional report
// of how a video ended. The game reaches it through Services::video; the build has one
// backend (the simulated service), tests drive it through a script or SetNextOutcome.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lt {

// How a shown video ended.
enum class ShowResult { Finished, Skipped, Failed };
const char* ShowResultName(ShowResult r);

// What a placement holds right now. Only a showable video may be passed to Show.
struct PlacementContent {
    enum Kind { Video, Other };
    std::string placement;
    Kind kind = Video;
    bool IsShowableVideo() const { return kind == Video; }
};

class VideoAdverts {
public:
    using FinishCallback = std::function<void(ShowResult)>;
    virtual ~VideoAdverts() = default;

    // Starts the service for a game; placements load afterwards. Calling it again with the
    // same identifier changes nothing.
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    // The placement has loaded and can be shown now.
    virtual bool IsReady(std::string_view placement) const = 0;
    // The placement's content, or none when it is unknown or not loaded.
    virtual std::optional<PlacementContent> GetPlacementContent(std::string_view placement) const = 0;
    // Shows a video; nothing is reported back.
    virtual void Show(const PlacementContent& content) = 0;
    // Shows a video and reports how it ended. The callback always runs later on the game
    // thread, from the service's own step of the loop, never from inside Show; it is
    // dropped if the level goes first.
    virtual void Show(const PlacementContent& content, FinishCallback onFinish) = 0;
};

}  // namespace lt
