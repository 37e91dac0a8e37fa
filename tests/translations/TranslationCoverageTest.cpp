// SPDX-License-Identifier: GPL-3.0-or-later
// The English translation keeps up with the sources: lupdate runs over the sources the build
// scans into a temporary .ts, and every text it finds needs a finished translation in the
// committed file; the compiled translation in the resources gives each of them.
#include "Translations.h"
#include "TsFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The messages lupdate finds in the sources (an @list file or source files) into a new .ts file.
std::optional<std::vector<TsMessage>> messagesInSources(const QStringList& sources, const QString& tsPath)
{
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QUILLMERE_LUPDATE),
        sources + QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-silent"), QStringLiteral("-ts"), tsPath});
    if (!lupdate.waitForFinished(-1) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate failed: " << lupdate.readAll().toStdString();
        return std::nullopt;
    }
    return readTsFile(tsPath);
}

QStringList sorted(QStringList messages)
{
    messages.sort();
    return messages;
}

std::string listed(const QStringList& messages)
{
    return messages.join(QLatin1Char('\n')).toStdString();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(TranslationCoverage, EveryTextOfTheSourcesHasAFinishedEnglishTranslation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto found = messagesInSources({QStringLiteral("@" QUILLMERE_TRANSLATED_SOURCES_LIST)},
                                         dir.filePath(QStringLiteral("found_en.ts")));
    ASSERT_TRUE(found);
    // A wrong source list would find nothing and miss nothing.
    ASSERT_FALSE(found->empty());
    const auto committed = readTsFile(QStringLiteral(QUILLMERE_TS_FILE));
    ASSERT_TRUE(committed) << QUILLMERE_TS_FILE;

    const QStringList missing = untranslatedMessages(*found, *committed);
    EXPECT_TRUE(missing.isEmpty()) << "No finished English translation in " QUILLMERE_TS_FILE
                                      " (build the target update_translations, then translate):\n"
                                   << listed(missing);
    const QStringList leftOver = leftOverMessages(*found, *committed);
    EXPECT_TRUE(leftOver.isEmpty()) << "Texts the sources no longer have (build update_translations):\n"
                                    << listed(leftOver);
}

// The check itself: a new text in a source, and texts whose translation is unfinished, empty or
// vanished, are reported; a finished one is not.
TEST(TranslationCoverage, ReportsEveryTextWithoutAFinishedTranslation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("Texts.cpp"));
    ASSERT_TRUE(writeFile(source, QByteArrayLiteral(
        "#include <QCoreApplication>\n"
        "QString finished() { return QCoreApplication::translate(\"Box\", \"Neues Spiel\"); }\n"
        "QString unfinished() { return QCoreApplication::translate(\"Box\", \"Beenden\"); }\n"
        "QString empty() { return QCoreApplication::translate(\"Box\", \"Zeit\"); }\n"
        "QString vanished() { return QCoreApplication::translate(\"Box\", \"Spieltyp\"); }\n"
        "QString added() { return QCoreApplication::translate(\"Box\", \"Ein neuer Text \xC3\xBC\"); }\n"
        "QString otherContext() { return QCoreApplication::translate(\"Dialog\", \"Neues Spiel\"); }\n")));
    const QString committedPath = dir.filePath(QStringLiteral("committed_en.ts"));
    ASSERT_TRUE(writeFile(committedPath, QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"de\">\n<context>\n    <name>Box</name>\n"
        "    <message>\n        <source>Neues Spiel</source>\n        <translation>New Game</translation>\n    </message>\n"
        "    <message>\n        <source>Beenden</source>\n        <translation type=\"unfinished\">Quit</translation>\n    </message>\n"
        "    <message>\n        <source>Zeit</source>\n        <translation></translation>\n    </message>\n"
        "    <message>\n        <source>Spieltyp</source>\n        <translation type=\"vanished\">Game type</translation>\n    </message>\n"
        "</context>\n</TS>\n")));

    const auto found = messagesInSources({source}, dir.filePath(QStringLiteral("found_en.ts")));
    ASSERT_TRUE(found);
    const auto committed = readTsFile(committedPath);
    ASSERT_TRUE(committed);
    EXPECT_EQ(sorted(untranslatedMessages(*found, *committed)),
        sorted({QStringLiteral("Box: Beenden"), QStringLiteral("Box: Zeit"), QStringLiteral("Box: Spieltyp"),
                QStringLiteral("Box: Ein neuer Text ü"), QStringLiteral("Dialog: Neues Spiel")}));
    EXPECT_TRUE(leftOverMessages(*found, *committed).isEmpty());

    // The text taken out of the source is left over in the committed file.
    ASSERT_TRUE(writeFile(source, QByteArrayLiteral(
        "#include <QCoreApplication>\n"
        "QString finished() { return QCoreApplication::translate(\"Box\", \"Neues Spiel\"); }\n")));
    const auto fewer = messagesInSources({source}, dir.filePath(QStringLiteral("fewer_en.ts")));
    ASSERT_TRUE(fewer);
    EXPECT_EQ(sorted(leftOverMessages(*fewer, *committed)),
        sorted({QStringLiteral("Box: Beenden"), QStringLiteral("Box: Zeit"), QStringLiteral("Box: Spieltyp")}));
}

TEST(TranslationCoverage, AFileThatIsNoTsFileIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("broken_en.ts"));
    ASSERT_TRUE(writeFile(path, QByteArrayLiteral("<TS><context><name>Box</name><message><source>A")));
    EXPECT_FALSE(readTsFile(path));
    EXPECT_FALSE(readTsFile(dir.filePath(QStringLiteral("missing_en.ts"))));
}

// What lrelease compiled into the resources is the committed file: every finished translation
// comes back for its context and source.
TEST(CompiledTranslation, GivesEveryTranslationOfTheCommittedFile)
{
    const auto committed = readTsFile(QStringLiteral(QUILLMERE_TS_FILE));
    ASSERT_TRUE(committed);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/quillmere_en.qm")));
    for (const TsMessage& message : *committed) {
        if (!message.finished)
            continue;
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        EXPECT_EQ(translator.translate(context.constData(), source.constData(),
                      message.comment.isEmpty() ? nullptr : comment.constData()),
                  message.translation)
            << message.context.toStdString() << ": " << message.source.toStdString();
    }
}

// The program installs the translation into its application; without one there is nothing to
// install it into, and the texts stay German.
TEST(CompiledTranslation, NeedsAnApplicationToBeInstalled)
{
    EXPECT_FALSE(installEnglishTranslation());
}
