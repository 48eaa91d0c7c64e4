#include "RunJournal.h"

#include "FileLock.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

#include <unistd.h>

namespace {

const QList<std::pair<JobOutcome, QString>> kOutcomeNames = {
    {JobOutcome::Pending, QStringLiteral("pending")},
    {JobOutcome::Succeeded, QStringLiteral("converted")},
    {JobOutcome::Failed, QStringLiteral("failed")},
    {JobOutcome::Stopped, QStringLiteral("stopped")},
    {JobOutcome::StoppedWithoutOutput, QStringLiteral("stopped without output")},
    {JobOutcome::Skipped, QStringLiteral("skipped")},
    {JobOutcome::CheckFailed, QStringLiteral("check failed")},
};

const QList<std::pair<OverwritePolicy, QString>> kOverwriteNames = {
    {OverwritePolicy::Ask, QStringLiteral("ask")},
    {OverwritePolicy::Replace, QStringLiteral("replace")},
    {OverwritePolicy::Keep, QStringLiteral("keep")},
};

const QList<std::pair<SubtitleMode, QString>> kSubtitleNames = {
    {SubtitleMode::None, QStringLiteral("none")},
    {SubtitleMode::Burn, QStringLiteral("burn")},
    {SubtitleMode::Keep, QStringLiteral("keep")},
    {SubtitleMode::Text, QStringLiteral("text")},
    {SubtitleMode::TextAll, QStringLiteral("textAll")},
};

template <typename T> QString nameOf(const QList<std::pair<T, QString>> &names, T value)
{
    for (const auto &[known, name] : names) {
        if (known == value)
            return name;
    }
    return QString();
}

template <typename T>
bool valueOf(const QList<std::pair<T, QString>> &names, const QString &name, T *value)
{
    for (const auto &[known, knownName] : names) {
        if (knownName == name) {
            *value = known;
            return true;
        }
    }
    return false;
}

QJsonObject entryToJson(const JournalEntry &entry)
{
    QJsonArray audio;
    for (int track : entry.choices.audioTracks)
        audio.append(track);
    QJsonObject object = {
        {QStringLiteral("preset"), entry.preset},
        {QStringLiteral("angle"), entry.choices.angle},
        {QStringLiteral("audio"), audio},
        {QStringLiteral("subtitles"), nameOf(kSubtitleNames, entry.choices.subtitles)},
        {QStringLiteral("burnTrack"), entry.choices.burnTrack},
        {QStringLiteral("forcedOnly"), entry.choices.forcedOnly},
        {QStringLiteral("srt"), entry.choices.sidecarSrt},
        {QStringLiteral("deinterlace"), entry.deinterlace},
        {QStringLiteral("crop"), entry.crop},
        {QStringLiteral("outcome"), nameOf(kOutcomeNames, entry.outcome)},
    };
    if (!entry.choices.chapters.isWhole()) {
        object.insert(QStringLiteral("firstChapter"), entry.choices.chapters.first);
        object.insert(QStringLiteral("lastChapter"), entry.choices.chapters.last);
    }
    if (!entry.partialOutput.isEmpty())
        object.insert(QStringLiteral("partialOutput"), entry.partialOutput);
    if (!entry.outputName.isEmpty())
        object.insert(QStringLiteral("outputName"), entry.outputName);
    if (entry.file.isEmpty())
        object.insert(QStringLiteral("title"), entry.title);
    else
        object.insert(QStringLiteral("file"), entry.file);
    return object;
}

bool entryFromJson(const QJsonObject &object, JournalEntry *entry)
{
    entry->title = object.value(QStringLiteral("title")).toInt();
    entry->file = object.value(QStringLiteral("file")).toString();
    entry->preset = object.value(QStringLiteral("preset")).toString();
    entry->partialOutput = object.value(QStringLiteral("partialOutput")).toString();
    entry->outputName = object.value(QStringLiteral("outputName")).toString();
    entry->choices.angle = object.value(QStringLiteral("angle")).toInt(1);
    // Journals of whole titles, older ones among them, name no chapters.
    entry->choices.chapters = {object.value(QStringLiteral("firstChapter")).toInt(),
                               object.value(QStringLiteral("lastChapter")).toInt()};
    entry->choices.burnTrack = object.value(QStringLiteral("burnTrack")).toInt();
    // Journals written before these choices lack them: their false is what they converted with.
    entry->choices.forcedOnly = object.value(QStringLiteral("forcedOnly")).toBool();
    entry->choices.sidecarSrt = object.value(QStringLiteral("srt")).toBool();
    entry->deinterlace = object.value(QStringLiteral("deinterlace")).toBool(true);
    entry->crop = object.value(QStringLiteral("crop")).toBool(false);
    for (const QJsonValue &track : object.value(QStringLiteral("audio")).toArray())
        entry->choices.audioTracks.append(track.toInt());
    const ChapterRange &chapters = entry->choices.chapters;
    const bool chaptersFine =
        chapters == ChapterRange{} || (chapters.first >= 1 && chapters.first <= chapters.last);
    return (entry->title > 0) != !entry->file.isEmpty() && !entry->preset.isEmpty() &&
           chaptersFine &&
           valueOf(kSubtitleNames, object.value(QStringLiteral("subtitles")).toString(),
                   &entry->choices.subtitles) &&
           valueOf(kOutcomeNames, object.value(QStringLiteral("outcome")).toString(),
                   &entry->outcome);
}

} // namespace

int RunJournal::doneCount() const
{
    return int(std::count_if(entries.begin(), entries.end(), [](const JournalEntry &entry) {
        return entry.outcome != JobOutcome::Pending;
    }));
}

QList<int> RunJournal::pendingEntries() const
{
    QList<int> pending;
    for (int e = 0; e < entries.size(); ++e) {
        if (entries.at(e).outcome == JobOutcome::Pending)
            pending << e;
    }
    return pending;
}

QSet<QString> RunJournal::partialOutputs() const
{
    QSet<QString> partials;
    for (const JournalEntry &entry : entries) {
        if (entry.outcome == JobOutcome::Pending && !entry.partialOutput.isEmpty())
            partials.insert(entry.partialOutput);
    }
    return partials;
}

bool RunJournal::isSameDisc(const QString &discLabel, const QString &discFingerprint) const
{
    return discLabel == label &&
           (fingerprint.isEmpty() || discFingerprint.isEmpty() || discFingerprint == fingerprint);
}

QByteArray RunJournal::toJson() const
{
    QJsonArray items;
    for (const JournalEntry &entry : entries)
        items.append(entryToJson(entry));
    QJsonObject object = {
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("source"), sourcePath},
        {QStringLiteral("label"), label},
        {QStringLiteral("fingerprint"), fingerprint},
        {QStringLiteral("overwrite"), nameOf(kOverwriteNames, overwrite)},
        {QStringLiteral("view"), titlesView ? QStringLiteral("titles") : QStringLiteral("files")},
        {QStringLiteral("outputFolder"), outputFolder},
        {QStringLiteral("entries"), items},
    };
    if (!naming.isPlain())
        object.insert(QStringLiteral("naming"), naming.toJson());
    return QJsonDocument(object).toJson();
}

std::optional<QJsonObject> journalObject(const QByteArray &json, int newestVersion, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QCoreApplication::translate("RunJournal", "is damaged");
        return std::nullopt;
    }
    if (document.object().value(QStringLiteral("version")).toInt() > newestVersion) {
        *error = QCoreApplication::translate("RunJournal",
                                             "was written by a newer version of the program");
        return std::nullopt;
    }
    return document.object();
}

bool RunJournal::fromJson(const QByteArray &json, RunJournal *journal, QString *error)
{
    const std::optional<QJsonObject> top = journalObject(json, kVersion, error);
    if (!top)
        return false;
    const QJsonObject &object = *top;
    const int version = object.value(QStringLiteral("version")).toInt();
    RunJournal read;
    read.sourcePath = object.value(QStringLiteral("source")).toString();
    read.label = object.value(QStringLiteral("label")).toString();
    read.fingerprint = object.value(QStringLiteral("fingerprint")).toString();
    const QString overwrite = object.value(QStringLiteral("overwrite")).toString();
    const QString view = object.value(QStringLiteral("view")).toString();
    read.titlesView = view == QLatin1String("titles");
    read.outputFolder = object.value(QStringLiteral("outputFolder")).toString();
    bool whole = version == kVersion && !read.sourcePath.isEmpty() &&
                 !read.outputFolder.isEmpty() &&
                 (read.titlesView || view == QLatin1String("files")) &&
                 (overwrite.isEmpty() || valueOf(kOverwriteNames, overwrite, &read.overwrite)) &&
                 (!object.contains(QStringLiteral("naming")) ||
                  LibraryNaming::fromJson(object.value(QStringLiteral("naming")).toObject(),
                                          &read.naming));
    const QJsonArray items = object.value(QStringLiteral("entries")).toArray();
    for (qsizetype i = 0; whole && i < items.size(); ++i) {
        JournalEntry entry;
        whole = items.at(i).isObject() && entryFromJson(items.at(i).toObject(), &entry);
        read.entries.append(entry);
    }
    if (!whole || read.entries.isEmpty()) {
        *error = QCoreApplication::translate("RunJournal", "is damaged");
        return false;
    }
    *journal = read;
    return true;
}

RunJournalFile::RunJournalFile(const QString &path) : m_path(path) {}

QString RunJournalFile::folder()
{
    return applicationDataFolder() + QStringLiteral("/Orvex DVD To MP4/runs");
}

QString RunJournalFile::oldJournalPath()
{
    return applicationDataFolder() + QStringLiteral("/Orvex DVD To MP4/run-journal.json");
}

RunJournalFile RunJournalFile::forNewRun()
{
    // Named by the time and the process, so that the names sort as the runs began.
    const QString stem =
        folder() + QStringLiteral("/run-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
        QStringLiteral("-%1").arg(::getpid());
    for (int n = 1;; ++n) {
        const RunJournalFile file(stem + QStringLiteral("-%1.json").arg(n));
        if (!file.exists() && !QFileInfo::exists(file.lockPath()))
            return file;
    }
}

QStringList RunJournalFile::interruptedPaths()
{
    QStringList paths;
    if (QFileInfo::exists(oldJournalPath()))
        paths << oldJournalPath();
    const QDir runs(folder());
    for (const QString &name :
         runs.entryList({QStringLiteral("run-*.json")}, QDir::Files, QDir::Name))
        paths << runs.filePath(name);
    QStringList interrupted;
    for (const QString &path : std::as_const(paths)) {
        // The lock is free once the run that held it has ended, however it ended.
        FileLock lock;
        if (lock.tryLock(RunJournalFile(path).lockPath()) && QFileInfo::exists(path))
            interrupted << path;
    }
    return interrupted;
}

QString RunJournalFile::lockPath() const
{
    const QFileInfo info(m_path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock"));
}

bool RunJournalFile::exists() const
{
    return QFileInfo::exists(m_path);
}

bool RunJournalFile::take(QString *error)
{
    if (m_lock)
        return true;
    auto lock = std::make_shared<FileLock>();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (lock->tryLock(lockPath())) {
        m_lock = lock;
        return true;
    }
    if (error)
        *error = lock->heldElsewhere()
                     ? QCoreApplication::translate(
                           "RunJournal", "The journal \"%1\" belongs to a run that is still going.")
                           .arg(QDir::toNativeSeparators(m_path))
                     : QCoreApplication::translate(
                           "RunJournal", "The journal \"%1\" cannot be written: its lock cannot be "
                                         "made.")
                           .arg(QDir::toNativeSeparators(m_path));
    return false;
}

bool RunJournalFile::save(const RunJournal &journal, QString *error) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    const QJsonObject entry{
        {QStringLiteral("run"), QJsonDocument::fromJson(journal.toJson()).object()}};
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("version"), kJournalFileVersion},
                                  {QStringLiteral("entries"), QJsonArray{entry}}})
            .toJson();
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit())
        return true;
    *error = QCoreApplication::translate("RunJournal", "The journal \"%1\" cannot be written: %2.")
                 .arg(QDir::toNativeSeparators(m_path), file.errorString());
    return false;
}

bool RunJournalFile::load(RunJournal *journal, QString *error) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("RunJournal", "The journal \"%1\" cannot be read: %2.")
                     .arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    QString cause;
    QByteArray json = file.readAll();
    const std::optional<QJsonObject> top = journalObject(json, kJournalFileVersion, &cause);
    if (top && top->value(QStringLiteral("version")).toInt() == kJournalFileVersion) {
        // A run's journal is the one entry of the file.
        const QJsonArray entries = top->value(QStringLiteral("entries")).toArray();
        json =
            entries.size() == 1
                ? QJsonDocument(entries.first().toObject().value(QStringLiteral("run")).toObject())
                      .toJson()
                : QByteArray();
    }
    if (top && RunJournal::fromJson(json, journal, &cause))
        return true;
    *error = QCoreApplication::translate("RunJournal", "The journal \"%1\" %2.")
                 .arg(QDir::toNativeSeparators(m_path), cause);
    return false;
}

bool RunJournalFile::remove() const
{
    const bool removed = QFile::remove(m_path) || !exists();
    // Last, so that a run that finds the lock free finds the journal gone.
    if (removed && m_lock)
        QFile::remove(lockPath());
    return removed;
}

QString RunJournalFile::setAside() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, aside))
        return QString();
    if (m_lock)
        QFile::remove(lockPath());
    return aside;
}
