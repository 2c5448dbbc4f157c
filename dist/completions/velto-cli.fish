# fish completion for velto-cli: its commands, their options and the options' values.
set -l commands preview rename undo info scan tags codes
complete -c velto-cli -f
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -a preview -d 'new names and result codes, no renames'
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -a rename -d 'rename on disk, as preview shows it'
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -a undo -d "give the last run's entries their names back"
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -a info -d 'facts of entries'
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -a scan -d 'list the files a folder adds'
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -a tags -d 'the tags a pattern may hold'
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -a codes -d 'the result codes and their texts'
complete -c velto-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'show the version'
complete -c velto-cli -l help -d 'show the options'

set -l entries "__fish_seen_subcommand_from preview rename info"
set -l named "__fish_seen_subcommand_from preview rename"
complete -c velto-cli -n "$entries" -F
complete -c velto-cli -n "$entries; or __fish_seen_subcommand_from undo" -l folders -d 'the entries are folders'
complete -c velto-cli -n "$entries; or __fish_seen_subcommand_from undo" -l json -d 'one JSON object per line'
complete -c velto-cli -n "$entries" -l paths-from -r -F -d 'then one path per line of FILE'
complete -c velto-cli -n "$entries" -l other-music-tags -d 'files without an ID3 tag take the tags of their music format'
complete -c velto-cli -n "$entries" -l no-other-music-tags -d 'only ID3 tags are read'

complete -c velto-cli -n "$named" -l method -x -a 'new-name new-case remove list replace add attributes' -d 'the renaming method'
complete -c velto-cli -n "$named" -l pattern -x -d 'New Name: the pattern of text and tags'
complete -c velto-cli -n "$named" -l case -x -a 'lower upper upper-first lower-first upper-words lower-words invert' -d 'New Case: the case'
complete -c velto-cli -n "$named" -l separators -x -d 'New Case: the word separators'
complete -c velto-cli -n "$named" -l apply-to -x -a 'both filename extension' -d 'New Case: the part of the name'
complete -c velto-cli -n "$named" -l start -x -d 'Remove: the first character to remove'
complete -c velto-cli -n "$named" -l length -x -d 'Remove: how many characters'
complete -c velto-cli -n "$named" -l names -r -F -d 'List: the file of new names'
complete -c velto-cli -n "$named" -l find -x -d 'Replace: the texts to replace'
complete -c velto-cli -n "$named" -l with -x -d 'Replace: the replacement'
complete -c velto-cli -n "$named" -l case-sensitive -d 'Replace: letter case must match'
complete -c velto-cli -n "$named" -l no-case-sensitive -d 'Replace: letter case need not match'
complete -c velto-cli -n "$named" -l position -x -d 'Add: insert before this character'
complete -c velto-cli -n "$named" -l text -x -d 'Add: the text to insert'
complete -c velto-cli -n "$named" -l ignore-extension -d 'leave the extension alone'
complete -c velto-cli -n "$named" -l no-ignore-extension -d 'change the extension too'
complete -c velto-cli -n "$named" -l backwards -d 'count from the end of the name'
complete -c velto-cli -n "$named" -l no-backwards -d 'count from the start of the name'
complete -c velto-cli -n "$named" -l archive -x -a 'no-change set unset' -d 'Attributes: archive'
complete -c velto-cli -n "$named" -l read-only -x -a 'no-change set unset' -d 'Attributes: read-only'
complete -c velto-cli -n "$named" -l hidden -x -a 'no-change set unset' -d 'Attributes: hidden'
complete -c velto-cli -n "$named" -l system -x -a 'no-change set unset' -d 'Attributes: system'
complete -c velto-cli -n "$named" -l ignore-settings -d 'start from the defaults, not the saved settings'
complete -c velto-cli -n "$named" -l only-changed -d 'list only the entries whose name changes'
complete -c velto-cli -n "__fish_seen_subcommand_from rename" -l use-settings -d 'run with the saved method'
complete -c velto-cli -n "__fish_seen_subcommand_from rename" -l no-undo -d 'keep no undo journal'

complete -c velto-cli -n "__fish_seen_subcommand_from scan" -l subdirs -d 'take the subfolders too'
complete -c velto-cli -n "__fish_seen_subcommand_from scan" -l mask -x -d 'masks separated by ;'
complete -c velto-cli -n "__fish_seen_subcommand_from scan" -x -a '(__fish_complete_directories)'
