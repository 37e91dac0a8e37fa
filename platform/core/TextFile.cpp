#include "TextFile.h"

#include <QFile>
#include <QSaveFile>

#include <fstream>
#include <iterator>

std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t maxLines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;

    std::vector<std::string> lines;
    std::string current;
    for (std::istreambuf_iterator<char> it(in), end; it != end && lines.size() < maxLines; ++it) {
        const char c = *it;
        if (c != '\n') {
            current.push_back(c);
            continue;
        }
        if (!current.empty() && current.back() == '\r')
            current.pop_back();
        lines.push_back(std::move(current));
        current.clear();
    }
    return lines;
}

bool writeFileAtomically(const std::string& path, const std::string& data)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size())) {
        file.cancelWriting();
        return false;
    }
    // The data sits in the file's buffer until now; a full disk shows here, and commit() would
    // otherwise rename a short file over the old one.
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
