#include "TitleFiles.h"

#include "ConvertEng.h"

bool HasTitleFiles(QString ext, QString folder)
{
    ConvertEng engine;
    engine.scanFolder(ext, folder);
    return !engine.m_jobs.isEmpty();
}
