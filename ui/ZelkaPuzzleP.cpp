// The program: reads the command line, then runs the application with its window, or with
// the practice window alone (--practice).
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "generated/ZelkaVersion.h"
#include "play/Puzzles.h"
#include "texts/DigitsText.h"
#include "texts/Utf8Text.h"
#include "ui/CoreText.h"
#include "ui/PracticeWindow.h"
#include "ui/QtTranslations.h"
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

// Exit status of a command line that cannot be followed, as zelka-search has it.
constexpr int BadInput = 2;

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

    QApplication application(argc, argv);  // takes Qt's own options, such as -platform and -style
    QGuiApplication::setDesktopFileName("io.github.zelkapuzzle.ZelkaPuzzle");
    if (!parser.parse(QCoreApplication::arguments()))
        ExitWithUnknownOption(parser, QCoreApplication::arguments());
    parser.process(application);  // ends the program after --help-all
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
