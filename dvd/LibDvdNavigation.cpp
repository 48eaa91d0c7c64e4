#include "LibDvdNavigation.h"

#include "IfoTableCheck.h"
#include "TitleRelations.h"

#include <dvdread/ifo_read.h>
#include <dvdread/nav_read.h>

#include <memory>

namespace {

struct IfoCloser
{
    void operator()(ifo_handle_t *ifo) const { ifoClose(ifo); }
};
struct FileCloser
{
    void operator()(dvd_file_t *file) const { DVDCloseFile(file); }
};
using FileHandle = std::unique_ptr<dvd_file_t, FileCloser>;

QList<NavCommand> commandsOf(const vm_cmd_t *commands, int count)
{
    QList<NavCommand> list;
    for (int i = 0; commands && i < count; ++i) {
        NavCommand command;
        std::copy(std::begin(commands[i].bytes), std::end(commands[i].bytes), command.begin());
        list << command;
    }
    return list;
}

NavChain chainOf(const pgc_t &pgc)
{
    NavChain chain;
    if (const pgc_command_tbl_t *table = pgc.command_tbl) {
        chain.pre = commandsOf(table->pre_cmds, table->nr_of_pre);
        chain.post = commandsOf(table->post_cmds, table->nr_of_post);
        chain.cell = commandsOf(table->cell_cmds, table->nr_of_cell);
    }
    for (int c = 0; pgc.cell_playback && c < pgc.nr_of_cells; ++c)
        chain.cellCommands << pgc.cell_playback[c].cell_cmd_nr;
    chain.nextChain = pgc.next_pgc_nr;
    chain.previousChain = pgc.prev_pgc_nr;
    chain.upChain = pgc.goup_pgc_nr;
    return chain;
}

// The buttons of the menu whose first cell starts at the sector of its menu VOB.
void readButtons(dvd_file_t *menuVob, uint32_t sector, NavChain &chain)
{
    unsigned char block[DVD_VIDEO_LB_LEN];
    if (!menuVob || DVDReadBlocks(menuVob, int(sector), 1, block) != 1)
        return;
    // A navigation pack: pack header, system header, then the PCI packet from byte 0x26.
    static const unsigned char kPciStart[] = {0x00, 0x00, 0x01, 0xbf};
    if (!std::equal(std::begin(kPciStart), std::end(kPciStart), block + 0x26) || block[0x2c] != 0)
        return;
    pci_t pci;
    navRead_PCI(&pci, block + 0x2d);
    const hl_gi_t &highlight = pci.hli.hl_gi;
    if ((highlight.hli_ss & 3) == 0)
        return;
    const int count = qMin(int(highlight.btn_ns & 0x3f), 36);
    for (int b = 0; b < count; ++b) {
        NavCommand command;
        std::copy(std::begin(pci.hli.btnit[b].cmd.bytes), std::end(pci.hli.btnit[b].cmd.bytes),
                  command.begin());
        chain.buttons << command;
    }
    chain.forcedSelect = highlight.fosl_btnn & 0x3f;
    chain.forcedActivate = highlight.foac_btnn & 0x3f;
}

// The menus of the first language unit, with their buttons read from the menu VOB.
QList<NavChain> menusOf(dvd_reader_t *dvd, int titleSet, const pgci_ut_t *units)
{
    QList<NavChain> menus;
    if (!units || units->nr_of_lus < 1 || !units->lu || !units->lu[0].pgcit)
        return menus;
    const pgcit_t &table = *units->lu[0].pgcit;
    FileHandle menuVob(DVDOpenFile(dvd, titleSet, DVD_READ_MENU_VOBS));
    for (int i = 0; table.pgci_srp && i < table.nr_of_pgci_srp; ++i) {
        const pgci_srp_t &entry = table.pgci_srp[i];
        NavChain chain = entry.pgc ? chainOf(*entry.pgc) : NavChain();
        if (entry.entry_id & 0x80)
            chain.menuId = entry.entry_id & 0x0f;
        if (entry.pgc && entry.pgc->cell_playback && entry.pgc->nr_of_cells > 0)
            readButtons(menuVob.get(), entry.pgc->cell_playback[0].first_sector, chain);
        menus << chain;
    }
    return menus;
}

NavTitleSet titleSetOf(dvd_reader_t *dvd, int number, const ifo_handle_t &vts)
{
    NavTitleSet set;
    set.menus = menusOf(dvd, number, vts.pgci_ut);
    for (int i = 0; vts.vts_pgcit && vts.vts_pgcit->pgci_srp && i < vts.vts_pgcit->nr_of_pgci_srp;
         ++i) {
        const pgc_t *pgc = vts.vts_pgcit->pgci_srp[i].pgc;
        set.chains << (pgc ? chainOf(*pgc) : NavChain());
    }
    for (int t = 0; vts.vts_ptt_srpt && t < vts.vts_ptt_srpt->nr_of_srpts; ++t) {
        const ttu_t &title = vts.vts_ptt_srpt->title[t];
        QList<int> parts;
        for (int p = 0; title.ptt && p < title.nr_of_ptts; ++p)
            parts << title.ptt[p].pgcn;
        set.partChains << parts;
    }
    return set;
}

} // namespace

DiscNavigation readDiscNavigation(dvd_reader_t *dvd, const ifo_handle_t &vmg,
                                  const std::map<int, const ifo_handle_t *> &titleSets,
                                  const DvdDisc &disc)
{
    DiscNavigation navigation;
    if (vmg.first_play_pgc)
        navigation.firstPlay = chainOf(*vmg.first_play_pgc);
    navigation.managerMenus = menusOf(dvd, 0, vmg.pgci_ut);
    // Title sets are numbered with two digits (VTS_01 to VTS_99), whatever a damaged count says.
    constexpr int kMostTitleSets = 99;
    const int setCount =
        vmg.vmgi_mat ? qMin(kMostTitleSets, int(vmg.vmgi_mat->vmg_nr_of_title_sets)) : 0;
    for (int number = 1; number <= setCount; ++number) {
        const auto open = titleSets.find(number);
        std::unique_ptr<ifo_handle_t, IfoCloser> opened;
        if (open == titleSets.end())
            opened.reset(openCheckedIfo(dvd, number));
        const ifo_handle_t *vts = open != titleSets.end() ? open->second : opened.get();
        navigation.titleSets << (vts ? titleSetOf(dvd, number, *vts) : NavTitleSet());
    }
    // Titles the disc lists but that could not be read stay in place, never long enough to play.
    for (int i = 0; vmg.tt_srpt && vmg.tt_srpt->title && i < vmg.tt_srpt->nr_of_srpts; ++i) {
        const title_info_t &entry = vmg.tt_srpt->title[i];
        navigation.titles << NavTitle{entry.title_set_nr, entry.vts_ttn, -1};
    }
    for (const DvdTitle &title : disc.titles) {
        if (title.number >= 1 && title.number <= navigation.titles.size())
            navigation.titles[title.number - 1].seconds = title.seconds;
    }
    return navigation;
}

void findPlayerTitles(dvd_reader_t *dvd, const ifo_handle_t &vmg,
                      const std::map<int, const ifo_handle_t *> &titleSets, DvdDisc &disc)
{
    double longest = 0;
    for (const DvdTitle &title : disc.titles)
        longest = qMax(longest, title.seconds);
    disc.navigationTitle =
        startingTitle(readDiscNavigation(dvd, vmg, titleSets, disc), longest / 10);
    relateTitles(disc);
}
