#include "TestWave.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {

QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

}  // namespace

namespace TestWave {

QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray result = QByteArray(id, 4) + le32(body.size()) + body;
    if (body.size() % 2 != 0) {
        result += '\0';
    }
    return result;
}

QByteArray format(int channels, int rate, int bits, int formatTag) {
    const int blockAlign = channels * bits / 8;
    return le16(formatTag) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
           le16(blockAlign) + le16(bits);
}

QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

QByteArray tone(double seconds, double frequency) {
    constexpr int rate = 8000;
    QByteArray samples;
    const int count = static_cast<int>(seconds * rate);
    for (int i = 0; i < count; ++i) {
        const double value = std::sin(2 * std::numbers::pi * frequency * i / rate);
        samples += static_cast<char>(static_cast<unsigned char>(128 + std::lround(100 * value)));
    }
    return riff(chunk("fmt ", format(1, rate, 8)) + chunk("data", samples));
}

QByteArray bigEndian(const QByteArray& tone) {
    QByteArray swapped = tone;
    swapped.replace(0, 4, "RIFX");
    // The 44-byte header of tone(): sizes and the four-byte format fields, then the
    // two-byte ones.
    for (const qsizetype at : {4, 16, 24, 28, 40}) {
        qToBigEndian(qFromLittleEndian<quint32>(tone.constData() + at), swapped.data() + at);
    }
    for (const qsizetype at : {20, 22, 32, 34}) {
        qToBigEndian(qFromLittleEndian<quint16>(tone.constData() + at), swapped.data() + at);
    }
    return swapped;
}

}  // namespace TestWave
