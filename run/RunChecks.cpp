/*
 * Decides whether a run can go ahead: whether its source is still there and has the chosen titles,
 * tracks, angles and chapters, and whether the output folder can be used and has room. Most
 * answers are a text that is empty when nothing stands in the way. checkSource joins the source
 * checks, turning the session's verdict into words before it tests the choices of each pending
 * title. The space check estimates the outputs' size from their duration and the bit rates among
 * the preset's words. No state is kept between calls.
 */
#include "RunChecks.h"

#include "FolderAccess.h"
#include "OpticalDrives.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

// Where a preset gives no rate (a quality-based one), a rate a DVD's pictures rarely pass.
constexpr qint64 kUnknownVideoBitsPerSecond = 8'000'000;
constexpr qint64 kUnknownAudioBitsPerSecond = 192'000;
// A container's own bytes and a rate overshoot.
constexpr double kRateMargin = 1.2;
constexpr qint64 kSpareBytes = 64LL * 1024 * 1024;

// The value of the first of options among the words ("1500k"), in bits per second; 0 when none.
qint64 rateOf(const QStringList &words, const QStringList &options)
{
    static const QRegularExpression value(QStringLiteral("^(\\d+(?:\\.\\d+)?)([kKmM]?)$"));
    // An option that is the last word has no value and is passed over. The first option with a
    // following word decides: "1500k" gives 1500000 and "2.5M" gives 2500000, while a value of
    // another form gives 0 without a look at later options.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (!options.contains(words.at(i)))
            continue;
        const QRegularExpressionMatch match = value.match(words.at(i + 1));
        if (!match.hasMatch())
            return 0;
        const double number = match.captured(1).toDouble();
        const QString unit = match.captured(2).toLower();
        return qint64(number * (unit == QLatin1String("k")   ? 1e3
                                : unit == QLatin1String("m") ? 1e6
                                                             : 1));
    }
    return 0;
}

QString sizeText(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

QString entryName(const RunJournal &run, const JournalEntry &entry)
{
    return entry.file.isEmpty() ? QStringLiteral("Title %1").arg(entry.title)
                                : QDir(run.sourcePath).relativeFilePath(entry.file);
}

QString sourceProblemText(const ConversionSession::ResumeCheck &check, const RunJournal &run,
                          const QString &whose)
{
    const QString source = QDir::toNativeSeparators(run.sourcePath);
    // Ends in a comma so that the cases below can finish the sentence, as in: the source of the
    // interrupted run, "/media/dvd" (FILM), cannot be read. The three values go in with one call,
    // so a % sign in a path is not taken for a placeholder.
    const QString sourceOf =
        QStringLiteral("the source of %1, \"%2\" (%3),").arg(whose, source, run.label);
    using Problem = ConversionSession::ResumeProblem;
    // Without a default, a compiler can warn when a new problem has no text here.
    switch (check.problem) {
    case Problem::None:
        break;
    case Problem::PresetMissing:
        return QStringLiteral("the preset \"%1\" of %2 is no longer in the catalogue")
            .arg(check.detail, whose);
    case Problem::SourceUnreadable:
        return sourceOf + QStringLiteral(" cannot be read");
    case Problem::OtherDisc:
        return QStringLiteral("\"%1\" holds another disc than %2's, %3 (checked by its label and "
                              "title layout)")
            .arg(source, whose, run.label);
    case Problem::TitleMissing:
        return sourceOf + QStringLiteral(" has no title %1: it is another disc").arg(check.detail);
    case Problem::TitleFileMissing:
        return sourceOf + QStringLiteral(" lacks %1").arg(QDir::toNativeSeparators(check.detail));
    }
    return QString();
}

QString checkSource(const RunJournal &run, const DvdStructureReader &reader, const QString &whose,
                    DvdDisc *disc)
{
    // With no folder there is no disc layout to compare, so only the files of pending entries are
    // looked for, and disc is left as it was.
    if (!run.titlesView && run.sourcePath.isEmpty()) {
        // Title files of no known folder: each must still be there.
        for (int e : run.pendingEntries()) {
            const QString file = run.entries.at(e).file;
            if (!QFileInfo(file).isFile())
                return QStringLiteral("\"%1\" is missing").arg(QDir::toNativeSeparators(file));
        }
        return QString();
    }
    const ConversionSession::ResumeCheck check = ConversionSession::checkInterrupted(run, reader);
    const QString problem = sourceProblemText(check, run, whose);
    if (!problem.isEmpty())
        return problem;
    *disc = check.disc;
    // Entries already done are not checked, so a choice that no longer fits matters only where it
    // is still to be used.
    for (int e : run.pendingEntries()) {
        const JournalEntry &entry = run.entries.at(e);
        const qsizetype index = ConversionSession::titleIndex(check.disc, entry.title);
        // An entry with a title file is not checked against the disc's titles, and a negative
        // index must not reach the lookup below.
        if (!entry.file.isEmpty() || index < 0)
            continue;
        const QString outOfRange = choiceOutOfRange(check.disc.titles.at(index), entry.choices);
        if (!outOfRange.isEmpty())
            return QStringLiteral("what %1 chose is not on its source, \"%2\" (%3): %4")
                .arg(whose, QDir::toNativeSeparators(run.sourcePath), run.label, outOfRange);
    }
    return QString();
}

FolderProblem outputFolderProblem(const QString &folder, bool make)
{
    if (folder.isEmpty())
        return FolderProblem::Invalid;
    // Comes before the test for existence, so that a missing folder on a disc is reported as such
    // and no attempt is made to create it.
    if (IsOnOpticalDrive(folder))
        return FolderProblem::OnOpticalDrive;
    const QFileInfo info(folder);
    if (!info.exists()) {
        if (!make)
            return FolderProblem::Missing;
        // Makes missing parent folders too. A folder just made still goes through the write test
        // below.
        if (!QDir().mkpath(folder))
            return FolderProblem::CannotBeMade;
    } else if (!info.isDir()) {
        return FolderProblem::Invalid;
    }
    return canWriteInFolder(folder) ? FolderProblem::None : FolderProblem::NotWritable;
}

// With no rates given, 6000 seconds need (8000000 + 192000) / 8 * 6000 * 1.2 = 7372800000 bytes,
// plus the spare 67108864. The product is formed in floating point, so a long duration does not
// overflow an integer on the way.
qint64 outputBytesNeeded(qint64 seconds, const QString &presetArgs)
{
    const QStringList words = presetArgs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qint64 video =
        rateOf(words, {QStringLiteral("-b:v"), QStringLiteral("-vb"), QStringLiteral("-b")});
    // Zero covers an absent option, an unreadable value and a literal 0, so "-b:v 0" also gets the
    // assumed rate.
    if (video == 0)
        video = kUnknownVideoBitsPerSecond;
    qint64 audio = rateOf(words, {QStringLiteral("-b:a"), QStringLiteral("-ab")});
    if (audio == 0)
        audio = kUnknownAudioBitsPerSecond;
    return qint64(double(seconds) * double(video + audio) / 8 * kRateMargin) + kSpareBytes;
}

QString outputSpaceProblem(const QString &folder, qint64 seconds, const QString &presetArgs)
{
    const QStorageInfo storage(folder);
    // An unknown duration or free space raises no objection; only a known shortage does.
    if (seconds <= 0 || !storage.isValid())
        return QString();
    const qint64 needed = outputBytesNeeded(seconds, presetArgs);
    const qint64 available = storage.bytesAvailable();
    if (available >= needed)
        return QString();
    return QStringLiteral("Not enough free space in \"%1\" for the converted titles: they need "
                          "about %2, %3 is free.")
        .arg(QDir::toNativeSeparators(folder), sizeText(needed), sizeText(available));
}

ConvertEng::OverwriteQuestion overwriteAnswer(OverwritePolicy policy,
                                              ConvertEng::OverwriteQuestion ask)
{
    // An Ask policy without a question to call ends here as well, and replace is then false: the
    // existing file is kept.
    if (policy != OverwritePolicy::Ask || !ask) {
        const bool replace = policy == OverwritePolicy::Replace;
        return [replace](const QString &) { return replace; };
    }
    return ask;
}

QString folderProblemText(FolderProblem problem, const QString &folder)
{
    const QString name = QDir::toNativeSeparators(folder);
    switch (problem) {
    case FolderProblem::None:
        break;
    case FolderProblem::Missing:
        return QStringLiteral("the output folder \"%1\" does not exist").arg(name);
    case FolderProblem::Invalid:
        return QStringLiteral("the output folder \"%1\" is not a folder").arg(name);
    case FolderProblem::OnOpticalDrive:
        return QStringLiteral("the output folder \"%1\" is on an optical drive").arg(name);
    case FolderProblem::NotWritable:
    case FolderProblem::CannotBeMade:
        return QStringLiteral("the output folder \"%1\" cannot be written to").arg(name);
    }
    return QString();
}

QString choiceOutOfRange(const DvdTitle &title, const TitleChoices &choices)
{
    // Tracks are counted from 0 in the choices but from 1 in the text: index 4 in a title with
    // four tracks reads "no audio track 5".
    for (int track : choices.audioTracks) {
        if (track < 0 || track >= title.audio.size())
            return QStringLiteral("title %1 has no audio track %2")
                .arg(title.number)
                .arg(track + 1);
    }
    // The other subtitle modes do not use burnTrack here, so a leftover value there is not held
    // against the entry.
    const bool oneSubtitle =
        choices.subtitles == SubtitleMode::Burn || choices.subtitles == SubtitleMode::Text;
    if (oneSubtitle && (choices.burnTrack < 0 || choices.burnTrack >= title.subtitles.size()))
        return QStringLiteral("title %1 has no subtitle track %2")
            .arg(title.number)
            .arg(choices.burnTrack + 1);
    // Angles count from 1 already, so 0 is refused and the number is shown unchanged.
    if (choices.angle < 1 || choices.angle > title.angles)
        return QStringLiteral("title %1 has no angle %2").arg(title.number).arg(choices.angle);
    // Only the end of the range is compared with the title: with 12 chapters, a last chapter of 13
    // is refused. A whole title needs no such test.
    if (!choices.chapters.isWhole() && choices.chapters.last > title.chapterStarts.size())
        return QCoreApplication::translate("RunChecks",
                                           "title %1 has no chapter %2: its chapters are 1 to %3")
            .arg(title.number)
            .arg(choices.chapters.last)
            .arg(title.chapterStarts.size());
    return QString();
}
