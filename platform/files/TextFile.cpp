#include "files/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace TextFile {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Splits the text into lines as they arrive, chunk by chunk.
class LineSplitter {
public:
    LineSplitter(std::size_t maxLines, std::size_t keep, std::vector<std::string>& lines)
        : m_maxLines(maxLines), m_keep(keep), m_lines(lines) {}

    bool full() const { return m_lines.size() >= m_maxLines; }

    // False once the text has ended (Ctrl+Z) or enough lines are read.
    bool take(char c) {
        if (m_skipLf) {
            m_skipLf = false;
            if (c == '\n') {
                return true;
            }
        }
        if (c == '\x1a') {
            finish();
            return false;
        }
        if (c == '\r') {
            m_lines.push_back(m_line);
            m_line.clear();
            m_inLine = false;
            m_skipLf = true;
            return !full();
        }
        m_inLine = true;
        if (m_line.size() < m_keep) {
            m_line += c;
        }
        return true;
    }

    void finish() {
        if (m_inLine && !full()) {
            m_lines.push_back(m_line);
        }
        m_inLine = false;
    }

private:
    std::size_t m_maxLines;
    std::size_t m_keep;
    std::vector<std::string>& m_lines;
    std::string m_line;
    bool m_inLine = false;
    bool m_skipLf = false;
};

}  // namespace

bool readLines(const std::string& path, std::size_t maxLines, std::size_t keep,
               std::vector<std::string>& lines) {
    lines.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return false;
    }
    LineSplitter splitter(maxLines, keep, lines);
    char buffer[65536];
    for (std::size_t total = 0; !splitter.full() && total < kMaxBytes;) {
        const std::size_t count =
            std::fread(buffer, 1, std::min(sizeof buffer, kMaxBytes - total), file.get());
        total += count;
        if (count == 0) {
            break;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!splitter.take(buffer[i])) {
                return true;
            }
        }
    }
    if (std::ferror(file.get())) {
        return false;
    }
    splitter.finish();
    return true;
}

}  // namespace TextFile
