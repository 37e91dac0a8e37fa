// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsFile.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace {

QString keyOf(const TsMessage& message)
{
    return message.context + QLatin1Char('\x1f') + message.source + QLatin1Char('\x1f') + message.comment;
}

QString shown(const TsMessage& message)
{
    return message.context + QStringLiteral(": ") + message.source;
}

} // namespace

std::optional<std::vector<TsMessage>> readTsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            TsMessage message{.context = context, .source = {}, .comment = {}, .translation = {}, .finished = false};
            QString type;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    message.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    type = xml.attributes().value(QStringLiteral("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            messages.push_back(message);
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return messages;
}

QStringList untranslatedMessages(const std::vector<TsMessage>& found, const std::vector<TsMessage>& committed)
{
    QSet<QString> translated;
    for (const TsMessage& message : committed) {
        if (message.finished)
            translated.insert(keyOf(message));
    }
    QStringList missing;
    for (const TsMessage& message : found) {
        if (!translated.contains(keyOf(message)))
            missing << shown(message);
    }
    return missing;
}

QStringList leftOverMessages(const std::vector<TsMessage>& found, const std::vector<TsMessage>& committed)
{
    QSet<QString> inSources;
    for (const TsMessage& message : found)
        inSources.insert(keyOf(message));
    QStringList leftOver;
    for (const TsMessage& message : committed) {
        if (!inSources.contains(keyOf(message)))
            leftOver << shown(message);
    }
    return leftOver;
}
