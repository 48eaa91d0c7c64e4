#pragma once

#include "DvdDisc.h"
#include "LibraryNaming.h"

#include <QString>
#include <QStringList>

// The naming options of convert: --film NAME [--year YYYY], --series NAME --season N
// [--first-episode K], --name TEMPLATE and --cover auto|none|FILE.
struct NamingOptions
{
    LibraryNaming::Layout layout = LibraryNaming::Layout::Plain;
    QString name;
    int year = 0;         // 0: the label's
    int season = -1;      // -1: not given
    int firstEpisode = 0; // 0: not given
    QString nameTemplate;
    QString cover; // "auto", "none", a picture's absolute path; empty: the naming's default
    bool yearGiven = false;
    bool layoutGiven = false;

    bool isGiven() const { return layoutGiven || !nameTemplate.isEmpty() || !cover.isEmpty(); }
};

// Takes the naming option at arguments[i] (and its value, moving i on); false when it is not one.
// A bad value leaves the reason in wrong.
bool takeNamingOption(const QStringList &arguments, qsizetype &i, NamingOptions &options,
                      QString *wrong);

// Why the naming options do not go together ("--season goes with --series"); empty when they do.
QString namingOptionsProblem(const NamingOptions &options);

// The naming of a disc's titles: the options' layout, name and numbers, with the disc's number
// in its set (and a film's year where none is given) from its label.
LibraryNaming namingFor(const NamingOptions &options, const DvdDisc &disc);
