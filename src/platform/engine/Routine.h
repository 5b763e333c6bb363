#pragma once
// Routines: C++20 coroutines owned by a behaviour. Every wait names its clock:
//   co_await WaitForSeconds(s);          // game seconds, stands still at time scale 0
//   co_await WaitForSecondsRealtime(s);  // real seconds, never paused
//   co_await NextFrame();                // the next frame's routine phase
//   co_await WaitUntil([&] { return done; });
// A routine member function must not take references to locals of its caller: it outlives them.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for. The scheduler that runs it anchors the wait on its own
// engine's clock when the routine suspends, so a wait never reads another engine's time.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0;           // for the seconds kinds, from the moment the routine suspends
    double until = 0;             // game or real time, for the seconds kinds (anchored)
    long long afterFrame = 0;     // for NextFrame (anchored)
    std::function<bool()> ready;  // for Until
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine frame (to the scheduler).
    HandleType Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(HandleType handle) : handle_(handle) {}
    HandleType handle_;
};

// Base of the waits: records what the routine waits for in its promise.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

RoutineAwaiter WaitForSeconds(double seconds);
RoutineAwaiter WaitForSecondsRealtime(double seconds);
RoutineAwaiter NextFrame();
RoutineAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
