// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' game folder: links to the staged game's read-only files, real folders, and
// nothing a test does there reaches the staged game.
#include "GameFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString Staged = QStringLiteral(QUILLMERE_GAME_DIR);

// The staged game's files by name, each with a hash of its bytes.
std::map<QString, QByteArray> stagedFiles()
{
    std::map<QString, QByteArray> files;
    QDirIterator it(Staged, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        files[file.mid(Staged.size() + 1)] = QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha1);
    }
    return files;
}

TEST(GameFolder, LinksTheReadOnlyFilesInRealFoldersAndLeavesOutTheWrittenOnes)
{
    GameFolder folder;
    for (const char* name : {"Daten/Kabb.odb", "Daten/help.txt", "Intro/rotFalke00000.bmp",
                             "Intro/rotFalke00000@2x.png", "sounds/hit.wav", "Bauteile/KartuscheR@2x.png"}) {
        const QFileInfo linked(QString::fromLatin1(name));
        EXPECT_TRUE(linked.isSymLink()) << name;
        EXPECT_EQ(linked.symLinkTarget(), QFileInfo(Staged + QLatin1Char('/') + QLatin1String(name)).absoluteFilePath())
            << name;
    }
    for (const char* name : {"Daten", "Intro", "Symbol", "sounds"}) {
        EXPECT_TRUE(QFileInfo(QString::fromLatin1(name)).isDir()) << name;
        EXPECT_FALSE(QFileInfo(QString::fromLatin1(name)).isSymLink()) << name;
    }
    for (const char* name : {"Daten/options.cfg", "Daten/hscore.hsl", "Daten/lernstand.tsv"})
        EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(GameFolder::writtenByTheGame(QStringLiteral("Daten/options.cfg.Ab12xZ")));
    EXPECT_FALSE(GameFolder::writtenByTheGame(QStringLiteral("Daten/Kabb.odb")));
}

// A test's own knowledge base, a removed picture and a removed folder stay in the test's folder.
TEST(GameFolder, WritingAndRemovingLeaveTheStagedGameAlone)
{
    const std::map<QString, QByteArray> before = stagedFiles();
    ASSERT_TRUE(before.count(QStringLiteral("Daten/Kabb.odb")));
    {
        GameFolder folder;
        folder.write("Daten/Kabb.odb", "# a knowledge base of the test's own\n");
        EXPECT_FALSE(QFileInfo(QStringLiteral("Daten/Kabb.odb")).isSymLink());
        EXPECT_EQ(folder.read("Daten/Kabb.odb"), "# a knowledge base of the test's own\n");
        folder.write("Daten/options.cfg", "level               1\n");
        folder.remove("Symbol/07.bmp");
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Symbol/07.bmp")));
        ASSERT_TRUE(QDir(QStringLiteral("Sephs")).removeRecursively());
    }
    EXPECT_EQ(stagedFiles(), before);
}

} // namespace
