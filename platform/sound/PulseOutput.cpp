#include "sound/PulseOutput.h"

#include <algorithm>
#include <utility>

namespace {

// The most a stream asks the server to hold: a sound up to this long goes to the server whole
// before it starts. A queue much shorter than the sink's latency cut sounds: a sink that
// renders far ahead (a null sink whose only listener records with a long latency) took more
// than was queued, the stream ran dry and the server stopped asking for the rest.
constexpr std::uint32_t kLargestQueue = 4 * 1024 * 1024;

// Nothing is prebuffered: a stream is written while corked and plays the moment it is
// uncorked, with no further word from the server. A stream that waits for a prebuffer never
// started when given less room than it asked for.
pa_buffer_attr bufferAttr() {
    pa_buffer_attr attr{};
    attr.maxlength = kLargestQueue;
    attr.tlength = kLargestQueue;
    attr.prebuf = 0;
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    return attr;
}

PulseOutput::State stateOf(pa_context_state_t state) {
    switch (state) {
        case PA_CONTEXT_READY:
            return PulseOutput::State::Ready;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            return PulseOutput::State::Failed;
        default:
            return PulseOutput::State::Waiting;
    }
}

}  // namespace

PulseOutput::PulseOutput(std::string appName, std::function<void()> changed)
    : m_appName(std::move(appName)), m_changed(std::move(changed)) {}

PulseOutput::~PulseOutput() {
    if (!m_mainloop) {
        return;
    }
    {
        Locked locked(*this);
        dropContext();
    }
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
}

PulseOutput::Locked::Locked(PulseOutput& output) : m_mainloop(output.m_mainloop) {
    pa_threaded_mainloop_lock(m_mainloop);
}

PulseOutput::Locked::~Locked() {
    pa_threaded_mainloop_unlock(m_mainloop);
}

bool PulseOutput::start() {
    if (m_mainloop) {
        return true;
    }
    m_mainloop = pa_threaded_mainloop_new();
    if (m_mainloop && pa_threaded_mainloop_start(m_mainloop) < 0) {
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
    }
    return m_mainloop != nullptr;
}

void PulseOutput::connect() {
    if (m_context && state() != State::Failed) {
        return;
    }
    dropContext();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), m_appName.c_str());
    if (m_context) {
        pa_context_set_state_callback(m_context, onContextState, this);
        // A server that is not there fails at once; none is started for us.
        pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    }
}

PulseOutput::State PulseOutput::state() const {
    return m_context ? stateOf(pa_context_get_state(m_context)) : State::Failed;
}

void PulseOutput::dropContext() {
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseOutput::onContextState(pa_context*, void* self) {
    static_cast<PulseOutput*>(self)->announce();
}

void PulseOutput::announce() {
    ++m_changes;
    m_changed();
}

std::unique_ptr<PulseOutput::Stream> PulseOutput::corkedStream(const pa_sample_spec& spec) {
    if (state() != State::Ready) {
        return nullptr;
    }
    pa_stream* stream = pa_stream_new(m_context, "Feedback", &spec, nullptr);
    if (!stream) {
        return nullptr;
    }
    auto made = std::make_unique<Stream>(*this, stream, spec);
    const pa_buffer_attr attr = bufferAttr();
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED);
    if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
        return nullptr;
    }
    return made;
}

PulseOutput::Stream::Stream(PulseOutput& output, pa_stream* stream, const pa_sample_spec& spec)
    : m_output(output), m_stream(stream), m_spec(spec) {
    pa_stream_set_state_callback(m_stream, onState, this);
    pa_stream_set_write_callback(m_stream, onWritable, this);
}

PulseOutput::Stream::~Stream() {
    // A drain still awaited would answer to a stream no longer here.
    if (m_drain) {
        pa_operation_cancel(m_drain);
        pa_operation_unref(m_drain);
    }
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
}

PulseOutput::State PulseOutput::Stream::state() const {
    switch (pa_stream_get_state(m_stream)) {
        case PA_STREAM_READY:
            return State::Ready;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            return State::Failed;
        default:
            return m_output.state() == State::Failed ? State::Failed : State::Waiting;
    }
}

std::size_t PulseOutput::Stream::write(const std::uint8_t* bytes, std::size_t size) {
    const std::size_t room = pa_stream_writable_size(m_stream);
    if (room == static_cast<std::size_t>(-1)) {
        return 0;
    }
    const std::size_t frame = pa_frame_size(&m_spec);
    const std::size_t now = std::min(room, size) / frame * frame;
    if (now == 0 || pa_stream_write(m_stream, bytes, now, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        return 0;
    }
    return now;
}

void PulseOutput::Stream::start() {
    if (pa_operation* uncork = pa_stream_cork(m_stream, 0, nullptr, nullptr)) {
        pa_operation_unref(uncork);
    }
}

void PulseOutput::Stream::drain() {
    if (!m_drain) {
        m_drain = pa_stream_drain(m_stream, onDrained, this);
    }
}

void PulseOutput::Stream::onState(pa_stream*, void* self) {
    static_cast<Stream*>(self)->m_output.announce();
}

void PulseOutput::Stream::onWritable(pa_stream*, std::size_t, void* self) {
    static_cast<Stream*>(self)->m_output.announce();
}

void PulseOutput::Stream::onDrained(pa_stream*, int, void* self) {
    auto* stream = static_cast<Stream*>(self);
    stream->m_drained = true;
    stream->m_output.announce();
}
