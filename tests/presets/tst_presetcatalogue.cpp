#include "PresetCatalogue.h"

#include <QFile>
#include <QTest>

namespace {

enum Lookup
{
    CategoryName,
    PresetName,
    PresetArgs,
    PresetExtension
};

QString lookUp(const PresetCatalogue &catalogue, Lookup lookup, int category, int preset)
{
    switch (lookup) {
    case CategoryName:
        return GetCategoryName(catalogue, category);
    case PresetName:
        return GetPresetName(catalogue, category, preset);
    case PresetArgs:
        return GetPresetArgs(catalogue, category, preset);
    case PresetExtension:
        return GetPresetExtension(catalogue, category, preset);
    }
    return QString();
}

PresetCatalogue builtCatalogue()
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    return catalogue;
}

// The reference table: tab-separated lines "category, index, name, extension" each followed by
// its "preset, index, name, extension override, arguments" lines.
PresetCatalogue referenceCatalogue()
{
    QFile file(QStringLiteral(CATALOGUE_TABLE_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", CATALOGUE_TABLE_FILE);
    PresetCatalogue catalogue;
    QString categoryExtension;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).chopped(1).split(u'\t');
        if (fields.at(0) == u"category") {
            catalogue.append({fields.at(2), {}});
            categoryExtension = fields.at(3);
        } else {
            const QString extension = fields.at(3).isEmpty() ? categoryExtension : fields.at(3);
            catalogue.last().presets.append({fields.at(2), fields.at(4), extension});
        }
    }
    return catalogue;
}

} // namespace

class PresetCatalogueTest final : public QObject
{
    Q_OBJECT

private slots:
    void everyTextEqualsTheReferenceTable()
    {
        const PresetCatalogue catalogue = builtCatalogue();
        const PresetCatalogue reference = referenceCatalogue();
        QCOMPARE(catalogue.size(), reference.size() + 1); // the Recommended category follows
        for (int c = 0; c < reference.size(); ++c) {
            QCOMPARE(catalogue.at(c).name, reference.at(c).name);
            QCOMPARE(catalogue.at(c).presets.size(), reference.at(c).presets.size());
            for (int p = 0; p < reference.at(c).presets.size(); ++p) {
                const Preset &built = catalogue.at(c).presets.at(p);
                const Preset &expected = reference.at(c).presets.at(p);
                QCOMPARE(built.name, expected.name);
                QCOMPARE(built.args, expected.args);
                QCOMPARE(built.extension, expected.extension);
            }
        }
    }

    void holdsTwentyTwoCategoriesWithOneHundredAndOnePresetsThenTheRecommended()
    {
        const PresetCatalogue catalogue = builtCatalogue();
        qsizetype presets = 0;
        for (const PresetCategory &category : catalogue.first(22))
            presets += category.presets.size();
        QCOMPARE(catalogue.size(), 23);
        QCOMPARE(presets, 101);
        QCOMPARE(kRecommendedCategory, 22);
        QCOMPARE(GetCategoryName(catalogue, kRecommendedCategory), "Recommended");
        QCOMPARE(catalogue.at(kRecommendedCategory).presets.size(), 4);
        QCOMPARE(catalogue.at(kDefaultCategory).presets.size(), 5);
        QCOMPARE(catalogue.at(17).presets.size(), 18);
    }

    void lookups_data()
    {
        QTest::addColumn<int>("lookup");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("expected");

        auto row = [](const char *name, Lookup lookup, int category, int preset,
                      const QString &expected) {
            QTest::newRow(name) << int(lookup) << category << preset << expected;
        };
        row("default category", CategoryName, kDefaultCategory, 0, "MPEG-4");
        row("category 23", CategoryName, 23, 0, "");
        row("category -1", CategoryName, -1, 0, "");
        row("first preset of default", PresetName, kDefaultCategory, 0,
            "MPEG-4 H.264 video (high quality)");
        row("no preset selected: args", PresetArgs, kDefaultCategory, -1, "");
        row("no preset selected: extension", PresetExtension, kDefaultCategory, -1, "");
        row("preset past the end", PresetName, kDefaultCategory, 5, "");
        row("preset of category 23", PresetArgs, 23, 0, "");
        row("first Recommended", PresetName, kRecommendedCategory, 0,
            "H.264 - looks like the DVD (recommended)");
        row("Recommended extension", PresetExtension, kRecommendedCategory, 3, "mp4");
        row("preset of category -1", PresetExtension, -1, 0, "");
        row("Nokia 0", PresetExtension, 12, 0, "avi");
        row("Nokia 2", PresetExtension, 12, 2, "avi");
        row("Nokia 3 override", PresetExtension, 12, 3, "mp4");
        row("Nokia 4 override", PresetExtension, 12, 4, "mp4");
        row("Rockbox", PresetExtension, 17, 17, "mpg");
        row("two blanks in Blackberry 2", PresetArgs, 1, 2,
            "-f mp4 -r 24 -vcodec libx264 -coder 1  -aspect 4:3 -maxrate 800k -bufsize 80k "
            "-b:v 400k -acodec libvo_aacenc -ar 44100 -b:a 80k -ac 2");
        row("Andriod", PresetName, 5, 0, "Google WebM for Andriod 2.3.3+");
        row("Tuna-Vids category", CategoryName, 18, 0, "Tuna-Vids");
        row("Tuna-vIDS preset", PresetName, 18, 0, "Tuna-vIDS");
        row("Quicktime MOV", PresetName, 16, 0, "Quicktime MOV");
        row("walkman", CategoryName, 20, 0, "walkman");
    }

    void lookups()
    {
        QFETCH(int, lookup);
        QFETCH(int, category);
        QFETCH(int, preset);
        QFETCH(QString, expected);
        QCOMPARE(lookUp(builtCatalogue(), Lookup(lookup), category, preset), expected);
    }

    void storedQuirksStayAsWritten()
    {
        const PresetCatalogue catalogue = builtCatalogue();
        QVERIFY(GetPresetArgs(catalogue, 14, 0).contains(u"-direct-pred 3  -wpredp 2"));
        const QString ps3Fullscreen = GetPresetArgs(catalogue, 14, 1);
        QVERIFY(ps3Fullscreen.indexOf(u"-trellis 2") < ps3Fullscreen.indexOf(u"-trellis 1"));
        QVERIFY(GetPresetArgs(catalogue, 5, 0).contains(u"-b:a 96000"));
        QVERIFY(GetPresetArgs(catalogue, 5, 1).contains(u"-b:a 96k"));
        QCOMPARE(GetPresetArgs(catalogue, 17, 16), GetPresetArgs(catalogue, 17, 17));
        QCOMPARE(GetPresetName(catalogue, 17, 17), "RB Apple iPod Nano Widescreen");
    }

    void buildFollowsTheRowsOfAGivenTable()
    {
        const PresetDef withOverride[] = {
            {u"one", u"-a 1", u"mkv"}, {u"two", u"-a 2", nullptr}, {nullptr, nullptr, nullptr}};
        const PresetDef withoutOverride[] = {{u"three", u"-a 3", nullptr},
                                             {nullptr, nullptr, nullptr}};
        const PresetDef none[] = {{nullptr, nullptr, nullptr}};
        const CategoryDef defs[] = {{u"with extension", withOverride, u"avi"},
                                    {u"no run", nullptr, u"mp4"},
                                    {u"no extension", withoutOverride, nullptr},
                                    {u"empty run", none, u"mov"},
                                    {nullptr, nullptr, nullptr},
                                    {u"after the end", withOverride, u"avi"}};
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue, defs);

        QCOMPARE(catalogue.size(), 3);
        QCOMPARE(GetCategoryName(catalogue, 0), "with extension");
        QCOMPARE(GetCategoryName(catalogue, 1), "no extension");
        QCOMPARE(GetCategoryName(catalogue, 2), "empty run");
        QCOMPARE(catalogue.at(2).presets.size(), 0);
        QCOMPARE(GetPresetExtension(catalogue, 0, 0), "mkv");
        QCOMPARE(GetPresetExtension(catalogue, 0, 1), "avi");
        QCOMPARE(GetPresetExtension(catalogue, 1, 0), "");
        QCOMPARE(GetPresetArgs(catalogue, 1, 0), "-a 3");
    }

    void windowOffersTheRecommendedPresetsAfterItsCategorysOwn()
    {
        const PresetCatalogue catalogue = builtCatalogue();
        const QList<Preset> offered = OfferedPresets(catalogue, kDefaultCategory);
        QCOMPARE(offered.size(), 9);
        QCOMPARE(offered.at(0).name, "MPEG-4 H.264 video (high quality)");
        QCOMPARE(offered.at(5).name, "H.264 - looks like the DVD (recommended)");
        QCOMPARE(offered.at(5).extension, "mp4");
        QCOMPARE(OfferedPresets(catalogue, 12).size(), catalogue.at(12).presets.size());
        QVERIFY(OfferedPresets(catalogue, 23).isEmpty());
    }

    void recommendedPresetsAreKnownByName()
    {
        const PresetCatalogue catalogue = builtCatalogue();
        QVERIFY(IsRecommendedPreset(catalogue, "h.264 - SMALL file"));
        QVERIFY(!IsRecommendedPreset(catalogue, "MPEG-4 H.264 video (high quality)"));
        QVERIFY(!IsRecommendedPreset(catalogue, ""));
    }

    void emptyTableGivesEmptyCatalogue()
    {
        const CategoryDef defs[] = {{nullptr, nullptr, nullptr}};
        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue, defs);
        QVERIFY(catalogue.isEmpty());
        QCOMPARE(GetCategoryName(catalogue, 0), "");
    }
};

QTEST_GUILESS_MAIN(PresetCatalogueTest)
#include "tst_presetcatalogue.moc"
