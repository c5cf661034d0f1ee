#include "results/ResultWriter.h"

namespace Results {

ResultWriter::ResultWriter() : m_thread([this](std::stop_token stop) { run(stop); }) {}

ResultWriter::~ResultWriter() {
    m_thread.request_stop();
    m_thread.join();
}

void ResultWriter::post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
}

bool ResultWriter::waitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this] { return m_jobs.empty() && !m_busy; });
}

void ResultWriter::run(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // A stop asked for still lets the work given before it be done.
        m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); });
        if (m_jobs.empty()) {
            return;
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        try {
            job();
        } catch (...) {
            // A failure of results never reaches the student.
        }
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace Results
