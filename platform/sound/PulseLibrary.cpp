// The libpulse calls that the sound backend makes, loaded from libpulse-simple (and libpulse,
// which it brings) the first time one of them is called instead of at exec: libpulse brings a dozen
// libraries of its own (codecs among them), and loading them all at start-up would hold back the
// first window for a sound that only comes with the first answer. Each function here has the name
// and type of the library's own and hands the call on. Should the library be missing, a stream
// cannot be opened, as when no sound server answers.
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/operation.h>
#include <pulse/sample.h>
#include <pulse/simple.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <dlfcn.h>

#include <type_traits>

namespace {

constexpr char kLibrary[] = "libpulse-simple.so.0";

// The library, loaded once by whichever thread asks first; it stays for the whole run.
void* library() {
    static void* const handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// The library's own function of that name (found also among the libraries it loaded), or
// null.
template <typename Function>
Function* real(const char* name) {
    void* handle = library();
    return handle == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle, name));
}

// Hands a call on to the library's own function that our function `Own` stands for; without
// the library, returns zero or null (only the functions that make a mainloop, a context or a
// stream are reached then, and they return null).
template <auto& Own, typename... Args>
auto forward(const char* name, Args... args) -> decltype(Own(args...)) {
    static auto* const call = real<std::remove_reference_t<decltype(Own)>>(name);
    if (call == nullptr) {
        return decltype(Own(args...))();
    }
    return call(args...);
}

}  // namespace

#define VEZU_FORWARD(name, ...) forward<name>(#name __VA_OPT__(, ) __VA_ARGS__)

extern "C" {

pa_simple* pa_simple_new(const char* server, const char* name, pa_stream_direction_t dir,
                         const char* dev, const char* stream_name, const pa_sample_spec* ss,
                         const pa_channel_map* map, const pa_buffer_attr* attr, int* error) {
    static auto* const call = real<decltype(pa_simple_new)>("pa_simple_new");
    if (call == nullptr) {
        if (error != nullptr) {
            *error = PA_ERR_NOTSUPPORTED;
        }
        return nullptr;
    }
    return call(server, name, dir, dev, stream_name, ss, map, attr, error);
}

void pa_simple_free(pa_simple* s) {
    VEZU_FORWARD(pa_simple_free, s);
}

size_t pa_frame_size(const pa_sample_spec* spec) {
    return VEZU_FORWARD(pa_frame_size, spec);
}

size_t pa_usec_to_bytes(pa_usec_t t, const pa_sample_spec* spec) {
    return VEZU_FORWARD(pa_usec_to_bytes, t, spec);
}

pa_threaded_mainloop* pa_threaded_mainloop_new(void) {
    return VEZU_FORWARD(pa_threaded_mainloop_new);
}

void pa_threaded_mainloop_free(pa_threaded_mainloop* m) {
    VEZU_FORWARD(pa_threaded_mainloop_free, m);
}

int pa_threaded_mainloop_start(pa_threaded_mainloop* m) {
    return VEZU_FORWARD(pa_threaded_mainloop_start, m);
}

void pa_threaded_mainloop_stop(pa_threaded_mainloop* m) {
    VEZU_FORWARD(pa_threaded_mainloop_stop, m);
}

void pa_threaded_mainloop_lock(pa_threaded_mainloop* m) {
    VEZU_FORWARD(pa_threaded_mainloop_lock, m);
}

void pa_threaded_mainloop_unlock(pa_threaded_mainloop* m) {
    VEZU_FORWARD(pa_threaded_mainloop_unlock, m);
}

pa_mainloop_api* pa_threaded_mainloop_get_api(pa_threaded_mainloop* m) {
    return VEZU_FORWARD(pa_threaded_mainloop_get_api, m);
}

pa_context* pa_context_new(pa_mainloop_api* mainloop, const char* name) {
    return VEZU_FORWARD(pa_context_new, mainloop, name);
}

void pa_context_unref(pa_context* c) {
    VEZU_FORWARD(pa_context_unref, c);
}

int pa_context_connect(pa_context* c, const char* server, pa_context_flags_t flags,
                       const pa_spawn_api* api) {
    return VEZU_FORWARD(pa_context_connect, c, server, flags, api);
}

void pa_context_disconnect(pa_context* c) {
    VEZU_FORWARD(pa_context_disconnect, c);
}

pa_context_state_t pa_context_get_state(const pa_context* c) {
    return VEZU_FORWARD(pa_context_get_state, c);
}

void pa_context_set_state_callback(pa_context* c, pa_context_notify_cb_t cb, void* userdata) {
    VEZU_FORWARD(pa_context_set_state_callback, c, cb, userdata);
}

pa_stream* pa_stream_new(pa_context* c, const char* name, const pa_sample_spec* ss,
                         const pa_channel_map* map) {
    return VEZU_FORWARD(pa_stream_new, c, name, ss, map);
}

void pa_stream_unref(pa_stream* s) {
    VEZU_FORWARD(pa_stream_unref, s);
}

int pa_stream_connect_playback(pa_stream* s, const char* dev, const pa_buffer_attr* attr,
                               pa_stream_flags_t flags, const pa_cvolume* volume,
                               pa_stream* sync_stream) {
    return VEZU_FORWARD(pa_stream_connect_playback, s, dev, attr, flags, volume, sync_stream);
}

int pa_stream_disconnect(pa_stream* s) {
    return VEZU_FORWARD(pa_stream_disconnect, s);
}

pa_stream_state_t pa_stream_get_state(const pa_stream* p) {
    return VEZU_FORWARD(pa_stream_get_state, p);
}

void pa_stream_set_state_callback(pa_stream* s, pa_stream_notify_cb_t cb, void* userdata) {
    VEZU_FORWARD(pa_stream_set_state_callback, s, cb, userdata);
}

void pa_stream_set_write_callback(pa_stream* p, pa_stream_request_cb_t cb, void* userdata) {
    VEZU_FORWARD(pa_stream_set_write_callback, p, cb, userdata);
}

size_t pa_stream_writable_size(const pa_stream* p) {
    return VEZU_FORWARD(pa_stream_writable_size, p);
}

int pa_stream_write(pa_stream* p, const void* data, size_t nbytes, pa_free_cb_t free_cb,
                    int64_t offset, pa_seek_mode_t seek) {
    return VEZU_FORWARD(pa_stream_write, p, data, nbytes, free_cb, offset, seek);
}

pa_operation* pa_stream_cork(pa_stream* s, int b, pa_stream_success_cb_t cb, void* userdata) {
    return VEZU_FORWARD(pa_stream_cork, s, b, cb, userdata);
}

pa_operation* pa_stream_drain(pa_stream* s, pa_stream_success_cb_t cb, void* userdata) {
    return VEZU_FORWARD(pa_stream_drain, s, cb, userdata);
}

void pa_operation_unref(pa_operation* o) {
    VEZU_FORWARD(pa_operation_unref, o);
}

void pa_operation_cancel(pa_operation* o) {
    VEZU_FORWARD(pa_operation_cancel, o);
}

int pa_sample_spec_equal(const pa_sample_spec* a, const pa_sample_spec* b) {
    return VEZU_FORWARD(pa_sample_spec_equal, a, b);
}

}  // extern "C"
