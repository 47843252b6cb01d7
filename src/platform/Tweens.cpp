// The animation engine: start, step, loop, end and cancel.
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace pelumo {

// Animates the positions, angles and scales of objects, and plain numbers, over game time. The
// factory methods append a record to tweens_ through Add and hand back a TweenRef, whose setters
// look the record up by id and fill in its options. Values change only in Advance, which walks the
// records in order of creation: Begin captures the starting values and takes axes over from older
// animations, Apply writes the steps in between and ApplyEnd the last one. Cancelling only marks a
// record as finished; the sweep near the end of Advance removes it, and completions run after that
// sweep.
TweenRef& TweenRef::SetEase(Ease ease) {
    if (auto* t = owner_.FindTween(id_))
        t->ease = ease;
    return *this;
}

TweenRef& TweenRef::SetDelay(double seconds) {
    if (auto* t = owner_.FindTween(id_))
        t->delay = std::max(0.0, seconds);
    return *this;
}

TweenRef& TweenRef::SetRepeat(int passes, LoopType loop) {
    if (auto* t = owner_.FindTween(id_)) {
        // With 0 passes and a positive duration HasEnded would never be true, so 0 counts as one
        // pass. A negative count is kept and means that there is no last pass.
        t->passes = passes == 0 ? 1 : passes;
        t->loop = loop;
    }
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> done) {
    if (auto* t = owner_.FindTween(id_)) {
        // Value makes its Calls up front, while a transform animation gets one only here. Reusing
        // an existing one keeps a number's step.
        if (!t->calls)
            t->calls = std::make_unique<Tweens::Calls>();
        t->calls->done = std::move(done);
    }
    return *this;
}

TweenRef Tweens::Add(Tween tween) {
    tween.id = nextId_++;
    // The delay counts from the time last given to Advance or SetNow.
    tween.created = now_;
    tweens_.push_back(std::move(tween));
    return TweenRef(*this, tweens_.back().id);
}

TweenRef Tweens::AddTransform(GameObject& object, Channel channel, int axes, const Vec3& to,
                              double seconds) {
    Tween t;
    t.target = &object;
    t.channel = channel;
    t.axes = axes;
    t.to = to;
    t.duration = seconds;
    return Add(std::move(t));
}

namespace {
// The target of a one-axis animation, with the other axes unused.
Vec3 OnAxis(int axis, float value) {
    Vec3 v;
    v[axis] = value;
    return v;
}
}  // namespace

TweenRef Tweens::Move(GameObject& object, const Vec3& to, double seconds) {
    return AddTransform(object, Channel::Position, 7, to, seconds);
}

TweenRef Tweens::MoveAxis(GameObject& object, int axis, float to, double seconds) {
    // The mask names the one axis to write: axis 1 gives 1 << 1 = 2, the y bit, where a full move
    // passes 7 for all three. The axis must be 0 to 2.
    return AddTransform(object, Channel::Position, 1 << axis, OnAxis(axis, to), seconds);
}

TweenRef Tweens::MoveLocal(GameObject& object, const Vec3& to, double seconds) {
    return AddTransform(object, Channel::LocalPosition, 7, to, seconds);
}

TweenRef Tweens::MoveLocalAxis(GameObject& object, int axis, float to, double seconds) {
    return AddTransform(object, Channel::LocalPosition, 1 << axis, OnAxis(axis, to), seconds);
}

TweenRef Tweens::Rotate(GameObject& object, const Vec3& to, double seconds) {
    return AddTransform(object, Channel::Euler, 7, to, seconds);
}

TweenRef Tweens::RotateAxis(GameObject& object, int axis, float to, double seconds) {
    return AddTransform(object, Channel::Euler, 1 << axis, OnAxis(axis, to), seconds);
}

TweenRef Tweens::Scale(GameObject& object, const Vec3& to, double seconds) {
    return AddTransform(object, Channel::Scale, 7, to, seconds);
}

TweenRef Tweens::Value(float from, float to, double seconds, std::function<void(float)> step) {
    Tween t;
    t.channel = Channel::Value;
    t.fromValue = from;
    t.toValue = to;
    t.calls = std::make_unique<Calls>();
    t.calls->step = std::move(step);
    t.duration = seconds;
    return Add(std::move(t));
}

// Gives null both for an unknown id and for a finished record that still awaits the sweep, so the
// setters, Cancel and IsRunning treat the two alike. The search needs ascending ids: Add appends
// with a growing counter, and the sweep keeps the order.
Tweens::Tween* Tweens::FindTween(TweenId id) {
    // The options of a tween are set just after it is made: it is the last one.
    if (!tweens_.empty() && tweens_.back().id == id)
        return tweens_.back().finished ? nullptr : &tweens_.back();
    // Tweens stay in the order of their ids, so the search halves.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const Tween& t, TweenId wanted) { return t.id < wanted; });
    if (it == tweens_.end() || it->id != id || it->finished)
        return nullptr;
    return &*it;
}

void Tweens::Cancel(TweenId id) {
    if (auto* t = FindTween(id)) {
        // Marked, not erased: a callback may cancel while Advance is walking the list by index.
        // The completion is dropped without being called.
        t->finished = true;
        anyFinished_ = true;
    }
}

// Matches by address and also stops animations still waiting for their delay. Those made by Value
// have no target and run on.
void Tweens::CancelAll(const GameObject& object) {
    for (auto& t : tweens_) {
        if (t.target == &object && !t.finished) {
            t.finished = true;
            anyFinished_ = true;
        }
    }
}

bool Tweens::IsRunning(TweenId id) const {
    return const_cast<Tweens*>(this)->FindTween(id) != nullptr;
}

// Gives the start of a waiting animation and the end of a running one. Created at 10 with a delay
// of 2, a duration of 3 and two passes, an animation reports 12 at time 11, and 12 + 3 * 2 = 18
// from time 12 on.
double Tweens::NextEventTime() const {
    double next = -1;
    for (const auto& t : tweens_) {
        if (t.finished)
            continue;
        double when = StartTime(t);
        if (t.started || now_ >= when) {
            if (t.passes < 0)
                continue;
            when = EndTime(t);
        }
        if (next < 0 || when < next)
            next = when;
    }
    return next;
}

// The event half follows the same rules as NextEventTime, so a change to one belongs in both.
void Tweens::NextTimes(double& event, double& call) const {
    event = call = -1;
    auto earliest = [](double& next, double when) {
        if (next < 0 || when < next)
            next = when;
    };
    for (const auto& t : tweens_) {
        if (t.finished)
            continue;
        const double start = StartTime(t);
        const bool running = t.started || now_ >= start;
        if (!running) {
            earliest(event, start);
        } else if (t.passes >= 0) {
            earliest(event, EndTime(t));
        }
        // A running number calls its receiver in each Advance, so its next call is now; a waiting
        // one calls first at its start. Other animations call only at their end, which is known
        // even before they start.
        if (t.channel == Channel::Value) {
            earliest(call, running ? now_ : start);
        } else if (t.calls && t.calls->done && t.passes >= 0) {
            earliest(call, EndTime(t));
        }
    }
}

double Tweens::NextCallTime() const {
    double event = -1, call = -1;
    NextTimes(event, call);
    return call;
}

// Goes by the time passed in, not by now_, and counts an animation whose start time has come even
// if Advance has not begun it yet.
bool Tweens::Moving(double now) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [now](const Tween& t) { return !t.finished && now >= StartTime(t); });
}

// Begins with where the object stands and lays the end of each animation over it in order of
// creation, so on a shared axis the newest one decides.
bool Tweens::Destination(const GameObject& object, Vec3& position, Vec3& angles) const {
    const Transform& tr = object.GetTransform();
    position = tr.Position();
    angles = tr.LocalEulerAngles();
    bool animated = false;
    for (const Tween& t : tweens_) {
        // A loop for ever has no end; a ping-pong of an even number of passes ends where it
        // began.
        if (t.finished || t.target != &object || t.passes < 0 ||
            (t.loop == LoopType::PingPong && t.passes % 2 == 0))
            continue;
        // Before it starts, a turn holds the angle it was given; once started, `end` does.
        const Vec3& end = t.started ? t.end : t.to;
        Vec3* value = nullptr;
        Vec3 local;
        switch (t.channel) {
            case Channel::Position:
                value = &position;
                break;
            case Channel::LocalPosition: {
                const GameObject* parent = object.Parent();
                // A local move sets axes in the parent's space, so the position gathered so far is
                // taken into that space, changed there and brought back. The parent counts where
                // it stands now, without its own animations.
                Mat4 toWorld = parent ? parent->GetTransform().LocalToWorld() : Mat4{};
                local = TransformPoint(InverseAffine(toWorld), position);
                for (int axis = 0; axis < 3; ++axis) {
                    if (t.axes & (1 << axis))
                        local[axis] = end[axis];
                }
                position = TransformPoint(toWorld, local);
                animated = true;
                continue;
            }
            case Channel::Euler:
                value = &angles;
                break;
            // Neither affects the position or the angles, so they leave the animated flag alone as
            // well.
            case Channel::Scale:
            case Channel::Value:
                continue;
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (t.axes & (1 << axis))
                (*value)[axis] = end[axis];
        }
        animated = true;
    }
    return animated;
}

Vec3 Tweens::Read(const Tween& t) const {
    const Transform& tr = t.target->GetTransform();
    switch (t.channel) {
        case Channel::Position:
            return tr.Position();
        case Channel::LocalPosition:
            return tr.LocalPosition();
        case Channel::Euler:
            return tr.LocalEulerAngles();
        case Channel::Scale:
            return tr.LocalScale();
        case Channel::Value:
            break;
    }
    return {};
}

// Reads the whole current value and replaces only the axes in the mask, so that animations of
// different axes on one object can run side by side without undoing each other.
void Tweens::Write(Tween& t, const Vec3& value) {
    Transform& tr = t.target->GetTransform();
    Vec3 current = Read(t);
    for (int axis = 0; axis < 3; ++axis) {
        if (t.axes & (1 << axis))
            current[axis] = value[axis];
    }
    switch (t.channel) {
        case Channel::Position:
            tr.SetPosition(current);
            break;
        case Channel::LocalPosition:
            tr.SetLocalPosition(current);
            break;
        case Channel::Euler:
            tr.SetLocalEulerAngles(current);
            break;
        case Channel::Scale:
            tr.SetLocalScale(current);
            break;
        case Channel::Value:
            break;
    }
}

void Tweens::TakeOver(const Tween& t, int others) {
    // A newer animation of the same axes takes over from an older one.
    bool isMove = t.channel == Channel::Position || t.channel == Channel::LocalPosition;
    for (auto& other : tweens_) {
        if (others == 0)
            break;
        if (&other == &t || !other.started || other.target != t.target)
            continue;
        --others;  // one of the started ones on this object, ended or not
        if (other.finished)
            continue;
        bool otherMove =
            other.channel == Channel::Position || other.channel == Channel::LocalPosition;
        // Scene and local moves count as one channel here, since both place the same object.
        bool sameChannel = isMove ? otherMove : other.channel == t.channel;
        if (!sameChannel)
            continue;
        // An older move of all axes (7) that meets a new one of y (2) keeps 7 & ~2 = 5 and goes on
        // with x and z. Left with no axis, it finishes where it is, without its completion.
        other.axes &= ~t.axes;
        if (other.axes == 0) {
            other.finished = true;
            anyFinished_ = true;
        }
    }
}

void Tweens::Begin(Tween& t) {
    t.started = true;
    if (t.channel == Channel::Value)
        return;
    // The count before the increment is the number of other started animations on this object that
    // are not yet swept, which lets TakeOver stop its walk early. The sweep in Advance must take
    // off what is added here.
    if (int others = startedOn_[t.target]++; others > 0)
        TakeOver(t, others);
    // Read only now, not when the animation was made, so that it sets off from where the delay and
    // older animations have left the object.
    t.from = Read(t);
    t.end = t.to;
    if (t.channel == Channel::Euler) {
        // Turn the short way: aim at the nearest equivalent angle, land on the given one.
        for (int axis = 0; axis < 3; ++axis) {
            // In degrees, going from 350 to 10 gives a difference of -340, which wraps to 20, so
            // the turn runs up to 370; ApplyEnd then writes the 10 kept in `end`.
            t.to[axis] = t.from[axis] + WrapAngle(t.end[axis] - t.from[axis]);
        }
    }
}

void Tweens::Apply(Tween& t, float progress) {
    float e = ApplyEase(t.ease, progress);
    if (t.channel == Channel::Value) {
        if (t.calls && t.calls->step) {
            calledBack_ = true;
            t.calls->step(t.fromValue + (t.toValue - t.fromValue) * e);
        }
        return;
    }
    if (!t.target)
        return;
    Write(t, t.from + (t.to - t.from) * e);
}

// Writes a stored value instead of a blended one, so easing and rounding cannot shift the resting
// place. A ping-pong of two passes rests at its start, one of three at its end.
void Tweens::ApplyEnd(Tween& t) {
    bool backAtStart = t.loop == LoopType::PingPong && t.passes > 0 && t.passes % 2 == 0;
    if (t.channel == Channel::Value) {
        if (t.calls && t.calls->step) {
            calledBack_ = true;
            t.calls->step(backAtStart ? t.fromValue : t.toValue);
        }
        return;
    }
    if (!t.target)
        return;
    Write(t, backAtStart ? t.from : t.end);
}

void Tweens::Advance(double now) {
    now_ = now;
    calledBack_ = false;
    size_t count = tweens_.size();  // animations made during the pass start next time
    std::vector<std::function<void()>> completions;
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.finished)
            continue;
        double start = StartTime(t);
        if (now < start)
            continue;
        if (!t.started)
            Begin(t);
        if (HasEnded(t, now)) {
            ApplyEnd(t);
            t.finished = true;
            anyFinished_ = true;
            // Moved out because the sweep destroys the record before the completions run.
            if (t.calls && t.calls->done)
                completions.push_back(std::move(t.calls->done));
            continue;
        }
        // A number's steps go to their receiver, which may do anything with them.
        if (!inBetweens_ && t.channel != Channel::Value)
            continue;
        double elapsed = now - start;
        // The duration is above zero here, as HasEnded ends all others. With a duration of 2 and
        // 2.5 elapsed, the pass is 1 and the progress (2.5 - 2) / 2 = 0.25; a ping-pong plays odd
        // passes backwards and turns that into 0.75.
        double pass = std::floor(elapsed / t.duration);
        // Short of the end, the rounding of the division must not reach a pass past the last.
        if (t.passes > 0)
            pass = std::min(pass, static_cast<double>(t.passes - 1));
        float progress =
            std::clamp(static_cast<float>((elapsed - pass * t.duration) / t.duration), 0.0f, 1.0f);
        if (t.loop == LoopType::PingPong && static_cast<int64_t>(pass) % 2 == 1) {
            progress = 1 - progress;
        }
        Apply(t, progress);
    }
    // The ended and cancelled ones go (the walk only when some did).
    if (anyFinished_) {
        anyFinished_ = false;
        for (const Tween& t : tweens_) {
            // Only started animations with a target were counted in Begin, so only those are taken
            // off. An object's entry goes when its count reaches zero.
            if (t.finished && t.started && t.target && --startedOn_[t.target] == 0)
                startedOn_.erase(t.target);
        }
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                     [](const Tween& t) { return t.finished; }),
                      tweens_.end());
    }
    calledBack_ = calledBack_ || !completions.empty();
    // With the list already swept, a completion can add or cancel animations without disturbing a
    // walk over it.
    for (auto& done : completions)
        done();
}

}  // namespace pelumo
