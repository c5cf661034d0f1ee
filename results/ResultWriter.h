#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own that does the results' file work in the order it was given, so that
// the user-interface thread never waits for a disk or a file server.
namespace Results {

class ResultWriter {
public:
    ResultWriter();
    // Finishes the work given so far, then ends the thread.
    ~ResultWriter();
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    void post(std::function<void()> job);
    // Waits until all work given so far is done; false when the time ran out first.
    bool waitIdle(std::chrono::milliseconds timeout);

private:
    void run(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    std::jthread m_thread;
};

}  // namespace Results
