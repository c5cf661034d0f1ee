#pragma once

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// One connection to the sound server, kept open from sound to sound, with libpulse's threaded
// mainloop (its own thread, started from the one that connects, so that it runs alike), and
// the playback streams on it. Nothing here waits: each call sends and returns, and every
// change (connected, a stream ready, room to write, a stream played out, the server gone)
// is announced through `changed`, called on libpulse's thread, so that the caller waits for
// it as it likes.
//
// `start` first; the other calls, but for the destructor's, are made with the mainloop locked
// (`Locked`), and a Stream is destroyed so too, before the output.
class PulseOutput {
public:
    enum class State { Waiting, Ready, Failed };

    PulseOutput(std::string appName, std::function<void()> changed);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Holds the mainloop's lock for as long as it lives.
    class Locked {
    public:
        explicit Locked(PulseOutput& output);
        ~Locked();
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        pa_threaded_mainloop* m_mainloop;
    };

    // Starts libpulse's thread, unless started; false when libpulse is missing.
    bool start();
    bool started() const { return m_mainloop != nullptr; }
    // Starts connecting unless connected or connecting; a connection that failed (no server,
    // or the server went away) is dropped first, so that the next sound tries afresh.
    void connect();
    State state() const;
    pa_context* context() const { return m_context; }

    // Counts the changes announced so far (read with the mainloop locked, waited on without).
    std::uint64_t changes() const { return m_changes.load(); }

    class Stream;
    // A new playback stream of that format, corked: nothing plays until `start`.
    std::unique_ptr<Stream> corkedStream(const pa_sample_spec& spec);

private:
    static void onContextState(pa_context* context, void* self);
    void announce();
    void dropContext();

    std::string m_appName;
    std::function<void()> m_changed;
    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    std::atomic<std::uint64_t> m_changes{0};
};

class PulseOutput::Stream {
public:
    Stream(PulseOutput& output, pa_stream* stream, const pa_sample_spec& spec);
    ~Stream();  // closes it: what is still queued stops at once
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    State state() const;
    const pa_sample_spec& spec() const { return m_spec; }
    // Queues as much as there is room for; how much that was.
    std::size_t write(const std::uint8_t* bytes, std::size_t size);
    // Uncorks it: what is queued plays now.
    void start();
    // Asks to be told once all that was queued has played.
    void drain();
    bool drained() const { return m_drained; }

private:
    static void onState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    PulseOutput& m_output;
    pa_stream* m_stream;
    pa_sample_spec m_spec;
    pa_operation* m_drain = nullptr;
    bool m_drained = false;
};
