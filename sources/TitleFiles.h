#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <future>
#include <thread>

// True when folder, or a folder below it, holds a title file with the extension ext, by the
// rules of the title-file walk; it stops at the first title file, and a set cancel flag ends it
// early.
bool HasTitleFiles(QString ext, QString folder, const std::atomic<bool> *cancel = nullptr);

// Runs HasTitleFiles on a thread of its own, so that a chooser stays responsive on a large
// tree. A small tree is answered before start returns; a large one later, through done.
class TitleFileSearch : public QObject
{
    Q_OBJECT

public:
    explicit TitleFileSearch(QObject *parent = nullptr);
    ~TitleFileSearch() override;

    // Ends an earlier search that has not answered yet; its answer never comes.
    void start(const QString &ext, const QString &folder);
    void cancel();

signals:
    void done(const QString &folder, bool found);

private:
    void deliverWhenReady();

    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    std::future<bool> m_found;
    QString m_folder;
    QTimer m_poll;
};
