#pragma once

#include <chrono>
#include <string>
#include <vector>

// Writer processes of results_writer, started together and held at a gate until go().
class WriterProcesses {
public:
    WriterProcesses() = default;
    ~WriterProcesses();
    WriterProcesses(const WriterProcesses&) = delete;
    WriterProcesses& operator=(const WriterProcesses&) = delete;

    // Starts one writer; it waits at the gate.
    void start(const std::vector<std::string>& arguments);
    void go();
    // Waits until writer k has printed n ids, or has ended; false when it ended first.
    bool waitForIds(std::size_t k, std::size_t n);
    void kill(std::size_t k);
    // Waits for writer k to end; its exit code, -1 when it did not exit by itself, kHung
    // when it had not ended kPatience after go() (it is then killed).
    int wait(std::size_t k);
    static constexpr int kHung = -2;
    static constexpr std::chrono::seconds kPatience{120};
    const std::vector<std::string>& ids(std::size_t k) const { return m_writers[k].ids; }
    std::size_t size() const { return m_writers.size(); }

private:
    struct Writer {
        int pid = -1;
        int output = -1;
        std::string pending;
        std::vector<std::string> ids;
        bool ended = false;
        bool hung = false;
    };
    bool readSome(Writer& writer);

    std::chrono::steady_clock::time_point m_deadline;
    int m_gate = -1;
    int m_gateRead = -1;
    std::vector<Writer> m_writers;
};

// The path of the results_writer program.
std::string writerProgram();
