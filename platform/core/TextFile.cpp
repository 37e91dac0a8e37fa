// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "Cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>

std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t maxLines)
{
    // QFile refuses to open a folder, where a plain stream would read it as an empty file.
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readTextLines(file, maxLines);
}

std::optional<std::vector<std::string>> readTextLines(QIODevice& device, std::size_t maxLines)
{
    std::vector<std::string> lines;
    std::string current;
    std::array<char, 64 * 1024> buffer;
    while (lines.size() < maxLines) {
        const qint64 got = device.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        for (qint64 i = 0; i < got && lines.size() < maxLines; ++i) {
            const char c = buffer[static_cast<std::size_t>(i)];
            if (c != '\n') {
                current.push_back(c);
                continue;
            }
            if (!current.empty() && current.back() == '\r')
                current.pop_back();
            lines.push_back(std::move(current));
            current.clear();
        }
    }
    return lines;
}

std::string fileErrorReason(int error)
{
    switch (error) {
    case EACCES:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Keine Berechtigung"));
    case EPERM:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Die Operation ist nicht erlaubt"));
    case EROFS:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Das Dateisystem ist nur lesbar"));
    case ENOSPC:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Kein Speicherplatz mehr auf dem Gerät"));
    case EDQUOT:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Das Speicherkontingent ist erschöpft"));
    case EFBIG:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Die Datei ist zu groß"));
    case EISDIR:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Ist ein Verzeichnis"));
    case ENOENT:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Der Ordner fehlt"));
    case ENOTDIR:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Ein Teil des Pfades ist kein Ordner"));
    case EIO:
        return unicodeToCp1252(QCoreApplication::translate("TextFile", "Ein- oder Ausgabefehler"));
    default:
        return unicodeToCp1252(error != 0 ? QCoreApplication::translate("TextFile", "Fehler %1").arg(error)
                                          : QCoreApplication::translate("TextFile", "Unbekannter Fehler"));
    }
}

bool writeFileAtomically(const std::string& path, const std::string& data, std::string* whyNot)
{
    // errno is taken right after the step that failed: giving up the temporary file may change it.
    errno = 0;
    QSaveFile file(QFile::decodeName(path.c_str()));
    auto fail = [&](bool cancel) {
        int error = errno;
        // Qt refuses a folder by its own check, which leaves no error number.
        if (error == 0 && QFileInfo(file.fileName()).isDir())
            error = EISDIR;
        if (cancel)
            file.cancelWriting();
        if (whyNot)
            *whyNot = fileErrorReason(error);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(false);
    if (file.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size()))
        return fail(true);
    // The data sits in the file's buffer until now; a full disk shows here, and commit() would
    // otherwise rename a short file over the old one.
    if (!file.flush())
        return fail(true);
    if (!file.commit())
        return fail(false);
    return true;
}

SaveResult saveFileAtomically(const std::string& path, const std::string& data)
{
    std::string reason;
    if (writeFileAtomically(path, data, &reason))
        return SaveResult::written();
    return SaveResult::failed(path + ": " + reason);
}
