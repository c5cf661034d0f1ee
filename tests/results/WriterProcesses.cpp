#include "WriterProcesses.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

std::string writerProgram() {
    return RESULTS_WRITER;
}

WriterProcesses::~WriterProcesses() {
    go();
    for (std::size_t k = 0; k < m_writers.size(); ++k) {
        if (m_writers[k].pid > 0) {
            kill(k);
            wait(k);
        }
    }
}

void WriterProcesses::start(const std::vector<std::string>& arguments) {
    m_deadline = std::chrono::steady_clock::now() + kPatience;
    if (m_gate < 0) {
        int gate[2];
        if (::pipe2(gate, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe");
        }
        m_gateRead = gate[0];
        m_gate = gate[1];
    }
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    std::vector<char*> argv;
    std::string program = writerProgram();
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(m_gateRead, 0);
        ::dup2(output[1], 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    m_writers.push_back({pid, output[0], {}, {}, false});
}

void WriterProcesses::go() {
    m_deadline = std::chrono::steady_clock::now() + kPatience;
    if (m_gate >= 0) {
        ::close(m_gate);
        ::close(m_gateRead);
        m_gate = m_gateRead = -1;
    }
}

bool WriterProcesses::readSome(Writer& writer) {
    // A writer held in a file system that does not answer is given up on, not waited for.
    pollfd ready{writer.output, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_deadline - std::chrono::steady_clock::now());
    if (::poll(&ready, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) == 0) {
        writer.ended = true;
        writer.hung = true;
        ::kill(writer.pid, SIGKILL);
        return false;
    }
    char buffer[4096];
    const ssize_t n = ::read(writer.output, buffer, sizeof buffer);
    if (n <= 0) {
        if (n < 0 && errno == EINTR) {
            return true;
        }
        writer.ended = true;
        return false;
    }
    writer.pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = writer.pending.find('\n')) != std::string::npos;) {
        writer.ids.push_back(writer.pending.substr(0, end));
        writer.pending.erase(0, end + 1);
    }
    return true;
}

bool WriterProcesses::waitForIds(std::size_t k, std::size_t n) {
    Writer& writer = m_writers[k];
    while (writer.ids.size() < n) {
        if (writer.ended || !readSome(writer)) {
            return false;
        }
    }
    return true;
}

void WriterProcesses::kill(std::size_t k) {
    if (m_writers[k].pid > 0) {
        ::kill(m_writers[k].pid, SIGKILL);
    }
}

int WriterProcesses::wait(std::size_t k) {
    Writer& writer = m_writers[k];
    while (!writer.ended && readSome(writer)) {
    }
    int status = 0;
    if (writer.pid > 0) {
        ::waitpid(writer.pid, &status, 0);
        writer.pid = -1;
        ::close(writer.output);
    }
    return writer.hung ? kHung : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
