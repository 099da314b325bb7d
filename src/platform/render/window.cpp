/*
 * Opens an SDL window with a GL context, turns SDL's events into the engine's input, and puts
 * finished frames on screen. PollEvents converts mouse positions with ToPixels, using the sizes
 * RefreshSize last stored, gathers held keys and mouse motion, and then lets DesktopSticks turn
 * those into stick values. A frame goes up either at once through Present, or through Submit,
 * which sets submitted_ until ShowSubmitted swaps it. Calls that touch GL need the context current
 * on the calling thread.
 */
#include "platform/render/window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace lt {

namespace {
bool IsPhonePlatform() {
    std::string p = SDL_GetPlatform();
    return p == "Android" || p == "iOS";
}
// glGetString returns null on an error, and a std::string must not be built from null.
std::string GlString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "";
}
}  // namespace

Window::Window(const WindowDef& def) {
    // A constructor that throws gets no destructor call, so this undoes the steps so far. The
    // message is built first, because the clean-up calls may replace SDL's error text.
    auto fail = [&](const std::string& what) {
        std::string why = what + ": " + SDL_GetError();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(why);
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw WindowError(std::string("cannot start SDL video: ") + SDL_GetError());
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    info_.phone = IsPhonePlatform();
    // The game is held sideways: a phone turns it between its two landscape orientations only.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, kOrientations);
#ifdef __EMSCRIPTEN__
    // A page draws at CSS pixels: a phone's three device pixels to one would triple the
    // fill for a GPU that holds the game at one.
    Uint32 flags = SDL_WINDOW_OPENGL;
#else
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    flags |= info_.phone ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    if (def.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height, flags);
    if (!window_) fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot create a GL ES 3.0 context");
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);
    info_.version = GlString(GL_VERSION);
    info_.renderer = GlString(GL_RENDERER);
    info_.videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    glGetIntegerv(GL_MAX_SAMPLES, &info_.maxSamples);
    RefreshSize();
}

// Only WindowError becomes null; other exceptions, such as a failed allocation, still reach the
// caller.
std::unique_ptr<Window> Window::Create(const WindowDef& def, std::string* error) {
    try {
        return std::make_unique<Window>(def);
    } catch (const WindowError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

// Undoes the constructor in reverse: the context goes while its window still exists.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &info_.drawableWidth, &info_.drawableHeight);
    SDL_GetWindowSize(window_, &info_.windowWidth, &info_.windowHeight);
}

// Reads the sizes back at once; if the system applies the change later, the size event in
// PollEvents refreshes them again.
void Window::Resize(int width, int height) {
    if (!info_.phone) SDL_SetWindowSize(window_, width, height);
    RefreshSize();
}

// Scales to drawable pixels and flips y to count from the bottom. With a 1280x720 window on a
// 2560x1440 drawable, (100, 50) becomes (200, 1340). A zero window size uses scale 1 to avoid
// dividing by it.
Vec2 Window::ToPixels(float x, float y) const {
    float sx = info_.windowWidth > 0 ? static_cast<float>(info_.drawableWidth) / info_.windowWidth : 1.0f;
    float sy = info_.windowHeight > 0 ? static_cast<float>(info_.drawableHeight) / info_.windowHeight : 1.0f;
    return {x * sx, info_.drawableHeight - y * sy};
}

std::string Window::KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // tolower is undefined for negative values other than EOF, so the lambda takes unsigned char.
    // "Left" becomes "left", the form DesktopSticks looks up.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void Window::PollEvents(Input& input, bool& quit) {
    Vec2 mouseMotion;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
                // The release may go to another window, so the button is let go here; otherwise
                // the mouse would keep steering.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) rightButton_ = false;
                // On a phone another app has come over the game. A desktop window keeps
                // playing when the player looks at another one (and windows side by side,
                // as tests open them, take the focus from each other).
                if (info_.phone && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.background = true;
                if (info_.phone && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.background = false;
                break;
            // A phone's app going away and coming back; the engine pauses in between.
            case SDL_APP_WILLENTERBACKGROUND: input.background = true; break;
            case SDL_APP_DIDENTERFOREGROUND: input.background = false; break;
            case SDL_KEYDOWN: {
                std::string name = KeyName(e.key.keysym.sym);
                // Auto-repeat is left out of keysDown, so holding a key counts as one press there.
                if (!e.key.repeat) input.keysDown.insert(name);
                input.keysHeld.insert(name);
                // Held keys repeat their edits, as a text field expects.
                SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_BACKSPACE) input.edits.push_back({TextEdit::Erase, ""});
                // Android's back key submits, like either Enter key.
                if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_AC_BACK) input.edits.push_back({TextEdit::Submit, ""});
                break;
            }
            case SDL_KEYUP: input.keysHeld.erase(KeyName(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input.edits.push_back({TextEdit::Insert, e.text.text}); break;
            case SDL_MOUSEMOTION: {
                // Touches also arrive as mouse events; the finger events below handle them.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Vec2 p = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // Only a drag moves the touch point: as on a phone, it stays where the player
                // last clicked, and hovering over an item does not pick it up.
                if (e.motion.state & SDL_BUTTON_LMASK) input.Touch(TouchEvent::Move, kMousePointer, p);
                input.hover = p;
                // Sums the motion of all events in this call. SDL's y grows downward, hence the
                // minus: moving the mouse up pushes the stick up.
                if (rightButton_) mouseMotion = mouseMotion + Vec2{float(e.motion.xrel), -float(e.motion.yrel)};
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // The right button only steers the right stick; it makes no touch.
                if (e.button.button == SDL_BUTTON_RIGHT) rightButton_ = down;
                if (e.button.button != SDL_BUTTON_LEFT) break;
                Vec2 p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input.Touch(down ? TouchEvent::Down : TouchEvent::Up, kMousePointer, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, handled as itself
                // Finger positions are fractions of the window from the top left: (0.25, 0.25) on
                // a 2000x1000 drawable gives (500, 750).
                Vec2 p{e.tfinger.x * info_.drawableWidth, (1 - e.tfinger.y) * info_.drawableHeight};
                auto phase = e.type == SDL_FINGERDOWN ? TouchEvent::Down : e.type == SDL_FINGERMOTION ? TouchEvent::Move : TouchEvent::Up;
                input.Touch(phase, static_cast<long long>(e.tfinger.fingerId), p);
                break;
            }
            default: break;
        }
    }
    // Copied after the loop so that a resize among these events already counts.
    input.screenWidth = info_.drawableWidth;
    input.screenHeight = info_.drawableHeight;
    DesktopSticks(input, mouseMotion);
}

void Window::DesktopSticks(Input& in, Vec2 mouseMotion) const {
    // Typing into a field is not walking.
    auto key = [&](const char* name) { return !in.typing && in.keysHeld.count(name) != 0; };
    // Opposite keys cancel: A with D gives 0, and the stick then counts as not held unless its
    // other axis moves.
    auto axis = [&](const char* neg1, const char* neg2, const char* pos1, const char* pos2) {
        return float((key(pos1) || key(pos2)) ? 1 : 0) - float((key(neg1) || key(neg2)) ? 1 : 0);
    };
    Vec2 sticks[2] = {{axis("a", "left", "d", "right"), axis("s", "down", "w", "up")},
                      {axis("j", "", "l", ""), axis("k", "", "i", "")}};
    bool pressed[2] = {sticks[0].x != 0 || sticks[0].y != 0, sticks[1].x != 0 || sticks[1].y != 0};
    if (rightButton_ && mouseLookPixels > 0) {
        // Motion adds to the keys: 6 units at the default 12 give half a stick. The stick counts
        // as held while the button is down, even with the mouse still.
        Vec2 m = mouseMotion * (1 / mouseLookPixels);
        sticks[1] = {std::clamp(sticks[1].x + m.x, -1.0f, 1.0f), std::clamp(sticks[1].y + m.y, -1.0f, 1.0f)};
        pressed[1] = true;
    }
    for (int i = 0; i < 2; ++i) {
        if (in.stickScripted[i]) continue;
        float len = sticks[i].Length();
        // Keeps diagonals from being stronger than straight pushes: W with D is (1, 1), length
        // 1.41, and becomes about (0.71, 0.71).
        in.stick[i] = len > 1 ? sticks[i] * (1 / len) : sticks[i];
        in.stickHeld[i] = pressed[i];
    }
}

void Window::Present() {
    // Cleared here so that a direct Present also settles a waiting frame and ShowSubmitted does
    // not swap it a second time.
    submitted_ = false;
    SDL_GL_SwapWindow(window_);
}

void Window::Submit() {
    ShowSubmitted();
    glFlush();
    submitted_ = true;
}

void Window::ShowSubmitted() {
    if (submitted_) Present();
}

// Waits until GL has finished drawing, and leaves framebuffer 0 bound for reading and the pack
// alignment at 1.
Bitmap Window::ReadBackBuffer() const {
    Bitmap image;
    image.width = info_.drawableWidth;
    image.height = info_.drawableHeight;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL reads bottom row first; pictures store the top row first.
    image.rgba.resize(raw.size());
    std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // With 720 rows, picture row 0 comes from raw row 719.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[y * row], &raw[(image.height - 1 - y) * row], row);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the screen is opaque
    return image;
}

bool Window::Screenshot(const std::string& path, std::string* error) const { return WritePng(path, ReadBackBuffer(), error); }

}  // namespace lt
