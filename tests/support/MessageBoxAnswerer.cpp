#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers))
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
    m_timer.start(20);
}

QStringList MessageBoxAnswerer::texts() const
{
    QStringList result;
    for (const Seen &s : m_seen)
        result << s.text;
    return result;
}

void MessageBoxAnswerer::poll()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible() || box->property("answered").toBool())
            continue;
        box->setProperty("answered", true);
        QWidget *owner = box->parentWidget();
        m_seen.append({box->windowTitle(), box->text(), box->icon(), owner,
                       owner ? QString::fromLatin1(owner->metaObject()->className()) : QString()});
        const QMessageBox::StandardButton answer =
            m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.first();
        QAbstractButton *button = box->button(answer);
        if (button)
            button->click();
        else
            box->reject();
    }
}
