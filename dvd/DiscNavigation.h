#pragma once

#include "NavCommands.h"

#include <QList>

#include <optional>

// A program chain as a player runs it: its commands, its cells' commands, its links, and for a
// menu the buttons of its first highlight.
struct NavChain
{
    QList<NavCommand> pre;
    QList<NavCommand> post;
    QList<NavCommand> cell;
    // One entry per cell: the number of the cell command it runs at its end, 0 for none.
    QList<int> cellCommands;
    int nextChain = 0;
    int previousChain = 0;
    int upChain = 0;
    int menuId = 0; // of a menu's entry chain: 2 title, 3 root, 4 subpicture ... 7 chapters
    QList<NavCommand> buttons;
    int forcedSelect = 0;   // the button highlighted on entry, 0 for none
    int forcedActivate = 0; // the button activated on entry, 0 for none
};

struct NavTitleSet
{
    QList<NavChain> menus;
    QList<NavChain> chains;
    // Per title of the set: the program chain of each part, in order.
    QList<QList<int>> partChains;
};

struct NavTitle
{
    int titleSet = 0;
    int titleInSet = 0;
    double seconds = 0;
};

// What a player needs to start a disc, taken from its IFO files.
struct DiscNavigation
{
    std::optional<NavChain> firstPlay;
    QList<NavChain> managerMenus;
    QList<NavTitleSet> titleSets; // the title set numbered n at n - 1
    QList<NavTitle> titles;       // the disc's title n at n - 1
};

// The title (its number) a player starts playing by itself from the first-play chain, pressing
// only the highlighted (or first) button of each menu: the first it reaches that lasts at least
// filmSeconds. A shorter title plays through to its end, as on a player. 0 when none is reached
// within maxSteps chains, when the disc stops, or when it has no first-play chain.
int startingTitle(const DiscNavigation &navigation, double filmSeconds, int maxSteps = 256);
