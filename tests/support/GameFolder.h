// SPDX-License-Identifier: GPL-3.0-or-later
// The staged game folder as the working directory of one test, in a temporary folder. The files
// the game only reads (pictures, sounds, the help text, the knowledge base) are links to the
// staged ones, made in a moment; the folders are real, so a test may remove a file or a whole
// picture folder and only its links go. The files the game writes (Daten/options.cfg,
// Daten/hscore.hsl, Daten/lernstand.tsv, Daten/antworten.tsv) are left out, so every test starts
// from the defaults; the game writes them atomically (a temporary file in Daten/, renamed over the
// old one) or appends to a file it made, so they are real files of the test's own.
//
// Never write through a link: it would change the staged file for every later test and for
// `./run`. write() puts a real file in the link's place.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

class GameFolder {
public:
    GameFolder()
    {
        EXPECT_TRUE(dir_.isValid()) << "no temporary folder";
        linkTree(QStringLiteral(QUILLMERE_GAME_DIR), dir_.path());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    ~GameFolder() { QDir::setCurrent(previous_); }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    // A real file with the bytes, in place of the link or file of that name.
    void write(const std::string& name, const std::string& bytes) const
    {
        remove(name);
        std::ofstream out(name, std::ios::binary);
        out << bytes;
        out.close();
        EXPECT_TRUE(out) << "cannot write " << name;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Takes the file or its link away; the staged file stays.
    void remove(const std::string& name) const { QFile::remove(QString::fromStdString(name)); }

    // The files of Daten/ that the game writes: never linked, never there at the start.
    static bool writtenByTheGame(const QString& relativePath)
    {
        static const std::array<QString, 4> written{QStringLiteral("Daten/options.cfg"),
            QStringLiteral("Daten/hscore.hsl"), QStringLiteral("Daten/lernstand.tsv"),
            QStringLiteral("Daten/antworten.tsv")};
        // A save cut short in the staged folder may have left its temporary file ("name.XXXXXX").
        for (const QString& file : written)
            if (relativePath == file || relativePath.startsWith(file + QLatin1Char('.')))
                return true;
        return false;
    }

private:
    static void linkTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = file.mid(from.size() + 1);
            if (writtenByTheGame(relative))
                continue;
            const QString target = to + QLatin1Char('/') + relative;
            QDir().mkpath(QFileInfo(target).path());
            EXPECT_TRUE(QFile::link(QFileInfo(file).absoluteFilePath(), target)) << target.toStdString();
        }
    }

    QTemporaryDir dir_;
    QString previous_;
};
