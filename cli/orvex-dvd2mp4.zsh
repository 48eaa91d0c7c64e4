#compdef orvex-dvd2mp4
# zsh completion for orvex-dvd2mp4: its commands and their options, preset names from
# "orvex-dvd2mp4 presets", title numbers from "orvex-dvd2mp4 list SOURCE --all --json", files.

# The options of convert that take a value, as words to skip when looking for the SOURCE.
_orvex_dvd2mp4_value_options=(
  --title --preset --audio --subtitles --deinterlace --crop -o --output --jobs --angle --chapters
  --film --series --year --season --first-episode --name --cover
)

# The presets' names, as "orvex-dvd2mp4 presets" lists them.
(( $+functions[_orvex_dvd2mp4_presets] )) ||
_orvex_dvd2mp4_presets() {
  local -a presets expl
  presets=(${(f)"$(_call_program presets ${(q)_orvex_dvd2mp4_program} presets 2>/dev/null |
    sed -n 's/^  \(.*\)  \[\.[^]]*\]$/\1/p')"})
  _wanted presets expl 'preset' compadd -a presets
}

# The title numbers of the SOURCE given so far (the first word after the command that is neither
# an option nor an option's value), as a list such as 2,3,5.
(( $+functions[_orvex_dvd2mp4_titles] )) ||
_orvex_dvd2mp4_titles() {
  local i word source
  for (( i = 2; i < CURRENT; i++ )); do
    word=$words[i]
    if (( ${_orvex_dvd2mp4_value_options[(Ie)$word]} )); then
      (( i++ ))
    elif [[ $word != -* ]]; then
      source=${(Q)word}
      source=${source/#\~/$HOME}
      break
    fi
  done
  [[ -n $source ]] || return 1
  local -a numbers
  numbers=(${(f)"$(_call_program titles ${(q)_orvex_dvd2mp4_program} list ${(q)source} --all \
    --json 2>/dev/null | sed -n 's/^ *"number": \([0-9]*\),*$/\1/p')"})
  _sequence -s , compadd - $numbers
}

_orvex-dvd2mp4() {
  local curcontext=$curcontext state line ret=1
  local _orvex_dvd2mp4_program=$words[1]
  local -a help=('(- *)'{-h,--help}'[show the help of the command]')
  # convert's options that the watch takes too.
  local -a run_options=(
    '(--main --all-titles)*--title=[convert these titles (N, or a list such as 2-5,7)]:titles:_orvex_dvd2mp4_titles'
    '(--title --all-titles)--main[convert the main title]'
    '(--title --main)--all-titles[convert every title of 10 seconds or more]'
    '--angle=[convert this angle of each title]:angle number:'
    '--chapters=[convert these chapters of each title]:chapter or range (A-B):'
    '--preset=[the output preset]:preset:_orvex_dvd2mp4_presets'
    '--audio=[the audio track in this language, or all]:language:(all)'
    '--subtitles=[what becomes of the subtitles]:subtitles:(none burn\: text\: text\:all keep forced\:)'
    '--srt[also write each text track as an SRT file]'
    '--deinterlace=[make interlaced titles progressive]:deinterlace:(auto off)'
    '--crop=[crop off black bars]:crop:(auto off)'
    '(-o --output)'{-o,--output}'=[the output folder]:output folder:_files -/'
    '(--no-overwrite)--overwrite[replace existing output files]'
    '--json[print the events as JSON lines]'
    '--jobs=[convert this many titles side by side]:titles at once:(auto 1 2 3 4)'
    '(--series --season --first-episode)--film=[name the files for a media library as a film]:film name:'
    '--year=[the film'\''s year]:year:'
    '(--film --year)--series=[name the files as episodes of a series]:series name:'
    '--season=[the season of --series (0: specials)]:season:'
    '--first-episode=[the number of the disc'\''s first episode]:episode:'
    '--name=[name the files from a template]:template:({label} {title} {name} {year} {show} {season} {episode})'
    '--cover=[the cover embedded in each file]:cover:_alternative "words\:word\:(auto none)" "files\:picture\:_files -g \"*.(jpg|jpeg|png)(-.)\""'
  )
  _arguments -C \
    '(- :)'{-h,--help}'[show the help]' \
    '(- :)--version[show the version]' \
    '1:command:->command' \
    '*::argument:->argument' && ret=0
  case $state in
    command)
      local -a commands=(
        'list:list the titles of a DVD'
        'convert:convert titles of a DVD into MP4 files'
        'resume:take up a run that was cut short'
        'presets:list the output presets'
        'watch:convert each DVD that appears in watched drives and folders'
        'help:show the help'
      )
      _describe -t commands 'command' commands && ret=0
      ;;
    argument)
      curcontext=${curcontext%:*:*}:orvex-dvd2mp4-$words[1]:
      case $words[1] in
        list)
          _arguments $help \
            '--all[also list titles under 10 seconds]' \
            '--files[list the title files with the converter'\''s probe of each]' \
            '--json[print JSON instead of a table]' \
            '1:source (DVD folder, ISO image or drive):_files' && ret=0
          ;;
        convert)
          _arguments $help $run_options \
            '--files[convert the title files of a DVD folder one by one]' \
            '(--overwrite)--no-overwrite[keep existing output files]' \
            '--copy-first[read each title into a copy first]' \
            '--eject[eject the disc once its titles are read]' \
            '*:source (DVD folder, ISO image or drive):_files' && ret=0
          ;;
        resume)
          _arguments $help \
            '(--json)--list[show every interrupted run]' \
            '--no-overwrite[keep existing output files]' \
            '(--list)--json[print the events as JSON lines]' \
            '--jobs=[convert this many titles side by side]:titles at once:(auto 1 2 3 4)' \
            '1::run number (from --list):' && ret=0
          ;;
        presets)
          _arguments $help && ret=0
          ;;
        watch)
          _arguments $help $run_options \
            '*--drive=[a drive to watch]:drive (/dev/sr0):_files' \
            '*--folder=[a folder to watch]:folder:_files -/' \
            '--again[convert a second copy of a disc converted already]' \
            '--on-title-done=[run a command as each title ends]:command:_command_names -e' \
            '--on-disc-done=[run a command as each disc ends]:command:_command_names -e' \
            '--config[take options from watch.conf]' && ret=0
          ;;
      esac
      ;;
  esac
  return ret
}

_orvex-dvd2mp4 "$@"
