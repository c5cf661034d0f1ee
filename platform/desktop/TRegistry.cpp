#include "desktop/TRegistry.h"

#include "desktop/RegFileText.h"
#include "files/SafeFile.h"
#include "ini/VezuError.h"
#include "desktop/XdgFolders.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Far more than the classes root of one user needs; a bigger file is not read as a store.
constexpr std::size_t kMaxStoreBytes = 16 * 1024 * 1024;

enum class Loaded { Ok, Unreadable, Replaced };

std::string storeBytesPath() {
    return QFile::encodeName(TRegistry::StorePath()).toStdString();
}

std::string fullName(const std::string& key) {
    return std::string(TRegistry::kRootKeyName) + '\\' + key;
}

// A file that is no store (foreign text, binary, oversized) is not thrown away: it is
// moved aside on the next write, and the store starts empty.
Loaded load(RegFileText::Store& store) {
    std::string text;
    bool complete = false;
    switch (SafeFile::readStart(storeBytesPath(), kMaxStoreBytes, text, complete)) {
        case SafeFile::ReadResult::Missing:
            store.keys.clear();
            return Loaded::Ok;
        case SafeFile::ReadResult::Failed:
            return Loaded::Unreadable;
        case SafeFile::ReadResult::Ok:
            break;
    }
    if (complete && RegFileText::parse(text, store)) {
        return Loaded::Ok;
    }
    store.keys.clear();
    return Loaded::Replaced;
}

bool save(const RegFileText::Store& store, Loaded loaded) {
    const std::string path = storeBytesPath();
    if (!QDir().mkpath(QFileInfo(TRegistry::StorePath()).absolutePath()) ||
        !SafeFile::mayWrite(path)) {
        return false;
    }
    if (loaded == Loaded::Replaced && std::rename(path.c_str(), (path + ".old").c_str()) != 0) {
        return false;
    }
    return SafeFile::replace(path, RegFileText::render(store));
}

// The key and every key above it, so that the store lists each one as the registry does.
bool addMissingKeys(RegFileText::Store& store, const std::string& key) {
    bool added = false;
    for (std::size_t end = key.find('\\');; end = key.find('\\', end + 1)) {
        const std::string name = fullName(key.substr(0, end));
        if (RegFileText::find(store, name) == nullptr) {
            store.keys.push_back({name, {}});
            added = true;
        }
        if (end == std::string::npos) {
            return added;
        }
    }
}

bool validKeyPath(const std::string& key) {
    return !key.empty() && key.front() != '\\' && key.back() != '\\' &&
           key.find("\\\\") == std::string::npos && key.find_first_of("\r\n]") == std::string::npos;
}

}  // namespace

QString TRegistry::StorePath() {
    return XdgFolders::dataHome() + u"/vezu/classes-root.reg"_s;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    CloseKey();
    RegFileText::Store store;
    const Loaded loaded = load(store);
    if (!validKeyPath(key) || loaded == Loaded::Unreadable) {
        return false;
    }
    if (RegFileText::find(store, fullName(key)) == nullptr) {
        if (!canCreate || !addMissingKeys(store, key) || !save(store, loaded)) {
            return false;
        }
    }
    m_currentKey = key;
    m_hasCurrentKey = true;
    return true;
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    const ERegistryException failure("Failed to set data for '" + name + "'");
    RegFileText::Store store;
    const Loaded loaded = m_hasCurrentKey ? load(store) : Loaded::Unreadable;
    if (loaded == Loaded::Unreadable) {
        throw failure;
    }
    addMissingKeys(store, m_currentKey);
    RegFileText::setStringValue(*RegFileText::find(store, fullName(m_currentKey)), name, value);
    if (!save(store, loaded)) {
        throw failure;
    }
}

std::optional<std::string> TRegistry::ReadString(const std::string& name) const {
    RegFileText::Store store;
    if (!m_hasCurrentKey || load(store) != Loaded::Ok) {
        return std::nullopt;
    }
    const RegFileText::Key* key = RegFileText::find(store, fullName(m_currentKey));
    return key != nullptr ? RegFileText::stringValue(*key, name) : std::nullopt;
}

bool TRegistry::ReadStore(RegFileText::Store& store) {
    return load(store) == Loaded::Ok;
}
