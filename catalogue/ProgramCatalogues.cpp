// The program's catalogues: from the tables the build wrote, or on the page built as it starts.
#include "catalogue/ProgramCatalogues.h"

#include <numeric>
#include <vector>

#include "catalogue/InOrderForms.h"
#include "catalogue/Templates.h"

namespace zelka {

#ifdef __EMSCRIPTEN__
// The page builds its catalogues' tables as it starts, in a few milliseconds: held in the
// program, they would be downloaded with the page, a third larger as its text.
const TSharedNodeCatalogue& TemplatesCatalogue()
{
    static const TSharedNodeCatalogue catalogue(Templates);
    return catalogue;
}

std::span<const std::uint16_t> InOrderFunctionOf()
{
    static const std::vector<std::uint16_t> functionOf = FindInOrderFunctions();
    return functionOf;
}

std::span<const std::uint16_t> InOrderCatalogueForms()
{
    static const std::vector<std::uint16_t> forms = [] {
        std::vector<std::uint16_t> all(InOrderFormCount);
        std::iota(all.begin(), all.end(), std::uint16_t{0});
        return all;
    }();
    return forms;
}

const TSharedNodeCatalogue& InOrderCatalogue()
{
    static const TSharedNodeCatalogue catalogue(InOrderForms());
    return catalogue;
}
#else
const TSharedNodeCatalogue& TemplatesCatalogue()
{
    static const TSharedNodeCatalogue catalogue = TSharedNodeCatalogue::FromTables(TemplatesCatalogueTables);
    return catalogue;
}

std::span<const std::uint16_t> InOrderFunctionOf()
{
    return InOrderFunctionTable;
}

std::span<const std::uint16_t> InOrderCatalogueForms()
{
    return InOrderCatalogueFormTable;
}

const TSharedNodeCatalogue& InOrderCatalogue()
{
    static const TSharedNodeCatalogue catalogue = TSharedNodeCatalogue::FromTables(InOrderCatalogueTables);
    return catalogue;
}
#endif

std::size_t InOrderFormOfVisit(std::size_t visit)
{
    const std::span<const std::uint16_t> forms = InOrderCatalogueForms();
    return forms[forms.size() - 1 - visit];
}

}  // namespace zelka
