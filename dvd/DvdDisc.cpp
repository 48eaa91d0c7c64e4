#include "DvdDisc.h"

qsizetype DvdDisc::mainTitleIndex() const
{
    qsizetype main = -1;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (main < 0 || titles.at(i).seconds > titles.at(main).seconds)
            main = i;
    }
    return main;
}
