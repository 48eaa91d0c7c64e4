#pragma once

#include <QLabel>

// A one-line label that cuts its text with "..." where its place is too narrow, and then shows
// the whole text as its tooltip.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent);

    void setText(const QString &text);
    // The text as it shows.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateToolTip();
};
