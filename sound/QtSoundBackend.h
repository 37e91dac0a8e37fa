// SPDX-License-Identifier: GPL-3.0-or-later
// The audio back end of the real program: plays the game's wave files through Qt Multimedia.
// Every file becomes one QSoundEffect on first use and stays loaded, so that the clock tick and
// the answer sounds start at once afterwards. One effect is the current one: a new sound stops
// it, except a sound that must not interrupt, which is dropped while the current one still
// sounds. Without an audio device or sound server the game simply stays silent. A wave file in a
// format Qt cannot play is copied as 16-bit PCM into a private temporary folder and played from
// there.
#pragma once

#include "SoundBackend.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

class QSoundEffect;
class QTemporaryDir;

// Whether a sound that must not interrupt has to give way to the current effect, which started
// elapsedMs ago and lasts durationMs. Qt's own word (effectSaysPlaying) is not enough: with no
// sound server an effect reports that it plays forever, so its length caps the wait.
bool StillPlaying(bool effectSaysPlaying, qint64 elapsedMs, qint64 durationMs);

class QtSoundBackend final : public QObject, public SoundBackend {
    Q_OBJECT

public:
    // Milliseconds on a steady clock; the back end measures how long the current effect has played.
    using Clock = std::function<qint64()>;

    explicit QtSoundBackend(QObject* parent = nullptr);
    explicit QtSoundBackend(Clock clock, QObject* parent = nullptr);
    ~QtSoundBackend() override;

    // Returns at once; the sound plays in the background.
    void Play(const std::string& name, bool noStop) override;

    // The effect started last (whether or not it still plays); nullptr before the first sound.
    QSoundEffect* CurrentEffect() const { return current_.effect; }
    // Where the built-in tone was written; empty until a sound needed it.
    QUrl DefaultToneSource() const;

private:
    struct Effect {
        QSoundEffect* effect = nullptr; // nullptr: the file cannot be played
        qint64 durationMs = 0;
    };
    struct Current {
        QSoundEffect* effect = nullptr;
        qint64 durationMs = 0;
        qint64 startedMs = 0;
    };

    // The real path of the wave file for a name, each part matched without regard to case; empty
    // when there is none.
    QString Resolve(const std::string& name);
    const QHash<QString, QString>& Listing(const QString& folder);
    Effect EffectFor(const QString& path);
    Effect DefaultTone();
    QString TempPath(const QString& name);
    void Start(const Effect& effect);
    void OnStatusChanged(QSoundEffect* effect);

    Clock clock_;
    // Per folder (absolute path): lower-cased entry name -> real entry name. Listed once.
    QHash<QString, QHash<QString, QString>> listings_;
    // Per wave file (real absolute path); files that cannot be played are remembered as well.
    QHash<QString, Effect> effects_;
    // For the tone and the 16-bit copies: made on first need, removed with the back end.
    std::unique_ptr<QTemporaryDir> tempDir_;
    int copies_ = 0;
    Effect defaultTone_;
    bool defaultToneTried_ = false;
    Current current_;
};
