#pragma once

#include "ConversionQueue.h"
#include "ConversionSession.h"
#include "ConvertEng.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

// One entry of a queue taken through its steps: its source checked, its titles read into copies
// where it copies first, then an engine set up with the titles still to convert, each reading its
// copy where there is one. The queue is told of each step and of each title's end; a title's copy
// goes once the title is converted and checked.
class QueueEntryRun
{
public:
    QueueEntryRun(ConversionQueue &queue, int id);

    // Reads the source's titles and checks that the entry can go: its presets, its source, the
    // same disc, its titles. False with the cause otherwise.
    bool prepare(QString *cause);
    // Whether the entry reads its titles into copies before converting them.
    bool copiesFirst() const;
    // Reads each title still to convert that has no whole copy yet into a copy in the output
    // folder, after checking the free space. progress is told the title (1-based among the
    // entry's) and the share read. False with the cause when a copy fails or stop was set.
    bool readCopies(const std::atomic<bool> *stop, QString *cause,
                    const std::function<void(int title, double share)> &progress = {});
    // Gives the engine the titles still to convert; false when there is none or a preset is
    // missing.
    bool setUp(ConvertEng &engine);
    // Tells the queue which of the entry's titles the engine converts now.
    void followEngine(const ConvertEng &engine);
    // After the engine's run: the entry is done when every title ended, waiting again when the
    // run was stopped before, failed when a title failed.
    void finish(bool stopped);

    int id() const { return m_id; }
    // What each job is ("Title 2") and its length in seconds, in the engine's order.
    QStringList jobNames() const { return m_names; }
    QList<int> jobSeconds() const;

private:
    QList<int> pendingEntries() const;
    // Answers for the outputs in the way without asking: as the user answered when the entry was
    // added (or as its run was told); a file in the way of any other output is kept and the
    // output numbered.
    void answerForExisting(ConvertEng &engine) const;

    ConversionQueue &m_queue;
    const int m_id;
    QueueEntry m_entry; // as it was when taken up
    DvdDisc m_disc;
    std::optional<ConversionSession> m_session;
    QList<int> m_jobEntries;
    QStringList m_names;
};

// The cause of a failed check of an entry, in words.
QString resumeProblemText(const ConversionSession::ResumeCheck &check, const RunJournal &run);
