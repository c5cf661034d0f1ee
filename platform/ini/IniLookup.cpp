#include "ini/IniLookup.h"

#include <algorithm>
#include <cstring>

namespace {

using IniEncoding::Form;

std::size_t markSize(Form form) {
    switch (form) {
        case Form::Ansi:
            return 0;
        case Form::Utf16Le:
            return 2;
        case Form::Utf8:
            return 3;
    }
    return 0;
}

// The whole lines at the text's start: up to its last line break, with it. A CR there may
// still be followed by its LF, which then reads as one more line, an empty one.
std::size_t wholeLines(std::string_view text) {
    const std::size_t last = text.find_last_of("\r\n");
    return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

IniLookup::IniLookup(std::string_view section, const std::vector<std::string>& idents)
    : m_utf8Idents(idents),
      m_utf8Section(section),
      m_headers(section),
      m_found(idents.size()),
      m_left(idents.size()) {}

void IniLookup::restart() {
    m_formKnown = false;
    m_inSection = false;
    m_over = false;
    m_begin = 0;
    m_size = 0;
    m_valid = 0;
    m_unbroken = 0;
    m_brackets.clear();
    m_decoded.clear();
    m_found.assign(m_utf8Idents.size(), {});
    m_left = m_utf8Idents.size();
}

char* IniLookup::room(std::size_t n) {
    if (m_bytes && m_capacity - m_size >= n) {
        return m_bytes.get() + m_size;
    }
    // What is kept is at most a line and a few bytes: moved to the start, or to more room.
    const std::size_t kept = m_size - m_begin;
    if (!m_bytes || kept + n > m_capacity) {
        const std::size_t capacity = std::max({kept + n, 2 * m_capacity, std::size_t{64}});
        std::unique_ptr<char[]> larger(new char[capacity]);
        std::copy(m_bytes.get() + m_begin, m_bytes.get() + m_size, larger.get());
        m_bytes = std::move(larger);
        m_capacity = capacity;
    } else {
        std::memmove(m_bytes.get(), m_bytes.get() + m_begin, kept);
    }
    m_begin = 0;
    m_size = kept;
    return m_bytes.get() + m_size;
}

bool IniLookup::take(std::size_t n, bool end) {
    m_size += n;
    if (decided()) {
        return true;
    }
    if (!m_formKnown) {
        if (m_size - m_begin < 3 && !end) {
            return false;
        }
        startForm();
        if (decided()) {
            return true;
        }
    }
    if (!m_inSection && (m_form == Form::Utf8 || (m_form == Form::Utf16Le && m_headers.usable()))) {
        if (m_form == Form::Utf8) {
            skipToUtf8Header(end);
        } else {
            skipToHeader(end);
        }
        if (!m_inSection) {
            return decided();
        }
    }
    std::string_view text;
    bool last = false;
    textReady(end, text, last);
    const std::string_view lines = text.substr(0, wholeSoFar(text, last));
    if (!lines.empty() || last) {
        search(lines, last);
    }
    m_unbroken = text.size() - lines.size();
    if (m_form == Form::Utf16Le) {
        m_decoded.erase(0, lines.size());
    } else {
        m_begin += lines.size();
        m_valid -= lines.size();
    }
    return decided();
}

// Names are looked up in the file's own letters: Windows-1252 bytes in an ANSI file, where
// a name that Windows-1252 cannot hold is in no line.
void IniLookup::startForm() {
    m_form = IniEncoding::formOf(std::string_view(m_bytes.get() + m_begin, m_size - m_begin));
    m_begin += markSize(m_form);
    m_formKnown = true;
    if (m_form != Form::Ansi) {
        m_letters = IniText::Letters::Utf8;
        m_section = m_utf8Section;
        m_idents = m_utf8Idents;
        return;
    }
    m_letters = IniText::Letters::Ansi;
    m_section = IniEncoding::utf8ToAnsi(m_utf8Section);
    m_idents.clear();
    const bool sectionFits = IniEncoding::fits(m_utf8Section, Form::Ansi);
    for (std::size_t i = 0; i < m_utf8Idents.size(); ++i) {
        m_idents.push_back(IniEncoding::utf8ToAnsi(m_utf8Idents[i]));
        if (!sectionFits || !IniEncoding::fits(m_utf8Idents[i], Form::Ansi)) {
            m_found[i].decided = true;
            --m_left;
        }
    }
}

// Whole lines before the section, looked through: dropped from the bytes kept.
void IniLookup::skip(std::size_t n) {
    m_begin += n;
    m_valid -= n;
    const auto kept = std::lower_bound(m_brackets.begin(), m_brackets.end(), n);
    m_brackets.erase(m_brackets.begin(), kept);
    for (std::size_t& pos : m_brackets) {
        pos -= n;
    }
}

// UTF-16LE before the section: the units checked and their "[" noted in one pass, whole
// lines looked through where they lie, and only what follows the section's header decoded.
void IniLookup::skipToHeader(bool end) {
    bool invalid = false;
    const std::string_view bytes(m_bytes.get() + m_begin, m_size - m_begin);
    m_valid = ValidScan::utf16(bytes, m_valid, invalid, &m_brackets);
    m_over = m_over || invalid || end;
    const std::string_view units = bytes.substr(0, m_valid);
    const std::size_t whole =
        m_over ? units.size() : Utf16Lines::wholeLines(units, std::min(m_unbroken, units.size()));
    if (passHeader(whole, m_headers.after(units.substr(0, whole), m_brackets))) {
        m_valid = 0;  // the section's units are decoded from here
    }
}

// UTF-8 before the section in the same way: only lines whose "[" may open the section's
// header are looked at; the section is then searched as in the other forms.
void IniLookup::skipToUtf8Header(bool end) {
    bool cut = false;
    const std::string_view bytes(m_bytes.get() + m_begin, m_size - m_begin);
    m_valid = ValidScan::utf8(bytes, m_valid, cut, &m_brackets);
    m_over = m_over || (m_valid < bytes.size() && !cut) || end;
    const std::string_view text = bytes.substr(0, m_valid);
    const std::size_t whole = wholeSoFar(text, m_over);
    passHeader(whole, utf8HeaderEnd(text.substr(0, whole)));
}

// Only what came since the last look is searched for a line break: a line longer than a
// part is looked through once. All of the text once it is over.
std::size_t IniLookup::wholeSoFar(std::string_view text, bool last) const {
    if (last) {
        return text.size();
    }
    const std::size_t from = std::min(m_unbroken, text.size());
    const std::size_t broken = wholeLines(text.substr(from));
    return broken == 0 ? 0 : from + broken;
}

// After a look for the section's header in the first `whole` bytes: where it ends at
// `after`, the bytes up to there are dropped and the section entered (true); otherwise the
// whole lines looked through are dropped, and every key decided once the text is over.
bool IniLookup::passHeader(std::size_t whole, std::size_t after) {
    if (after == std::string_view::npos) {
        skip(whole);
        m_unbroken = m_valid;
        if (m_over) {
            decideAll();
        }
        return false;
    }
    m_inSection = true;
    skip(after);
    m_unbroken = 0;
    m_brackets.clear();
    return true;
}

// In whole lines of valid UTF-8: the end of the section's first header line (after its line
// break), or npos.
std::size_t IniLookup::utf8HeaderEnd(std::string_view lines) const {
    for (const std::size_t pos : m_brackets) {
        if (pos >= lines.size()) {
            break;
        }
        if (!IniText::mayOpenHeader(lines, pos, m_section, m_letters)) {
            continue;
        }
        std::size_t begin = pos;
        while (begin > 0 && (lines[begin - 1] == ' ' || lines[begin - 1] == '\t')) {
            --begin;
        }
        std::size_t end = std::min(lines.find_first_of("\r\n", pos), lines.size());
        const std::string_view line = lines.substr(begin, end - begin);
        if (IniText::locate(line, m_section, "", true, m_letters).sectionFound) {
            end += end < lines.size() ? 1 : 0;
            const bool crLf = end < lines.size() && lines[end - 1] == '\r' && lines[end] == '\n';
            return end + (crLf ? 1 : 0);
        }
    }
    return std::string_view::npos;
}

// The text read so far that is valid in the form and not yet searched; last: no more counts.
void IniLookup::textReady(bool end, std::string_view& text, bool& last) {
    bool invalid = false;
    switch (m_form) {
        case Form::Ansi:
            m_valid = m_size - m_begin;
            break;
        case Form::Utf8:
            m_valid += IniEncoding::validUtf8Start(
                std::string_view(m_bytes.get() + m_begin + m_valid, m_size - m_begin - m_valid),
                invalid);
            break;
        case Form::Utf16Le:
            m_begin += IniEncoding::appendUtf16Start(
                std::string_view(m_bytes.get() + m_begin, m_size - m_begin), m_decoded, invalid);
            break;
    }
    m_over = m_over || invalid || end;
    last = m_over;
    text = m_form == Form::Utf16Le ? std::string_view(m_decoded)
                                   : std::string_view(m_bytes.get() + m_begin, m_valid);
}

void IniLookup::search(std::string_view lines, bool last) {
    if (!m_inSection) {
        std::size_t first = 0;
        while (m_found[first].decided) {
            ++first;
        }
        const IniText::Location loc =
            IniText::locate(lines, m_section, m_idents[first], true, m_letters);
        if (!loc.sectionFound) {
            if (last) {
                decideAll();
            }
            return;
        }
        m_inSection = true;
        lines.remove_prefix(loc.sectionStart);
    }
    searchSection(lines, last);
}

void IniLookup::searchSection(std::string_view lines, bool last) {
    for (std::size_t i = 0; i < m_found.size(); ++i) {
        IniRead::Found& found = m_found[i];
        if (found.decided) {
            continue;
        }
        const IniText::Location loc = IniText::locateInSection(lines, m_idents[i], m_letters);
        if (loc.keyFound) {
            found.keyFound = true;
            found.value =
                m_form == Form::Ansi ? IniEncoding::ansiToUtf8(loc.value) : std::string(loc.value);
        }
        if (loc.keyFound || loc.sectionEnded || last) {
            found.decided = true;
            --m_left;
        }
    }
}

void IniLookup::decideAll() {
    for (IniRead::Found& found : m_found) {
        found.decided = true;
    }
    m_left = 0;
}
