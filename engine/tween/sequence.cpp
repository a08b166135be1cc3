/*
 * Plays tweens as parts of one playback. Adding a tween withdraws it from the world's list, so the
 * timeline owns it and is alone in driving it: each Apply turns progress into seconds and seeks
 * every part to its own local time. The timeline's duration and lastStart serve as cursors for
 * Append and Join while the sequence is being built.
 */
#include "engine/tween/playback.h"

namespace engine {
namespace {

using tween::Playback;

/// Plays its parts at their places on its own time line.
class Timeline final : public Playback {
public:
    explicit Timeline(tween::Target target) : Playback(target, 0) { ease = Ease::Linear; }

    void Insert(float start, std::unique_ptr<Playback> playback) {
        if (!playback) return;
        playback->nested = true;
        // An endless part is cut to one pass, because the timeline needs a finite span.
        playback->passes = std::max(playback->passes, 1);
        lastStart = start;
        duration = std::max(duration, start + playback->Span());
        // Stops at the first later start, so parts with equal starts keep the order in which they
        // were added.
        const auto later = std::find_if(_parts.begin(), _parts.end(), [&](auto& part) { return part.start > start; });
        _parts.insert(later, Part{start, std::move(playback)});
    }

    void Kill() override {
        Playback::Kill();
        for (Part& part : _parts) part.playback->Kill();
    }

    float lastStart = 0;

private:
    struct Part {
        float start;
        std::unique_ptr<Playback> playback;
    };

    void Apply(float progress) override {
        const float time = Clamp01(progress) * duration;
        // Where parts share a value, the one nearest to the present must write last.
        const bool backwards = time < std::exchange(_shownTime, time);
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            const Part& part = _parts[backwards ? _parts.size() - 1 - i : i];
            part.playback->Seek(time - part.start);
        }
    }

    // Rewinds the parts instead of seeking them to 0, so their callbacks can run in the next pass.
    // The earliest part goes last and leaves its start value standing.
    void ApplyStart() override {
        _shownTime = 0;
        for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) part->playback->Rewind();
    }

    std::vector<Part> _parts;  ///< By start.
    float _shownTime = 0;
};

/// Takes no time and changes nothing; it is there for its callback.
class Cue final : public Playback {
public:
    // With no length and one pass, it is at its end as soon as its start is reached.
    Cue(tween::Target target, Action action) : Playback(target, 0) { onComplete = std::move(action); }

private:
    void Apply(float) override {}
};

Timeline& TimelineOf(const Ref<Playback>& playback) {
    return dynamic_cast<Timeline&>(*playback);
}

}  // namespace

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (_playback && tween) TimelineOf(_playback).Insert(atSeconds, Playback::Withdraw(*tween._playback));
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    return _playback ? Insert(_playback->duration, tween) : *this;
}

Sequence Sequence::Join(Tween tween) const {
    return _playback ? Insert(TimelineOf(_playback).lastStart, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (_playback) {
        // After an interval of 0.5 on a duration of 1, Join starts at 1 and Append at 1.5.
        TimelineOf(_playback).lastStart = _playback->duration;
        _playback->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    if (_playback) {
        auto cue = std::make_unique<Cue>(_playback->TargetHandle().Find(), std::move(action));
        TimelineOf(_playback).Insert(_playback->duration, std::move(cue));
    }
    return *this;
}

Sequence tween::MakeSequence(Target target) {
    return Sequence{Playback::Launch(std::make_unique<Timeline>(target))};
}

}  // namespace engine
