#pragma once

#include "ByteNames.h"
#include "FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Byte-exact file access for the INI tests, which compare whole files.
namespace IniTestFiles {

using FileBytes::readBytes;
using FileBytes::writeBytes;

// A test name made of the letters and digits of a case's description.
inline std::string caseName(const char* what) {
    std::string name;
    bool upper = true;
    for (const char* c = what; *c != '\0'; ++c) {
        const bool alnum =
            (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (alnum) {
            name += upper && *c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 32) : *c;
        }
        upper = !alnum;
    }
    return name;
}

}  // namespace IniTestFiles
