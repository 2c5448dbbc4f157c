# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for velto-cli: its commands, their options and the options' values. It needs
# nothing of the bash-completion package, whose file and folder completion it uses when there.
_velto_cli_files() {
  if declare -F _filedir >/dev/null; then
    _filedir "$@"
  elif [[ $1 == -d ]]; then
    COMPREPLY=($(compgen -d -- "$cur"))
  else
    COMPREPLY=($(compgen -f -- "$cur"))
  fi
}

# The tags of velto-cli tags, after the text of the pattern typed so far.
_velto_cli_tags() {
  local head="" tail="$cur" tag
  if [[ $cur == *"<"* ]]; then
    head=${cur%"<"*}
    tail="<${cur##*"<"}"
  fi
  COMPREPLY=()
  while IFS= read -r tag; do
    [[ $tag == "$tail"* ]] && COMPREPLY+=("$head$tag")
  done < <(velto-cli tags 2>/dev/null | sed -n 's/^  \(<[^>]*>\).*/\1/p')
}

_velto_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local -a words=("${COMP_WORDS[@]}")
  local cword=$COMP_CWORD

  local commands="preview rename undo history info scan tags codes"
  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$commands --help --version -V" -- "$cur"))
    return
  fi

  local entries="--folders --paths-from --null -0 --other-music-tags --no-other-music-tags --json
    --help --sort-by-name --natural-sort --no-natural-sort --"
  local method="--method --pattern --case --separators --apply-to --start --length --names
    --find --with --case-sensitive --no-case-sensitive --position --text --ignore-extension
    --no-ignore-extension --backwards --no-backwards --archive --read-only --hidden --system
    --ignore-settings --only-changed --all-letters --no-all-letters --regex --no-regex
    --resolve-chains --no-resolve-chains --transliterate --no-transliterate --skip-missing
    --no-skip-missing --make-folders --no-make-folders --then --any-character --no-any-character
    --quiet -q --strict"
  local options
  case ${words[1]} in
    preview) options="$entries $method" ;;
    rename) options="$entries $method --use-settings --no-undo --dry-run -n" ;;
    undo) options="--run --folders --json --quiet -q --help --resolve-chains --no-resolve-chains" ;;
    history) options="--json --help" ;;
    info) options="--folders --paths-from --null -0 --other-music-tags --no-other-music-tags --json --help --" ;;
    scan) options="--subdirs --mask --null -0 --help --" ;;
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
      _velto_cli_files
      return ;;
    --pattern)
      _velto_cli_tags
      return ;;
    --separators | --start | --length | --find | --with | --position | --text | --mask)
      return ;;
  esac

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [[ ${words[1]} == scan ]]; then
    _velto_cli_files -d
  elif [[ ${words[1]} != undo && ${words[1]} != tags && ${words[1]} != codes ]]; then
    _velto_cli_files
  fi
}
complete -F _velto_cli velto-cli
