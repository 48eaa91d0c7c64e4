# fish completion for orvex-dvd2mp4: its commands and their options, preset names from
# "orvex-dvd2mp4 presets", title numbers from "orvex-dvd2mp4 list SOURCE --all --json", files.

set -l commands list convert resume presets watch help

# The presets' names, as "orvex-dvd2mp4 presets" lists them.
function __orvex_dvd2mp4_presets
    set -l program (commandline -opc)[1]
    $program presets 2>/dev/null | string replace -rf '^  (.*)  \[\.[^]]*\]$' '$1'
end

# The title numbers of the SOURCE given so far (the first word after the command that is neither
# an option nor an option's value), after the list typed so far ("2,3,").
function __orvex_dvd2mp4_titles
    set -l words (commandline -opc)
    set -l value_options --title --preset --audio --subtitles --deinterlace --crop -o --output \
        --jobs --angle --chapters --film --series --year --season --first-episode --name --cover
    set -l source
    set -l skip 0
    for word in $words[3..-1]
        if test $skip -eq 1
            set skip 0
        else if contains -- $word $value_options
            set skip 1
        else if not string match -q -- '-*' $word
            set source $word
            break
        end
    end
    test -n "$source"; or return
    set -l done (string match -r '^.*,' -- (commandline -ct | string replace -r '^--title=' ''))
    for number in ($words[1] list $source --all --json 2>/dev/null |
            string replace -rf '^ *"number": ([0-9]+),?$' '$1')
        echo "$done$number"
    end
end

complete -c orvex-dvd2mp4 -f
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -s h -l help -d 'Show the help'
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -a list -d 'List the titles of a DVD'
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -a convert -d 'Convert titles of a DVD into MP4 files'
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -a resume -d 'Take up a run that was cut short'
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -a presets -d 'List the output presets'
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -a watch -d 'Convert each DVD that appears in watched drives and folders'
complete -c orvex-dvd2mp4 -n "not __fish_seen_subcommand_from $commands" -a help -d 'Show the help'
complete -c orvex-dvd2mp4 -n "__fish_seen_subcommand_from list convert resume presets watch" -s h -l help -d 'Show the help of the command'

# list
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from list' -F
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from list' -l all -d 'Also list titles under 10 seconds'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from list' -l files -d "List the title files with the converter's probe of each"
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from list' -l json -d 'Print JSON instead of a table'

# convert, and the watch, which takes convert's options for each source
set -l run '__fish_seen_subcommand_from convert watch'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from convert' -F
complete -c orvex-dvd2mp4 -n $run -l title -x -a '(__orvex_dvd2mp4_titles)' -d 'Convert these titles (N, or a list such as 2-5,7)'
complete -c orvex-dvd2mp4 -n $run -l main -d 'Convert the main title'
complete -c orvex-dvd2mp4 -n $run -l all-titles -d 'Convert every title of 10 seconds or more'
complete -c orvex-dvd2mp4 -n $run -l angle -x -d 'Convert this angle of each title'
complete -c orvex-dvd2mp4 -n $run -l chapters -x -d 'Convert these chapters of each title (A or A-B)'
complete -c orvex-dvd2mp4 -n $run -l preset -x -a '(__orvex_dvd2mp4_presets)' -d 'The output preset'
complete -c orvex-dvd2mp4 -n $run -l audio -x -a all -d 'The audio track in this language, or all'
complete -c orvex-dvd2mp4 -n $run -l subtitles -x -a 'none burn: text: text:all keep forced:' -d 'What becomes of the subtitles'
complete -c orvex-dvd2mp4 -n $run -l srt -d 'Also write each text track as an SRT file'
complete -c orvex-dvd2mp4 -n $run -l deinterlace -x -a 'auto off' -d 'Make interlaced titles progressive'
complete -c orvex-dvd2mp4 -n $run -l crop -x -a 'auto off' -d 'Crop off black bars'
complete -c orvex-dvd2mp4 -n $run -s o -l output -x -a '(__fish_complete_directories)' -d 'The output folder'
complete -c orvex-dvd2mp4 -n $run -l overwrite -d 'Replace existing output files'
complete -c orvex-dvd2mp4 -n $run -l json -d 'Print the events as JSON lines'
complete -c orvex-dvd2mp4 -n $run -l jobs -x -a 'auto 1 2 3 4' -d 'Convert this many titles side by side'
complete -c orvex-dvd2mp4 -n $run -l film -x -d 'Name the files for a media library as a film'
complete -c orvex-dvd2mp4 -n $run -l year -x -d "The film's year"
complete -c orvex-dvd2mp4 -n $run -l series -x -d 'Name the files as episodes of a series'
complete -c orvex-dvd2mp4 -n $run -l season -x -d 'The season of --series (0: specials)'
complete -c orvex-dvd2mp4 -n $run -l first-episode -x -d "The number of the disc's first episode"
complete -c orvex-dvd2mp4 -n $run -l name -x -a '{label} {title} {name} {year} {show} {season} {episode}' -d 'Name the files from a template'
complete -c orvex-dvd2mp4 -n $run -l cover -r -F -a 'auto none' -d 'The cover embedded in each file'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from convert' -l files -d 'Convert the title files of a DVD folder one by one'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from convert resume' -l no-overwrite -d 'Keep existing output files'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from convert' -l copy-first -d 'Read each title into a copy first'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from convert' -l eject -d 'Eject the disc once its titles are read'

# resume
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from resume' -l list -d 'Show every interrupted run'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from resume' -l json -d 'Print the events as JSON lines'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from resume' -l jobs -x -a 'auto 1 2 3 4' -d 'Convert this many titles side by side'

# watch
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from watch' -l drive -r -F -d 'A drive to watch (/dev/sr0)'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from watch' -l folder -x -a '(__fish_complete_directories)' -d 'A folder to watch'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from watch' -l again -d 'Convert a second copy of a disc converted already'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from watch' -l on-title-done -x -a '(__fish_complete_command)' -d 'Run a command as each title ends'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from watch' -l on-disc-done -x -a '(__fish_complete_command)' -d 'Run a command as each disc ends'
complete -c orvex-dvd2mp4 -n '__fish_seen_subcommand_from watch' -l config -d 'Take options from watch.conf'
