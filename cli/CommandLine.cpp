// Parses zelka-search's arguments and quotes bad ones safely in the messages.
#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "arith/ZelkaErrors.h"
#include "catalogue/Limits.h"
#include "cli/TableColumns.h"
#include "stats/AnswerCounts.h"
#include "texts/DigitsText.h"
#include "texts/Utf8Text.h"

namespace zelka::cli {

namespace {

// The help, in pieces around what MakeHelp writes from the core and the tables: the columns
// of --sets and --stats, the lines of --min and --max from the limits, the level rule.
constexpr std::string_view HelpBeforeSetsColumns =
    "Usage: zelka-search [OPTION]... DIGITS|-\n"
    "  or:  zelka-search --survey [--min N] [--max N] [--json]\n"
    "  or:  zelka-search --stats [OPTION]...\n"
    "  or:  zelka-search --sets [OPTION]...\n"
    "  or:  zelka-search --check [OPTION]... DIGITS EXPRESSION\n"
    "  or:  zelka-search --check [OPTION]... -\n"
    "  or:  zelka-search --hint [OPTION]... DIGITS\n"
    "  or:  zelka-search --puzzle [--level N] [--seed N|--date DATE] [OPTION]...\n"
    "  or:  zelka-search --worksheet [--count N] [--level N|--mix] [OPTION]...\n"
    "  or:  zelka-search --help|--version\n"
    "List the ways to make whole numbers from four digits with + - × ÷ and brackets:\n"
    "every expression of a catalogue of 733 forms whose absolute value is a whole\n"
    "number from the lower to the upper bound, computed exactly, one per line, by\n"
    "value. The bars around an expression stand for its absolute value, so\n"
    "|(1×2)－(3×4)|= 10.\n"
    "\n"
    "  DIGITS         four decimal digits, A to D in order, such as 1357 or 0019:\n"
    "                 the expressions over these digits\n"
    "  -              DIGITS from standard input, one set per line, each set's\n"
    "                 lines in turn; with --check, a line of DIGITS EXPRESSION\n"
    "                 each; a bad line is reported with its number and the rest\n"
    "                 go on (exit status 2)\n"
    "\n"
    "Options go anywhere among DIGITS and EXPRESSION; OPTION is --min N, --max N,\n"
    "--in-order or --json, each at most once; '--' ends the options.\n"
    "\n"
    "Options:\n"
    "  --survey       one line for each of the 715 sets of four digits, 0000 to\n"
    "                 9999, with at most three of its expressions\n"
    "  --sets         one line for each of the 715 digit sets, or with --in-order\n"
    "                 for each of the 10,000 digit strings 0000 to 9999: a header\n"
    "                 '";
// Begins with the quote that closes the header the previous piece left open. MakeHelp writes the
// column names between the two, so neither piece reads whole without the other.
constexpr std::string_view HelpBeforeStatisticsColumns =
    "', then\n"
    "                 the digits, how many result lines they have in the range,\n"
    "                 how many distinct answers, whether every answer passes\n"
    "                 through a fraction (yes or no), and the level\n"
    "  --stats        for each whole number from the lower to the upper bound, how\n"
    "                 many of the 715 digit sets and of the 10,000 digit strings\n"
    "                 0000 to 9999 make it: a header '";
constexpr std::string_view HelpBeforeBounds =
    "',\n"
    "                 then one line per number\n";
constexpr std::string_view HelpBeforeLevels =
    "  --check        whether EXPRESSION, typed with + - * / or ＋ － × ÷, brackets\n"
    "                 and spaces, is an answer for DIGITS: each digit once, the\n"
    "                 value computed exactly, its absolute value a whole number in\n"
    "                 the range; prints the listed expression it is the same as,\n"
    "                 or why it is not an answer (exit status 3)\n"
    "  --hint         five hints about the first expression of DIGITS: whether\n"
    "                 there is one, how many, its shape, its first step, itself\n"
    "  --puzzle       four digits with an expression in the range: at random, or\n"
    "                 from --seed N, or the puzzle of the day of --date\n"
    "                 YYYY-MM-DD, the same for everyone; with --in-order, a digit\n"
    "                 string with an expression in its order\n"
    "  --worksheet    a classroom sheet: the numbered puzzles, then the key, each\n"
    "                 puzzle's level, its distinct answers' count and one listed\n"
    "                 expression for each; the same sheet for the same settings\n"
    "                 and --seed N, its sheet number (a new one when not given)\n"
    "  --count N      with --worksheet, how many puzzles (default 20)\n"
    "  --mix          with --worksheet, levels rising from easy to hard (the\n"
    "                 default)\n"
    "  --level N      with --puzzle or --worksheet, level N, ";
constexpr std::string_view HelpBeforePlay =
    "  --json         JSON Lines instead of text: one object per result line, per\n"
    "                 digit set of the survey (with its lines, distinct answers\n"
    "                 and level), per target of --stats, per row of --sets, per\n"
    "                 verdict, hint and puzzle, and for --version; --help stays\n"
    "                 text\n"
    "  --in-order     the ticket rule instead of the catalogue: the digits in the\n"
    "                 order given, any brackets, the value itself (not its absolute\n"
    "                 value) in the range, each calculation once, without bars;\n"
    "                 --stats then counts the strings that make a number in their\n"
    "                 order and the sets with such a string, and --check wants\n"
    "                 the digits in their order and no bars; not with --survey\n";
constexpr std::string_view HelpBeforeRules =
    "  --help         display this help and exit\n"
    "  --version      output version information and exit\n"
    "\n"
    "A lower bound above the upper one lists nothing: the survey then prints its 715\n"
    "prefixes alone, --stats its header alone, --sets rows of no lines. Output is\n"
    "UTF-8, each line ending in a newline.\n"
    "\n";
// When two lines are one answer, and the start of the level rule; MakeHelp adds the rule and
// wraps them.
constexpr std::string_view SameAnswerRule =
    "Two result lines are the same answer when every step joins the same digits into "
    "the same absolute value, as in |(8÷(4－3))＋2| and |((4－3)×8)＋2|: the distinct "
    "answers count each once. The level of a set, or with --in-order of a string:";
constexpr std::string_view HelpAfterRules =
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  a failure while running, such as a write error\n"
    "  2  bad input\n"
    "  3  --check: the expression is not an answer\n"
    "\n"
    "Examples:\n"
    "  zelka-search 1357                   the ways to make 10 from 1, 3, 5 and 7\n"
    "  zelka-search 1234 --min 0 --max 50  every whole number from 0 to 50 they make\n"
    "  zelka-search --in-order 1357        the ways to make 10 keeping 1, 3, 5, 7\n"
    "                                      in this order\n"
    "  zelka-search --survey               each digit set with up to three ways to 10\n"
    "  zelka-search --stats --min 0 --max 100\n"
    "                                      how many sets and strings make 0 to 100\n"
    "  zelka-search --sets                 each digit set's answers to 10 and level\n"
    "  zelka-search --json 1357            the ways to make 10 as JSON Lines\n"
    "  zelka-search --check 1357 '(5+1+7)-3'\n"
    "                                      whether that makes 10, and which listed\n"
    "                                      expression it is\n"
    "  zelka-search --puzzle --level 5     a hard set to play\n";

// True only for one or more ASCII digits. Signs, spaces and the empty text fail, so the parsers
// below can rely on a first character being there.
bool IsDecimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The help's columns: the terminal's, and the full-width forms (such as －) take two.
constexpr std::size_t HelpWidth = 80;

// How many columns text takes on a terminal: one per character, two for a full-width form.
std::size_t ColumnsOf(std::string_view text);

// text's words, with every run of spaces and newlines as one space, in lines of at most
// HelpWidth columns. A number stays with the word after it, so that no line ends in a bare
// "0" whose meaning starts the next.
std::string Wrapped(std::string_view text)
{
    // A unit is what may not be split over two lines: a word, or a number with the words joined to
    // it. For "level 0 is" the units are "level" and "0 is".
    std::vector<std::string> units;
    bool afterNumber = false;
    for (std::size_t at = text.find_first_not_of(" \n"); at != std::string_view::npos;
         at = text.find_first_not_of(" \n", at)) {
        // The last word has no space after it; find_first_of then gives npos, and min turns that
        // into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // afterNumber is set only after a word has been stored, so units.back() exists here.
        // Several numbers in a row all join the same unit.
        if (afterNumber)
            units.back().append(" ").append(word);
        else
            units.emplace_back(word);
        // Only a bare number counts. A word such as "0," has punctuation in it and does not hold
        // the next word.
        afterNumber = IsDecimal(word);
        at = end;
    }
    std::string wrapped;
    std::size_t lineColumns = 0;
    for (const std::string& unit : units) {
        const std::size_t columns = ColumnsOf(unit);
        // The 1 is the space that would go before the unit. After 75 columns a unit of 4 makes 80
        // and stays; one of 5 makes 81 and starts a new line. A unit wider than the whole line
        // still gets a line to itself, since an empty line is never broken.
        if (lineColumns > 0 && lineColumns + 1 + columns > HelpWidth) {
            wrapped += '\n';
            lineColumns = 0;
        } else if (lineColumns > 0) {
            wrapped += ' ';
            ++lineColumns;
        }
        wrapped += unit;
        lineColumns += columns;
    }
    return wrapped + '\n';
}

// Puts the pieces together in the order they are read, which is not the order they are declared
// in. Each piece ends where the generated text after it begins, so moving one means checking both
// of its neighbours.
std::string MakeHelp()
{
    // A fresh TRequest supplies the default bounds, the same ones ParseArguments starts from, so
    // the help cannot disagree with the parser about them.
    const TRequest defaults;
    const std::string range = "a whole number from " + std::to_string(BoundMin) + " to " + std::to_string(BoundMax);
    std::string help(HelpBeforeSetsColumns);
    help += JoinedColumns(SetsColumns, "<TAB>");
    help += HelpBeforeStatisticsColumns;
    help += JoinedColumns(StatisticsColumns, "<TAB>");
    help += HelpBeforeBounds;
    help += "  --min N        lower bound, " + range + " (default " + std::to_string(defaults.Min) + ")\n";
    help += "  --max N        upper bound, " + range + " (default " + std::to_string(defaults.Max) + ")\n";
    // The lines of --json and --in-order come before those of --check to --level, although their
    // constant is declared after HelpBeforeLevels.
    help += HelpBeforePlay;
    help += HelpBeforeLevels;
    // Finishes the line of --level, which HelpBeforeLevels leaves open after "level N, ".
    help += std::to_string(LevelMin) + " (easy) to " + std::to_string(LevelMax) + " (hard)\n";
    help += HelpBeforeRules;
    // The rule is joined and wrapped as one paragraph, because where its lines break depends on
    // the length of LevelRule. Wrapped ends it with one newline, and the newline that opens
    // HelpAfterRules makes the blank line.
    help += Wrapped(std::string(SameAnswerRule) + " " + std::string(LevelRule) + ".");
    help += HelpAfterRules;
    return help;
}

// The options that choose a mode other than the one-set search, in the order a message
// naming two of them names them.
struct TModeOption {
    // The name exactly as typed. Two names may share a mode, as --help and -h do.
    std::string_view Name;
    TMode Mode;
};
// The position in this array is what ParseArguments remembers and what orders the names in a
// message: "--stats --survey" is reported as "--survey and --stats cannot be combined".
constexpr std::array<TModeOption, 10> ModeOptions{{{"--survey", TMode::Survey},
                                                   {"--stats", TMode::Statistics},
                                                   {"--sets", TMode::Sets},
                                                   {"--check", TMode::Check},
                                                   {"--hint", TMode::Hint},
                                                   {"--puzzle", TMode::Puzzle},
                                                   {"--worksheet", TMode::Worksheet},
                                                   {"--help", TMode::Help},
                                                   {"-h", TMode::Help},
                                                   {"--version", TMode::Version}}};
// Named once because both the parser's test and the message about --survey use it.
constexpr std::string_view InOrderOption = "--in-order";
// The options that take a value, as the next word or after "=", as in --min=5.
constexpr std::array<std::string_view, 6> ValueOptions = {"--min", "--max", "--level", "--seed", "--date", "--count"};
// DIGITS read from standard input.
constexpr std::string_view StandardInput = "-";
// The end of the options: every word after it is an operand.
constexpr std::string_view EndOfOptions = "--";

// Returns the error instead of throwing it, so that the throw stays visible at each place of use.
TUsageError CannotBeCombined(std::string_view first, std::string_view second)
{
    return TUsageError{std::string(first) + " and " + std::string(second) + " cannot be combined"};
}

// Turns the reader's error into a usage error with the same message. No option name goes in front,
// since the digits are an operand.
TDigitSet ParseDigits(std::string_view word)
{
    try {
        return ReadDigitsText(word);
    } catch (const TDigitsTextError& error) {
        throw TUsageError{error.what()};
    }
}

// The bound given to option as text; its limits are the search's own (CheckBound), and so is
// the message when it is beyond them.
std::int32_t ParseBound(std::string_view option, TBound bound, std::string_view text)
{
    // A negative number is a whole number too, and below the limits.
    const bool negative = text.starts_with('-');
    // The minus sign is set aside for this test alone. A lone "-" leaves an empty text, which is
    // not decimal, and "+5" fails on its sign.
    if (!IsDecimal(negative ? text.substr(1) : text))
        throw TUsageError{std::string(option) + ": " + QuotedSafely(text) + " is not a whole number"};
    // 64 bits wide, so that a number somewhat beyond the limits is still read and reaches
    // CheckBound with its real value.
    long long value = 0;
    try {
        // The text is known to be digits after an optional minus, so the only failure left is a
        // number that does not fit.
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
            // Too long for 64 bits: beyond the limits all the same, and named as typed.
            const std::string_view magnitude = text.substr(negative ? 1 : 0);
            // Leading zeros are dropped for the message: "-00099999999999999999999" is named as
            // -99999999999999999999. The min keeps substr within the text should no other digit be
            // found.
            const std::string digits(magnitude.substr(std::min(magnitude.find_first_not_of('0'), magnitude.size())));
            // Caught by the handler just below, so this message gets the same option prefix as one
            // raised by CheckBound.
            throw TBoundRangeError(bound, (negative ? "-" : "") + digits, BoundMin, BoundMax);
        }
        CheckBound(bound, value);
    } catch (const TBoundRangeError& error) {
        throw TUsageError{std::string(option) + ": " + error.what()};
    }
    // Reached only by a value that CheckBound has let through, so the narrowing works on a bound
    // within the limits.
    return static_cast<std::int32_t>(value);
}

// Reads a single digit by hand. Should LevelMax ever reach 10, both the length test and the return
// value would have to change.
std::int32_t ParseLevel(std::string_view text)
{
    // The order matters: IsDecimal rules out the empty text before text[0] is read. The length
    // test refuses "03" as well as "12".
    if (!IsDecimal(text) || text.size() > 1 || text[0] - '0' < LevelMin || text[0] - '0' > LevelMax)
        throw TUsageError{"--level: " + QuotedSafely(text) + " is not a level from " + std::to_string(LevelMin) +
                          " to " + std::to_string(LevelMax)};
    return text[0] - '0';
}

// Takes the full unsigned 64-bit range: 18446744073709551615 is read, and one more is refused.
std::uint64_t ParseSeed(std::string_view text)
{
    std::uint64_t seed = 0;
    // IsDecimal has to come first, because from_chars stops at the first character it cannot use
    // and would read "12x" as 12 without an error.
    if (!IsDecimal(text) || std::from_chars(text.data(), text.data() + text.size(), seed).ec != std::errc{})
        throw TUsageError{"--seed: " + QuotedSafely(text) + " is not a whole number from 0 to " +
                          std::to_string(std::numeric_limits<std::uint64_t>::max())};
    return seed;
}

// Refuses only what is not a number. A count of 0 or one far too large is returned as it is, for
// the sheet's own limits to judge.
std::int32_t ParseCount(std::string_view text)
{
    // Its limits are the sheet's own (CheckWorksheetSettings); a number too long to hold is
    // beyond them all the same.
    std::int32_t count = 0;
    if (!IsDecimal(text))
        throw TUsageError{"--count: " + QuotedSafely(text) + " is not a whole number"};
    // from_chars leaves count untouched when the number does not fit, so without this step
    // 3000000000 would come back as 0. It becomes 2147483647 instead.
    if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc{})
        count = std::numeric_limits<std::int32_t>::max();
    return count;
}

// The reader's message gets the option's name in front, as ParseBound does for its bounds.
TDate ParseDate(std::string_view text)
{
    try {
        return ReadDate(text);
    } catch (const TDateTextError& error) {
        throw TUsageError{std::string("--date: ") + error.what()};
    }
}

// Counts characters, not bytes: |((4－3)×8)＋2| has 18 bytes and 13 characters, two of them
// full-width, so it takes 15 columns.
std::size_t ColumnsOf(std::string_view text)
{
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        // At least 1, so that the loop moves on and ends even where Utf8SequenceLength gives 0.
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(text.substr(i)), 1);
        // A single byte is never full-width, so it is not decoded, and the 0 falls through to one
        // column.
        const char32_t point = length > 1 ? CodePointOf(text.substr(i), length) : 0;
        // The range holds ＋ (U+FF0B) and － (U+FF0D). × (U+00D7) and ÷ (U+00F7) lie outside it and
        // count as one column.
        columns += point >= 0xFF01 && point <= 0xFF60 ? 2 : 1;
        i += length;
    }
    return columns;
}

}  // namespace

std::string_view HelpText()
{
    // Built at the first call and kept until the program ends, so the returned view stays valid
    // and later calls cost nothing.
    static const std::string help = MakeHelp();
    return help;
}

// Works in two passes. The loop reads the words in order, refusing unknown or repeated options and
// bad values. The checks after it judge the combination, which has to wait because the options may
// come in any order, before or after the operands. The first fault found is thrown as a
// TUsageError, and no request is returned.
TRequest ParseArguments(const std::vector<std::string_view>& arguments)
{
    TRequest request;
    // An index and not a TMode, so that messages can give the name that was typed (-h or --help)
    // and put two names in the array's order.
    std::optional<std::size_t> mode;  // in ModeOptions
    // The bounds and the level are kept apart from the request until the end. An empty one means
    // the option was not given, and the request's default then stands.
    std::optional<std::int32_t> min;
    std::optional<std::int32_t> max;
    std::optional<std::int32_t> level;
    std::vector<std::string_view> operands;  // DIGITS, EXPRESSION or "-", in order
    std::vector<std::string_view> given;     // the flags given so far, each once
    // Called with the bare option name, after any "=value" has been cut off, so "--min=1 --min 2"
    // is caught as given twice.
    const auto once = [&](std::string_view option) {
        if (std::find(given.begin(), given.end(), option) != given.end())
            throw TUsageError{std::string(option) + " given twice"};
        given.push_back(option);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A copy, since it is cut down to the option's name when a value is attached to it.
        std::string_view argument = arguments[i];
        // An operand: a word that is no option, "-" for standard input, or any word after "--".
        if (optionsEnded || argument == StandardInput || !argument.starts_with("-")) {
            // Operands are only collected here. How many are wanted depends on the mode, which may
            // be named by a later word.
            operands.push_back(argument);
            continue;
        }
        // Only the first "--" gets here. A second one is already an operand by the test above.
        if (argument == EndOfOptions) {
            optionsEnded = true;
            continue;
        }
        // A value may follow its option as the next word or after "=", as in --min=5.
        std::optional<std::string_view> attachedValue;
        // Only options that take a value are split at "=". "--json=1" stays whole and ends as an
        // unknown option.
        for (const std::string_view option : ValueOptions) {
            if (argument.size() > option.size() && argument.starts_with(option) && argument[option.size()] == '=') {
                // May be empty, as in "--min=". The value then counts as given, and the option's
                // own parser refuses the empty text.
                attachedValue = argument.substr(option.size() + 1);
                argument = option;
            }
        }
        // Called only by the branches that need a value, and at most once for each option, because
        // it may use up the next word.
        const auto value = [&](std::string_view what) {
            if (!attachedValue && i + 1 == arguments.size())
                throw TUsageError{std::string(argument) + " needs " + std::string(what)};
            // Moving i on keeps the loop from reading the value as an argument of its own. The
            // next word is taken whatever it looks like: "--min -5" hands -5 to ParseBound, and
            // "--min --json" fails because --json is not a whole number.
            return attachedValue ? *attachedValue : arguments[++i];
        };
        // Equals ModeOptions.size() when the argument names no mode.
        const auto modeOption = static_cast<std::size_t>(
            std::find_if(ModeOptions.begin(), ModeOptions.end(),
                         [&](const TModeOption& option) { return option.Name == argument; }) -
            ModeOptions.begin());
        if (modeOption < ModeOptions.size()) {
            // Compares the modes and not the positions, so "--help -h" is a repeat and not a clash
            // of two modes.
            if (mode && ModeOptions[*mode].Mode == ModeOptions[modeOption].Mode)
                throw TUsageError{std::string(argument) + " given twice"};
            // The smaller position is named first, whichever of the two was typed first.
            if (mode)
                throw CannotBeCombined(ModeOptions[std::min(*mode, modeOption)].Name,
                                       ModeOptions[std::max(*mode, modeOption)].Name);
            mode = modeOption;
        } else if (argument == "--json") {
            once(argument);
            request.Json = true;
        } else if (argument == InOrderOption) {
            once(argument);
            request.Rule = TSearchRule::InOrder;
        } else if (argument == "--min" || argument == "--max") {
            // Each bound is checked on its own. A lower bound above the upper one is let through,
            // since that is a valid request for an empty range.
            once(argument);
            (argument == "--min" ? min : max) =
                ParseBound(argument, argument == "--min" ? TBound::Lower : TBound::Upper, value("a number"));
        } else if (argument == "--level") {
            // Noted before the value is read, so a second --level is reported as given twice even
            // when its value is bad or absent.
            once(argument);
            level = ParseLevel(value("a number"));
        } else if (argument == "--seed") {
            once(argument);
            request.Seed = ParseSeed(value("a number"));
        } else if (argument == "--date") {
            once(argument);
            request.Date = ParseDate(value("a date YYYY-MM-DD"));
        } else if (argument == "--count") {
            once(argument);
            request.Count = ParseCount(value("a number"));
        } else if (argument == "--mix") {
            once(argument);
            request.Mix = true;
        } else {
            throw TUsageError{"unknown option " + QuotedSafely(argument)};
        }
    }

    // Without a mode option the request is the plain search over one set of digits.
    request.Mode = mode ? ModeOptions[*mode].Mode : TMode::OneSet;
    // Empty when no mode was named. The messages that use it are about modes that were named, so
    // it is never printed empty.
    const std::string_view modeName = mode ? ModeOptions[*mode].Name : "";
    // The operands each mode takes: DIGITS (or "-"), --check's DIGITS EXPRESSION (or "-").
    const bool digitsTaken = request.Mode == TMode::OneSet || request.Mode == TMode::Check || request.Mode == TMode::Hint;
    // Holds for --help and --version too: "--help 1357" is refused.
    if (!digitsTaken && !operands.empty())
        throw TUsageError{std::string(modeName) + " takes no digits"};
    if (digitsTaken) {
        if (operands.empty())
            throw TUsageError{request.Mode == TMode::Check ? "--check needs DIGITS and an EXPRESSION"
                              : request.Mode == TMode::Hint ? "--hint needs DIGITS"
                                                            : "no digits given"};
        // With --hint, "-" does not mean standard input and goes on to ParseDigits like any other
        // text. A "-" that follows "--" still means standard input, since both come through the
        // same list.
        request.DigitsFromInput = operands[0] == StandardInput && request.Mode != TMode::Hint;
        // Only --check with DIGITS on the command line takes two operands. With "-" the
        // expressions come from the input lines, so "--check - X" has one too many.
        const std::size_t taken = request.Mode == TMode::Check && !request.DigitsFromInput ? 2 : 1;
        // Done before the operands are counted, so bad digits are reported ahead of an expression
        // left out or a word too many.
        if (!request.DigitsFromInput) {
            request.Digits = ParseDigits(operands[0]);
            request.DigitsText = operands[0];
        }
        // There is at least one operand by now, so this can fail only where two are wanted, and
        // naming --check is right.
        if (operands.size() < taken)
            throw TUsageError{"--check needs DIGITS and an EXPRESSION"};
        // Names the first word beyond those taken. An expression typed without quotes, as in
        // "--check 1357 5 + 1", is reported at the "+".
        if (operands.size() > taken)
            throw TUsageError{"unexpected argument " + QuotedSafely(operands[taken])};
        if (taken == 2)
            request.Expression = operands[1];
    }
    // The survey keeps the catalogue's rule, whatever else is asked.
    if (request.Rule == TSearchRule::InOrder && request.Mode == TMode::Survey)
        throw CannotBeCombined(modeName, InOrderOption);
    // The options of some modes alone, in the order a message names them; --help and
    // --version take them all, as they take every option.
    const struct {
        // One row for each option tied to a mode. A new one needs its row here as well as its
        // branch in the loop.
        std::string_view Name;
        // Whether the option was typed, which a default left in the request could not show.
        bool Given;
        // The modes that accept the option. The test and the wording of the message below are both
        // drawn from these two flags, so they cannot drift apart.
        bool ForPuzzle, ForWorksheet;
    } modeOnly[] = {{"--level", level.has_value(), true, true},
                    {"--seed", request.Seed.has_value(), true, true},
                    {"--date", request.Date.has_value(), true, false},
                    {"--count", request.Count.has_value(), false, true},
                    {"--mix", request.Mix, false, true}};
    if (request.Mode != TMode::Help && request.Mode != TMode::Version)
        for (const auto& option : modeOnly) {
            // False for modes other than --puzzle and --worksheet, so "--count 5 1357" is refused
            // as being only for --worksheet, and --date with --worksheet as being only for
            // --puzzle.
            const bool allowed = (option.ForPuzzle && request.Mode == TMode::Puzzle) ||
                                 (option.ForWorksheet && request.Mode == TMode::Worksheet);
            if (option.Given && !allowed)
                throw TUsageError{std::string(option.Name) + " is only for " +
                                  (option.ForPuzzle && option.ForWorksheet ? "--puzzle and --worksheet"
                                   : option.ForPuzzle                      ? "--puzzle"
                                                                           : "--worksheet")};
        }
    // A seed and a date would each pick the puzzle. The pair is refused under --help and --version
    // too, which are excused only from the test above.
    if (request.Seed && request.Date)
        throw CannotBeCombined("--seed", "--date");
    // One level for the whole sheet and a rising mix of levels exclude each other. Without either,
    // the request keeps its defaults.
    if (level && request.Mix)
        throw CannotBeCombined("--level", "--mix");
    // Options that were not given leave the defaults of TRequest in place, the same values that
    // the help prints for the bounds.
    request.Min = min.value_or(request.Min);
    request.Max = max.value_or(request.Max);
    request.Level = level.value_or(request.Level);
    return request;
}

}  // namespace zelka::cli
