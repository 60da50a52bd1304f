// The sounds of the art generator, synthesised and encoded as mp3:
//   assets/sound/music/xrhm_1.mp3          a short march loop (role creation)
//   assets/sound/music/city_normandy.mp3   the harbour town's waltz
//   assets/sound/music/field_normandy.mp3  the fields' march
//   assets/sound/music/room_fortress.mp3   the fortress rooms' watch
//   assets/sound/soundeffect/*.mp3         the effects "generallevelup" and
//                                          "createrole", the grenade blasts
//   skins/createRoleSwf/over.mp3, click.mp3  the role-creation screen's
//                                          pointer and choice sounds
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ArtDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

constexpr int kRate = 22050;

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

void tone(std::vector<float>& pcm, double start, double length, double freq, double volume, bool square) {
    const size_t from = size_t(start * kRate), n = size_t(length * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t * 200) * std::exp(-t * 3.0 / length);
        double s = std::sin(2 * kPi * freq * t);
        if (square) s = (s > 0 ? 1 : -1) * 0.6 + std::sin(2 * kPi * freq * 2 * t) * 0.2;
        pcm[from + i] += float(s * env * volume);
    }
}

void drum(std::vector<float>& pcm, double start, double volume, uint32_t seed) {
    const size_t from = size_t(start * kRate), n = size_t(0.12 * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    uint32_t x = seed;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;  // noise from a fixed seed
        const double noise = double(x >> 8) / double(1 << 24) * 2 - 1;
        pcm[from + i] += float(noise * std::exp(-double(i) / kRate * 30) * volume);
    }
}

// A soft lead: a sine with a little of its octave and twelfth, swelling in,
// with a light vibrato that grows on held notes (a flute or a reed).
void flute(std::vector<float>& pcm, double start, double length, double freq, double volume) {
    const size_t from = size_t(start * kRate), n = size_t(length * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env =
            std::min(1.0, t / 0.06) * std::min(1.0, (length - t) / 0.08) * (0.8 + 0.2 * std::exp(-t * 4));
        phase += 2 * kPi * freq * (1 + 0.004 * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, t / 0.3)) / kRate;
        const double s = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        pcm[from + i] += float(s * env * volume);
    }
}

// A brass lead: the first six harmonics of a sawtooth, brightest as the
// note speaks, held at full strength to a short release (a bugle section).
void brass(std::vector<float>& pcm, double start, double length, double freq, double volume) {
    const size_t from = size_t(start * kRate), n = size_t(length * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.015) * std::min(1.0, (length - t) / 0.04);
        const double bright = 0.55 + 0.45 * std::exp(-t * 8);
        double s = std::sin(2 * kPi * freq * t);
        for (int k = 2; k <= 6; ++k) s += bright * std::sin(2 * kPi * freq * k * t) / k;
        pcm[from + i] += float(s * env * volume);
    }
}

// A plucked string: a burst of seeded noise running round a delay line one
// period long, a little softer and smoother on every pass.
void pluck(std::vector<float>& pcm, double start, double length, double freq, double volume, uint32_t seed) {
    const size_t from = size_t(start * kRate), n = size_t(length * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    std::vector<double> line(std::max<size_t>(2, size_t(kRate / freq + 0.5)));
    uint32_t x = seed;
    for (double& v : line) {
        x = x * 1664525u + 1013904223u;
        v = double(x >> 8) / double(1 << 24) * 2 - 1;
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t at = i % line.size(), next = (i + 1) % line.size();
        const double out = line[at];
        line[at] = 0.5 * (line[at] + line[next]) * 0.996;
        const double release = std::min(1.0, double(n - i) / (0.03 * kRate));
        pcm[from + i] += float(out * release * volume);
    }
}

// A timpani stroke: a low sine that drops onto its pitch and rings away.
void timpani(std::vector<float>& pcm, double start, double freq, double volume) {
    const size_t from = size_t(start * kRate), n = size_t(0.7 * kRate);
    if (pcm.size() < from + n) pcm.resize(from + n, 0);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        phase += 2 * kPi * freq * (1 + 0.4 * std::exp(-t * 30)) / kRate;
        const double s = std::sin(phase) + 0.3 * std::sin(2.02 * phase);
        pcm[from + i] += float(s * std::min(1.0, t * 500) * std::exp(-t * 5) * volume);
    }
}

// Ends a loop `length` seconds long: what rings on past its end (the tails
// of the last notes) is laid over its start, so that it joins without a cut.
void closeLoop(std::vector<float>& pcm, double length) {
    const size_t n = size_t(length * kRate);
    if (pcm.size() < n) pcm.resize(n, 0);
    for (size_t i = n; i < pcm.size(); ++i) pcm[(i - n) % n] += pcm[i];
    pcm.resize(n);
}

// A line of a tune: each step lasts `beats` and sounds `pitch` (semitones
// from A4), or nothing.
struct Step {
    double beats;
    int pitch;
};
constexpr int kRest = 1000;

// Plays the steps one after the other from beat 0 with `voice(start,
// length, freq)`, each held for `legato` of its time.
template <class Voice>
void playLine(const std::vector<Step>& line, double beat, double legato, Voice voice) {
    double at = 0;
    for (const Step& s : line) {
        if (s.pitch != kRest) voice(at * beat, s.beats * beat * legato, note(s.pitch));
        at += s.beats;
    }
}

// The city's music: a waltz in F major, 8 bars of 3/4 at 90 beats a minute
// (16 s): a flute over a harp's broken chords and a soft bass on each
// bar's first beat, no drums.
std::vector<float> cityWaltz() {
    const double beat = 60.0 / 90;
    // Per bar: the root, fifth, octave and tenth of F, Dm, Bb, C, F, Am, Gm, C.
    const int chords[8][4] = {{-16, -9, -4, 0}, {-19, -12, -7, -4},  {-23, -16, -11, -7},  {-21, -14, -9, -5},
                              {-16, -9, -4, 0}, {-24, -17, -12, -9}, {-26, -19, -14, -11}, {-21, -14, -9, -5}};
    const std::vector<Step> melody = {{2, 0},   {1, 3},   {1.5, 5}, {0.5, 3}, {1, 0}, {2, 1}, {1, 5},
                                      {2, 3},   {1, -2},  {1, 0},   {1, 3},   {1, 8}, {2, 7}, {1, 3},
                                      {1.5, 5}, {0.5, 1}, {1, -2},  {2, -5},  {1, -2}};
    std::vector<float> pcm;
    playLine(melody, beat, 0.95, [&](double at, double length, double freq) { flute(pcm, at, length, freq, 0.32); });
    const int arpeggio[6] = {1, 2, 3, 2, 3, 2};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 3 * beat;
        tone(pcm, at, beat * 2.8, note(chords[bar][0] - 12), 0.35, false);
        for (int k = 0; k < 6; ++k)
            pluck(pcm, at + k * beat / 2, beat * 1.4, note(chords[bar][arpeggio[k]]), k == 0 ? 0.3 : 0.22,
                  4001u + uint32_t(bar * 6 + k));
    }
    closeLoop(pcm, 24 * beat);
    return pcm;
}

// The field's music: a march in D minor, 8 bars of 4/4 at 120 beats a
// minute (16 s): a bugle's dotted line over a walking bass, timpani on the
// strong beats and a snare in eighths that rolls into the repeat.
std::vector<float> fieldMarch() {
    const double beat = 60.0 / 120;
    // Per bar: the root and fifth of Dm, Dm, Gm, A, Dm, Bb, Gm, A.
    const int chords[8][2] = {{-31, -24}, {-31, -24}, {-26, -19}, {-24, -17},
                              {-31, -24}, {-23, -16}, {-26, -19}, {-24, -17}};
    const std::vector<Step> melody = {
        {0.75, -7}, {0.25, -7}, {1, 0},    {0.75, 0}, {0.25, 0},  {1, 5},     {0.75, 3}, {0.25, 1}, {1, 0}, {1, -4},
        {1, 0},     {0.75, 1},  {0.25, 0}, {1, -2},   {1.5, 5},   {0.5, 1},   {2, 0},    {1, 4},    {1, 7}, {0.75, 5},
        {0.25, 5},  {1, 5},     {1, 0},    {1, -4},   {0.75, -4}, {0.25, -2}, {1, 0},    {1, 1},    {1, 5}, {1.5, 1},
        {0.5, -2},  {1, 1},     {1, 5},    {1, 4},    {1, 0},     {1, -5},    {1, kRest}};
    std::vector<float> pcm;
    playLine(melody, beat, 0.85, [&](double at, double length, double freq) { brass(pcm, at, length, freq, 0.3); });
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4 * beat;
        for (int k = 0; k < 4; ++k) tone(pcm, at + k * beat, beat * 0.8, note(chords[bar][k % 2]), 0.3, false);
        timpani(pcm, at, note(chords[bar][0] + 12), 0.3);
        timpani(pcm, at + 2 * beat, note(chords[bar][1]), 0.2);
        const bool roll = bar == 7;
        for (int k = 0; k < 8; ++k) {
            if (roll && k >= 4) break;
            drum(pcm, at + k * beat / 2, k % 2 ? 0.1 : 0.2, 9001u + uint32_t(bar * 8 + k));
        }
        if (roll)  // sixteenths over the last two beats, growing
            for (int k = 0; k < 8; ++k) drum(pcm, at + 2 * beat + k * beat / 4, 0.08 + 0.025 * k, 9501u + uint32_t(k));
    }
    closeLoop(pcm, 32 * beat);
    return pcm;
}

// The fortress rooms' music: a slow watch in A minor, 8 bars of 4/4 at 90
// beats a minute (about 21 s): a low bass holding each bar, a timpani
// heartbeat on beats one and three and a muted bugle call every other bar.
std::vector<float> fortressWatch() {
    const double beat = 60.0 / 90;
    const int bass[8] = {-36, -36, -31, -29, -36, -33, -31, -29};  // A, A, D, E, A, C, D, E
    const std::vector<Step> call = {{1, 0}, {0.5, 3}, {0.5, 0}, {2, 7}};
    std::vector<float> pcm;
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4 * beat;
        tone(pcm, at, beat * 3.9, note(bass[bar]), 0.3, false);
        timpani(pcm, at, note(bass[bar] + 12), 0.28);
        timpani(pcm, at + 2 * beat, note(bass[bar] + 12), 0.18);
        if (bar % 2 == 1) {
            std::vector<float> line;
            playLine(call, beat, 0.8,
                     [&](double start, double length, double freq) { brass(line, start, length, freq, 0.18); });
            const size_t from = size_t(at * kRate);
            if (pcm.size() < from + line.size()) pcm.resize(from + line.size(), 0);
            for (size_t i = 0; i < line.size(); ++i) pcm[from + i] += line[i];
        }
    }
    closeLoop(pcm, 32 * beat);
    return pcm;
}

// A loop of 8 bars of 4/4 at `bpm`: a bass holding each bar, a timpani on
// beat one, the melody (32 beats) in brass or in soft tones.
std::vector<float> eightBars(double bpm, const int (&bass)[8], const std::vector<Step>& melody, bool brassy) {
    const double beat = 60.0 / bpm;
    std::vector<float> pcm;
    playLine(melody, beat, 0.85, [&](double at, double length, double freq) {
        if (brassy) brass(pcm, at, length, freq, 0.28);
        else tone(pcm, at, length, freq, 0.3, false);
    });
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4 * beat;
        tone(pcm, at, beat * 3.9, note(bass[bar]), 0.25, false);
        timpani(pcm, at, note(bass[bar] + 12), brassy ? 0.26 : 0.14);
    }
    closeLoop(pcm, 32 * beat);
    return pcm;
}

// The first movie's arrival in the harbour: a slow brass hymn in D minor at
// 88 beats a minute (about 22 s).
std::vector<float> arrivalHymn() {
    const int bass[8] = {-31, -31, -38, -36, -31, -34, -36, -31};  // D, D, G, A, D, F, A, D
    const std::vector<Step> melody = {{2, -7}, {1, -5}, {1, -4}, {3, -2}, {1, kRest}, {2, -4}, {2, 0},
                                      {4, -2}, {2, -7}, {1, -5}, {1, -4}, {2, -5},    {2, -9}, {4, -7}};
    return eightBars(88, bass, melody, true);
}

// The first cut-scene's landing: a tense beat in E minor at 104 beats a
// minute (about 18 s), a bugle call over it.
std::vector<float> landingBeat() {
    const int bass[8] = {-29, -29, -24, -26, -29, -29, -31, -29};  // E, E, A, G, E, E, D, E
    const std::vector<Step> melody = {{1, -5},   {0.5, -5}, {0.5, -5}, {2, 2},     {4, kRest}, {1, -5},
                                      {0.5, -5}, {0.5, -5}, {2, 5},    {4, kRest}, {1, 2},     {1, 5},
                                      {1, 7},    {1, 2},    {4, -5},   {4, kRest}};
    return eightBars(104, bass, melody, true);
}

// The Rhine city's calm: a soft tune in F major at 96 beats a minute
// (20 s), quieter than the harbour's.
std::vector<float> rhineCalm() {
    const int bass[8] = {-28, -28, -33, -35, -28, -26, -35, -28};  // F, F, C, Bb, F, G, Bb, F
    const std::vector<Step> melody = {{1, -4}, {1, 0},  {1, 3},  {1, 0}, {2, -1}, {2, -4}, {1, -2}, {1, 0}, {1, -2},
                                      {1, -4}, {4, -6}, {1, -4}, {1, 0}, {1, 3},  {1, 8},  {2, 7},  {2, 3}, {4, -4}};
    return eightBars(96, bass, melody, false);
}

// Encodes the samples, scaled to a peak of 0.85, as mono mp3 at `kbps`.
void writeMp3(const fs::path& path, std::vector<float> pcm, int kbps = 48) {
    fs::create_directories(path.parent_path());
    float peak = 0;
    for (float s : pcm) peak = std::max(peak, std::abs(s));
    const float gain = peak > 0 ? 0.85f / peak : 1;
    for (float& s : pcm) s *= gain;
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_write_id3tag_automatic(lame, 0);
    lame_init_params(lame);
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer_ieee_float(lame, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    n += lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    lame_close(lame);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), n);
    std::printf("wrote %s (%d bytes)\n", path.c_str(), n);
}

}  // namespace

void sounds(const fs::path& res) {
    // A march: a bugle-like square melody over a snare, 8 bars of 2/4 at
    // 112 beats per minute, looping cleanly.
    std::vector<float> march;
    const double beat = 60.0 / 112;
    const int melody[] = {-9, -5, -2, 3,  3, 0,  -2, -5, -9, -5, -2, 3,  7,   3,  0,  3,
                          5,  3,  0,  -2, 0, -2, -5, -9, -5, -2, -5, -9, -14, -9, -9, -9};
    for (int i = 0; i < 32; ++i) {
        tone(march, i * beat / 2, beat / 2 * 0.9, note(melody[i]), 0.5, true);
        if (i % 4 == 0) tone(march, i * beat / 2, beat * 1.8, note(melody[i] - 24), 0.35, false);
    }
    for (int i = 0; i < 32; ++i) drum(march, i * beat / 2, i % 2 ? 0.18 : 0.32, 12345u + uint32_t(i));
    march.resize(size_t(16 * beat * kRate), 0);
    writeMp3(res / "assets/sound/music/xrhm_1.mp3", march);
    // The scenes' music, named by the city and gate tables: calm in the
    // city, martial on the field.
    writeMp3(res / "assets/sound/music/city_normandy.mp3", cityWaltz(), 32);
    writeMp3(res / "assets/sound/music/field_normandy.mp3", fieldMarch(), 32);
    writeMp3(res / "assets/sound/music/room_fortress.mp3", fortressWatch(), 32);
    // The first movie's and the first cut-scene's music, and the second
    // area's city.
    writeMp3(res / "assets/sound/music/kc_1.mp3", arrivalHymn(), 32);
    writeMp3(res / "assets/sound/music/xsyd_1.mp3", landingBeat(), 32);
    writeMp3(res / "assets/sound/music/city_rhine.mp3", rhineCalm(), 32);

    std::vector<float> levelUp;  // a rising arpeggio
    const int up[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) tone(levelUp, i * 0.09, 0.35, note(up[i]), 0.5, i % 2 == 1);
    writeMp3(res / "assets/sound/soundeffect/generallevelup.mp3", levelUp);

    std::vector<float> create;  // two bugle notes
    tone(create, 0, 0.16, note(-2), 0.5, true);
    tone(create, 0.17, 0.4, note(5), 0.5, true);
    writeMp3(res / "assets/sound/soundeffect/createrole.mp3", create);

    // Grenade blasts: a noise burst with a low thump, heavier for each level.
    for (int level = 1; level <= 3; ++level) {
        std::vector<float> blast;
        for (int i = 0; i < level + 1; ++i)
            drum(blast, i * 0.035, 0.9 - i * 0.15, 777u * uint32_t(level) + uint32_t(i));
        tone(blast, 0, 0.25 + 0.1 * level, 55.0 - 8 * level, 0.8, false);
        writeMp3(res / ("assets/sound/soundeffect/grenade" + std::to_string(level) + ".mp3"), blast);
    }

    // The role-creation screen's pointer over a role (a short tick) and a
    // role chosen (a snare hit with a bugle note).
    std::vector<float> over;
    tone(over, 0, 0.06, note(15), 0.4, false);
    writeMp3(res / "skins/createRoleSwf/over.mp3", over);
    std::vector<float> click;
    drum(click, 0, 0.5, 777u);
    tone(click, 0.02, 0.22, note(3), 0.45, true);
    writeMp3(res / "skins/createRoleSwf/click.mp3", click);
}

}  // namespace artgen
