#pragma once
// The game's window and its GL ES 3.0 context. A phone gets the whole screen; a desktop a
// resizable window. Input arrives through PollEvents once per frame, before the frame runs.
//
// A frame in a window:
//     window->PollEvents(engine.input, quit);   // fills the input snapshot
//     engine.Frame(dt);                          // the renderer draws, then the UI over it
//     window->Screenshot("shot.png");            // optional: the finished picture
//     window->Submit();                          // starts the driver on it; it swaps
//                                                // at the next frame's ShowSubmitted
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/loop/input.h"
#include "platform/render/bitmap.h"

namespace lt {

// The orientations a phone may turn the game to (SDL's orientation hint): landscape only.
inline constexpr const char* kOrientations = "LandscapeLeft LandscapeRight";

struct WindowDef {
    std::string title = "Lintara";
    int width = 1280, height = 720;  // ignored on a phone, which gets the full screen
    bool hidden = false;             // tests and benchmarks
    bool vsync = false;
};

// What the UI and the renderer need to know of the drawable surface.
struct GLContextInfo {
    int drawableWidth = 0, drawableHeight = 0;  // pixels
    int windowWidth = 0, windowHeight = 0;      // window coordinates (differ on high-DPI screens)
    int maxSamples = 0;                         // multisampling the context offers
    bool phone = false;                         // full screen, touch only
    std::string version, renderer, videoDriver;
};

// Why a window could not be opened (no display, no GL ES 3.0).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // Opens the window; throws WindowError when SDL cannot.
    explicit Window(const WindowDef& def);
    Window(int width, int height, const std::string& title) : Window(WindowDef{title, width, height}) {}
    // The same, but null with the reason in `error` instead of throwing (tests skip then).
    static std::unique_ptr<Window> Create(const WindowDef& def, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains SDL's events into this frame's input snapshot, the only place they are read:
    // every finger and the left button as touches (drawable pixels from the bottom-left),
    // the pointer, keys by lower-case SDL name, typing, and the desktop stand-ins for the
    // joysticks (W A S D / arrows left; I J K L or the mouse moved with the right button
    // held, right) unless the script set them. `quit` becomes true on a close request.
    void PollEvents(Input& input, bool& quit);

    // Right-button mouse movement (window units) in one frame that makes a full right stick.
    float mouseLookPixels = 12;

    // Shows the finished frame now.
    void Present();
    // Hands the finished frame to the driver and returns without waiting for it: a
    // software driver rasterises in its own threads while the next frame's input and
    // fixed steps run. The frame goes up at ShowSubmitted, which must come before the
    // next frame draws (the renderer calls it once the fixed steps are done), or at the
    // next Submit when nothing drew in between.
    void Submit();
    void ShowSubmitted();
    bool FramePending() const { return submitted_; }
    // The composited back buffer (3D and UI), rows top first. Call before Submit or Present.
    Bitmap ReadBackBuffer() const;
    // Writes ReadBackBuffer() as a PNG; false with the reason in `error`.
    bool Screenshot(const std::string& path, std::string* error = nullptr) const;

    int DrawableWidth() const { return info_.drawableWidth; }
    int DrawableHeight() const { return info_.drawableHeight; }
    const GLContextInfo& Context() const { return info_; }
    SDL_Window* Handle() const { return window_; }
    // Asks for a new size (desktop only); the drawable size follows.
    void Resize(int width, int height);

    // The key name Input uses for an SDL key.
    static std::string KeyName(SDL_Keycode key);

private:
    void RefreshSize();
    Vec2 ToPixels(float windowX, float windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLContextInfo info_;
    void DesktopSticks(Input& input, Vec2 mouseMotion) const;

    bool rightButton_ = false;
    bool submitted_ = false;  // a finished frame waits for its swap
};

}  // namespace lt
