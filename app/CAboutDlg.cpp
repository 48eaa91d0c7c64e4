#include "CAboutDlg.h"

#include "Credits.h"
#include "DialogUnits.h"
#include "MessageBoxes.h"
#include "OrvexVersion.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The credits box below the template's lines, and the dialog's width with it, in dialog units.
constexpr int kCreditsTop = 52;
constexpr int kCreditsHeight = 90;
constexpr int kWidthWithCredits = 260;

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent, kModalFrameFlags)
{
    setWindowTitle(tr("About %1").arg(QStringLiteral("OrvexDVDRipper")));
    const DialogUnits du(font());

    auto *icon = new QLabel(this);
    const QRect iconRect = du.rect(14, 14, 20, 20);
    icon->setGeometry(iconRect);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/app.svg")).pixmap(iconRect.size()));

    m_version = new QLabel(QStringLiteral("OrvexDVDRipper, Version 1.0"), this);
    m_version->setObjectName(QStringLiteral("1021"));
    m_version->setTextFormat(Qt::PlainText);
    auto *second = new QLabel(tr("Converts DVD titles into MP4 files."), this);
    second->setTextFormat(Qt::PlainText);
    m_licence = new QLabel(licenceLine(), this);
    m_licence->setTextFormat(Qt::PlainText);
    m_credits = new QPlainTextEdit(creditsText(), this);
    m_credits->setReadOnly(true);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    OnInitDialog();

    // The template's lines are widened where the font needs more room than it gives.
    const int textLeft = du.x(42);
    const int textWidth = std::max({du.x(114), m_version->sizeHint().width(),
                                    second->sizeHint().width(), m_licence->sizeHint().width()});
    m_version->setGeometry(textLeft, du.y(14), textWidth,
                           std::max(du.y(8), m_version->sizeHint().height()));
    second->setGeometry(textLeft, du.y(26), textWidth,
                        std::max(du.y(8), second->sizeHint().height()));
    m_licence->setGeometry(textLeft, du.y(38), textWidth,
                           std::max(du.y(8), m_licence->sizeHint().height()));
    const int width = std::max(du.x(kWidthWithCredits), textLeft + textWidth + du.x(14));
    m_credits->setGeometry(du.x(7), du.y(kCreditsTop), width - du.x(14), du.y(kCreditsHeight));
    // The OK button keeps its place from the template's right and bottom edges.
    const QRect okRect = du.rect(113, 41, 50, 14);
    const int grownBy = du.y(kCreditsTop + kCreditsHeight + 7) - okRect.top();
    ok->setGeometry(width - (du.x(170) - okRect.left()), okRect.top() + grownBy, okRect.width(),
                    okRect.height());
    setFixedSize(width, du.y(62) + grownBy);
}

void CAboutDlg::OnInitDialog()
{
    m_version->setText(tr("%1, version %2").arg(applicationTitle(), QLatin1String(kOrvexVersion)));
}
