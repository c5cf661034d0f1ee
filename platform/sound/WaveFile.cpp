#include "sound/WaveFile.h"

#include "app/PathName.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
// The sub-format of an extensible file that is plain PCM: 00000001-0000-0010-8000-00aa00389b71.
constexpr std::uint8_t kPcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};

std::uint16_t le16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

std::uint32_t le32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// The fields of a "fmt " chunk body, or false when any is out of range or inconsistent.
// The byte rate is not used for playing, so a wrong one does not refuse the file.
bool readFormat(const std::uint8_t* body, std::size_t length, Format& format) {
    if (length < 16) {
        return false;
    }
    const std::uint16_t tag = le16(body);
    const int channels = le16(body + 2);
    const std::uint32_t rate = le32(body + 4);
    const int blockAlign = le16(body + 12);
    const int bits = le16(body + 14);
    if (tag == kFormatExtensible) {
        // cbSize, valid bits, channel mask, sub-format: only PCM whose samples fill their
        // container.
        if (length < 40 || le16(body + 16) < 22 || le16(body + 18) != bits ||
            std::memcmp(body + 24, kPcmSubFormat, sizeof kPcmSubFormat) != 0) {
            return false;
        }
    } else if (tag != kFormatPcm) {
        return false;
    }
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < kLowestRate ||
        rate > kHighestRate || blockAlign != channels * bits / 8) {
        return false;
    }
    format = {channels, static_cast<int>(rate), bits};
    return true;
}

}  // namespace

double WavePcm::seconds() const {
    return frameBytes() > 0 && rate > 0
               ? double(samples.size() / static_cast<std::size_t>(frameBytes())) / rate
               : 0.0;
}

std::shared_ptr<const WavePcm> DecodeWave(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < 12 || size > kLargestWaveFile ||
        std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return nullptr;
    }
    // The RIFF size is not trusted (writers of streams leave it 0 or too large): the chunks
    // are walked up to the end of the file.
    Format format;
    bool haveFormat = false;
    std::size_t offset = 12;
    while (size - offset >= 8) {
        const std::uint8_t* header = data + offset;
        const std::size_t length = le32(header + 4);
        const std::size_t body = offset + 8;
        if (length > size - body) {
            return nullptr;  // a chunk that runs past the end of the file
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (haveFormat || !readFormat(data + body, length, format)) {
                return nullptr;
            }
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            const std::size_t frame = static_cast<std::size_t>(format.channels * format.bits / 8);
            if (!haveFormat || length == 0 || length % frame != 0) {
                return nullptr;
            }
            auto pcm = std::make_shared<WavePcm>();
            pcm->channels = format.channels;
            pcm->rate = format.rate;
            pcm->bits = format.bits;
            pcm->samples.assign(data + body, data + body + length);
            return pcm;
        }
        // Chunks are padded to an even length; the pad byte may be missing at the end.
        offset = body + length + (length & 1);
        if (offset > size) {
            return nullptr;
        }
    }
    return nullptr;
}

namespace {

// A file on disk, opened by the path's own bytes (a name that is not UTF-8 keeps them).
// Only a plain file is read: opening does not wait for a pipe's writer, and whatever is not
// a plain file is refused once open.
std::shared_ptr<const WavePcm> readDiskFile(const QString& path) {
    const int fd = open(PathName::toBytes(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd,
                                                                  [](const int* f) { close(*f); });
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > static_cast<off_t>(kLargestWaveFile)) {
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return DecodeWave(bytes.data(), got);
}

}  // namespace

std::shared_ptr<const WavePcm> ReadWaveFile(const QString& path) {
    if (!path.startsWith(u":/"_s)) {
        return readDiskFile(path);
    }
    // Resources are in memory and always plain.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
        file.size() > qint64(kLargestWaveFile)) {
        return nullptr;
    }
    const QByteArray bytes = file.read(qint64(kLargestWaveFile) + 1);
    return DecodeWave(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()));
}

std::shared_ptr<const WavePcm> WidenTo16Bits(std::shared_ptr<const WavePcm> pcm) {
    if (!pcm || pcm->bits != 8) {
        return pcm;
    }
    auto wide = std::make_shared<WavePcm>();
    wide->channels = pcm->channels;
    wide->rate = pcm->rate;
    wide->bits = 16;
    wide->samples.reserve(pcm->samples.size() * 2);
    for (const std::uint8_t sample : pcm->samples) {
        // Little-endian (u - 128) * 256: the low byte is 0, the high byte u with its top bit
        // flipped.
        wide->samples.push_back(0);
        wide->samples.push_back(static_cast<std::uint8_t>(sample ^ 0x80));
    }
    return wide;
}
