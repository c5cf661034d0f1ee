#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// WAVE files made in code for the sound tests.
namespace TestWave {

QByteArray chunk(const char* id, const QByteArray& body);
// The body of a "fmt " chunk: PCM (format 1) unless told otherwise.
QByteArray format(int channels, int rate, int bits, int formatTag = 1);
// "RIFF" size "WAVE" followed by the chunks.
QByteArray riff(const QByteArray& chunks);
// A whole file: a sine tone, 8000 samples per second, mono, 8 bits.
QByteArray tone(double seconds, double frequency);
// A whole file of any format the program plays: a sine tone of `seconds`, PCM, `bits` 8 or 16,
// every channel alike.
QByteArray toneOf(double seconds, double frequency, int rate, int bits, int channels);
// Writes an Ogg Vorbis file of a sine tone, as the desktop's sound themes hold their sounds
// (with libsndfile); false when it cannot.
bool writeOgg(const QString& path, double seconds, int rate, int channels);
// A file of tone() made big-endian, as "RIFX" has it: every size and format field swapped.
QByteArray bigEndian(const QByteArray& tone);
// How long a file of tone()'s format (8000 samples per second, mono, 8 bits, 44-byte
// header) is heard: from its first to its last step louder than silence, as SoundCapture
// measures it.
double audibleSeconds(const QByteArray& wave);
// Files that cannot be played safely, each named: format fields out of range or at odds
// with each other, data the file does not hold, encodings other than 8- and 16-bit PCM.
struct Hostile {
    const char* name;
    QByteArray content;
};
std::vector<Hostile> hostileFiles();

}  // namespace TestWave
