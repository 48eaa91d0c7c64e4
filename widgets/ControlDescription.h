#pragma once

#include <QString>
#include <QWidget>

// What a control is called and what it does, for its tooltip and for screen readers (which read
// the name, then the description).
inline void describeControl(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    control->setToolTip(description);
}
