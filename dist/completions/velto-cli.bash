# bash completion for velto-cli: its commands, their options and the options' values.
_velto_cli() {
  local cur prev words cword
  _init_completion || return

  local commands="preview rename undo history info scan tags codes"
  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi

  local entries="--folders --paths-from --other-music-tags --no-other-music-tags --json --help
    --sort-by-name --natural-sort --no-natural-sort --"
  local method="--method --pattern --case --separators --apply-to --start --length --names
    --find --with --case-sensitive --no-case-sensitive --position --text --ignore-extension
    --no-ignore-extension --backwards --no-backwards --archive --read-only --hidden --system
    --ignore-settings --only-changed --all-letters --no-all-letters --regex --no-regex
    --resolve-chains --no-resolve-chains --transliterate --no-transliterate --skip-missing
    --no-skip-missing --make-folders --no-make-folders --then"
  local options
  case ${words[1]} in
    preview) options="$entries $method" ;;
    rename) options="$entries $method --use-settings --no-undo" ;;
    undo) options="--run --folders --json --help --resolve-chains --no-resolve-chains" ;;
    history) options="--json --help" ;;
    info) options="--folders --paths-from --other-music-tags --no-other-music-tags --json --help --" ;;
    scan) options="--subdirs --mask --help --" ;;
    *) options="--help" ;;
  esac

  case $prev in
    --method)
      COMPREPLY=($(compgen -W "new-name new-case remove list replace add attributes" -- "$cur"))
      return ;;
    --case)
      COMPREPLY=($(compgen -W "lower upper upper-first lower-first upper-words lower-words invert" -- "$cur"))
      return ;;
    --apply-to)
      COMPREPLY=($(compgen -W "both filename extension" -- "$cur"))
      return ;;
    --archive | --read-only | --hidden | --system)
      COMPREPLY=($(compgen -W "no-change set unset" -- "$cur"))
      return ;;
    --paths-from | --names)
      _filedir
      return ;;
    --pattern | --separators | --start | --length | --find | --with | --position | --text | --mask)
      return ;;
  esac

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [[ ${words[1]} == scan ]]; then
    _filedir -d
  elif [[ ${words[1]} != undo && ${words[1]} != tags && ${words[1]} != codes ]]; then
    _filedir
  fi
}
complete -F _velto_cli velto-cli
