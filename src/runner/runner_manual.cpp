#include "runner/runner_manual.h"

#include <string_view>

#include "runner/runner_options.h"

namespace robotsim {
namespace {

// Text as roff shows it literally: backslashes and hyphens escaped, no line taken for a
// request.
std::string Roff(std::string_view text) {
    std::string out;
    bool lineStart = true;
    for (const char c : text) {
        // At the start of a line roff reads a dot or an apostrophe as a request. The zero-width \&
        // in front prevents it: a line ".5" becomes "\&.5", while "0.5" stays as it is.
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

}  // namespace

std::string RunnerManualPage(const std::string& version, const std::string& date) {
    std::string page = ".TH ROBOTSIM\\-RUN 1 \"" + date + "\" \"robotsim " + version +
                       "\" \"User Commands\"\n"
                       ".SH NAME\n"
                       "robotsim\\-run \\- run robot programs on many boards without the window\n"
                       ".SH SYNOPSIS\n";
    // The usage lines of --help, each a paragraph of its own.
    for (const CommandForm& form : RunnerCommandForms())
        page += ".B robotsim\\-run\n" + Roff(UsageLine(form)) + "\n.br\n";
    page += ".SH DESCRIPTION\n";
    page += Roff(UsageIntro());
    page += ".SH OPTIONS\n";
    for (const OptionRow& row : RunnerOptionTable()) {
        page += ".TP\n";
        if (row.Value)
            page += ".BI \"" + Roff(row.Name) + " \" " + row.Value + "\n";
        else
            page += ".B " + Roff(row.Name) + "\n";
        page += Roff(row.Help);
    }
    page += ".SH OUTPUT\n";
    page += Roff(UsageOutputs());
    page += ".SH EXIT STATUS\n";
    page += Roff(UsageExitCodes());
    page += ".SH SEE ALSO\n.BR robotsim (1)\n";
    return page;
}

std::string RunnerBashCompletion() {
    std::string options;
    std::string numbers;
    std::string files;
    for (const OptionRow& row : RunnerOptionTable()) {
        const std::string_view name = row.Name;
        if (!options.empty())
            options += ' ';
        options += name;
        // Flags take no value to complete, and these two options have branches of their own in the
        // script.
        if (!row.Value || name == "--format" || name == "--board")
            continue;
        std::string& list = std::string_view(row.Value) == "FILE" ? files : numbers;
        // The lists become case patterns, so a bar separates the names: --cols|--rows|--borders.
        if (!list.empty())
            list += '|';
        list += name;
    }
    std::string script = R"(# bash completion for robotsim-run, made from its option table
_robotsim_run() {
    local cur="${COMP_WORDS[COMP_CWORD]}" prev="${COMP_WORDS[COMP_CWORD-1]}"
    case "$prev" in
        --format)
            mapfile -t COMPREPLY < <(compgen -W "text csv json jsonl" -- "$cur")
            return ;;
        --board)
            compopt -o filenames -o plusdirs 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -X '!*.board' -- "$cur")
            return ;;
        @FILES@)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        @NUMBERS@)
            COMPREPLY=()
            return ;;
    esac
    if [[ "$cur" == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "@OPTIONS@" -- "$cur")
        return
    fi
    compopt -o filenames -o plusdirs 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -X '!*.txt' -- "$cur")
}
complete -F _robotsim_run robotsim-run
)";
    // Replaces the first occurrence only, so each mark must stand exactly once in the script.
    const auto put = [&script](std::string_view mark, const std::string& text) {
        script.replace(script.find(mark), mark.size(), text);
    };
    put("@FILES@", files);
    put("@NUMBERS@", numbers);
    put("@OPTIONS@", options);
    return script;
}

}  // namespace robotsim
