// Writes the tables of the program's catalogues as C++ source, at build time: the program
// then holds them as constant data, used where they lie, and no process builds or copies
// them. Usage: catalogue-tables-writer OUTPUT.cpp
#include <cstdio>
#include <exception>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueTables.h"
#include "catalogue/InOrderForms.h"
#include "catalogue/Templates.h"

namespace {

using namespace zelka;

// An operator as C++ source: the character 0 becomes the number 0, and '+' becomes a plus sign
// between single quotes. Nothing is escaped, so a quote or a backslash would not come out as a
// valid literal.
std::string Quoted(char c)
{
    return c == 0 ? "0" : std::string("'") + c + "'";
}

// T is named where the argument only converts to a span, as a vector does, since it cannot be
// deduced then. The type text must name the same type as T, and items must not be empty: C++ takes
// no empty braces for an array without a stated size.
template <typename T, typename TWriteItem>
void WriteArray(std::ostream& out, std::string_view type, std::string_view name, std::span<const T> items, TWriteItem writeItem)
{
    out << "constexpr " << type << ' ' << name << "[] = {\n";
    for (const T& item : items) {
        out << "    ";
        writeItem(item);
        // C++ allows a comma after the last item, so the last one needs no case of its own.
        out << ",\n";
    }
    out << "};\n\n";
}

// The braces nest as the members do: the bytes and their length within the skeleton, then the four
// letter positions. They are matched by position, so a change of member order in TTemplateSkeleton
// must be followed here.
std::string SkeletonText(const TTemplateSkeleton& s)
{
    // Every byte as an octal escape: the skeleton holds UTF-8 symbols.
    std::ostringstream text;
    text << "{{{";
    // Going through unsigned char keeps a byte above 127 from widening as a negative number: byte
    // 0xE2 is 226, written as octal 342. The return to decimal matters for the numbers after it,
    // or a length of 10 would read 12.
    for (std::size_t i = 0; i < s.Skeleton.Bytes.size(); ++i)
        text << (i > 0 ? ", " : "") << "'\\" << std::oct << (static_cast<unsigned>(static_cast<unsigned char>(s.Skeleton.Bytes[i]))) << std::dec << "'";
    text << "}, " << s.Skeleton.Length << "}, {";
    // The cast has a byte-sized position written as a number, not as a character.
    for (std::size_t letter = 0; letter < 4; ++letter)
        text << (letter > 0 ? ", " : "") << static_cast<unsigned>(s.LetterPosition[letter]);
    text << "}}";
    return text.str();
}

// The tables of one catalogue as arrays in a namespace of their own, and the view name of them.
void WriteTables(std::ostream& out, const TCatalogueTables& tables, std::string_view name)
{
    // A namespace for each catalogue lets both use the same array names in one generated source.
    out << "namespace " << name << "Data {\n\n";
    WriteArray<TCatalogueNode>(out, "TCatalogueNode", "Nodes", tables.Nodes, [&](const TCatalogueNode& n) {
        out << '{' << n.Left << ", " << n.Right << ", " << Quoted(n.Operator) << '}';
    });
    const auto writeSegment = [&](const TCatalogueSegment& s) { out << '{' << s.Begin << ", " << s.End << ", " << Quoted(s.Operator) << '}'; };
    WriteArray<TCatalogueSegment>(out, "TCatalogueSegment", "Segments", tables.Segments, writeSegment);
    WriteArray<TCatalogueSegment>(out, "TCatalogueSegment", "ChunkSegments", tables.ChunkSegments, writeSegment);
    const auto writeNumber = [&](auto number) { out << number; };
    WriteArray<std::uint16_t>(out, "std::uint16_t", "RootVisit", tables.RootVisit, writeNumber);
    WriteArray<std::uint16_t>(out, "std::uint16_t", "RootOfVisit", tables.RootOfVisit, writeNumber);
    WriteArray<TTemplateSkeleton>(out, "TTemplateSkeleton", "SkeletonOfVisit", tables.SkeletonOfVisit,
                                  [&](const TTemplateSkeleton& s) { out << SkeletonText(s); });
    // The suffix lets a word with its top bit set, 2^63 or more, be a valid decimal literal, as no
    // signed 64-bit type holds it.
    WriteArray<std::uint64_t>(out, "std::uint64_t", "RepeatedRenderings", tables.RepeatedRenderings,
                              [&](std::uint64_t word) { out << word << "u"; });
    // The view stands outside the inner namespace, where ProgramCatalogues.h declares it extern;
    // that declaration gives the const object external linkage.
    out << "}  // namespace " << name << "Data\n\n"
        << "constinit const TCatalogueTablesView " << name << " = {\n"
        << "    " << name << "Data::Nodes, " << name << "Data::Segments, " << name << "Data::ChunkSegments, " << name
        << "Data::RootVisit,\n    " << name << "Data::RootOfVisit, " << name << "Data::SkeletonOfVisit, " << name
        << "Data::RepeatedRenderings};\n\n";
}

// The catalogue's tables and the ticket rule's: its forms' tables and which are one function.
void WriteAllTables(std::ostream& out)
{
    out << "// The tables of the program's catalogues, written at build time by catalogue-tables-writer.\n"
           "#include \"catalogue/ProgramCatalogues.h\"\n\n"
           "namespace zelka {\n\n";
    WriteTables(out, BuildCatalogueTables(Templates), "TemplatesCatalogueTables");
    // Worked out first, because the choice of catalogue forms compares only forms of the same
    // function.
    const std::vector<std::uint16_t> functionOf = FindInOrderFunctions();
    const std::vector<std::uint16_t> catalogueForms = FindInOrderCatalogueForms(functionOf);
    WriteTables(out, BuildCatalogueTables(InOrderTemplatesOf(catalogueForms)), "InOrderCatalogueTables");
    const auto writeNumber = [&](std::uint16_t form) { out << form; };
    WriteArray<std::uint16_t>(out, "std::uint16_t", "InOrderFunctions", std::span<const std::uint16_t>(functionOf),
                              writeNumber);
    out << "constinit const std::span<const std::uint16_t> InOrderFunctionTable = InOrderFunctions;\n\n";
    // Written from the same list, in the same order, as the catalogue above: InOrderFormOfVisit
    // counts back from its end, visit 0 being the last entry.
    WriteArray<std::uint16_t>(out, "std::uint16_t", "InOrderCatalogueFormList",
                              std::span<const std::uint16_t>(catalogueForms), writeNumber);
    out << "constinit const std::span<const std::uint16_t> InOrderCatalogueFormTable = InOrderCatalogueFormList;\n\n"
           "}  // namespace zelka\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: catalogue-tables-writer OUTPUT.cpp\n", stderr);
        return 2;
    }
    try {
        // The whole text is made in memory first, so an exception while the tables are built
        // leaves an existing output file as it was.
        std::ostringstream text;
        WriteAllTables(text);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << text.str();
        // Closing flushes what is still buffered, so the check after it also catches a late write
        // failure, such as a full disk, besides a failed open.
        out.close();
        if (!out) {
            std::fprintf(stderr, "catalogue-tables-writer: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "catalogue-tables-writer: %s\n", error.what());
        return 1;
    }
}
