// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipLibrary.h"

#include "Cp1252.h"
#include "DefaultTone.h"
#include "WaveConverter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace {

// Turns sound names into clips held in memory. A name is resolved to a real path one folder level
// at a time through cached folder listings; that path is then looked up among the clips already
// loaded, and a path not seen before is read and converted. Names that do not resolve and files
// that do not load both end at one shared tone. The caches are filled without a lock and are not
// refreshed, so calls on one library must not overlap, and a file added to a folder already listed
// is not found.
constexpr int kWave16HeaderBytes = 44;

// A complete 16-bit wave file, as ConvertToWave16 writes it, as a clip.
std::shared_ptr<const Clip> ClipOfWave16(const QByteArray& wave, const WaveInfo& info, const QString& file)
{
    auto clip = std::make_shared<Clip>();
    clip->channels = info.channels;
    clip->sampleRate = info.sampleRate;
    // ConvertToWave16 puts nothing behind the samples, so the rest after the header is all sound
    // data.
    clip->samples = wave.mid(kWave16HeaderBytes);
    clip->durationMs = info.DurationMs();
    clip->file = file;
    return clip;
}

} // namespace

std::shared_ptr<const Clip> LoadClip(const QString& path)
{
    QFile in(path);
    // A folder opens as a file on Linux; its size tells it apart.
    if (!in.open(QIODevice::ReadOnly) || in.size() <= 0)
        return nullptr;
    QByteArray wave;
    QBuffer out(&wave);
    out.open(QIODevice::WriteOnly);
    const std::optional<WaveInfo> info = ConvertToWave16(in, out);
    if (!info)
        return nullptr;
    return ClipOfWave16(wave, *info, path);
}

std::shared_ptr<const Clip> ClipLibrary::ClipFor(const std::string& name)
{
    const QString path = Resolve(name);
    if (path.isEmpty())
        return DefaultTone();
    auto known = clips_.constFind(path);
    // A failed load is inserted too, so a broken file is not read again at every request.
    if (known == clips_.cend())
        known = clips_.insert(path, LoadClip(path));
    return *known ? *known : DefaultTone();
}

std::shared_ptr<const Clip> ClipLibrary::DefaultTone()
{
    if (!defaultTone_) {
        const QByteArray wave = DefaultToneWave();
        QBuffer in;
        in.setData(wave);
        in.open(QIODevice::ReadOnly);
        // The header is used without a test, so DefaultToneWave must give bytes that
        // ReadWaveHeader accepts.
        defaultTone_ = ClipOfWave16(wave, *ReadWaveHeader(in), QString());
    }
    return defaultTone_;
}

// The working directory is read at every call: the name means the file there now.
QString ClipLibrary::Resolve(const std::string& name)
{
    QString path = cp1252ToUnicode(name);
    path.replace(u'\\', u'/');
    QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    // "sounds\Start2" has become "sounds" and "Start2.wav" here; the lookup below then asks for
    // "start2.wav".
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
        // The root already ends in a slash: "/" and "a" give "/a", not "//a", which would be a
        // second cache key for the same folder.
        at = at.endsWith(u'/') ? at + *found : at + u'/' + *found;
    }
    return at;
}

const QHash<QString, QString>& ClipLibrary::Listing(const QString& folder)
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
    // The reference points into the cache and may dangle after the next insertion; Resolve copies
    // the entry it finds before it lists another folder.
    return *listings_.insert(folder, std::move(names));
}
