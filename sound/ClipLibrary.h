// SPDX-License-Identifier: GPL-3.0-or-later
// The game's wave files as sound clips ready to play: a name finds its file (without regard to
// case, relative to the working directory at the time of the call), the file is read once and
// kept as 16-bit PCM, and a name without a playable file gets the built-in tone.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <string>

struct Clip {
    int channels = 0;
    int sampleRate = 0;
    // Signed 16-bit little-endian samples, channels interleaved.
    QByteArray samples;
    qint64 durationMs = 0;
    // The wave file it was read from; empty for the built-in tone.
    QString file;
};

class ClipLibrary {
public:
    // The clip for a name such as "sounds\start2" or "sounds/start2" (no extension), or the
    // built-in tone when there is no such file or it cannot be played. Never null; the same clip
    // for the same file every time.
    std::shared_ptr<const Clip> ClipFor(const std::string& name);

private:
    std::shared_ptr<const Clip> DefaultTone();
    // The real path of the wave file for a name, each part matched without regard to case; empty
    // when there is none.
    QString Resolve(const std::string& name);
    const QHash<QString, QString>& Listing(const QString& folder);

    // Per folder (absolute path): lower-cased entry name -> real entry name. Listed once.
    QHash<QString, QHash<QString, QString>> listings_;
    // Per wave file (real absolute path); a file that cannot be played is kept as null.
    QHash<QString, std::shared_ptr<const Clip>> clips_;
    std::shared_ptr<const Clip> defaultTone_;
};

// A whole wave file (any layout ReadWaveHeader takes) as a 16-bit clip; null when it is not one.
std::shared_ptr<const Clip> LoadClip(const QString& path);
