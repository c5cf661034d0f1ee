#pragma once

#include "sound/WaveFile.h"

#include <QString>

#include <memory>

// The system's default sound, which answers a sound file that cannot be played: the alert
// event of the desktop's sound theme ("bell-window-system", falling back to "bell", then
// "dialog-warning"), decoded with libsndfile, or a short alert tone of this program's own
// where the theme has none. Read from disk each time it is asked for.
namespace DefaultSound {

// Null when the theme switches the event off.
std::shared_ptr<const WavePcm> load();

// The alert tone of our own: two short notes, 16-bit, mono.
std::shared_ptr<const WavePcm> ownAlert();

// Decodes a plain file of any format libsndfile reads (Ogg Vorbis, WAVE, FLAC...) into
// signed 16-bit samples, one or two channels (of more, the first two), at most 10 s; null when
// it cannot be decoded.
std::shared_ptr<const WavePcm> decodeFile(const QString& path);

}  // namespace DefaultSound
