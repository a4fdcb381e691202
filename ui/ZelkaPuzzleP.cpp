// The program: reads the command line, then runs the application with its window, or with
// the practice window alone (--practice), or writes a worksheet as a PDF with no window
// (--worksheet).
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Limits.h"
#include "generated/ZelkaVersion.h"
#include "play/Puzzles.h"
#include "play/Worksheet.h"
#include "texts/DigitsText.h"
#include "texts/Utf8Text.h"
#include "ui/CoreText.h"
#include "ui/PracticeWindow.h"
#include "ui/QtTranslations.h"
#include "ui/WorksheetPdf.h"
#include "ui/ZelkaPuzzleU.h"

namespace {

// True when an argument asks for help or the version, the answers that need no window system.
bool AsksForTextOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

// True when an argument asks for a worksheet, which is written with no window.
bool AsksForWorksheet(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--worksheet") == 0 || std::strncmp(argv[i], "--worksheet=", 12) == 0)
            return true;
    return false;
}

// Exit statuses as zelka-search has them: a command line that cannot be followed, and a file
// that cannot be written.
constexpr int BadInput = 2;
constexpr int FailureWhileRunning = 1;

[[noreturn]] void ExitWithUsageError(const std::string& text)
{
    const std::string name = QCoreApplication::applicationName().toStdString();
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.c_str(), text.c_str(), name.c_str());
    std::exit(BadInput);
}

// The digits the window opens with, from the one operand; a second is one too many.
zelka::TDigitSet ReadDigitsArgument(const QStringList& words)
{
    zelka::TDigitSet digits;
    try {
        digits = zelka::ReadDigitsText(words.front().toStdString());
    } catch (const zelka::TDigitsTextError& error) {
        ExitWithUsageError(error.what());
    }
    if (words.size() > 1)
        ExitWithUsageError("unexpected argument " + zelka::QuotedSafely(words[1].toStdString()));
    return digits;
}

// An option the program does not know, named as it was typed, as zelka-search names it.
[[noreturn]] void ExitWithUnknownOption(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QString name = parser.unknownOptionNames().value(0);
    for (const QString& argument : arguments.mid(1))
        if (argument.startsWith('-') && (argument.section('=', 0, 0) == "-" + name || argument.section('=', 0, 0) == "--" + name))
            ExitWithUsageError("unknown option " + zelka::QuotedSafely(argument.toStdString()));
    ExitWithUsageError(parser.errorText().toStdString());
}

// The worksheet's options, worded and checked as zelka-search's --worksheet has them, so that
// the same settings give the same sheet.
struct TWorksheetOptions {
    QCommandLineOption Worksheet{
        "worksheet",
        "Writes a classroom worksheet to FILE.pdf, with no window: the numbered puzzles with room to "
        "write the answers, then the key on a page of its own.",
        "FILE.pdf"};
    QCommandLineOption Count{"count",
                             QString("With --worksheet, how many puzzles, %1 to %2 (default %3).")
                                 .arg(zelka::WorksheetCountMin)
                                 .arg(zelka::WorksheetCountMax)
                                 .arg(zelka::TWorksheetSettings{}.Count),
                             "N"};
    QCommandLineOption Mix{"mix", "With --worksheet, levels rising from easy to hard (the default)."};
    QCommandLineOption Level{"level",
                             QString("With --worksheet, every puzzle at level N, %1 (easy) to %2 (hard).")
                                 .arg(zelka::LevelMin)
                                 .arg(zelka::LevelMax),
                             "N"};
    QCommandLineOption Seed{"seed",
                            QString("With --worksheet, the sheet number, 0 to %1: the same number gives the "
                                    "same sheet (a new one when not given).")
                                .arg(zelka::SheetNumberMax),
                            "N"};
    QCommandLineOption Min{"min",
                           QString("With --worksheet, the range's lower bound, %1 to %2 (default %3).")
                               .arg(zelka::BoundMin)
                               .arg(zelka::BoundMax)
                               .arg(zelka::PuzzleTarget),
                           "N"};
    QCommandLineOption Max{"max",
                           QString("With --worksheet, the range's upper bound, %1 to %2 (default %3).")
                               .arg(zelka::BoundMin)
                               .arg(zelka::BoundMax)
                               .arg(zelka::PuzzleTarget),
                           "N"};
    QCommandLineOption InOrder{"in-order", "With --worksheet, the ticket rule: the digits used in the order written."};

    // The options that only a worksheet takes, in the order a message names them.
    std::vector<const QCommandLineOption*> SheetOnly() const { return {&Count, &Mix, &Level, &Seed, &Min, &Max, &InOrder}; }
};

std::string OptionName(const QCommandLineOption& option)
{
    return "--" + option.names().constFirst().toStdString();
}

bool IsDecimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string ValueOf(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    return parser.value(option).toStdString();
}

std::int32_t ReadCount(const std::string& text)
{
    // Its limits are the sheet's own; a number too long to hold is beyond them all the same.
    if (!IsDecimal(text))
        ExitWithUsageError("--count: " + zelka::QuotedSafely(text) + " is not a whole number");
    std::int32_t count = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc{})
        count = std::numeric_limits<std::int32_t>::max();
    return count;
}

std::int32_t ReadLevel(const std::string& text)
{
    if (!IsDecimal(text) || text.size() > 1 || text[0] - '0' < zelka::LevelMin || text[0] - '0' > zelka::LevelMax)
        ExitWithUsageError("--level: " + zelka::QuotedSafely(text) + " is not a level from " +
                           std::to_string(zelka::LevelMin) + " to " + std::to_string(zelka::LevelMax));
    return text[0] - '0';
}

std::uint64_t ReadSeed(const std::string& text)
{
    // Its limit is the sheet's own; a number too long to hold is not a sheet number at all.
    std::uint64_t seed = 0;
    if (!IsDecimal(text) || std::from_chars(text.data(), text.data() + text.size(), seed).ec != std::errc{})
        ExitWithUsageError("--seed: " + zelka::QuotedSafely(text) + " is not a whole number from 0 to " +
                           std::to_string(zelka::SheetNumberMax));
    return seed;
}

std::int32_t ReadBound(const std::string& option, zelka::TBound bound, const std::string& text)
{
    const bool negative = text.starts_with('-');
    if (!IsDecimal(std::string_view(text).substr(negative ? 1 : 0)))
        ExitWithUsageError(option + ": " + zelka::QuotedSafely(text) + " is not a whole number");
    try {
        long long value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
            throw zelka::TBoundRangeError(bound, text, zelka::BoundMin, zelka::BoundMax);  // named as typed
        zelka::CheckBound(bound, value);
        return static_cast<std::int32_t>(value);
    } catch (const zelka::TBoundRangeError& error) {
        ExitWithUsageError(option + ": " + error.what());
    }
}

// The sheet of the options, as zelka-search --worksheet makes it from the same ones: a usage
// error for settings that make none.
zelka::TWorksheet ReadWorksheet(const QCommandLineParser& parser, const TWorksheetOptions& options,
                                const QCommandLineOption& practiceOption)
{
    if (!parser.positionalArguments().isEmpty())
        ExitWithUsageError("--worksheet takes no digits");
    const QStringList given = parser.optionNames();
    std::vector<const QCommandLineOption*> once = options.SheetOnly();
    once.insert(once.begin(), &options.Worksheet);
    for (const QCommandLineOption* option : once)
        if (given.count(option->names().constFirst()) > 1)
            ExitWithUsageError(OptionName(*option) + " given twice");
    if (parser.isSet(practiceOption))
        ExitWithUsageError("--practice and --worksheet cannot be combined");
    zelka::TWorksheetSettings settings;
    if (parser.isSet(options.Count))
        settings.Count = ReadCount(ValueOf(parser, options.Count));
    if (parser.isSet(options.Level))
        settings.Level = ReadLevel(ValueOf(parser, options.Level));
    settings.Seed = parser.isSet(options.Seed) ? ReadSeed(ValueOf(parser, options.Seed)) : zelka::NewSheetNumber();
    if (parser.isSet(options.Min))
        settings.Min = ReadBound("--min", zelka::TBound::Lower, ValueOf(parser, options.Min));
    if (parser.isSet(options.Max))
        settings.Max = ReadBound("--max", zelka::TBound::Upper, ValueOf(parser, options.Max));
    if (parser.isSet(options.Level) && parser.isSet(options.Mix))
        ExitWithUsageError("--level and --mix cannot be combined");
    if (parser.isSet(options.InOrder))
        settings.Rule = zelka::TSearchRule::InOrder;
    try {
        return zelka::MakeWorksheet(settings);
    } catch (const zelka::TWorksheetError& error) {
        ExitWithUsageError(error.what());
    }
}

// Writes the worksheet the options ask for; returns the exit status.
int WriteWorksheet(const QCommandLineParser& parser, const TWorksheetOptions& options,
                   const QCommandLineOption& practiceOption)
{
    const zelka::TWorksheet sheet = ReadWorksheet(parser, options, practiceOption);
    try {
        zelka::WriteWorksheetPdf(sheet, parser.value(options.Worksheet));
    } catch (const zelka::TWorksheetPdfError& error) {
        std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toStdString().c_str(), error.what());
        return FailureWhileRunning;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("zelka-puzzle");
    QCoreApplication::setApplicationVersion(zelka::Utf8Text(zelka::Version));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Opens a window that lists every expression of four digits and the four operations\n"
        "whose absolute value is a whole number in a chosen range.");
    parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption practiceOption(
        "practice", "Opens the practice window alone, with DIGITS or the puzzle of the day: type an "
                    "answer and have it checked exactly, ask for hints step by step, take a new puzzle.");
    parser.addOption(practiceOption);
    const TWorksheetOptions worksheetOptions;
    parser.addOption(worksheetOptions.Worksheet);
    for (const QCommandLineOption* option : worksheetOptions.SheetOnly())
        parser.addOption(*option);
    parser.addPositionalArgument("DIGITS", "The four digits to open with, such as 2468 or １３５７.",
                                 "[DIGITS]");

    if (AsksForTextOnly(argc, argv)) {
        // Answered without the window system, so they also work with no display (the manual page
        // is made from them at build time). Qt's window-system options are unknown here: ignored.
        const QCoreApplication application(argc, argv);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(versionOption))
            parser.showVersion();
        parser.showHelp();
    }

    if (AsksForWorksheet(argc, argv)) {
        // Written with no window: the offscreen platform gives the fonts without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        if (!parser.parse(QCoreApplication::arguments()))
            ExitWithUnknownOption(parser, QCoreApplication::arguments());
        return WriteWorksheet(parser, worksheetOptions, practiceOption);
    }

    QApplication application(argc, argv);  // takes Qt's own options, such as -platform and -style
    QGuiApplication::setDesktopFileName("io.github.zelkapuzzle.ZelkaPuzzle");
    if (!parser.parse(QCoreApplication::arguments()))
        ExitWithUnknownOption(parser, QCoreApplication::arguments());
    parser.process(application);  // ends the program after --help-all
    for (const QCommandLineOption* option : worksheetOptions.SheetOnly())
        if (parser.isSet(*option))
            ExitWithUsageError(OptionName(*option) + " is only for --worksheet");
    const QStringList words = parser.positionalArguments();
    const std::optional<zelka::TDigitSet> digits =
        words.isEmpty() ? std::nullopt : std::optional(ReadDigitsArgument(words));
    zelka::InstallQtTranslations(QLocale::system());
    if (parser.isSet(practiceOption)) {
        // On the digits given, else on the puzzle of the day.
        std::unique_ptr<zelka::TPracticeWindow> practice =
            digits ? std::make_unique<zelka::TPracticeWindow>(
                         zelka::TSearchRequest{*digits, zelka::PuzzleTarget, zelka::PuzzleTarget})
                   : std::make_unique<zelka::TPracticeWindow>();
        practice->show();
        return QApplication::exec();
    }
    zelka::TFormZelka FormZelka;
    if (digits)
        FormZelka.SetDigits(*digits);
    FormZelka.show();
    return QApplication::exec();
}
