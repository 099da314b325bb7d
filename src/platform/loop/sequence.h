#pragma once
// Timed sequences as C++20 coroutines. A sequence reads like its steps:
//     Sequence Blink() { light->enabled = false; co_await Wait(0.5f); light->enabled = true; }
// `co_await Wait(s)` waits s seconds of scaled game time (a wait of zero or less ends at
// the next frame); `co_await NextFrame()` waits one frame. A missing link inside a
// sequence ends that sequence.
#include <coroutine>
#include <exception>
#include <utility>

namespace lt {

class Sequence {
public:
    struct promise_type {
        float waitSeconds = 0;   // scaled seconds still to wait
        bool waitingFrame = false;
        const char* failedField = nullptr;  // set when a missing link ended it
        std::exception_ptr error;           // any other failure, raised again by the loop
        double resumeAt = 0;                // scaled game time to go on at
        long long suspendFrame = 0;         // a sequence never goes on in the frame it waited
        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { Destroy(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().waitSeconds = seconds;
        h.promise().waitingFrame = seconds <= 0;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().waitSeconds = 0;
        h.promise().waitingFrame = true;
    }
    void await_resume() const noexcept {}
};

}  // namespace lt
