// The application as a separate process, for tests that signal or kill it: its main window,
// with the output folder given as the first argument and, when a second argument names a title
// file or a DVD folder, a conversion of that title or of all the folder's title files started as
// soon as the window shows. Prints "ready" once the window is up.
//
// With ORVEX_TEST_ANSWERS set ("yes,ok"), message boxes are answered in that order and each one's
// text is printed on a line "box: <text>" (line breaks as blanks).

#include "COrvexDVDRipperApp.h"
#include "COrvexDVDRipperDlg.h"
#include "MessageBoxAnswerer.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Answers and prints the message boxes as the environment asks.
std::unique_ptr<MessageBoxAnswerer> answerBoxes(QObject *owner)
{
    const QString names = qEnvironmentVariable("ORVEX_TEST_ANSWERS");
    if (names.isEmpty())
        return nullptr;
    QList<QMessageBox::StandardButton> answers;
    for (const QString &name : names.split(QLatin1Char(',')))
        answers << (name == QLatin1String("yes")  ? QMessageBox::Yes
                    : name == QLatin1String("no") ? QMessageBox::No
                                                  : QMessageBox::Ok);
    auto answerer = std::make_unique<MessageBoxAnswerer>(answers);
    auto *printer = new QTimer(owner);
    QObject::connect(printer, &QTimer::timeout, owner,
                     [printed = qsizetype(0), seen = answerer.get()]() mutable {
                         for (; printed < seen->texts().size(); ++printed) {
                             QString text = seen->texts().at(printed);
                             std::printf("box: %s\n", qPrintable(text.replace(QLatin1Char('\n'),
                                                                              QLatin1Char(' '))));
                         }
                         std::fflush(stdout);
                     });
    printer->start(20);
    return answerer;
}

void tickAll(QTableWidget *list)
{
    for (int row = 0; row < list->rowCount(); ++row)
        list->item(row, 0)->setCheckState(Qt::Checked);
}

} // namespace

int main(int argc, char *argv[])
{
    COrvexDVDRipperApp app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    COrvexDVDRipperDlg window;
    const auto answerer = answerBoxes(&window);
    QTimer::singleShot(0, &window, [&window, &arguments] {
        window.m_editOutputFolder->setText(arguments.value(1));
        std::puts("ready");
        std::fflush(stdout);
        if (arguments.size() < 3)
            return;
        if (QFileInfo(arguments.at(2)).isDir()) {
            if (window.loadTitles(arguments.at(2)))
                tickAll(window.m_listSources);
            window.OnConvert();
            return;
        }
        auto *title = new QTableWidgetItem(arguments.at(2));
        title->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        title->setCheckState(Qt::Checked);
        window.m_listSources->insertRow(0);
        window.m_listSources->setItem(0, 0, title);
        window.OnConvert();
    });
    COrvexDVDRipperApp::runMainWindow(window);
    return 0;
}
