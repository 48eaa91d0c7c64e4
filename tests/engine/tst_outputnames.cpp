// Names the user types for output files: what is refused and why, the preset's extension, the
// names that outputs of one run share, and the paths a run gives its outputs.

#include "OutputNames.h"
#include "OutputPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the plain text rules for output names, mostly as tables of input and expected result. A
// typed name is first judged by outputNameProblem(), gets its extension, is compared with the
// other outputs of the run, and ends as a path in the output folder, with a number or a partial
// mark where needed. The expected messages are whole sentences compared character for character,
// so a change of wording has to be made here as well. Only the last test touches the disk, because
// a free number depends on the files that exist.
class OutputNamesTest final : public QObject
{
    Q_OBJECT

private slots:
    void typedNamesAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        // The ending shared by the characters that Linux accepts in a name but Windows file
        // systems do not. The slash and the control characters are refused without it.
        const QString windows =
            QStringLiteral(": USB sticks and memory cards formatted for Windows cannot hold it");
        QTest::newRow("plain") << "My film"
                               << "";
        QTest::newRow("with the extension") << "My film.mp4"
                                            << "";
        QTest::newRow("dots and dashes") << "Film - part 1. (2001)"
                                         << "";
        QTest::newRow("not ASCII") << "Amélie 東京"
                                   << "";
        // A leading dot is accepted, even though the file will be hidden in many listings.
        QTest::newRow("hidden") << ".film"
                                << "";
        QTest::newRow("slash") << "AC/DC"
                               << "A file name cannot contain /";
        // Put together from a QChar because a plain string literal would end at the NUL, and the
        // row would then test nothing but "a".
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                             << "A file name cannot contain control characters";
        QTest::newRow("new line") << "a\nb"
                                  << "A file name cannot contain control characters";
        QTest::newRow("tab") << "a\tb"
                             << "A file name cannot contain control characters";
        // Delete is 0x7f, above the printable characters, so a test for codes below the space
        // would miss it.
        QTest::newRow("delete") << "a\x7f"
                                << "A file name cannot contain control characters";
        QTest::newRow("backslash") << "a\\b"
                                   << "A file name cannot contain \\" + windows;
        QTest::newRow("colon") << "Film: the sequel"
                               << "A file name cannot contain :" + windows;
        QTest::newRow("star") << "a*"
                              << "A file name cannot contain *" + windows;
        QTest::newRow("question mark") << "Why?"
                                       << "A file name cannot contain ?" + windows;
        QTest::newRow("quote") << "\"a\""
                               << "A file name cannot contain \"" + windows;
        QTest::newRow("less than") << "a<b"
                                   << "A file name cannot contain <" + windows;
        QTest::newRow("greater than") << "a>b"
                                      << "A file name cannot contain >" + windows;
        QTest::newRow("bar") << "a|b"
                             << "A file name cannot contain |" + windows;
        // The bar comes before the slash and is the one reported: the order in the name decides,
        // not the kind of character.
        QTest::newRow("first of several") << "a|b/c"
                                          << "A file name cannot contain |" + windows;
        QTest::newRow("empty") << ""
                               << "A file name cannot be empty";
        // "." and ".." are the folder itself and its parent in every folder, so no file can have
        // these names.
        QTest::newRow("dot") << "."
                             << "A file name cannot be \".\"";
        QTest::newRow("dot dot") << ".."
                                 << "A file name cannot be \"..\"";
        // The limit counts the extension still to be added: 251 letters and the 4 bytes of ".mp4"
        // make exactly 255, while 252 letters make 256 and are refused.
        QTest::newRow("longest") << QString(251, QLatin1Char('a')) << "";
        QTest::newRow("too long with the extension")
            << QString(252, QLatin1Char('a')) << "A file name can be at most 255 bytes long";
        // Only 126 characters, but each takes 2 bytes in UTF-8: 252 + 4 = 256, one more than fits.
        // A count of characters would have let it pass.
        QTest::newRow("too long in bytes")
            << QString(126, QChar(0xe9)) << "A file name can be at most 255 bytes long";
    }

    void typedNamesAreRefusedWithTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        QCOMPARE(outputNameProblem(name, QStringLiteral("mp4")), problem);
    }

    void theExtensionIsAddedWhereItIsLeftOff_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("without");
        QTest::newRow("left off") << "Film"
                                  << "mp4"
                                  << "Film.mp4"
                                  << "Film";
        QTest::newRow("given") << "Film.mp4"
                               << "mp4"
                               << "Film.mp4"
                               << "Film";
        // The extension is recognised in any case and kept as typed, so "Film.MP4" does not become
        // "Film.MP4.mp4".
        QTest::newRow("given in capitals") << "Film.MP4"
                                           << "mp4"
                                           << "Film.MP4"
                                           << "Film";
        // Another extension counts as part of the name. Replacing it would change what the user
        // typed, and keeping it alone would give the wrong kind of file name, so ".mp4" is added
        // after it.
        QTest::newRow("another extension") << "Film.mkv"
                                           << "mp4"
                                           << "Film.mkv.mp4"
                                           << "Film.mkv";
        QTest::newRow("dot inside") << "Film.Part.1"
                                    << "mp4"
                                    << "Film.Part.1.mp4"
                                    << "Film.Part.1";
        // Taking the extension off would leave an empty name, so the name is returned whole, and
        // nothing is added as it already ends in the extension.
        QTest::newRow("only the extension") << ".mp4"
                                            << "mp4"
                                            << ".mp4"
                                            << ".mp4";
        // An empty extension adds no dot either, so "Film" does not become "Film.".
        QTest::newRow("no extension") << "Film"
                                      << ""
                                      << "Film"
                                      << "Film";
    }

    void theExtensionIsAddedWhereItIsLeftOff()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, with);
        QFETCH(QString, without);
        QCOMPARE(withExtension(name, extension), with);
        QCOMPARE(withoutExtension(name, extension), without);
    }

    void sharedNamesAreMarkedWithWhatComesOfThem_data()
    {
        // The two lists run side by side: the message at a position belongs to the name at that
        // position, and an empty one means the name is not shared.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("clashes");
        QTest::newRow("all apart")
            << QStringList{"a.mp4", "b.mp4", "c.mp4"} << QStringList{"", "", ""};
        // The first output keeps its name and the later one gets (2), so the wording differs by
        // position: the first is told about "the later one", the third about "this one".
        QTest::newRow("two alike")
            << QStringList{"a.mp4", "b.mp4", "a.mp4"}
            << QStringList{"Same name as Title 03: the later one is numbered (2)", "",
                           "Same name as Title 01: this one is numbered (2)"};
        QTest::newRow("three alike")
            << QStringList{"a.mp4", "a.mp4", "a.mp4"}
            << QStringList{"Same name as Title 02 and Title 03: the later ones are numbered (2) "
                           "and (3)",
                           "Same name as Title 01 and Title 03: this one is numbered (2)",
                           "Same name as Title 01 and Title 02: this one is numbered (3)"};
        // Numbers are counted for each name apart, so the second of both pairs becomes (2), and
        // each message names only its own partner.
        QTest::newRow("two pairs")
            << QStringList{"a.mp4", "b.mp4", "b.mp4", "a.mp4"}
            << QStringList{"Same name as Title 04: the later one is numbered (2)",
                           "Same name as Title 03: the later one is numbered (2)",
                           "Same name as Title 02: this one is numbered (2)",
                           "Same name as Title 01: this one is numbered (2)"};
        // The run numbers only names equal character for character.
        QTest::newRow("case apart") << QStringList{"Film.mp4", "film.mp4"} << QStringList{"", ""};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }

    void sharedNamesAreMarkedWithWhatComesOfThem()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, clashes);
        QList<NamedOutput> outputs;
        // Positions count from 0 and titles from 1, padded with a zero to two digits: the first
        // output becomes "Title 01", as the expected messages have it.
        for (qsizetype i = 0; i < names.size(); ++i)
            outputs.append(
                {QStringLiteral("Title %1").arg(i + 1, 2, 10, QLatin1Char('0')), names.at(i)});
        QCOMPARE(outputNameClashes(outputs), clashes);
    }

    void outputsAreNamedAfterWhatTheJobHas_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("title");
        QTest::addColumn<QString>("path");
        // A given name wins over the DVD title even though one is there, and its folders are
        // dropped, so that it cannot climb out of the output folder.
        QTest::newRow("a name given, its folder left out")
            << "../elsewhere/Main feature.mp4" << true << "/out/Main feature.mp4";
        QTest::newRow("a name given without the extension")
            << "Main feature" << false << "/out/Main feature.mp4";
        // With no name given, the disc's name and the title number padded to two digits are used:
        // 3 gives "FILM - Title 03".
        QTest::newRow("a DVD title") << "" << true << "/out/FILM - Title 03.mp4";
        // Without a name or a title the source file's own name is what remains, its .VOB replaced
        // by the preset's extension.
        QTest::newRow("a title file") << "" << false << "/out/VTS_01_1.mp4";
    }

    void outputsAreNamedAfterWhatTheJobHas()
    {
        QFETCH(QString, given);
        QFETCH(bool, title);
        QFETCH(QString, path);
        DvdTitle dvdTitle;
        dvdTitle.number = 3;
        const QString ext = QStringLiteral("mp4");
        // A null title means that the job converts a file and not a title of a disc; this is how
        // the rows choose between the two kinds of name.
        const QString name =
            jobOutputName(given, QStringLiteral("FILM"), title ? &dvdTitle : nullptr,
                          QStringLiteral("/dvd/VIDEO_TS/VTS_01_1.VOB"), ext);
        QCOMPARE(outputPathIn(QStringLiteral("/out"), name, ext), path);
    }

    void numberedAndPartialNamesStayBesideTheOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("numbered");
        QTest::addColumn<QString>("partial");
        // The mark goes before the extension, so that the file is still recognised by its ending.
        QTest::newRow("with an extension") << "/out/Film.mp4"
                                           << "/out/Film (2).mp4"
                                           << "/out/Film (partial).mp4";
        QTest::newRow("without one") << "/out/Film"
                                     << "/out/Film (2)"
                                     << "/out/Film (partial)";
        // The dot belongs to the folder, so it must not be taken for the start of an extension.
        // The numbered path stays in the output's own folder, while the partial one goes to the
        // folder passed in, here /out.
        QTest::newRow("a dot in the folder") << "/my.videos/Film"
                                             << "/my.videos/Film (2)"
                                             << "/out/Film (partial)";
        // The two functions treat a name that is nothing but an extension differently: the number
        // goes before ".mp4", while the partial mark goes after the whole name.
        QTest::newRow("hidden") << "/out/.mp4"
                                << "/out/ (2).mp4"
                                << "/out/.mp4 (partial)";
    }

    void numberedAndPartialNamesStayBesideTheOutput()
    {
        QFETCH(QString, output);
        QFETCH(QString, numbered);
        QFETCH(QString, partial);
        QCOMPARE(numberedPath(output, 2), numbered);
        QCOMPARE(partialPath(QStringLiteral("/out"), output), partial);
    }

    // A number is free when nothing holds it, neither a file nor an earlier output of the run;
    // the run's own part-converted output is its to replace.
    void theFreeNumberSkipsWhatIsTaken()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("Film.mp4"));
        QFile taken(dir.filePath(QStringLiteral("Film (2).mp4")));
        // Opening the file for writing creates it, so that (2) is taken on the disk although the
        // run knows nothing of it.
        QVERIFY(taken.open(QIODevice::WriteOnly));
        const QString third = dir.filePath(QStringLiteral("Film (3).mp4"));
        // Counting starts at (2) whether or not the plain name exists; (2) is on the disk, so (3)
        // is the first one free.
        QCOMPARE(freeNumberedPath(output, {}, {}), third);
        // (3) is not on the disk, but an earlier output of the run has been promised it, and two
        // outputs would otherwise end up with one path.
        QCOMPARE(freeNumberedPath(output, {}, {third}),
                 dir.filePath(QStringLiteral("Film (4).mp4")));
        // The middle argument lists the run's own part-converted outputs. (2) is now one of them,
        // so it is handed out again despite being on the disk, and the search stops before it gets
        // to (3).
        QCOMPARE(freeNumberedPath(output, {taken.fileName()}, {third}), taken.fileName());
    }
};

QTEST_GUILESS_MAIN(OutputNamesTest)
#include "tst_outputnames.moc"
