#include "DiscNavigation.h"

namespace {

enum class Domain
{
    FirstPlay,
    ManagerMenu,
    TitleSetMenu,
    Title
};

enum class Stage
{
    Pre,
    Cells,
    Post
};

// Where the player is: a program chain of a domain, and how far into it.
struct Place
{
    Domain domain = Domain::FirstPlay;
    int titleSet = 0; // 1-based, for the title set's menus and titles
    int chain = 0;    // 1-based in its domain
    int title = 0;    // the disc's title being played
    Stage stage = Stage::Pre;
};

template <typename T> const T *at(const QList<T> &list, int number)
{
    return number >= 1 && number <= list.size() ? &list.at(number - 1) : nullptr;
}

class Walk
{
public:
    Walk(const DiscNavigation &navigation, double filmSeconds)
        : m_navigation(navigation), m_filmSeconds(filmSeconds)
    {
    }

    int run(int maxSteps)
    {
        if (!m_navigation.firstPlay)
            return 0;
        Place place;
        for (int step = 0; step < maxSteps; ++step) {
            const NavChain *chain = chainAt(place);
            if (!chain)
                return 0;
            NavLink link;
            if (place.stage == Stage::Pre)
                link = runCommands(chain->pre, m_registers);
            if (link.kind == NavLink::None && place.stage != Stage::Post &&
                !chain->cellCommands.isEmpty()) {
                if (place.domain == Domain::Title && isFilm(place.title))
                    return place.title;
                link = playCells(*chain);
            }
            if (link.kind == NavLink::None)
                link = runCommands(chain->post, m_registers);
            if (link.kind == NavLink::None)
                link = {NavLink::SubInstruction, kLinkNextChain};
            if (!follow(link, *chain, place))
                return 0;
        }
        return 0;
    }

private:
    bool isFilm(int title) const
    {
        const NavTitle *entry = at(m_navigation.titles, title);
        return entry && entry->seconds >= m_filmSeconds;
    }

    const NavTitleSet *titleSet(int number) const { return at(m_navigation.titleSets, number); }

    const NavChain *chainAt(const Place &place) const
    {
        const NavTitleSet *set = titleSet(place.titleSet);
        switch (place.domain) {
        case Domain::FirstPlay:
            return &*m_navigation.firstPlay;
        case Domain::ManagerMenu:
            return at(m_navigation.managerMenus, place.chain);
        case Domain::TitleSetMenu:
            return set ? at(set->menus, place.chain) : nullptr;
        case Domain::Title:
            return set ? at(set->chains, place.chain) : nullptr;
        }
        return nullptr;
    }

    // A menu's highlighted button is pressed; other chains run their cells' commands.
    NavLink playCells(const NavChain &chain)
    {
        if (!chain.buttons.isEmpty()) {
            int button = chain.forcedActivate;
            if (!at(chain.buttons, button))
                button = chain.forcedSelect;
            if (!at(chain.buttons, button))
                button = m_registers.highlightedButton();
            if (!at(chain.buttons, button))
                button = 1;
            const NavLink link = runCommands({chain.buttons.at(button - 1)}, m_registers);
            // A button that leads nowhere leaves the player waiting in the menu.
            return link.kind == NavLink::None ? NavLink{NavLink::Exit} : link;
        }
        for (int number : chain.cellCommands) {
            if (const NavCommand *command = at(chain.cell, number)) {
                const NavLink link = runCommands({*command}, m_registers);
                if (link.kind != NavLink::None)
                    return link;
            }
        }
        return {};
    }

    bool enterTitle(int number, int part, Place &place)
    {
        const NavTitle *title = at(m_navigation.titles, number);
        const NavTitleSet *set = title ? titleSet(title->titleSet) : nullptr;
        const QList<int> *parts = set ? at(set->partChains, title->titleInSet) : nullptr;
        const int *chain = parts ? at(*parts, part) : nullptr;
        if (!chain)
            return false;
        place = {Domain::Title, title->titleSet, *chain, number, Stage::Pre};
        m_registers.system[4] = uint16_t(number);
        m_registers.system[5] = uint16_t(title->titleInSet);
        m_registers.system[7] = uint16_t(part);
        return true;
    }

    // The disc's title numbered titleInSet in the title set, 0 when there is none.
    int discTitle(int titleSet, int titleInSet) const
    {
        for (qsizetype i = 0; i < m_navigation.titles.size(); ++i) {
            const NavTitle &title = m_navigation.titles.at(i);
            if (title.titleSet == titleSet && title.titleInSet == titleInSet)
                return int(i) + 1;
        }
        return 0;
    }

    // The disc's title that plays the title set's chain, 0 when none does.
    int titleOfChain(int titleSet, int chain) const
    {
        const NavTitleSet *set = this->titleSet(titleSet);
        for (qsizetype t = 0; set && t < set->partChains.size(); ++t) {
            if (set->partChains.at(t).contains(chain))
                return discTitle(titleSet, int(t) + 1);
        }
        return 0;
    }

    bool enterMenu(Domain domain, int titleSet, int menuId, Place &place) const
    {
        const NavTitleSet *set = this->titleSet(titleSet);
        const QList<NavChain> *menus = domain == Domain::ManagerMenu ? &m_navigation.managerMenus
                                       : set                         ? &set->menus
                                                                     : nullptr;
        for (qsizetype i = 0; menus && i < menus->size(); ++i) {
            if (menus->at(i).menuId == menuId) {
                place = {domain, titleSet, int(i) + 1, 0, Stage::Pre};
                return true;
            }
        }
        return false;
    }

    bool moveToChain(int chain, Place &place) const
    {
        if (chain <= 0 || place.domain == Domain::FirstPlay)
            return false;
        place.chain = chain;
        place.stage = Stage::Pre;
        if (place.domain == Domain::Title)
            place.title = titleOfChain(place.titleSet, chain);
        return true;
    }

    bool followSubInstruction(int code, const NavChain &chain, Place &place)
    {
        switch (code) {
        case kLinkTopCell:
        case kLinkPrevCell:
        case kLinkTopProgram:
        case kLinkPrevProgram:
            place.stage = Stage::Cells;
            return true;
        case kLinkNextCell:
        case kLinkNextProgram:
        case kLinkTailChain:
            place.stage = Stage::Post;
            return true;
        case kLinkTopChain:
            place.stage = Stage::Pre;
            return true;
        case kLinkNextChain:
            return moveToChain(chain.nextChain, place);
        case kLinkPrevChain:
            return moveToChain(chain.previousChain, place);
        case kLinkUpChain:
            return moveToChain(chain.upChain, place);
        case kLinkResume:
            if (!m_resume)
                return false;
            place = *m_resume;
            place.stage = Stage::Cells;
            m_resume.reset();
            return true;
        default:
            return false;
        }
    }

    bool follow(const NavLink &link, const NavChain &chain, Place &place)
    {
        if (link.call && place.domain == Domain::Title)
            m_resume = place;
        switch (link.kind) {
        case NavLink::SubInstruction:
            return followSubInstruction(link.value, chain, place);
        case NavLink::Chain:
            return moveToChain(link.value, place);
        case NavLink::Part: {
            const NavTitle *title = at(m_navigation.titles, place.title);
            return place.domain == Domain::Title && title &&
                   enterTitle(place.title, link.value, place);
        }
        case NavLink::Program:
        case NavLink::Cell:
            place.stage = Stage::Cells;
            return true;
        case NavLink::Title:
            return enterTitle(link.value, 1, place);
        case NavLink::TitleInSet:
            return enterTitle(discTitle(place.titleSet, link.value), 1, place);
        case NavLink::PartInSet:
            return enterTitle(discTitle(place.titleSet, link.value), link.part, place);
        case NavLink::FirstPlay:
            place = {};
            return true;
        case NavLink::ManagerMenu:
            return enterMenu(Domain::ManagerMenu, 0, link.menu, place);
        case NavLink::TitleSetMenu:
            return enterMenu(Domain::TitleSetMenu, link.titleSet ? link.titleSet : place.titleSet,
                             link.menu, place);
        case NavLink::ManagerChain:
            place = {Domain::ManagerMenu, 0, 0, 0, Stage::Pre};
            return moveToChain(link.value, place);
        case NavLink::None:
        case NavLink::Exit:
            return false;
        }
        return false;
    }

    const DiscNavigation &m_navigation;
    const double m_filmSeconds;
    NavRegisters m_registers;
    std::optional<Place> m_resume;
};

} // namespace

int startingTitle(const DiscNavigation &navigation, double filmSeconds, int maxSteps)
{
    return Walk(navigation, filmSeconds).run(maxSteps);
}
