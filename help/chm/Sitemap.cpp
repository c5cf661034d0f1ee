#include "help/chm/Sitemap.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

struct Attribute {
    std::string name;
    std::string value;
};

struct Tag {
    std::string name;  // lower case, "/ul" for an end tag
    std::vector<Attribute> attributes;
};

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The character references that names and paths use.
std::string decodeEntities(std::string_view text) {
    static const std::pair<std::string_view, char> named[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] : named) {
            if (lower(text.substr(i, entity.size())) == entity) {
                result += c;
                i += entity.size() - 1;
                replaced = true;
                break;
            }
        }
        const size_t end = text.find(';', i);
        if (!replaced && text.substr(i, 2) == "&#" && end != std::string_view::npos &&
            end - i <= 6) {
            const std::string digits(text.substr(i + 2, end - i - 2));
            const unsigned long code =
                digits.empty() ? 0 : std::strtoul(digits.c_str(), nullptr, 10);
            if (code > 0 && code < 256) {
                result += static_cast<char>(code);
                i = end;
                replaced = true;
            }
        }
        if (!replaced) {
            result += text[i];
        }
    }
    return result;
}

class Scanner {
public:
    explicit Scanner(std::string_view html) : m_html(html) {}

    // The next tag, or nothing at the end of the text.
    std::optional<Tag> next() {
        while (true) {
            const size_t open = m_html.find('<', m_at);
            if (open == std::string_view::npos) {
                return std::nullopt;
            }
            m_at = open + 1;
            if (m_html.substr(open, 4) == "<!--") {
                const size_t close = m_html.find("-->", open + 4);
                m_at = close == std::string_view::npos ? m_html.size() : close + 3;
                continue;
            }
            return tag();
        }
    }

private:
    std::string word() {
        const size_t start = m_at;
        while (m_at < m_html.size() && !isSpace(m_html[m_at]) && m_html[m_at] != '>' &&
               m_html[m_at] != '=' && (m_at == start || m_html[m_at] != '/')) {
            ++m_at;
        }
        return lower(m_html.substr(start, m_at - start));
    }

    void skipSpace() {
        while (m_at < m_html.size() && (isSpace(m_html[m_at]) || m_html[m_at] == '/')) {
            ++m_at;
        }
    }

    std::string value() {
        if (m_at < m_html.size() && (m_html[m_at] == '"' || m_html[m_at] == '\'')) {
            const char quote = m_html[m_at++];
            const size_t end = m_html.find(quote, m_at);
            const size_t stop = end == std::string_view::npos ? m_html.size() : end;
            const std::string_view text = m_html.substr(m_at, stop - m_at);
            m_at = end == std::string_view::npos ? stop : end + 1;
            return decodeEntities(text);
        }
        const size_t start = m_at;
        while (m_at < m_html.size() && !isSpace(m_html[m_at]) && m_html[m_at] != '>') {
            ++m_at;
        }
        return decodeEntities(m_html.substr(start, m_at - start));
    }

    Tag tag() {
        Tag result;
        result.name = word();
        while (true) {
            skipSpace();
            if (m_at >= m_html.size() || m_html[m_at] == '>' || m_html[m_at] == '<') {
                if (m_at < m_html.size() && m_html[m_at] == '>') {
                    ++m_at;
                }
                return result;
            }
            Attribute attribute{word(), {}};
            skipSpace();
            if (m_at < m_html.size() && m_html[m_at] == '=') {
                ++m_at;
                skipSpace();
                attribute.value = value();
            } else if (attribute.name.empty()) {
                ++m_at;  // a stray character
            }
            result.attributes.push_back(std::move(attribute));
        }
    }

    std::string_view m_html;
    size_t m_at = 0;
};

std::string attribute(const Tag& tag, std::string_view name) {
    for (const Attribute& a : tag.attributes) {
        if (a.name == name) {
            return a.value;
        }
    }
    return {};
}

// Builds the tree: each <UL> opens the children of the entry read last at its level.
class TreeBuilder {
public:
    TreeBuilder() : m_levels{&m_roots} {}

    void take(const Tag& tag) {
        if (tag.name == "ul") {
            openList();
        } else if (tag.name == "/ul") {
            closeList();
        } else if (tag.name == "object") {
            m_inEntry = lower(attribute(tag, "type")) == "text/sitemap";
            m_entry = {};
        } else if (tag.name == "param" && m_inEntry) {
            param(tag);
        } else if (tag.name == "/object" && m_inEntry) {
            m_inEntry = false;
            m_levels.back()->push_back(std::move(m_entry));
        }
    }

    std::vector<SitemapEntry> result() { return std::move(m_roots); }

private:
    void openList() {
        ++m_depth;
        std::vector<SitemapEntry>* level = m_levels.back();
        if (m_depth > 1 && m_depth <= MaxSitemapDepth && !level->empty()) {
            m_levels.push_back(&level->back().children);
        } else {
            m_levels.push_back(level);
        }
    }

    void closeList() {
        if (m_depth == 0) {
            return;
        }
        --m_depth;
        m_levels.pop_back();
    }

    void param(const Tag& tag) {
        const std::string name = lower(attribute(tag, "name"));
        std::string& field = name == "name" ? m_entry.name : m_entry.local;
        if ((name == "name" || name == "local") && field.empty()) {
            field = attribute(tag, "value");
        }
    }

    std::vector<SitemapEntry> m_roots;
    std::vector<std::vector<SitemapEntry>*> m_levels;
    size_t m_depth = 0;
    bool m_inEntry = false;
    SitemapEntry m_entry;
};

}  // namespace

std::vector<SitemapEntry> ParseSitemap(std::string_view html) {
    Scanner scanner(html);
    TreeBuilder builder;
    while (const std::optional<Tag> tag = scanner.next()) {
        builder.take(*tag);
    }
    return builder.result();
}
