# fish completion for vantrel: commands, their options and operands as the program's own
# command table gives them (vantrel --completion-table), and the tickers of the database in
# use (the folder after -C, else the one vantrel finds from the current folder).

# The value kind of option $argv[1] among the specs that follow it ("" for a flag).
function __vantrel_value_kind
    for spec in $argv[2..-1]
        if string match -q -- "$argv[1]=*" $spec
            string replace -- "$argv[1]=" '' $spec
            return
        end
    end
end

# What a word of the kind may be, for the program and the folder of -C.
function __vantrel_offer --argument-names kind program dir cur
    switch $kind
        case file
            __fish_complete_path $cur
        case dir
            __fish_complete_directories $cur
        case form
            printf '%s\n' text csv tsv json
        case ticker ticker+index
            set -l run $program
            test -n "$dir"; and set run $run -C $dir
            $run stocks --format tsv 2>/dev/null | tail -n +2 | cut -f1
            test $kind = ticker+index; and echo index
        case '*,*'
            string split , -- $kind
    end
end

function __vantrel_complete
    set -l tokens (commandline -opc)
    set -l cur (commandline -ct)
    set -l program $tokens[1]
    set -l table ($program --completion-table 2>/dev/null); or return
    set -l specs (string split ' ' -- (string split \t -- $table[1])[3])
    set -l kinds
    set -l command ''
    set -l dir ''
    set -l operands 0
    set -l i 2
    while test $i -le (count $tokens)
        set -l word $tokens[$i]
        if string match -q -- '-*' $word
            set -l takes (__vantrel_value_kind $word $specs)
            if test -n "$takes"
                set i (math $i + 1)
                test "$word" = -C; and test $i -le (count $tokens); and set dir $tokens[$i]
            end
        else if test -z "$command"
            set command $word
            for line in $table[2..-1]
                set -l fields (string split \t -- $line)
                if test "$fields[1]" = "$command"
                    set kinds (string split ' ' -- $fields[2])
                    set specs (string split ' ' -- $fields[3])
                end
            end
        else
            set operands (math $operands + 1)
        end
        set i (math $i + 1)
    end

    if test (count $tokens) -gt 1; and string match -q -- '-*' $tokens[-1]
        set -l kind (__vantrel_value_kind $tokens[-1] $specs)
        if test -n "$kind"
            __vantrel_offer $kind $program "$dir" "$cur"
            return
        end
    end
    if string match -q -- '-*' $cur
        string replace -r '=.*' '' -- $specs
        return
    end
    if test -z "$command"
        for line in $table[2..-1]
            string split -f1 \t -- $line
        end
        return
    end
    set -l kind ''
    if test (math $operands + 1) -le (count $kinds)
        set kind $kinds[(math $operands + 1)]
    else if string match -q -- '*...' "$kinds[-1]"
        # A last kind with "..." takes one word or more.
        set kind $kinds[-1]
    end
    __vantrel_offer (string replace -r '\.\.\.$' '' -- "$kind") $program "$dir" "$cur"
end

complete -c vantrel -f -a '(__vantrel_complete)'
