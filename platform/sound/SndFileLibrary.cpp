// The libsndfile calls of the sound-file decoder, loaded from the library the first time one of
// them is called, as PulseLibrary.cpp does for libpulse-simple: libsndfile brings the Vorbis,
// FLAC, Opus and MPEG codecs, and only the desktop's default sound needs them. Should the
// library be missing, no file opens, as for a file that cannot be decoded.
#include <sndfile.h>

#include <dlfcn.h>

namespace {

constexpr char kLibrary[] = "libsndfile.so.1";

void* library() {
    static void* const handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename Function>
Function* real(const char* name) {
    void* handle = library();
    return handle == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle, name));
}

}  // namespace

extern "C" {

SNDFILE* sf_open_fd(int fd, int mode, SF_INFO* sfinfo, int close_desc) {
    static auto* const call = real<decltype(sf_open_fd)>("sf_open_fd");
    return call == nullptr ? nullptr : call(fd, mode, sfinfo, close_desc);
}

sf_count_t sf_readf_short(SNDFILE* sndfile, short* ptr, sf_count_t frames) {
    static auto* const call = real<decltype(sf_readf_short)>("sf_readf_short");
    return call == nullptr ? 0 : call(sndfile, ptr, frames);
}

int sf_close(SNDFILE* sndfile) {
    static auto* const call = real<decltype(sf_close)>("sf_close");
    return call == nullptr ? 0 : call(sndfile);
}

}  // extern "C"
