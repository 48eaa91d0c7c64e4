// What an MP4 made from a DVD title is called and carries: its name, its chapter marks and the
// language tags of its audio tracks.

#include "LanguageCodes.h"
#include "OutputNames.h"
#include "TitleOutput.h"

#include <QTest>

// Checks the text that goes with a converted title: file names made from a label or a title file's
// path, the chapter list handed to the converter, and language tags. Qt Test runs each private
// slot; where a slot has a twin ending in _data, the twin runs first and fills a table, and the
// slot then runs once per row. QFETCH finds a column by its name and type, so both must agree
// between the twins. The slots share no state and touch no files, so paths in the rows need not
// exist.
class TitleOutputTest final : public QObject
{
    Q_OBJECT

private slots:
    void namesComeFromTheLabelAndTheTitle_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "MY_FILM" << 1 << "MY_FILM - Title 01.mp4";
        QTest::newRow("two digits") << "Series" << 12 << "Series - Title 12.mp4";
        // Two digits are a minimum width, so 104 keeps all three of its digits.
        QTest::newRow("three digits") << "Box" << 104 << "Box - Title 104.mp4";
        // Each forbidden character becomes one underscore and the blank after the colon stays,
        // hence "AC_DC_ Live_".
        QTest::newRow("separators") << "AC/DC: Live?" << 3 << "AC_DC_ Live_ - Title 03.mp4";
        QTest::newRow("reserved") << "a\\b*c\"d<e>f|g" << 1 << "a_b_c_d_e_f_g - Title 01.mp4";
        QTest::newRow("control characters")
            << "line\none\ttab" << 1 << "line_one_tab - Title 01.mp4";
        // Leading dots are dropped, not replaced, because a name that starts with a dot is hidden
        // on Unix systems.
        QTest::newRow("hidden") << "..secret" << 1 << "secret - Title 01.mp4";
        // Dots and blanks alternate at the end, so trimming has to go on until neither is left; a
        // single pass for each kind would leave some behind.
        QTest::newRow("trailing dots and blanks") << " Film. . " << 1 << "Film - Title 01.mp4";
        QTest::newRow("not ASCII") << "Amélie 東京" << 2 << "Amélie 東京 - Title 02.mp4";
        QTest::newRow("empty") << "" << 1 << "DVD - Title 01.mp4";
        // This label isn't empty to begin with, only after trimming, so the fallback to "DVD" has
        // to be decided on the trimmed text.
        QTest::newRow("nothing usable") << " .. " << 5 << "DVD - Title 05.mp4";
    }

    void namesComeFromTheLabelAndTheTitle()
    {
        QFETCH(QString, label);
        QFETCH(int, title);
        QFETCH(QString, name);
        QCOMPARE(titleOutputName(label, title, QStringLiteral("mp4")), name);
    }

    void episodesOfASeriesDiscAreNamedAsEpisodes()
    {
        DvdTitle title;
        title.number = 4;
        QCOMPARE(usualTitleOutputName(QStringLiteral("SERIES"), title, QStringLiteral("mp4")),
                 QStringLiteral("SERIES - Title 04.mp4"));
        // Once an episode is set, its number takes the place of the title number: title 4 is now
        // named Episode 02.
        title.episode = 2;
        QCOMPARE(usualTitleOutputName(QStringLiteral("SERIES"), title, QStringLiteral("mp4")),
                 QStringLiteral("SERIES - Episode 02.mp4"));
    }

    void titleFilesKeepTheirNameWithTheExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("name");
        QTest::newRow("title file") << "/dvd/VIDEO_TS/VTS_01_1.VOB"
                                    << "mp4"
                                    << "VTS_01_1.mp4";
        QTest::newRow("no extension") << "/dvd/VIDEO_TS/VTS_01_1"
                                      << "mp4"
                                      << "VTS_01_1.mp4";
        // The only dot belongs to the folder. Cutting the whole path at its last dot would give
        // "my.m4v", so only the last path component counts.
        QTest::newRow("dot in a folder") << "/my.dvd/VTS_01_1"
                                         << "m4v"
                                         << "VTS_01_1.m4v";
        QTest::newRow("no preset extension") << "/dvd/VTS_01_1.VOB"
                                             << ""
                                             << "VTS_01_1.VOB";
    }

    void titleFilesKeepTheirNameWithTheExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(QString, name);
        QCOMPARE(titleFileOutputName(path, extension), name);
    }

    // A name longer than a file system takes loses free text at a character boundary, never what
    // tells titles apart, what follows it or the extension.
    void longNamesAreShortenedToFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        // In UTF-8 each é takes two bytes, so counting characters instead of bytes would make
        // these names look half as long as they are.
        const QString long200 = QString(100, QChar(0xe9)); // 200 bytes
        QTest::newRow("title") << long200 + QStringLiteral("x - Title 03.mp4")
                               << QStringLiteral(" - Title 03.mp4");
        // The number in brackets tells copies of the same title apart, so it is kept along with
        // the title number.
        QTest::newRow("numbered title") << long200 + QStringLiteral(" - Title 03 (2).mp4")
                                        << QStringLiteral(" - Title 03 (2).mp4");
        QTest::newRow("episode") << long200 + QStringLiteral(" S02E11 - Title 04.mp4")
                                 << QStringLiteral(" S02E11 - Title 04.mp4");
        QTest::newRow("film") << QStringLiteral("The ") + long200 + QStringLiteral(" (1999).mp4")
                              << QStringLiteral(" (1999).mp4");
        // Here only the extension is protected; all 400 bytes before it are free text.
        QTest::newRow("free text only") << long200 + long200 + QStringLiteral(".mp4")
                                        << QStringLiteral(".mp4");
        // This character takes four bytes in UTF-8 and two QChars in a QString, so neither unit
        // alone marks a character boundary.
        QTest::newRow("characters beyond 16 bits")
            << QString::fromUtf8("\xf0\x9f\x8e\xac").repeated(60) + QStringLiteral(" - Title 01.mp4")
            << QStringLiteral(" - Title 01.mp4");
    }

    void longNamesAreShortenedToFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        const QString fitted = fittedFileName(name);
        QVERIFY2(fitted.toUtf8().size() <= kOutputNameBytes, qPrintable(fitted));
        // At least 21 units of free text must remain, so returning little more than the protected
        // ending fails.
        QVERIFY2(fitted.size() > kept.size() + 20, qPrintable(fitted));
        QVERIFY2(fitted.endsWith(kept), qPrintable(fitted));
        // What stands before the ending must be an unchanged beginning of the original, with no
        // ellipsis or other filler added.
        QVERIFY(name.startsWith(fitted.left(fitted.size() - kept.size())));
        // These bytes are U+FFFD, which decoding puts in place of a broken UTF-8 sequence.
        QVERIFY(!fitted.toUtf8().contains("\xef\xbf\xbd")); // no character cut in half
        // A short name must come back unchanged.
        QCOMPARE(fittedFileName(QStringLiteral("Film - Title 01.mp4")),
                 QStringLiteral("Film - Title 01.mp4"));
    }

    void titleNamesFitTheFileSystem()
    {
        // The label alone is 300 bytes, so titleOutputName has to apply the limit itself, without
        // its caller's help.
        const QString name = titleOutputName(QString(300, QLatin1Char('a')), 7, QStringLiteral("mp4"));
        QVERIFY(name.toUtf8().size() <= kOutputNameBytes);
        QVERIFY(name.endsWith(QStringLiteral("a - Title 07.mp4")));
    }

    void chaptersRunToTheNextStartAndTheLastToTheEnd()
    {
        // Seconds become whole milliseconds: 10.005 is written as 10005, both as the end of
        // chapter 2 and the start of chapter 3.
        QCOMPARE(chapterMetadata({0.0, 5.0, 10.005}, 15.0),
                 QByteArray(";FFMETADATA1\n"
                            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5000\ntitle=Chapter 1\n"
                            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=5000\nEND=10005\ntitle=Chapter 2\n"
                            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=10005\nEND=15000\n"
                            "title=Chapter 3\n"));
    }

    void emptyChaptersAreLeftOutAndTheOthersKeepTheirNumbers()
    {
        // Chapter 1 runs from 0 to 0 and chapter 4 from 9 to 9, so both are dropped. The others
        // are still numbered by their place in the list, as 2 and 3.
        const QByteArray text = chapterMetadata({0.0, 0.0, 4.0, 9.0}, 9.0);
        QCOMPARE(text.count("[CHAPTER]"), 2);
        QVERIFY(text.contains("START=0\nEND=4000\ntitle=Chapter 2\n"));
        QVERIFY(text.contains("START=4000\nEND=9000\ntitle=Chapter 3\n"));
        // With no chapters the header line still has to be there, since it marks the text as
        // FFmpeg metadata.
        QCOMPARE(chapterMetadata({}, 10.0), QByteArray(";FFMETADATA1\n"));
    }

    // A stopped title's marks are clipped to what was converted.
    void noChapterRunsPastTheEnd()
    {
        // Chapter 2 would end at 10 s but is cut to 7.5 s; chapter 3 would start after the end and
        // is left out.
        QCOMPARE(chapterMetadata({0.0, 5.0, 10.0}, 7.5),
                 QByteArray(";FFMETADATA1\n"
                            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5000\ntitle=Chapter 1\n"
                            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=5000\nEND=7500\ntitle=Chapter 2\n"));
    }

    void languageCodesBecomeThreeLetterTags_data()
    {
        QTest::addColumn<QString>("dvd");
        QTest::addColumn<QString>("mp4");
        QTest::newRow("English") << "en"
                                 << "eng";
        // The expected tags are the terminological ISO 639-2 codes: "fra", "deu", "zho" and "nld",
        // not "fre", "ger", "chi" and "dut".
        QTest::newRow("French") << "fr"
                                << "fra";
        QTest::newRow("German") << "de"
                                << "deu";
        QTest::newRow("Chinese") << "zh"
                                 << "zho";
        QTest::newRow("Dutch") << "nl"
                               << "nld";
        QTest::newRow("upper case") << "ES"
                                    << "spa";
        QTest::newRow("old Hebrew code") << "iw"
                                         << "heb";
        QTest::newRow("blank padded") << "it "
                                      << "ita";
        QTest::newRow("unknown") << "xx"
                                 << "und";
        QTest::newRow("missing") << ""
                                 << "und";
    }

    void languageCodesBecomeThreeLetterTags()
    {
        QFETCH(QString, dvd);
        QFETCH(QString, mp4);
        QCOMPARE(mp4LanguageCode(dvd), mp4);
    }

    void languagesAskedForInTwoOrThreeLetters_data()
    {
        QTest::addColumn<QString>("dvd");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("matches");
        QTest::newRow("two letters") << "fr"
                                     << "fr" << true;
        QTest::newRow("three letters") << "fr"
                                       << "fra" << true;
        // A request may use the bibliographic code, although the tag written for "de" is "deu".
        QTest::newRow("bibliographic") << "de"
                                       << "ger" << true;
        QTest::newRow("upper case asked") << "en"
                                          << "ENG" << true;
        QTest::newRow("old code on the disc") << "iw"
                                              << "he" << true;
        QTest::newRow("other language") << "de"
                                        << "fra" << false;
        // Both codes are unknown and would be tagged "und", so comparing tags alone would wrongly
        // call them the same language.
        QTest::newRow("unknown asked") << "xx"
                                       << "yy" << false;
        QTest::newRow("code the table lacks") << "xx"
                                              << "xx" << true;
        // A missing language is also tagged "und", yet asking for "und" must not select such a
        // track.
        QTest::newRow("track without language") << ""
                                                << "und" << false;
        QTest::newRow("nothing asked") << "en"
                                       << "" << false;
    }

    void languagesAskedForInTwoOrThreeLetters()
    {
        QFETCH(QString, dvd);
        QFETCH(QString, asked);
        QFETCH(bool, matches);
        QCOMPARE(isLanguage(dvd, asked), matches);
    }
};

QTEST_GUILESS_MAIN(TitleOutputTest)
#include "tst_titleoutput.moc"
