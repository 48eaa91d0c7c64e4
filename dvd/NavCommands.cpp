#include "NavCommands.h"

namespace {

// Far more than a disc's command list runs through; a goto loop ends here.
constexpr int kMaxInstructions = 4096;

constexpr int kBreak = 256;

// A command's 64 bits, numbered from 63 (the first byte's top bit) down to 0.
class Command
{
public:
    explicit Command(const NavCommand &bytes)
    {
        for (uint8_t byte : bytes)
            m_bits = m_bits << 8 | byte;
    }

    // count bits (at most 32) whose highest is bit start.
    uint32_t get(int start, int count) const
    {
        return uint32_t((m_bits >> (start + 1 - count)) & ((uint64_t(1) << count) - 1));
    }

private:
    uint64_t m_bits = 0;
};

// What one command did: a goto, a link, or nothing for the list's flow.
struct Outcome
{
    int gotoLine = 0; // 1-based; kBreak ends the list
    bool linked = false;
    NavLink link;
};

class Evaluator
{
public:
    Evaluator(const Command &command, NavRegisters &registers)
        : m_command(command), m_registers(registers)
    {
    }

    Outcome run()
    {
        Outcome outcome;
        switch (m_command.get(63, 3)) {
        case 0:
            outcome.gotoLine = special(compareV1());
            break;
        case 1:
            if (m_command.get(60, 1))
                outcome.linked = jump(compareV2(), outcome.link);
            else
                outcome.linked = link(compareV1(), outcome.link);
            break;
        case 2:
            outcome.linked = systemSet(compareV2(), outcome.link);
            break;
        case 3: {
            const bool condition = compareV3();
            if (condition)
                setGeneral(m_command.get(59, 4), m_command.get(35, 4), m_command.get(19, 4),
                           registerOrData(m_command.get(60, 1), 31));
            if (m_command.get(51, 4))
                outcome.linked = link(condition, outcome.link);
            break;
        }
        case 4:
            setV2(true);
            outcome.linked = subInstruction(compareV4(), outcome.link);
            break;
        case 5: {
            const bool condition = compareV4();
            setV2(condition);
            outcome.linked = subInstruction(condition, outcome.link);
            break;
        }
        case 6:
            setV2(compareV4());
            outcome.linked = subInstruction(true, outcome.link);
            break;
        default:
            break;
        }
        return outcome;
    }

private:
    uint16_t registerValue(uint32_t code) const
    {
        if (code & 0x80) {
            const uint32_t index = code & 0x1f;
            return index < m_registers.system.size() ? m_registers.system[index] : 0;
        }
        return m_registers.general[code & 0x0f];
    }

    // 16 bits of data whose highest is bit start, or the register named in its low byte.
    uint16_t registerOrData(bool immediate, int start) const
    {
        return immediate ? uint16_t(m_command.get(start, 16))
                         : registerValue(m_command.get(start - 8, 8));
    }

    static bool compare(uint32_t operation, uint16_t a, uint16_t b)
    {
        switch (operation) {
        case 1:
            return a & b;
        case 2:
            return a == b;
        case 3:
            return a != b;
        case 4:
            return a >= b;
        case 5:
            return a > b;
        case 6:
            return a <= b;
        case 7:
            return a < b;
        default:
            return true;
        }
    }

    bool compareV1() const
    {
        const uint32_t operation = m_command.get(54, 3);
        return !operation || compare(operation, registerValue(m_command.get(39, 8)),
                                     registerOrData(m_command.get(55, 1), 31));
    }
    bool compareV2() const
    {
        const uint32_t operation = m_command.get(54, 3);
        return !operation || compare(operation, registerValue(m_command.get(15, 8)),
                                     registerValue(m_command.get(7, 8)));
    }
    bool compareV3() const
    {
        const uint32_t operation = m_command.get(54, 3);
        return !operation || compare(operation, registerValue(m_command.get(47, 8)),
                                     registerOrData(m_command.get(55, 1), 15));
    }
    bool compareV4() const
    {
        const uint32_t operation = m_command.get(54, 3);
        return !operation || compare(operation, registerValue(m_command.get(51, 4)),
                                     registerOrData(m_command.get(55, 1), 31));
    }

    int special(bool condition)
    {
        if (!condition)
            return 0;
        switch (m_command.get(51, 4)) {
        case 1:
            return int(m_command.get(7, 8));
        case 2:
            return kBreak;
        case 3:
            m_registers.system[13] = uint16_t(m_command.get(11, 4));
            return int(m_command.get(7, 8));
        default:
            return 0;
        }
    }

    void highlight(uint32_t button)
    {
        if (button)
            m_registers.system[8] = uint16_t(button << 10);
    }

    bool subInstruction(bool condition, NavLink &result)
    {
        const uint32_t code = m_command.get(4, 5);
        if (code > uint32_t(kLinkResume) || !condition)
            return false;
        highlight(m_command.get(15, 6));
        result.kind = code ? NavLink::SubInstruction : NavLink::None;
        result.value = int(code);
        return true;
    }

    bool link(bool condition, NavLink &result)
    {
        switch (m_command.get(51, 4)) {
        case 1:
            return subInstruction(condition, result);
        case 4:
            result = {NavLink::Chain, int(m_command.get(14, 15))};
            return condition;
        case 5:
            result = {NavLink::Part, int(m_command.get(9, 10))};
            break;
        case 6:
            result = {NavLink::Program, int(m_command.get(6, 7))};
            break;
        case 7:
            result = {NavLink::Cell, int(m_command.get(7, 8))};
            break;
        default:
            return false;
        }
        if (condition)
            highlight(m_command.get(15, 6));
        return condition;
    }

    bool jump(bool condition, NavLink &result)
    {
        const uint32_t domain = m_command.get(23, 2);
        switch (m_command.get(51, 4)) {
        case 1:
            result.kind = NavLink::Exit;
            break;
        case 2:
            result = {NavLink::Title, int(m_command.get(22, 7))};
            break;
        case 3:
            result = {NavLink::TitleInSet, int(m_command.get(22, 7))};
            break;
        case 5:
            result = {NavLink::PartInSet, int(m_command.get(22, 7)), int(m_command.get(41, 10))};
            break;
        case 6:
        case 8:
            result.call = m_command.get(51, 4) == 8;
            if (domain == 0) {
                result.kind = NavLink::FirstPlay;
            } else if (domain == 1) {
                result.kind = NavLink::ManagerMenu;
                result.menu = int(m_command.get(19, 4));
            } else if (domain == 2) {
                result.kind = NavLink::TitleSetMenu;
                result.menu = int(m_command.get(19, 4));
                result.titleSet = result.call ? 0 : int(m_command.get(31, 8));
            } else {
                result = {NavLink::ManagerChain, int(m_command.get(46, 15))};
                result.call = m_command.get(51, 4) == 8;
            }
            break;
        default:
            return false;
        }
        return condition;
    }

    bool systemSet(bool condition, NavLink &result)
    {
        const bool immediate = m_command.get(60, 1);
        switch (m_command.get(59, 4)) {
        case 1:
            for (int i = 1; i <= 3; ++i) {
                if (!m_command.get(63 - (2 + i) * 8, 1))
                    continue;
                const int start = 47 - i * 8;
                const uint16_t value = immediate ? uint16_t(m_command.get(start - 1, 7))
                                                 : m_registers.general[m_command.get(start - 4, 4)];
                if (condition)
                    m_registers.system[i] = value;
            }
            break;
        case 2:
            if (condition) {
                m_registers.system[9] = registerOrData(immediate, 47);
                m_registers.system[10] = uint16_t(m_command.get(23, 8));
            }
            break;
        case 3:
            if (condition)
                m_registers.general[m_command.get(19, 4)] = registerOrData(immediate, 47);
            break;
        case 6:
            if (condition)
                m_registers.system[8] = registerOrData(immediate, 31);
            break;
        default:
            break;
        }
        return m_command.get(51, 4) && link(condition, result);
    }

    void setV2(bool condition)
    {
        if (condition)
            setGeneral(m_command.get(59, 4), m_command.get(51, 4), m_command.get(35, 4),
                       registerOrData(m_command.get(60, 1), 47));
    }

    void setGeneral(uint32_t operation, uint32_t index, uint32_t other, uint16_t data)
    {
        uint16_t &target = m_registers.general[index & 0x0f];
        const int value = target;
        switch (operation) {
        case 1:
            target = data;
            break;
        case 2:
            m_registers.general[other & 0x0f] = target;
            target = data;
            break;
        case 3:
            target = uint16_t(qMin(value + data, 0xffff));
            break;
        case 4:
            target = uint16_t(qMax(value - data, 0));
            break;
        case 5:
            target = uint16_t(qMin(qint64(value) * data, qint64(0xffff)));
            break;
        case 6:
            target = data ? uint16_t(value / data) : 0xffff;
            break;
        case 7:
            target = data ? uint16_t(value % data) : 0xffff;
            break;
        case 8:
            // A random number from 1 to data: the first, so that every run finds the same title.
            target = 1;
            break;
        case 9:
            target &= data;
            break;
        case 10:
            target |= data;
            break;
        case 11:
            target ^= data;
            break;
        default:
            break;
        }
    }

    const Command &m_command;
    NavRegisters &m_registers;
};

} // namespace

NavRegisters::NavRegisters()
{
    system[1] = 15; // audio stream: none chosen
    system[2] = 62; // subpicture stream: none
    system[3] = 1;  // angle
    system[4] = 1;  // title
    system[5] = 1;  // title in its title set
    system[7] = 1;  // part of the title
    system[8] = 1 << 10;
    system[13] = 15; // parental level: none
    system[20] = 1;  // region mask
}

NavLink runCommands(const QList<NavCommand> &commands, NavRegisters &registers)
{
    qsizetype line = 0;
    for (int count = 0; line < commands.size() && count < kMaxInstructions; ++count) {
        const Outcome outcome = Evaluator(Command(commands.at(line)), registers).run();
        if (outcome.linked)
            return outcome.link;
        if (outcome.gotoLine == kBreak)
            break;
        line = outcome.gotoLine > 0 ? outcome.gotoLine - 1 : line + 1;
    }
    return {};
}
