// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSoundBackend.h"

#include "Cp1252.h"
#include "DefaultTone.h"
#include "WaveConverter.h"
#include "WaveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>

bool StillPlaying(bool effectSaysPlaying, qint64 elapsedMs, qint64 durationMs)
{
    return effectSaysPlaying && elapsedMs < durationMs;
}

namespace {

QtSoundBackend::Clock SteadyClock()
{
    QElapsedTimer timer;
    timer.start();
    return [timer] { return timer.elapsed(); };
}

// The wave file `from` as 16-bit PCM in `to`; nothing (and no file) when that fails.
std::optional<WaveInfo> ConvertFile(const QString& from, const QString& to)
{
    if (to.isEmpty())
        return std::nullopt;
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return std::nullopt;
    const std::optional<WaveInfo> info = ConvertToWave16(in, out);
    if (!info || !out.flush()) {
        out.remove();
        return std::nullopt;
    }
    return info;
}

} // namespace

QtSoundBackend::QtSoundBackend(QObject* parent)
    : QtSoundBackend(SteadyClock(), parent)
{
}

QtSoundBackend::QtSoundBackend(Clock clock, QObject* parent)
    : QObject(parent)
    , clock_(std::move(clock))
{
}

// The effects are children of this object; the folder of the files they play goes after them.
QtSoundBackend::~QtSoundBackend()
{
    qDeleteAll(findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly));
}

void QtSoundBackend::Play(const std::string& name, bool noStop)
{
    // Decided before anything is looked up: the clock tick asks every second and is mostly dropped.
    if (noStop && current_.effect != nullptr
        && StillPlaying(current_.effect->isPlaying(), clock_() - current_.startedMs,
                        current_.durationMs))
        return;
    Effect effect = EffectFor(Resolve(name));
    if (effect.effect == nullptr)
        effect = DefaultTone();
    Start(effect);
}

QUrl QtSoundBackend::DefaultToneSource() const
{
    return defaultTone_.effect != nullptr ? defaultTone_.effect->source() : QUrl();
}

// The working directory is read at every call: the name means the file there now.
QString QtSoundBackend::Resolve(const std::string& name)
{
    QString path = cp1252ToUnicode(name);
    path.replace(u'\\', u'/');
    QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    parts.last() += QStringLiteral(".wav");
    QString at = path.startsWith(u'/') ? QStringLiteral("/") : QDir::currentPath();
    for (const QString& part : parts) {
        if (part == u".")
            continue;
        if (part == u"..") {
            at = QDir::cleanPath(at + QStringLiteral("/.."));
            continue;
        }
        const QHash<QString, QString>& listing = Listing(at);
        const auto found = listing.constFind(part.toLower());
        if (found == listing.cend())
            return {};
        at = at.endsWith(u'/') ? at + *found : at + u'/' + *found;
    }
    return at;
}

const QHash<QString, QString>& QtSoundBackend::Listing(const QString& folder)
{
    const auto known = listings_.constFind(folder);
    if (known != listings_.cend())
        return *known;
    QHash<QString, QString> names;
    // Sorted, so that of two names that differ only in case the same one wins every time.
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const QString lower = entry.toLower();
        if (!names.contains(lower))
            names.insert(lower, entry);
    }
    return *listings_.insert(folder, std::move(names));
}

QtSoundBackend::Effect QtSoundBackend::EffectFor(const QString& path)
{
    if (path.isEmpty())
        return {};
    const auto known = effects_.constFind(path);
    if (known != effects_.cend())
        return *known;

    std::optional<WaveInfo> info = ReadWaveFile(path);
    QString source = path;
    // Qt would refuse it as it is; a 16-bit copy has the same frames, so also the same length.
    if (info && !info->PlayableAsIs()) {
        source = TempPath(QStringLiteral("copy-%1.wav").arg(copies_++));
        info = ConvertFile(path, source);
    }
    if (!info) {
        effects_.insert(path, Effect{});
        return {};
    }
    auto* effect = new QSoundEffect(this);
    effects_.insert(path, Effect{effect, info->DurationMs()});
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] { OnStatusChanged(effect); });
    // Qt loads the samples on a thread of its own; play() before they are in plays them when ready.
    effect->setSource(QUrl::fromLocalFile(source));
    return effects_.value(path);
}

// Made on first need and written once: QSoundEffect plays only what a URL names.
QtSoundBackend::Effect QtSoundBackend::DefaultTone()
{
    if (defaultToneTried_)
        return defaultTone_;
    defaultToneTried_ = true;
    const QString path = TempPath(QStringLiteral("default-tone.wav"));
    QFile file(path);
    const QByteArray wave = DefaultToneWave();
    if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size())
        return {};
    file.close();
    const std::optional<WaveInfo> info = ReadWaveFile(path);
    if (!info)
        return {};
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    defaultTone_ = Effect{effect, info->DurationMs()};
    return defaultTone_;
}

// Empty when no private folder could be made.
QString QtSoundBackend::TempPath(const QString& name)
{
    if (!tempDir_)
        tempDir_ = std::make_unique<QTemporaryDir>();
    return tempDir_->isValid() ? tempDir_->filePath(name) : QString();
}

void QtSoundBackend::Start(const Effect& effect)
{
    if (current_.effect != nullptr)
        current_.effect->stop();
    current_ = {};
    if (effect.effect == nullptr)
        return;
    // Stopped first, so that a sound asked for again while it plays starts from its beginning.
    effect.effect->stop();
    effect.effect->play();
    current_ = Current{effect.effect, effect.durationMs, clock_()};
}

// A file whose header looked right can still fail in Qt's decoder. From then on it counts as
// unplayable, and if it was meant to sound just now, the default tone takes its place.
void QtSoundBackend::OnStatusChanged(QSoundEffect* effect)
{
    if (effect->status() != QSoundEffect::Error)
        return;
    for (Effect& entry : effects_) {
        if (entry.effect == effect)
            entry = Effect{};
    }
    if (current_.effect == effect) {
        current_ = {};
        Start(DefaultTone());
    }
    effect->deleteLater();
}
