#include "sound/DefaultSound.h"

#include "app/PathName.h"
#include "sound/SoundTheme.h"

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLongestSeconds = 10;
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;

void append16(std::vector<std::uint8_t>& samples, int value) {
    const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    samples.push_back(static_cast<std::uint8_t>(sample & 0xFF));
    samples.push_back(static_cast<std::uint8_t>(sample >> 8));
}

// Reads what an open file holds; null when libsndfile does not take it.
std::shared_ptr<const WavePcm> decodeOpen(int fd) {
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, 0);
    if (file == nullptr) {
        return nullptr;
    }
    std::shared_ptr<WavePcm> pcm;
    if (info.channels >= 1 && info.channels <= 64 && info.samplerate >= kLowestRate &&
        info.samplerate <= kHighestRate) {
        pcm = std::make_shared<WavePcm>();
        pcm->channels = std::min(info.channels, 2);
        pcm->rate = info.samplerate;
        pcm->bits = 16;
        constexpr sf_count_t piece = 4096;
        std::vector<short> read(static_cast<std::size_t>(piece * info.channels));
        sf_count_t left = sf_count_t(info.samplerate) * kLongestSeconds;
        while (left > 0) {
            const sf_count_t frames = sf_readf_short(file, read.data(), std::min(piece, left));
            if (frames <= 0) {
                break;
            }
            left -= frames;
            for (sf_count_t frame = 0; frame < frames; ++frame) {
                // Two channels and more: the first two, as front left and right.
                for (int channel = 0; channel < pcm->channels; ++channel) {
                    append16(pcm->samples, read[std::size_t(frame * info.channels + channel)]);
                }
            }
        }
        if (pcm->samples.empty()) {
            pcm = nullptr;
        }
    }
    sf_close(file);
    return pcm;
}

}  // namespace

namespace DefaultSound {

std::shared_ptr<const WavePcm> decodeFile(const QString& path) {
    const int fd = open(PathName::toBytes(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status {};
    std::shared_ptr<const WavePcm> pcm;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= static_cast<off_t>(kLargestWaveFile)) {
        pcm = decodeOpen(fd);
    }
    close(fd);
    return pcm;
}

std::shared_ptr<const WavePcm> ownAlert() {
    constexpr int rate = 16000;
    constexpr double note = 0.09, fade = 0.01, gap = 0.03;
    auto pcm = std::make_shared<WavePcm>();
    pcm->channels = 1;
    pcm->rate = rate;
    pcm->bits = 16;
    for (const double frequency : {988.0, 740.0}) {
        const int count = static_cast<int>(note * rate);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / rate;
            const double envelope = std::min({1.0, t / fade, (note - t) / fade});
            append16(pcm->samples,
                     static_cast<int>(std::lround(12000 * envelope *
                                                  std::sin(2 * std::numbers::pi * frequency * t))));
        }
        for (int i = 0; i < static_cast<int>(gap * rate); ++i) {
            append16(pcm->samples, 0);
        }
    }
    return pcm;
}

std::shared_ptr<const WavePcm> load() {
    const std::optional<QString> file =
        SoundTheme::find(SoundTheme::currentName(), {u"bell-window-system"_s, u"dialog-warning"_s});
    if (file && file->isEmpty()) {
        return nullptr;  // switched off by the desktop
    }
    if (file) {
        if (std::shared_ptr<const WavePcm> pcm = decodeFile(*file)) {
            return pcm;
        }
    }
    return ownAlert();
}

}  // namespace DefaultSound
