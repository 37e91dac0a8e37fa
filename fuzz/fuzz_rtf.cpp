// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the help file: parsed as rich text, laid out into a document, and read as plain
// text.
#include "RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// A document with fonts needs an application.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const RtfDocument parsed = parseRtf(bytes);
    QTextDocument document;
    renderRtf(parsed, document);
    decodePlainText(bytes);
    return 0;
}
