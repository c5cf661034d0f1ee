#include "TestWave.h"

#include <QFile>
#include <QtEndian>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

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

QByteArray toneOf(double seconds, double frequency, int rate, int bits, int channels) {
    QByteArray samples;
    const int count = static_cast<int>(seconds * rate);
    for (int i = 0; i < count; ++i) {
        const double value = std::sin(2 * std::numbers::pi * frequency * i / rate);
        for (int channel = 0; channel < channels; ++channel) {
            if (bits == 8) {
                samples +=
                    static_cast<char>(static_cast<unsigned char>(128 + std::lround(100 * value)));
            } else {
                samples +=
                    le16(static_cast<quint16>(static_cast<qint16>(std::lround(25000 * value))));
            }
        }
    }
    return riff(chunk("fmt ", format(channels, rate, bits)) + chunk("data", samples));
}

bool writeOgg(const QString& path, double seconds, int rate, int channels) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (file == nullptr) {
        return false;
    }
    const int frames = static_cast<int>(seconds * rate);
    std::vector<short> samples;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            samples.push_back(static_cast<short>(
                std::lround(20000 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
        }
    }
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && written;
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

double audibleSeconds(const QByteArray& wave) {
    constexpr int step = 80;  // SoundCapture::kStep
    const QByteArray samples = wave.mid(44);
    double first = -1, last = -1;
    for (qsizetype at = 0; at + step <= samples.size(); at += step) {
        double sum = 0;
        for (qsizetype i = at; i < at + step; ++i) {
            const double value = (static_cast<unsigned char>(samples[i]) - 128) * 256.0;
            sum += value * value;
        }
        if (std::sqrt(sum / step) > 300.0) {
            if (first < 0) {
                first = at / 8000.0;
            }
            last = (at + step) / 8000.0;
        }
    }
    return first < 0 ? 0.0 : last - first;
}

std::vector<Hostile> hostileFiles() {
    const QByteArray pcm8(8000, '\x40');
    auto withFormat = [&](const QByteArray& fmt, const QByteArray& data) {
        return riff(chunk("fmt ", fmt) + chunk("data", data));
    };
    // A format chunk with its block alignment set apart from what channels and bits give.
    auto aligned = [](int blockAlign) {
        QByteArray fmt = format(1, 8000, 16);
        qToLittleEndian(quint16(blockAlign), fmt.data() + 12);
        return fmt;
    };
    QByteArray dataTooLong = withFormat(format(1, 8000, 8), pcm8);
    qToLittleEndian(quint32(pcm8.size() * 4),
                    dataTooLong.data() + dataTooLong.size() - pcm8.size() - 4);
    QByteArray extensibleFloat = format(1, 8000, 32, 0xFFFE) + le16(22) + le16(32) + le32(4) +
                                 QByteArray::fromHex("0300000000001000800000aa00389b71");
    return {
        {"rate 5 Hz", withFormat(format(1, 5, 8), QByteArray(40, '\x40'))},
        {"rate 1 Hz", withFormat(format(1, 1, 8), QByteArray(10, '\x40'))},
        {"rate 0", withFormat(format(1, 0, 8), pcm8)},
        {"rate 4 GHz", withFormat(format(1, -1, 8), pcm8)},
        {"odd 16-bit data length", withFormat(format(1, 8000, 16), QByteArray(8001, '\x10'))},
        {"zero channels", withFormat(format(0, 8000, 8), pcm8)},
        {"65535 channels", withFormat(format(65535, 8000, 8), pcm8)},
        {"block alignment 0", withFormat(aligned(0), pcm8)},
        {"block alignment 65535", withFormat(aligned(65535), pcm8)},
        {"data chunk longer than the file", dataTooLong},
        {"no data", withFormat(format(1, 8000, 8), {})},
        {"IMA ADPCM", withFormat(format(1, 8000, 4, 0x11), pcm8)},
        {"a-law", withFormat(format(1, 8000, 8, 6), pcm8)},
        {"MPEG layer 3", withFormat(format(1, 8000, 16, 0x55), pcm8)},
        {"32-bit float", withFormat(format(1, 8000, 32, 3), pcm8)},
        {"extensible float", withFormat(extensibleFloat, pcm8)},
        {"24-bit", withFormat(format(1, 8000, 24), QByteArray(8001, '\x10'))},
        {"32-bit", withFormat(format(1, 8000, 32), pcm8)},
        {"0 bits", withFormat(format(1, 8000, 0), pcm8)},
        {"big-endian RIFX", bigEndian(tone(0.5, 440))},
    };
}

}  // namespace TestWave
