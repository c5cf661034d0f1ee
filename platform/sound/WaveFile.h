#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The samples of a WAVE file in a form the sound server takes as they stand: unsigned 8-bit
// or signed 16-bit little-endian PCM, interleaved, one or two channels.
struct WavePcm {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::uint8_t> samples;

    int frameBytes() const { return channels * bits / 8; }
    double seconds() const;
};

// The largest sound file read, so that a teacher's file cannot take all memory.
constexpr std::size_t kLargestWaveFile = 64 * 1024 * 1024;

// Decodes a whole RIFF WAVE file image. Only what plays safely is taken: little-endian RIFF
// (no RIFX), format tag PCM (or the extensible form of PCM), 1 or 2 channels, 4000 to 192000
// samples per second, 8 or 16 bits, a block alignment that matches channels and bits, a
// format chunk before the data, and a data chunk that lies inside the file and holds whole
// frames, at least one. Anything else gives null: a file with a field out of range or
// inconsistent is one that cannot be played.
std::shared_ptr<const WavePcm> DecodeWave(const std::uint8_t* data, std::size_t size);

// Reads and decodes a plain file (not a folder, pipe or device) of at most
// kLargestWaveFile bytes, or a Qt resource (":/..."); null when it cannot be played.
std::shared_ptr<const WavePcm> ReadWaveFile(const QString& path);

// The same sound as signed 16-bit samples (8-bit unsigned u becomes (u - 128) * 256, exactly);
// 16-bit sounds come back as they are, null stays null.
std::shared_ptr<const WavePcm> WidenTo16Bits(std::shared_ptr<const WavePcm> pcm);
