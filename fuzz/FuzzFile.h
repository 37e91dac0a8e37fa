// SPDX-License-Identifier: GPL-3.0-or-later
// The readers under test take a path: each input is written to one file in memory-backed
// storage first.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

inline std::string fuzzFilePath(const char* name)
{
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(base) + "/quillmere-fuzz-" + std::to_string(getpid()) + "-" + name;
}

inline std::string writeFuzzFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = fuzzFilePath(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}

inline std::string readFuzzFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
