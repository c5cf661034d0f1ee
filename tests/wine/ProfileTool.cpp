// A Windows console program, built with MinGW and run under Wine: it carries out the
// private-profile calls listed in a command file and writes what they gave to a result
// file, so that one start of the program serves a whole table of cases.
//
// Each command line: OP PATH SECTION KEY [VALUE], fields separated by one blank, each in hex.
// OP is readw, reada, writew or writea. For the W calls the fields are UTF-8 (converted to
// UTF-16 here), for the A calls they are the bytes the A call takes. Each result line is
// the hex of what a read gave (UTF-8 for readw, the bytes for reada), or "ok" or "failed".
// The first result line is the ANSI code page the A calls convert with.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

std::string toHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string run(const std::vector<std::string>& f) {
    const std::string op = f[0];
    if (op == "readw" && f.size() >= 4) {
        std::vector<wchar_t> buffer(4096);
        const DWORD n = GetPrivateProfileStringW(
            wide(fromHex(f[2])).c_str(), wide(fromHex(f[3])).c_str(), L"<default>", buffer.data(),
            DWORD(buffer.size()), wide(fromHex(f[1])).c_str());
        return toHex(narrow(std::wstring(buffer.data(), n)));
    }
    if (op == "reada" && f.size() >= 4) {
        std::vector<char> buffer(4096);
        const DWORD n =
            GetPrivateProfileStringA(fromHex(f[2]).c_str(), fromHex(f[3]).c_str(), "<default>",
                                     buffer.data(), DWORD(buffer.size()), fromHex(f[1]).c_str());
        return toHex(std::string(buffer.data(), n));
    }
    if (op == "writew" && f.size() >= 5) {
        return WritePrivateProfileStringW(wide(fromHex(f[2])).c_str(), wide(fromHex(f[3])).c_str(),
                                          wide(fromHex(f[4])).c_str(), wide(fromHex(f[1])).c_str())
                   ? "ok"
                   : "failed";
    }
    if (op == "writea" && f.size() >= 5) {
        return WritePrivateProfileStringA(fromHex(f[2]).c_str(), fromHex(f[3]).c_str(),
                                          fromHex(f[4]).c_str(), fromHex(f[1]).c_str())
                   ? "ok"
                   : "failed";
    }
    return "bad command";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ProfileTool COMMANDS RESULTS\n");
        return 2;
    }
    std::ifstream commands(argv[1]);
    std::ofstream results(argv[2], std::ios::binary);
    results << GetACP() << "\n";
    std::string line;
    while (std::getline(commands, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;) {
            f.push_back(field == "-" ? std::string() : field);
        }
        if (!f.empty()) {
            results << run(f) << "\n";
        }
    }
    return results.good() ? 0 : 1;
}
