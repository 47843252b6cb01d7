// Builds the one-shot sounds from plucks, bars, chimes and shaped noise.
#include "sound/Effects.h"

#include <array>

namespace pelumo::synth {

namespace {

// Finishes a one-shot: no offset, soft edges, peak at about -3 dBFS.
Stereo Finish(Stereo s, double fadeOut) {
    RemoveDc(s);
    FadeEdges(s, 0.002, fadeOut);
    Normalize(s, -3.0);
    return s;
}

}  // namespace

Stereo WinningStoneSound(Rng& rng) {
    Stereo s = Stereo::Silent(1.2, false);
    const std::array<double, 5> notes = {72, 76, 79, 84, 88};
    for (size_t i = 0; i < notes.size(); ++i) {
        const float pan = -0.4f + 0.2f * static_cast<float>(i);
        const float gain = 0.55f + 0.06f * static_cast<float>(i) + 0.03f * rng.Signed();
        Mix(s, Marimba(NoteHz(notes[i]), 0.9, 0.22), 0.07 * static_cast<double>(i), gain, pan);
    }
    Mix(s, Chime(NoteHz(96), 0.85, 0.3), 0.32, 0.22f, 0.3f);
    Reverb(s, 0.25f, 0.78f, 0.3f);
    return Finish(s, 0.25);
}

Stereo LosingBridgeSound(Rng& rng) {
    Stereo s = Stereo::Silent(0.8, false);
    // The crack: a sharp splintering burst, then two smaller snaps.
    Mix(s, NoiseSweep(0.12, 0.002, 0.025, 2600.0, 1400.0, 0.9, rng), 0.0, 0.9f, -0.1f);
    Mix(s, NoiseSweep(0.05, 0.001, 0.01, 3400.0, 2600.0, 1.5, rng), 0.035, 0.45f, 0.3f);
    Mix(s, NoiseSweep(0.05, 0.001, 0.008, 1900.0, 1500.0, 1.5, rng), 0.07, 0.35f, -0.35f);
    Mix(s, Knock(310.0, 0.15, rng), 0.0, 0.5f, 0.0f);
    // The fall: a low thud dropping away, with a muffled body.
    Mix(s, Thud(150.0, 48.0, 0.65, 0.16), 0.06, 1.0f, 0.0f);
    Mix(s, NoiseSweep(0.3, 0.01, 0.07, 420.0, 180.0, 0.8, rng), 0.06, 0.6f, 0.0f);
    Reverb(s, 0.12f, 0.7f, 0.4f);
    return Finish(s, 0.2);
}

Stereo BridgeSound(Rng& rng) {
    Stereo s = Stereo::Silent(0.4, false);
    Mix(s, Knock(196.0, 0.3, rng), 0.0, 1.0f, -0.05f);
    Mix(s, Knock(262.0, 0.2, rng), 0.012, 0.35f, 0.15f);
    Mix(s, Pluck(NoteHz(79), 0.33, 0.55f, rng), 0.035, 0.35f, 0.25f);
    Reverb(s, 0.1f, 0.7f, 0.4f);
    return Finish(s, 0.1);
}

Stereo SelectSound(int variant, Rng& rng) {
    Stereo s = Stereo::Silent(0.15, false);
    const double note = variant == 0 ? 81.0 : 84.0;
    Mix(s, Marimba(NoteHz(note), 0.15, 0.045), 0.0, 1.0f, 0.0f);
    Mix(s, NoiseSweep(0.01, 0.0005, 0.002, 4000.0, 3000.0, 1.0, rng), 0.0, 0.25f, 0.0f);
    return Finish(s, 0.05);
}

Stereo TickSound(Rng& rng) {
    Stereo s = Stereo::Silent(0.08, false);
    Mix(s, Marimba(NoteHz(91), 0.08, 0.012), 0.0, 0.6f, 0.0f);
    Mix(s, NoiseSweep(0.01, 0.0005, 0.002, 5000.0, 4000.0, 1.0, rng), 0.0, 0.2f, 0.0f);
    Stereo out = Finish(s, 0.03);
    // The spare ticks stay well below the other sounds.
    Normalize(out, -12.0);
    return out;
}

Stereo ScoreSound(Rng& rng) {
    Stereo s = Stereo::Silent(2.0, false);
    const std::array<double, 3> notes = {79, 84, 88};
    for (size_t i = 0; i < notes.size(); ++i) {
        const double at = 0.16 * static_cast<double>(i);
        const float pan = -0.3f + 0.3f * static_cast<float>(i);
        Mix(s, Chime(NoteHz(notes[i]), 1.9 - at, 0.55), at, 0.55f + 0.02f * rng.Signed(), pan);
        Mix(s, Marimba(NoteHz(notes[i] - 12.0), 1.0, 0.25), at, 0.45f, pan);
    }
    Reverb(s, 0.3f, 0.8f, 0.3f);
    return Finish(s, 0.4);
}

Stereo EndGameSound(Rng& rng) {
    Stereo s = Stereo::Silent(3.5, false);
    // A rolling run of plucks up the major chord.
    const std::array<double, 7> run = {60, 64, 67, 72, 76, 79, 84};
    for (size_t i = 0; i < run.size(); ++i) {
        const double at = 0.11 * static_cast<double>(i);
        const float pan = -0.5f + static_cast<float>(i) / 6.0f;
        Mix(s, Pluck(NoteHz(run[i]), 1.4, 0.5f, rng), at, 0.45f, pan);
    }
    // The closing chord: strummed, warmed by a pad and a bass, crowned by a chime.
    const double chordAt = 0.95;
    const std::array<double, 4> chord = {60, 64, 67, 72};
    for (size_t i = 0; i < chord.size(); ++i) {
        const double at = chordAt + 0.018 * static_cast<double>(i);
        const float pan = -0.3f + 0.2f * static_cast<float>(i);
        Mix(s, Pluck(NoteHz(chord[i]), 2.5, 0.45f, rng), at, 0.4f, pan);
        Mix(s, Pad(NoteHz(chord[i]), 2.5, 0.25, 1.5, rng), chordAt, 0.12f, -pan);
    }
    Mix(s, Bass(NoteHz(36), 2.5), chordAt, 0.6f, 0.0f);
    Mix(s, Chime(NoteHz(91), 2.3, 0.6), chordAt + 0.05, 0.2f, 0.2f);
    Reverb(s, 0.3f, 0.8f, 0.3f);
    return Finish(s, 0.6);
}

Stereo CardSound(int variant, Rng& rng) {
    Stereo s = Stereo::Silent(0.2, false);
    if (variant == 0) {
        // Flick: a quick bright snap of paper.
        Mix(s, NoiseSweep(0.16, 0.006, 0.035, 1800.0, 4200.0, 1.1, rng), 0.0, 1.0f, -0.1f);
        Mix(s, NoiseSweep(0.02, 0.001, 0.004, 5000.0, 4500.0, 2.0, rng), 0.0, 0.35f, 0.1f);
    } else {
        // Slide: a slightly longer, softer brush across the table.
        Mix(s, NoiseSweep(0.19, 0.03, 0.05, 1200.0, 3000.0, 0.9, rng), 0.0, 1.0f, 0.1f);
    }
    return Finish(s, 0.04);
}

Stereo DrawSound(Rng& rng) {
    Stereo s = Stereo::Silent(0.35, false);
    Mix(s, NoiseSweep(0.26, 0.14, 0.05, 600.0, 2600.0, 1.0, rng), 0.0, 1.0f, -0.2f);
    Mix(s, Knock(240.0, 0.08, rng), 0.235, 0.4f, 0.1f);
    return Finish(s, 0.04);
}

Stereo AchievementSound(Rng& rng) {
    Stereo s = Stereo::Silent(1.5, false);
    const std::array<double, 7> notes = {84, 86, 88, 91, 93, 96, 100};
    for (size_t i = 0; i < notes.size(); ++i) {
        const double at = 0.06 * static_cast<double>(i);
        const float pan = 0.6f * rng.Signed();
        Mix(s, Chime(NoteHz(notes[i]), 1.5 - at, 0.4), at, 0.35f, pan);
    }
    // Shimmer: a few very high glints scattered over the tail.
    for (int i = 0; i < 6; ++i) {
        const double at = 0.3 + 0.12 * static_cast<double>(i) + 0.03 * rng.Signed();
        Mix(s, Chime(NoteHz(103.0 + 2.0 * static_cast<double>(i % 3)), 0.4, 0.12), at, 0.1f,
            rng.Signed());
    }
    Reverb(s, 0.35f, 0.8f, 0.25f);
    return Finish(s, 0.35);
}

}  // namespace pelumo::synth
