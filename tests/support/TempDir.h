// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder for tests that read and write the game's files.
#pragma once

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

class TempDir {
public:
    TempDir() { dir_.setAutoRemove(true); }

    std::string path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string file = path(name);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    QTemporaryDir dir_;
};
