# bash completion for hueloom-cli, made by 'hueloom-cli completion bash'.
# Load it with: source <(hueloom-cli completion bash)

# Folders, and the files matching the pattern $1.
_hueloom_cli_files()
{
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X "!$1" -- "$cur"))
}

# Folders alone.
_hueloom_cli_folders()
{
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$cur"))
}

_hueloom_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "dump new set resave render pack check diff help completion -h --help --version" -- "$cur"))
        return
    fi
    local command=${COMP_WORDS[1]} options operands valued
    case $command in
        dump) options="-h --help --"; operands=skins; valued="" ;;
        new) options="--name -h --help --"; operands=skin; valued="--name" ;;
        set) options="--trim-paths --list -h --help --"; operands=assignments; valued="" ;;
        resave) options="--trim-paths -h --help --"; operands=skin; valued="" ;;
        render) options="--view --all-views --out --out-dir --borders --date --sample --locale --clock --scale -h --help --"; operands=skins; valued="--view --out --out-dir --date --sample --locale --clock --scale" ;;
        pack) options="-o --out-dir --force --skip-missing --inside-only -h --help --"; operands=skins; valued="-o --out-dir" ;;
        check) options="--format --decode -h --help --"; operands=skins; valued="--format" ;;
        diff) options="--format --sheet --views --date --against -h --help --"; operands=skins; valued="--format --sheet --views --date --against" ;;
        help) options="-h --help --"; operands=command; valued="" ;;
        completion) options="-h --help --"; operands=shell; valued="" ;;
        *) return ;;
    esac
    case "$command $prev" in
        "new --name") return ;;
        "render --view") COMPREPLY=($(compgen -W "agenda email tasks launcher myglance" -- "$cur")); return ;;
        "render --out") _hueloom_cli_files '*.[pP][nN][gG]'; return ;;
        "render --out-dir") _hueloom_cli_folders; return ;;
        "render --date") return ;;
        "render --sample") COMPREPLY=($(compgen -W "typical empty busy long-texts" -- "$cur")); return ;;
        "render --locale") COMPREPLY=($(compgen -W "system en de fr ja" -- "$cur")); return ;;
        "render --clock") COMPREPLY=($(compgen -W "12 24" -- "$cur")); return ;;
        "render --scale") return ;;
        "pack -o") _hueloom_cli_files '*.[zZ][iI][pP]'; return ;;
        "pack --out-dir") _hueloom_cli_folders; return ;;
        "check --format") COMPREPLY=($(compgen -W "text json" -- "$cur")); return ;;
        "diff --format") COMPREPLY=($(compgen -W "text json" -- "$cur")); return ;;
        "diff --sheet") _hueloom_cli_files '*.[pP][nN][gG]'; return ;;
        "diff --views") COMPREPLY=($(compgen -W "agenda email tasks launcher myglance" -- "$cur")); return ;;
        "diff --date") return ;;
        "diff --against") _hueloom_cli_folders; return ;;
    esac

    # Count the operands before the word being completed; after "--" every
    # word is one.
    local i word count=0 ended=""
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $ended ]]; then
            ((count++))
        elif [[ $word == -- ]]; then
            ended=1
        elif [[ $word == -* ]]; then
            [[ " $valued " == *" $word "* ]] && ((i++))
        else
            ((count++))
        fi
    done
    if [[ ! $ended && $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $operands in
        skin)
            ((count == 0)) && _hueloom_cli_files '*.[gG][wW][yY]' ;;
        skins)
            _hueloom_cli_files '*.[gG][wW][yY]' ;;
        assignments)
            if ((count == 0)); then
                _hueloom_cli_files '*.[gG][wW][yY]'
            elif [[ $cur != = && $prev != = ]]; then
                compopt -o nospace 2>/dev/null
                COMPREPLY=($(compgen -W "SkinName= DividedToolbar= BackgroundAgenda= BackgroundEmail= BackgroundTasks= BackgroundLaunch= BackgroundMyGlance= ImagesToolbar= ImagesToolbarWidth= ImagesToolbarHeight= ImagesSecondBar= ImagesSecondBarWidth= ImagesSecondBarHeight= ImagesPOOM= ImagesPOOMWidth= ImagesPOOMHeight= ImagesPageSelect= ImagesPageSelectWidth= ImagesPageSelectHeight= RectToolbar1= RectToolbar2= RectPageSelect= RectOptionButton= RectMain= RectTool1Agenda= RectTool1Mail= RectTool1Tasks= RectTool1Launcher= RectTool1MyGlance= TextDate.Location= TextDate.Align= TextDate.FontName= TextDate.FontSize= TextDate.FontWeight= TextDate.Color= TextToolbar.Location= TextToolbar.Align= TextToolbar.FontName= TextToolbar.FontSize= TextToolbar.FontWeight= TextToolbar.Color= ColorHeading= ColorNormal= ColorHigh= ColorLow= ColorExNormal.Normal= ColorExNormal.Header= ColorExNormal.High= ColorExNormal.Low= ColorExNormal.HasBeenDefined= ColorExAgenda.Normal= ColorExAgenda.Header= ColorExAgenda.High= ColorExAgenda.Low= ColorExAgenda.HasBeenDefined= ColorExMail.Normal= ColorExMail.Header= ColorExMail.High= ColorExMail.Low= ColorExMail.HasBeenDefined= ColorExTasks.Normal= ColorExTasks.Header= ColorExTasks.High= ColorExTasks.Low= ColorExTasks.HasBeenDefined= ColorExLauncher.Normal= ColorExLauncher.Header= ColorExLauncher.High= ColorExLauncher.Low= ColorExLauncher.HasBeenDefined= ColorExMyGlance.Normal= ColorExMyGlance.Header= ColorExMyGlance.High= ColorExMyGlance.Low= ColorExMyGlance.HasBeenDefined= Backgrounds+= Backgrounds-=" -- "$cur"))
            fi ;;
        command)
            ((count == 0)) && COMPREPLY=($(compgen -W "dump new set resave render pack check diff help completion" -- "$cur")) ;;
        shell)
            ((count == 0)) && COMPREPLY=($(compgen -W "bash zsh" -- "$cur")) ;;
    esac
}

complete -F _hueloom_cli hueloom-cli
