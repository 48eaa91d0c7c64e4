#include "SourceHeading.h"

#include <QDir>
#include <QFileInfo>

SourceHeading::SourceHeading(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void SourceHeading::showSource(const QString &label, const QString &path)
{
    const QString name = label.isEmpty() ? QFileInfo(path).fileName() : label;
    m_heading = name + QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(path);
    setToolTip(m_heading);
    fitText();
}

void SourceHeading::clearSource()
{
    m_heading.clear();
    setToolTip(QString());
    clear();
}

void SourceHeading::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void SourceHeading::fitText()
{
    setText(fontMetrics().elidedText(m_heading, Qt::ElideMiddle, width()));
}
