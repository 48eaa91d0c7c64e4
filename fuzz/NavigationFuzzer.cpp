// The interpretation of navigation commands and a player's way from the first-play chain to a
// title, over commands, registers and a disc's navigation from the input.

#include "FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    NavRegisters registers;
    for (uint16_t &value : registers.general)
        value = uint16_t(reader.take(2));
    QList<NavCommand> commands(reader.take(1) % 65);
    for (NavCommand &command : commands) {
        for (uint8_t &byte : command)
            byte = uint8_t(reader.take(1));
    }
    runCommands(commands, registers);

    const NavigationInput input = readNavigationInput(reader);
    const int title = startingTitle(input.navigation, input.filmSeconds);
    if (title < 0 || title > input.navigation.titles.size())
        __builtin_trap();
    return 0;
}
