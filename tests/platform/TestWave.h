#pragma once

#include <QByteArray>

// WAVE files made in code for the sound tests.
namespace TestWave {

QByteArray chunk(const char* id, const QByteArray& body);
// The body of a "fmt " chunk: PCM (format 1) unless told otherwise.
QByteArray format(int channels, int rate, int bits, int formatTag = 1);
// "RIFF" size "WAVE" followed by the chunks.
QByteArray riff(const QByteArray& chunks);
// A whole file: a sine tone, 8000 samples per second, mono, 8 bits.
QByteArray tone(double seconds, double frequency);
// A file of tone() made big-endian, as "RIFX" has it: every size and format field swapped.
QByteArray bigEndian(const QByteArray& tone);

}  // namespace TestWave
