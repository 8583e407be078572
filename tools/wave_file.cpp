/*
 * Builds the whole file in memory: one pass finds the loudest sample, then a 44-byte header is
 * written and a second pass scales and appends the samples, little-endian on any host.
 */
#include "tools/wave_file.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tandora::art {
namespace {

void PutU16(QByteArray& out, std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void PutU32(QByteArray& out, std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}  // namespace

QByteArray WaveFile(const std::vector<double>& wave, int sampleRate, double peak) {
    double loudest = 0;
    for (double v : wave) loudest = std::max(loudest, std::abs(v));
    // An empty or silent wave gets scale 0, which avoids a division by zero.
    const double scale = loudest > 0 ? peak * 32767 / loudest : 0;

    const auto dataBytes = static_cast<std::uint32_t>(wave.size() * 2);
    QByteArray out;
    out.append("RIFF", 4);
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the
    // data chunk's header.
    PutU32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.append("data", 4);
    PutU32(out, dataBytes);
    for (double v : wave) PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * scale))));
    return out;
}

}  // namespace tandora::art
