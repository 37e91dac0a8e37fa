// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of a Qt Linguist .ts file, and the check that a committed translation covers the
// messages lupdate finds in the sources.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TsMessage {
    QString context;
    QString source;
    QString comment;      // the disambiguation, empty when there is none
    QString translation;
    bool finished = false;  // neither unfinished, vanished nor obsolete, and not empty
};

// The messages of the file; nullopt when it cannot be read or is no well-formed .ts.
std::optional<std::vector<TsMessage>> readTsFile(const QString& path);

// The messages of found (as "context: source") that committed has no finished translation for.
QStringList untranslatedMessages(const std::vector<TsMessage>& found, const std::vector<TsMessage>& committed);

// The messages of committed that found no longer has: left over when a text changed.
QStringList leftOverMessages(const std::vector<TsMessage>& found, const std::vector<TsMessage>& committed);
