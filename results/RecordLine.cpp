#include "results/RecordLine.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace Results {

namespace {

constexpr std::size_t kHeadFields = 14;  // tag, 12 attempt fields, answer count
constexpr std::size_t kAnswerFields = 7;
constexpr std::size_t kMaxAnswers = 100000;

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size()) {
            return std::nullopt;
        }
        switch (field[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

class FieldWriter {
public:
    void text(std::string_view value) {
        m_line += '\t';
        appendEscaped(m_line, value);
    }
    void number(int64_t value) { text(std::to_string(value)); }
    void real(double value) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.17g", value);
        text(digits);
    }
    std::string finish() {
        char sum[16];
        std::snprintf(sum, sizeof sum, "%08x", crc32(m_line));
        return m_line + '\t' + sum + '\n';
    }
    std::string m_line = kLineTag;
};

template <typename T>
bool toInteger(std::string_view text, T& value) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool toReal(std::string_view text, double& value) {
    if (text.empty() || text.size() > 31) {
        return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// Reads the fields in order; any field that does not parse spoils the whole reading.
class FieldReader {
public:
    explicit FieldReader(const std::vector<std::string_view>& fields) : m_fields(fields) {}
    void text(std::string& value) {
        if (auto unescaped = unescape(next())) {
            value = std::move(*unescaped);
        } else {
            m_ok = false;
        }
    }
    template <typename T>
    void number(T& value) {
        m_ok = toInteger(next(), value) && m_ok;
    }
    void flag(bool& value) {
        int bit = 0;
        number(bit);
        m_ok = m_ok && (bit == 0 || bit == 1);
        value = bit == 1;
    }
    void real(double& value) { m_ok = toReal(next(), value) && m_ok; }
    bool ok() const { return m_ok; }

private:
    std::string_view next() { return m_at < m_fields.size() ? m_fields[m_at++] : ""; }
    const std::vector<std::string_view>& m_fields;
    std::size_t m_at = 1;  // after the tag
    bool m_ok = true;
};

void readAnswer(FieldReader& in, AnswerRecord& answer) {
    in.number(answer.number);
    in.text(answer.question);
    in.number(answer.chosenIndex);
    in.text(answer.chosen);
    in.flag(answer.right);
    in.flag(answer.timedOut);
    in.number(answer.millis);
}

bool checksumMatches(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos || line.size() - tab != 9) {
        return false;
    }
    uint32_t sum = 0;
    const std::string_view digits = line.substr(tab + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 8, sum, 16);
    return error == std::errc() && end == digits.data() + 8 && sum == crc32(line.substr(0, tab));
}

}  // namespace

std::string paperFileName(const std::string& paperPath) {
    const std::size_t slash = paperPath.rfind('/');
    return slash == std::string::npos ? paperPath : paperPath.substr(slash + 1);
}

uint32_t crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) {
        c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::string formatRecord(const AttemptRecord& r) {
    FieldWriter out;
    for (const std::string* text :
         {&r.id, &r.login, &r.fullName, &r.computer, &r.when, &r.paperPath, &r.topic}) {
        out.text(*text);
    }
    out.number(r.timeLimit);
    out.number(r.score);
    out.number(r.count);
    out.real(r.percentage);
    out.text(r.band);
    out.number(static_cast<int64_t>(r.answers.size()));
    for (const AnswerRecord& a : r.answers) {
        out.number(a.number);
        out.text(a.question);
        out.number(a.chosenIndex);
        out.text(a.chosen);
        out.number(a.right ? 1 : 0);
        out.number(a.timedOut ? 1 : 0);
        out.number(a.millis);
    }
    return out.finish();
}

std::optional<AttemptRecord> parseRecord(std::string_view line) {
    if (line.size() > kMaxLineBytes || !line.starts_with(std::string(kLineTag) + '\t') ||
        !checksumMatches(line)) {
        return std::nullopt;
    }
    const std::vector<std::string_view> fields = splitFields(line.substr(0, line.rfind('\t')));
    if (fields.size() < kHeadFields) {
        return std::nullopt;
    }
    std::size_t answers = 0;
    if (!toInteger(fields[kHeadFields - 1], answers) || answers > kMaxAnswers ||
        fields.size() != kHeadFields + answers * kAnswerFields) {
        return std::nullopt;
    }
    AttemptRecord r;
    FieldReader in(fields);
    for (std::string* text :
         {&r.id, &r.login, &r.fullName, &r.computer, &r.when, &r.paperPath, &r.topic}) {
        in.text(*text);
    }
    in.number(r.timeLimit);
    in.number(r.score);
    in.number(r.count);
    in.real(r.percentage);
    in.text(r.band);
    in.number(answers);
    r.answers.resize(answers);
    for (AnswerRecord& a : r.answers) {
        readAnswer(in, a);
    }
    if (!in.ok() || r.id.empty()) {
        return std::nullopt;
    }
    return r;
}

}  // namespace Results
