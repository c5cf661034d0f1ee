#include "PaperFiles.h"

#include "common/QuestionPaper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace PaperFiles {
namespace {

void line(std::string& text, const std::string& key, const std::string& value) {
    text.append(key).append("=").append(value).append("\r\n");
}

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

}  // namespace

std::string paperText(int questions) {
    std::string text = "[Main]\r\n";
    line(text, Paper::kTopic, "Capital Cities of the World");
    line(text, Paper::kQuestions, std::to_string(questions));
    for (int k = 1; k <= questions; ++k) {
        const std::string n = std::to_string(k);
        text.append("[").append(SectionNameOf(k)).append("]\r\n");
        line(text, Paper::kQuestion, "Which city is the capital of country number " + n + "?");
        for (int a = 0; a < 4; ++a) {
            line(text, Paper::kAnswer[a], "City " + std::to_string(a + 1) + " of " + n);
        }
        line(text, Paper::kCorrect, "City 1 of " + n);
    }
    return text;
}

ScratchFolder::ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/ini_bench.XXXXXX";
    check(::mkdtemp(pattern.data()) != nullptr, "no scratch folder");
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::filesystem::remove_all(m_path);
}

std::size_t readFloor(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "cannot open");
    struct stat st {};
    ::fstat(fd, &st);
    const std::size_t size = static_cast<std::size_t>(st.st_size) + 1;
    const std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t got = 0;
    for (ssize_t n; (n = ::read(fd, buffer.get() + got, size - got)) > 0;) {
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got;
}

void writeFloor(const std::string& path, const std::string& content, bool syncFolder) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    check(fd >= 0, "cannot create");
    check(::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()),
          "cannot write");
    check(::fsync(fd) == 0 && ::close(fd) == 0, "cannot flush");
    check(::rename(temp.c_str(), path.c_str()) == 0, "cannot rename");
    if (!syncFolder) {
        return;
    }
    const std::string folder = std::filesystem::path(path).parent_path();
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

}  // namespace PaperFiles
