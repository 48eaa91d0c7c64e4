// Names for a media library: what a disc's label suggests, where a film's, a series' and a
// template's titles go inside the output folder, and what they are tagged with.

#include "CoverPicture.h"
#include "LabelSuggestion.h"
#include "LibraryNaming.h"
#include "OutputTags.h"
#include "TrackTitles.h"

#include <QTest>

// QTest::addColumn and QFETCH keep values in the metatype system, so the types used as columns
// below have to be declared to it.
Q_DECLARE_METATYPE(LibraryNaming)
Q_DECLARE_METATYPE(LibraryTitle)
Q_DECLARE_METATYPE(DvdAudioTrack)

namespace {

// An episode of 0 marks a title that is no episode.
DvdTitle title(int number, double seconds, int episode = 0)
{
    DvdTitle made;
    made.number = number;
    made.seconds = seconds;
    made.episode = episode;
    return made;
}

// Titles 1 to 3 are episodes of 20 minutes, title 4 plays them all, title 5 is an extra.
DvdDisc seriesDisc()
{
    DvdDisc disc;
    disc.label = QStringLiteral("FRIENDS_S2_D1");
    // Title 4 lasts 3600 seconds, exactly the three episodes of 1200 together; titles 4 and 5 keep
    // episode 0.
    disc.titles = {title(1, 1200, 1), title(2, 1200, 2), title(3, 1200, 3), title(4, 3600),
                   title(5, 300)};
    // The index counts from 0, so this is title 4, while playAllOf holds title numbers, which
    // count from 1.
    disc.titles[3].playAllOf = {1, 2, 3};
    return disc;
}

// Title 2 is the film, titles 1 and 3 its extras.
DvdDisc filmDisc()
{
    DvdDisc disc;
    disc.label = QStringLiteral("MY_FILM_2003");
    // Title 2 is by far the longest and is deliberately not first, so a choice by position would
    // show up as wrong.
    disc.titles = {title(1, 120), title(2, 6000), title(3, 600)};
    return disc;
}

// A year or disc of 0 means that none is given.
LibraryNaming film(const QString &name, int year, int disc = 0)
{
    LibraryNaming naming;
    naming.layout = LibraryNaming::Layout::Film;
    naming.name = name;
    naming.year = year;
    naming.disc = disc;
    return naming;
}

// The first episode is the number the disc's first episode receives, so a later disc of a season
// can start at 5, for example.
LibraryNaming series(const QString &name, int season, int firstEpisode)
{
    LibraryNaming naming;
    naming.layout = LibraryNaming::Layout::Series;
    naming.name = name;
    naming.season = season;
    naming.firstEpisode = firstEpisode;
    return naming;
}

// Takes its naming by value, so the caller's copy keeps its layout without a template.
LibraryNaming withTemplate(LibraryNaming naming, const QString &nameTemplate)
{
    naming.nameTemplate = nameTemplate;
    return naming;
}

// Number, episode and film flag are set by hand, which lets the path tests run without a disc or
// libraryTitles.
LibraryTitle placed(int number, int episode = 0, bool isFilm = false)
{
    return LibraryTitle{number, episode, isFilm};
}

} // namespace

// The tests follow a name along its way: a disc label becomes a suggestion, the suggestion a
// naming, the naming places the run's titles, and each placed title becomes a path, a cover path
// and tags. Stream titles, cover choice, template checks and the JSON form are tested beside that.
// The _data slots supply rows to the slot of the same name, which runs once for each row.
class LibraryNamingTest final : public QObject
{
    Q_OBJECT

private slots:
    void labelsSuggestANameAndAYear_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("season");
        // Year and disc use 0 for none, but season uses -1, because season 0 is a real value: the
        // specials.
        QTest::addColumn<int>("disc");
        QTest::newRow("underscores and year") << "MY_FILM_2003"
                                              << "My Film" << 2003 << -1 << 0;
        QTest::newRow("small words") << "THE_LORD_OF_THE_RINGS"
                                     << "The Lord of the Rings" << 0 << -1 << 0;
        QTest::newRow("dots, mixed case kept") << "Die.Hard.1988"
                                               << "Die Hard" << 1988 << -1 << 0;
        // A label that is nothing but a year keeps it as the name and reports no year, since
        // otherwise the name would be empty.
        QTest::newRow("a year as the name") << "1984"
                                            << "1984" << 0 << -1 << 0;
        // The year ends the name here, and the words WS and PAL after it are dropped.
        QTest::newRow("pressing words") << "BLADE_RUNNER_1982_WS_PAL"
                                        << "Blade Runner" << 1982 << -1 << 0;
        // Words are capitalised as My Film is, but a roman number stays in capitals.
        QTest::newRow("roman number") << "ROCKY_II"
                                      << "Rocky II" << 0 << -1 << 0;
        QTest::newRow("disc word") << "ALIEN_DISC_1"
                                   << "Alien" << 0 << -1 << 1;
        // D2 counts as a disc word just as DISC_1 does, and neither stays in the name. Unknown
        // abbreviations are treated as ordinary words, hence Lotr Fotr.
        QTest::newRow("disc of a set") << "LOTR_FOTR_D2"
                                       << "Lotr Fotr" << 0 << -1 << 2;
        // A label may give a disc number and still leave no name, so callers need a fallback for
        // the empty name.
        QTest::newRow("disc alone") << "DISC_2"
                                    << "" << 0 << -1 << 2;
        QTest::newRow("season and disc") << "FRIENDS_S2_DISC_3"
                                         << "Friends" << 0 << 2 << 3;
        // Season and disc are also read when they are joined in one word: S01D04 gives 1 and 4.
        QTest::newRow("season disc in one") << "LOST_S01D04"
                                            << "Lost" << 0 << 1 << 4;
        QTest::newRow("season word") << "THE_WIRE_SEASON_3"
                                     << "The Wire" << 0 << 3 << 0;
        QTest::newRow("specials") << "DOCTOR_WHO_S00"
                                  << "Doctor Who" << 0 << 0 << 0;
        QTest::newRow("accents") << "AMÉLIE_2001"
                                 << "Amélie" << 2001 << -1 << 0;
        QTest::newRow("cyrillic") << "БРАТ_1997"
                                  << "Брат" << 1997 << -1 << 0;
        QTest::newRow("east asian") << "東京物語"
                                    << "東京物語" << 0 << -1 << 0;
        QTest::newRow("empty") << ""
                               << "" << 0 << -1 << 0;
        QTest::newRow("separators only") << "__ -."
                                         << "" << 0 << -1 << 0;
    }

    void labelsSuggestANameAndAYear()
    {
        QFETCH(QString, label);
        const LabelSuggestion suggestion = suggestFromLabel(label);
        QTEST(suggestion.name, "name");
        QTEST(suggestion.year, "year");
        QTEST(suggestion.season, "season");
        QTEST(suggestion.disc, "disc");
    }

    void aSeriesDiscSuggestsASeries()
    {
        const LibraryNaming fromSeries = suggestedNaming(seriesDisc());
        QCOMPARE(fromSeries.layout, LibraryNaming::Layout::Series);
        QCOMPARE(fromSeries.name, QStringLiteral("Friends"));
        QCOMPARE(fromSeries.season, 2);
        QCOMPARE(fromSeries.firstEpisode, 1);
        QCOMPARE(fromSeries.disc, 1);

        // The episodes are the same but the label has no season number, so the naming settles on
        // season 1 instead of passing on the -1 for none.
        DvdDisc episodes = seriesDisc();
        episodes.label = QStringLiteral("SERIES");
        QCOMPARE(suggestedNaming(episodes).season, 1);

        const LibraryNaming fromFilm = suggestedNaming(filmDisc());
        QCOMPARE(fromFilm.layout, LibraryNaming::Layout::Film);
        QCOMPARE(fromFilm.name, QStringLiteral("My Film"));
        QCOMPARE(fromFilm.year, 2003);
    }

    void titlesArePlacedInTheDiscsOrder()
    {
        // The disc's first episode counts as 5, so its titles 1, 2 and 3 become 5, 6 and 7.
        const LibraryNaming fifth = series(QStringLiteral("Show"), 2, 5);
        const auto episodes = [](const QList<LibraryTitle> &titles) {
            QList<int> numbers;
            for (const LibraryTitle &title : titles)
                numbers << title.episode;
            return numbers;
        };
        QCOMPARE(episodes(libraryTitles(fifth, seriesDisc(), {1, 2, 3})), (QList<int>{5, 6, 7}));
        // The disc's order, not the run's: episode 2 stays the sixth.
        QCOMPARE(episodes(libraryTitles(fifth, seriesDisc(), {2, 3})), (QList<int>{6, 7}));
        // The title that plays all and the extra get 0, so they take up no episode number.
        QCOMPARE(episodes(libraryTitles(fifth, seriesDisc(), {4, 5})), (QList<int>{0, 0}));
        // Without episode marks, the run's titles are the episodes.
        QCOMPARE(episodes(libraryTitles(fifth, filmDisc(), {1, 3})), (QList<int>{5, 6}));

        const LibraryNaming named = film(QStringLiteral("My Film"), 2003);
        // The results come in the order of the numbers passed in, so index 1 is title 2, the film.
        const QList<LibraryTitle> all = libraryTitles(named, filmDisc(), {1, 2, 3});
        QVERIFY(!all.at(0).film && all.at(1).film && !all.at(2).film);
        // Without the main title, the run's longest is the film.
        const QList<LibraryTitle> extras = libraryTitles(named, filmDisc(), {1, 3});
        QVERIFY(!extras.at(0).film && extras.at(1).film);
    }

    void layoutsNameTheOutputs_data()
    {
        QTest::addColumn<LibraryNaming>("naming");
        QTest::addColumn<QString>("label");
        QTest::addColumn<LibraryTitle>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("cover");

        const QString label = QStringLiteral("MY_FILM_2003");
        const LibraryNaming myFilm = film(QStringLiteral("My Film"), 2003);
        const LibraryNaming show = series(QStringLiteral("Show"), 2, 5);
        // Without a layout or a template there is no library path at all: both strings are empty,
        // even for a title marked as the film.
        QTest::newRow("plain") << LibraryNaming() << label << placed(1, 0, true) << ""
                               << "";
        QTest::newRow("film") << myFilm << label << placed(2, 0, true)
                              << "My Film (2003)/My Film (2003).mp4"
                              << "My Film (2003)/poster.jpg";
        // An extra goes in a folder below the film's own, with a two-digit title number and
        // without the year in its file name. It has no cover.
        QTest::newRow("extra") << myFilm << label << placed(3)
                               << "My Film (2003)/extras/My Film - Title 03.mp4"
                               << "";
        // On disc 2 even the title marked as the film is filed under extras and gets no cover, so
        // it cannot take the path of the first disc's film. The disc number in the name keeps it
        // apart from that disc's extras.
        QTest::newRow("second disc")
            << film(QStringLiteral("My Film"), 2003, 2) << label << placed(1, 0, true)
            << "My Film (2003)/extras/My Film - Disc 2 - Title 01.mp4"
            << "";
        QTest::newRow("no year") << film(QStringLiteral("Heat"), 0) << label << placed(1, 0, true)
                                 << "Heat/Heat.mp4"
                                 << "Heat/poster.jpg";
        // The label fills in only the missing name. Its 2003 is not taken over, so the folder has
        // no year in brackets.
        QTest::newRow("name from the label")
            << film(QString(), 0) << label << placed(1, 0, true) << "My Film/My Film.mp4"
            << "My Film/poster.jpg";
        // DISC_1 yields no name either, which leaves DVD as the last resort.
        QTest::newRow("nothing in the label")
            << film(QString(), 0) << "DISC_1" << placed(1, 0, true) << "DVD/DVD.mp4"
            << "DVD/poster.jpg";
        // Slash, colon and question mark each become an underscore, so the name stays a single
        // folder.
        QTest::newRow("bad characters")
            << film(QStringLiteral("AC/DC: Live?"), 1991) << label << placed(1, 0, true)
            << "AC_DC_ Live_ (1991)/AC_DC_ Live_ (1991).mp4"
            << "AC_DC_ Live_ (1991)/poster.jpg";
        // A name made only of dots and slashes counts as no name, and the label's is used.
        QTest::newRow("name that climbs") << film(QStringLiteral("../.."), 0) << label
                                          << placed(1, 0, true) << "My Film/My Film.mp4"
                                          << "My Film/poster.jpg";
        QTest::newRow("episode") << show << label << placed(1, 5)
                                 << "Show/Season 02/Show S02E05.mp4"
                                 << "Show/Season 02/folder.jpg";
        // Season 0 is written out as Season 00 and not mistaken for a missing season.
        QTest::newRow("specials") << series(QStringLiteral("Show"), 0, 1) << label << placed(1, 1)
                                  << "Show/Season 00/Show S00E01.mp4"
                                  << "Show/Season 00/folder.jpg";
        // Title 4 has episode 0, so it is filed under the season's extras by title number and has
        // no cover.
        QTest::newRow("not an episode")
            << show << label << placed(4) << "Show/Season 02/extras/Show - Title 04.mp4"
            << "";
        // Slashes in the template itself make folders. Season and episode are padded to two
        // digits, and the cover goes into the folder the template made.
        QTest::newRow("template with folders")
            << withTemplate(show, QStringLiteral("{show}/S{season}/{show} {season}x{episode}"))
            << label << placed(1, 5) << "Show/S02/Show 02x05.mp4"
            << "Show/S02/folder.jpg";
        QTest::newRow("template, plain") << withTemplate(LibraryNaming(), "{label} {title}")
                                         << label << placed(3) << "MY_FILM_2003 03.mp4"
                                         << "";
        // The template already ends in the extension, in other letter case, so no second one is
        // added. With no folder in the path, the cover lies directly in the output folder.
        QTest::newRow("template with extension")
            << withTemplate(myFilm, "{name} ({year}).MP4") << label << placed(2, 0, true)
            << "My Film (2003).MP4"
            << "poster.jpg";
        // Parts that climb are dropped and the rest is kept, so the path stays below the output
        // folder. The next row does the same with a leading slash.
        QTest::newRow("template climbing") << withTemplate(LibraryNaming(), "../../etc/{title}")
                                           << label << placed(1) << "etc/01.mp4"
                                           << "";
        QTest::newRow("template absolute") << withTemplate(LibraryNaming(), "/tmp/{label}") << label
                                           << placed(1) << "tmp/MY_FILM_2003.mp4"
                                           << "";
        // Parts of one or two dots vanish, and a leading dot is stripped, so .hidden becomes a
        // visible folder.
        QTest::newRow("template dot parts") << withTemplate(myFilm, "{name}/./../.hidden/{title}")
                                            << label << placed(1) << "My Film/hidden/01.mp4"
                                            << "";
        // Unlike the template's own slashes, those inside a field's value become underscores:
        // a/../b turns into the one part a_.._b, which is not a climbing part.
        QTest::newRow("value with a slash")
            << withTemplate(film(QStringLiteral("a/../b"), 0), "{name}") << label << placed(1)
            << "a_.._b.mp4"
            << "";
        // Nothing usable is left of this template, so the film layout's path is used as if there
        // were none.
        QTest::newRow("template leaving nothing")
            << withTemplate(myFilm, "/../.") << label << placed(2, 0, true)
            << "My Film (2003)/My Film (2003).mp4"
            << "My Film (2003)/poster.jpg";
    }

    void layoutsNameTheOutputs()
    {
        QFETCH(LibraryNaming, naming);
        QFETCH(QString, label);
        QFETCH(LibraryTitle, title);
        const LibraryOutput output = libraryOutput(naming, label, title, QStringLiteral("mp4"));
        QTEST(output.path, "path");
        QTEST(output.coverPath, "cover");
        // Checked for each row whatever its expected path: the result is relative and has no part
        // that climbs, though dots within a longer part are allowed.
        QVERIFY(!output.path.startsWith(u'/') && !output.path.split(u'/').contains(".."));
    }

    void layoutsTagTheOutputs()
    {
        const LibraryOutput theFilm = libraryOutput(film(QStringLiteral("My Film"), 2003), {},
                                                    placed(1, 0, true), QStringLiteral("mp4"));
        QCOMPARE(outputTagWords(theFilm.tags),
                 (QStringList{"-metadata", "title=My Film", "-metadata", "date=2003", "-metadata",
                              "media_type=9"}));

        // The title pads its numbers, S02E05, while the season and episode tags carry the plain 2
        // and 5.
        const LibraryOutput episode = libraryOutput(series(QStringLiteral("Show"), 2, 5), {},
                                                    placed(1, 5), QStringLiteral("mp4"));
        QCOMPARE(outputTagWords(episode.tags),
                 (QStringList{"-metadata", "title=Show S02E05", "-metadata", "show=Show",
                              "-metadata", "season_number=2", "-metadata", "episode_sort=5",
                              "-metadata", "media_type=10"}));

        // A plain naming writes no tags, not even an empty title.
        QVERIFY(outputTagWords(libraryOutput({}, {}, placed(1), "mp4").tags).isEmpty());
    }

    void tracksAreNamedAsTheOutputHoldsThem_data()
    {
        QTest::addColumn<DvdAudioTrack>("track");
        QTest::addColumn<bool>("surround");
        QTest::addColumn<QStringList>("presetWords");
        QTest::addColumn<QString>("name");
        const DvdAudioTrack ac3{QStringLiteral("en"), QStringLiteral("ac3"), 6, 0x80};
        const DvdAudioTrack mono{QStringLiteral("de"), QStringLiteral("ac3"), 1, 0x81};
        const DvdAudioTrack dts{QStringLiteral("fr"), QStringLiteral("dts"), 7, 0x88};
        const QStringList aacStereo = {"-c:a", "aac", "-ac", "2"};
        QTest::newRow("converted") << ac3 << false << aacStereo << "English, AAC stereo";
        // The preset asks for two channels, yet a mono source is still named mono.
        QTest::newRow("mono stays mono") << mono << false << aacStereo << "German, AAC mono";
        // With surround kept, the preset's aac and its two channels no longer apply, and the name
        // tells of the source's AC-3 instead.
        QTest::newRow("surround kept") << ac3 << true << aacStereo << "English, AC-3 5.1";
        // Surround from a DTS source is named AC-3 5.1, although the source has 7 channels.
        QTest::newRow("DTS kept as AC-3") << dts << true << aacStereo << "French, AC-3 5.1";
        // A copy is named after the source, and 7 channels are given as a count rather than as a
        // layout.
        QTest::newRow("copied") << dts << false << QStringList{"-acodec", "copy"}
                                << "French, DTS 7 channels";
        // No codec word means the codec is not known here, so the name leaves it out instead of
        // guessing, and the channels stay those of the source.
        QTest::newRow("codec left to the converter")
            << ac3 << false << QStringList{"-ab", "128k"} << "English, 5.1";
        QTest::newRow("no language")
            << DvdAudioTrack{QString(), "mp2", 2, 0xc0} << false
            << QStringList{"-c:a", "libmp3lame"} << "Unknown language, MP3 stereo";
    }

    void tracksAreNamedAsTheOutputHoldsThem()
    {
        QFETCH(DvdAudioTrack, track);
        QFETCH(bool, surround);
        QFETCH(QStringList, presetWords);
        QTEST(audioStreamTitle(track, AudioOutput{0, surround}, presetAudio(presetWords), true),
              "name");
        QCOMPARE(subtitleStreamTitle({QStringLiteral("en"), 0x20}, true),
                 QStringLiteral("English, forced"));
    }

    // A frame about a tenth in is the cover unless it is black or a fade; failing all, the one
    // with the most to see.
    void theCoverIsAFrameWorthShowing_data()
    {
        // One byte for each pixel. Frames are simply joined end to end, so their number follows
        // from the length of the data.
        constexpr qsizetype kBytes = CoverSampling::kWidth * CoverSampling::kHeight;
        const auto flat = [](int level) { return QByteArray(kBytes, char(level)); };
        // Every other byte is light, so a frame's mean lies halfway between the two levels:
        // bars(40, 200) averages 120 and has strong contrast.
        const auto bars = [](int dark, int light) {
            QByteArray frame(kBytes, char(dark));
            for (qsizetype i = 0; i < kBytes; i += 2)
                frame[i] = char(light);
            return frame;
        };
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<int>("index");
        QTest::newRow("the first") << bars(40, 200) << 0;
        QTest::newRow("black, then a picture") << flat(0) + flat(16) + bars(40, 200) << 2;
        // The first two frames have some contrast but average only 17.5 and 29, so they are passed
        // over for the third, which averages 120.
        QTest::newRow("a fade") << bars(5, 30) + bars(8, 50) + bars(40, 200) << 2;
        // A level of 128 is bright enough, but the frame is uniform, so brightness alone does not
        // make a cover.
        QTest::newRow("a flat card") << flat(128) + bars(60, 160) << 1;
        // No frame qualifies here. The middle one varies by 10 levels and the others not at all,
        // so it is taken.
        QTest::newRow("nothing worth it") << flat(0) + bars(2, 12) + flat(4) << 1;
        // With no data there is no index to give, and -1 says so; callers have to check for it
        // before using the result.
        QTest::newRow("no frames") << QByteArray() << -1;
    }

    void theCoverIsAFrameWorthShowing()
    {
        QFETCH(QByteArray, frames);
        QTEST(coverFrameIndex(frames), "index");
    }

    void templatesNameKnownFieldsOnly()
    {
        // Field names are matched without regard to case, so {Title} passes. An empty result means
        // the template is fine.
        QVERIFY(nameTemplateProblem(QStringLiteral("{show}/{season}x{episode} {Title}")).isEmpty());
        QCOMPARE(nameTemplateProblem(QStringLiteral("{name} {director}")),
                 QStringLiteral("{director} is not a field: the fields are {label} {title} {name} "
                                "{year} {show} {season} {episode}"));
        // Braces around no word are text.
        QVERIFY(nameTemplateProblem(QStringLiteral("{} {1}")).isEmpty());
    }

    void namingsReadBack()
    {
        // Season 0 is used on purpose: it must come back as 0 and not as a season left out.
        const LibraryNaming naming =
            withTemplate(series(QStringLiteral("Show"), 0, 7), QStringLiteral("{show}/{episode}"));
        LibraryNaming read;
        QVERIFY(LibraryNaming::fromJson(naming.toJson(), &read));
        QCOMPARE(read, naming);
        // A layout name that is not known makes the whole reading fail, rather than fall back to
        // some default layout.
        QJsonObject unknown = naming.toJson();
        unknown.insert(QStringLiteral("layout"), QStringLiteral("opera"));
        QVERIFY(!LibraryNaming::fromJson(unknown, &read));
    }
};

QTEST_GUILESS_MAIN(LibraryNamingTest)
#include "tst_librarynaming.moc"
