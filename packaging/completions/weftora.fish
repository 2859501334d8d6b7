# fish completion for weftora: its commands, each command's options and their fixed values, and
# .dmd files for the design. Each command's options are those of `weftora COMMAND --help`.

set -l commands export plan colours drift explore guide
complete -c weftora -f
complete -c weftora -n "not __fish_seen_subcommand_from $commands" -a export -d 'Draw a design into a PNG, SVG or PDF file'
complete -c weftora -n "not __fish_seen_subcommand_from $commands" -a plan -d 'Print the cutting and sewing plan'
complete -c weftora -n "not __fish_seen_subcommand_from $commands" -a colours -d 'Print the colour check'
complete -c weftora -n "not __fish_seen_subcommand_from $commands" -a drift -d 'Print where the colours stand away'
complete -c weftora -n "not __fish_seen_subcommand_from $commands" -a explore -d 'Draw the ratio explorer as a PNG'
complete -c weftora -n "not __fish_seen_subcommand_from $commands" -a guide -d 'Print the card for one pick'
complete -c weftora -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'
complete -c weftora -l help -s h -d 'Show what it does and its options'
# Designs, for the window and for every command.
complete -c weftora -a '(__fish_complete_suffix .dmd)'

complete -c weftora -n '__fish_seen_subcommand_from plan drift guide' -x -l units -a 'in cm' -d 'The units of the figures'
complete -c weftora -n '__fish_seen_subcommand_from plan colours drift guide' -r -F -l output -d 'Where the result goes'
complete -c weftora -n '__fish_seen_subcommand_from export' -x -l format -a 'png svg pdf' -d "The picture's form"
complete -c weftora -n '__fish_seen_subcommand_from plan' -x -l format -a 'text csv json' -d 'The form of the plan'
complete -c weftora -n '__fish_seen_subcommand_from colours drift guide' -x -l format -a 'text json' -d 'The form of the result'
complete -c weftora -n '__fish_seen_subcommand_from export' -x -l view -a 'rug plan sheet' -d 'What is drawn'
complete -c weftora -n '__fish_seen_subcommand_from export' -x -l screen -d 'The screen size, WxH pixels'
complete -c weftora -n '__fish_seen_subcommand_from export' -x -l scale -a '1 2' -d 'Pixels per screen pixel'
complete -c weftora -n '__fish_seen_subcommand_from export' -x -l vision -a 'normal protan deutan tritan' -d 'The colour vision'
complete -c weftora -n '__fish_seen_subcommand_from export explore' -F -d 'The picture'
complete -c weftora -n '__fish_seen_subcommand_from plan' -x -l fabric-width -d 'The width of the fabric'
complete -c weftora -n '__fish_seen_subcommand_from plan' -x -l seam -d 'The seam allowance'
complete -c weftora -n '__fish_seen_subcommand_from plan' -x -l selvedge -d 'The trim cut off each selvedge'
complete -c weftora -n '__fish_seen_subcommand_from plan' -x -l join -d 'The allowance on each joined end'
complete -c weftora -n '__fish_seen_subcommand_from plan' -x -l extra -d 'Percent added to each length'
complete -c weftora -n '__fish_seen_subcommand_from plan' -x -l step -d 'The length the shop sells in'
complete -c weftora -n '__fish_seen_subcommand_from plan' -r -F -l diagram -d 'The cutting diagrams as a picture'
complete -c weftora -n '__fish_seen_subcommand_from drift' -x -l percent -d 'How much shorter and longer the strip is'
complete -c weftora -n '__fish_seen_subcommand_from explore' -x -l from -d 'The first ratio'
complete -c weftora -n '__fish_seen_subcommand_from explore' -x -l to -d 'The last ratio'
complete -c weftora -n '__fish_seen_subcommand_from explore' -x -l steps -d 'How many rugs'
complete -c weftora -n '__fish_seen_subcommand_from guide' -x -l pick -d 'The pick, from 1'
