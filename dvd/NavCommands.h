#pragma once

#include <QList>

#include <array>
#include <cstdint>

// One navigation command of a DVD (a program chain's pre, post or cell command, or a button's),
// its eight bytes as the disc stores them.
using NavCommand = std::array<uint8_t, 8>;

// Where a command sends the player.
struct NavLink
{
    enum Kind
    {
        None,           // the commands ended without a link
        Exit,           // the player stops
        SubInstruction, // value: 1 top cell ... 13 tail of the chain, 16 resume
        Chain,          // value: program chain of the same domain
        Part,           // value: part of the present title
        Program,        // value: program of the present chain
        Cell,           // value: cell of the present chain
        Title,          // value: title of the disc
        TitleInSet,     // value: title of the present title set
        PartInSet,      // value: title of the present title set, part: its part
        FirstPlay,
        ManagerMenu,  // menu: the menu id of a video manager menu (2: title menu)
        TitleSetMenu, // menu id in titleSet (0: the present title set)
        ManagerChain, // value: program chain of the video manager's menus
    };
    Kind kind = None;
    int value = 0;
    int part = 0;
    int titleSet = 0;
    int menu = 0;
    bool call = false; // a call: resume returns to where it was made
};

// The link sub-instruction codes a player follows by itself.
constexpr int kLinkTopCell = 1;
constexpr int kLinkNextCell = 2;
constexpr int kLinkPrevCell = 3;
constexpr int kLinkTopProgram = 5;
constexpr int kLinkNextProgram = 6;
constexpr int kLinkPrevProgram = 7;
constexpr int kLinkTopChain = 9;
constexpr int kLinkNextChain = 10;
constexpr int kLinkPrevChain = 11;
constexpr int kLinkUpChain = 12;
constexpr int kLinkTailChain = 13;
constexpr int kLinkResume = 16;

// The player's registers: 16 general ones and 24 system ones.
struct NavRegisters
{
    NavRegisters();

    std::array<uint16_t, 16> general{};
    std::array<uint16_t, 24> system{};

    // The highlighted button (system register 8 holds it times 1024).
    int highlightedButton() const { return system[8] >> 10; }
};

// Runs commands from the first until one links or jumps or the list ends. Gotos are followed a
// bounded number of times, so a looping list ends as if it had no link. Unknown commands do
// nothing; a link that names a button highlights it.
NavLink runCommands(const QList<NavCommand> &commands, NavRegisters &registers);
