// Animations of position, angles, scale and plain values over game time. The game's logic waits
// by time, never on a tween: a tween only moves things.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Easing.h"
#include "platform/Math.h"

namespace pelumo {

class GameObject;

// Identifies a running animation; 0 is no animation.
using TweenId = uint64_t;

// How an animation repeats.
enum class LoopType { Once, PingPong, Restart };

class Tweens;

// A just-made animation, to set its options before it starts.
class TweenRef {
  public:
    TweenRef(Tweens& owner, TweenId id) : owner_(owner), id_(id) {}
    // Sets the easing curve.
    TweenRef& SetEase(Ease ease);
    // Starts the animation `seconds` later.
    TweenRef& SetDelay(double seconds);
    // Plays the animation `passes` times (negative: for ever) in the given loop type.
    TweenRef& SetRepeat(int passes, LoopType loop);
    // Calls `done` when the last pass ends.
    TweenRef& OnComplete(std::function<void()> done);
    // Returns the animation's handle.
    TweenId Id() const { return id_; }
    operator TweenId() const { return id_; }

  private:
    Tweens& owner_;
    TweenId id_;
};

// All running animations of one engine.
class Tweens {
  public:
    // Moves the object to the scene position `to`.
    TweenRef Move(GameObject& object, const Vec3& to, double seconds);
    // Moves one axis (0 x, 1 y, 2 z) of the object's scene position to `to`.
    TweenRef MoveAxis(GameObject& object, int axis, float to, double seconds);
    // Moves the object to the position `to` relative to its parent.
    TweenRef MoveLocal(GameObject& object, const Vec3& to, double seconds);
    // Moves one axis of the position relative to the parent.
    TweenRef MoveLocalAxis(GameObject& object, int axis, float to, double seconds);
    // Turns the object to the local Euler angles `to`, each axis the short way round.
    TweenRef Rotate(GameObject& object, const Vec3& to, double seconds);
    // Turns the object about one local axis to the angle `to`, the short way round.
    TweenRef RotateAxis(GameObject& object, int axis, float to, double seconds);
    // Scales the object to `to`.
    TweenRef Scale(GameObject& object, const Vec3& to, double seconds);
    // Animates a number from `from` to `to`, handing every step to `step`.
    TweenRef Value(float from, float to, double seconds, std::function<void(float)> step);

    // Stops an animation where it is.
    void Cancel(TweenId id);
    // Stops every animation of an object (used when a temporary object goes away).
    void CancelAll(const GameObject& object);
    // Returns whether an animation is still running or waiting for its delay.
    bool IsRunning(TweenId id) const;
    // Returns the number of animations running or waiting.
    size_t Count() const { return tweens_.size(); }
    // Returns the next time at which an animation starts or ends, or a negative number when
    // none will (animations that repeat for ever never end).
    double NextEventTime() const;
    // Returns the next time at which an animation calls something back (a number's receiver at
    // every step, a completion at the end): now while a number runs; negative when none will.
    double NextCallTime() const;
    // Gives NextEventTime and NextCallTime from one walk over the animations.
    void NextTimes(double& event, double& call) const;
    // Returns whether the last Advance called anything back.
    bool CalledBack() const { return calledBack_; }
    // Returns how many animations have been made.
    TweenId Made() const { return nextId_ - 1; }
    // Returns whether an animation is moving right now (started and not ended).
    bool Moving(double now) const;
    // Gives where the object's animations will leave it, as if each had run to its end: its
    // position in the scene and its own angles. Returns false, giving where it stands, while
    // nothing moves or turns it. (A saved game keeps where things come to rest.)
    bool Destination(const GameObject& object, Vec3& position, Vec3& angles) const;

    // Brings every animation to game time `now`.
    void Advance(double now);
    // Says whether anyone sees the steps of a movement between its start and its end (at first:
    // yes). Unseen, an object that an animation moves, turns or scales stands where the
    // animation found it until its end and then lands where it ends: the game's logic waits by
    // time and reads where things come to rest, never where they are on their way.
    void ShowInBetweens(bool shown) { inBetweens_ = shown; }
    // Sets the time at which new animations count their delay from.
    void SetNow(double now) { now_ = now; }

  private:
    friend class TweenRef;
    enum class Channel { Position, LocalPosition, Euler, Scale, Value };
    // A number's receiver and a completion.
    struct Calls {
        std::function<void(float)> step;
        std::function<void()> done;
    };
    struct Tween {
        TweenId id = 0;
        GameObject* target = nullptr;
        Channel channel = Channel::Value;
        int axes = 0;  // bit 0 x, bit 1 y, bit 2 z
        Vec3 from, to, end;
        float fromValue = 0, toValue = 0;
        // What it calls back, kept apart: few animations call anything, and the list moves
        // its animations along whenever some end.
        std::unique_ptr<Calls> calls;
        double created = 0, delay = 0, duration = 0;
        Ease ease = Ease::Linear;
        int passes = 1;
        LoopType loop = LoopType::Once;
        bool started = false;
        bool finished = false;
    };

    // Returns when a tween starts: its creation time plus its delay.
    static double StartTime(const Tween& t) { return t.created + t.delay; }
    // Returns when a tween's last pass ends. A tween has ended exactly when now >= this time:
    // the one test that both Advance and NextEventTime use, so that a frame at the reported time
    // always finds the tween ended.
    static double EndTime(const Tween& t) { return StartTime(t) + t.duration * t.passes; }
    // Returns whether a tween has run its last pass at game time `now` (never, for ever-loops).
    static bool HasEnded(const Tween& t, double now) {
        return t.duration <= 0 || (t.passes > 0 && now >= EndTime(t));
    }

    TweenRef Add(Tween tween);
    TweenRef AddTransform(GameObject& object, Channel channel, int axes, const Vec3& to,
                          double seconds);
    Tween* FindTween(TweenId id);
    void Begin(Tween& t);
    // Takes over from the `others` animations started on the same object before this one.
    void TakeOver(const Tween& t, int others);
    void Apply(Tween& t, float progress);
    void ApplyEnd(Tween& t);
    Vec3 Read(const Tween& t) const;
    void Write(Tween& t, const Vec3& value);

    // A deque keeps a running tween in place while its own callback starts another.
    std::deque<Tween> tweens_;
    // How many started tweens each object has, so that a start only looks for older ones to take
    // over from when there are any.
    std::unordered_map<const GameObject*, int> startedOn_;
    double now_ = 0;
    TweenId nextId_ = 1;
    // Whether a tween has ended or been cancelled since the last sweep.
    bool anyFinished_ = false;
    bool inBetweens_ = true;
    bool calledBack_ = false;
};

}  // namespace pelumo
