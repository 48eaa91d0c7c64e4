#pragma once

#include <QLabel>
#include <QString>

// The line above the source list that names what is loaded: "LABEL — /path" (the disc's label,
// or the folder's name without one), shortened in the middle to fit, whole in its tooltip.
class SourceHeading final : public QLabel
{
    Q_OBJECT

public:
    explicit SourceHeading(QWidget *parent = nullptr);

    void showSource(const QString &label, const QString &path);
    void clearSource();
    // The whole text, however it is shortened on screen.
    QString heading() const { return m_heading; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();

    QString m_heading;
};
