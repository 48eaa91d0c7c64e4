# bash completion for orvex-dvd2mp4
#
# Commands and options are read from the program's own --help, so that they follow the program;
# preset names come from "orvex-dvd2mp4 presets", title numbers from "list SOURCE --all --json".

# Prints the commands, or a command's options, that the program's --help names.
_orvex_dvd2mp4_words()
{
    local program=$1 command=${2-}
    if [[ -z $command ]]; then
        "$program" --help 2>/dev/null | sed -n 's/^  orvex-dvd2mp4 \([a-z-]*\).*/\1/p'
    else
        "$program" "$command" --help 2>/dev/null |
            grep -oE '(^|[][ |(,;])--?[a-z][a-z0-9-]*' | sed 's/^[^-]*//' | sort -u
    fi
}

# Sets COMPREPLY to the lines of stdin that begin with $1 (any case), quoted for the shell.
_orvex_dvd2mp4_reply_lines()
{
    local typed=${1//\\/} line
    typed=${typed#[\"\']}
    COMPREPLY=()
    while IFS= read -r line; do
        [[ ${line,,} == "${typed,,}"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
    done
}

# Prints the SOURCE given so far: the first word after the command that is neither an option
# nor an option's value.
_orvex_dvd2mp4_source()
{
    local i word
    for ((i = 2; i < cword; i++)); do
        word=${words[i]}
        case $word in
            --title | --preset | --audio | --subtitles | --deinterlace | --crop | -o | --output | \
                --jobs | --film | --series | --year | --season | --first-episode | --name | --cover | \
                --angle | --chapters) ((i++)) ;;
            -*) ;;
            *)
                word=${word//\\/}
                word=${word#[\"\']}
                word=${word%[\"\']}
                [[ $word == \~/* ]] && word=$HOME/${word#\~/}
                printf '%s\n' "$word"
                return
                ;;
        esac
    done
}

_orvex_dvd2mp4()
{
    local cur prev words cword split
    _init_completion -s || return

    local program=${words[0]}
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$(_orvex_dvd2mp4_words "$program")" -- "$cur"))
        return
    fi
    local command=${words[1]}

    case $prev in
        --preset)
            _orvex_dvd2mp4_reply_lines "$cur" < <("$program" presets 2>/dev/null |
                sed -n 's/^  \(.*\)  \[\.[^]]*\]$/\1/p')
            return
            ;;
        --title)
            local source done=
            source=$(_orvex_dvd2mp4_source)
            [[ -n $source ]] || return
            # Completes the last number of a list such as 2,3,
            [[ $cur == *,* ]] && done=${cur%,*},
            COMPREPLY=($(compgen -P "$done" -W "$("$program" list "$source" --all --json 2>/dev/null |
                sed -n 's/^ *"number": \([0-9]*\),*$/\1/p')" -- "${cur##*,}"))
            return
            ;;
        --audio)
            COMPREPLY=($(compgen -W 'all' -- "$cur"))
            return
            ;;
        --subtitles)
            COMPREPLY=($(compgen -W 'none burn: text: text:all keep forced:' -- "$cur"))
            [[ ${COMPREPLY[*]} == *: ]] && compopt -o nospace
            return
            ;;
        --deinterlace | --crop)
            COMPREPLY=($(compgen -W 'auto off' -- "$cur"))
            return
            ;;
        --jobs)
            COMPREPLY=($(compgen -W 'auto 1 2 3 4' -- "$cur"))
            return
            ;;
        -o | --output | --folder)
            _filedir -d
            return
            ;;
        --on-title-done | --on-disc-done)
            COMPREPLY=($(compgen -c -- "$cur"))
            return
            ;;
        --name)
            COMPREPLY=($(compgen -W '{label} {title} {name} {year} {show} {season} {episode}' -- "$cur"))
            compopt -o nospace
            return
            ;;
        --cover)
            COMPREPLY=($(compgen -W 'auto none' -- "$cur"))
            _filedir '@(jpg|jpeg|png)'
            return
            ;;
        --film | --series | --year | --season | --first-episode | --angle | --chapters)
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_orvex_dvd2mp4_words "$program" "$command")" -- "$cur"))
    elif [[ $command == list || $command == convert ]] && [[ -z $(_orvex_dvd2mp4_source) ]]; then
        # A SOURCE: a DVD folder, an ISO image or a drive's device node.
        _filedir
    fi
}
complete -F _orvex_dvd2mp4 orvex-dvd2mp4
