// The sounds of the art generator, synthesised and encoded as mp3:
//   assets/sound/music/xrhm_1.mp3          a short march loop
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

void writeMp3(const fs::path& path, std::vector<float> pcm) {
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
    lame_set_brate(lame, 48);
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
