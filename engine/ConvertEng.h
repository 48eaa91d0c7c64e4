#pragma once

#include "ConvertJob.h"

#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

// A list of source files worked through on a runner thread of its own, converting each file
// or probing it for its duration and video format.
class ConvertEng
{
public:
    ConvertEng();
    virtual ~ConvertEng();
    ConvertEng(const ConvertEng &) = delete;
    ConvertEng &operator=(const ConvertEng &) = delete;

    virtual bool clearJobs();
    virtual bool convert(const QString &source, const QString &output);
    virtual bool start();
    virtual void onFinished();

    bool addFile(const QString &path);
    bool hasFile(const QString &path) const;
    void scanFolder(const QString &ext, const QString &folder);
    bool getCurrentJob(ConvertJob &out) const;
    void setProgress(int index, int percent);

    // Running -> stopping, in one step; false when the runner was not running.
    bool requestStop();

    static QString makeConverterPath();

    mutable std::mutex m_hLock; // guards the job list, the path map, the probe results, m_current
    std::thread m_hThread;
    QString m_converterPath;
    QString m_outputFolder;
    QString m_converterArgs;
    QString m_outputExt;
    QList<ConvertJob *> m_jobs;
    std::map<QString, ConvertJob *> m_jobsByPath;
    QList<TitleInfo> m_titleInfos;
    std::atomic<int> m_state{kStateIdle};
    int m_current = -1;
    bool m_parseProgress = false;
    std::atomic<int> m_mode{0};
    OverwriteCallback m_overwriteCallback = nullptr;
    void *m_callbackContext = nullptr;

protected:
    void runProc();

private:
    void scanFolder(const QString &ext, const QString &folder, QSet<QString> &visited);
};
