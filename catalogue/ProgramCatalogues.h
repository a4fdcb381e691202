// The program's own catalogues, the 733 templates and the ticket rule's forms, ready to
// search: their tables written into the program at build time (the page builds them as it starts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "catalogue/CatalogueTables.h"
#include "catalogue/SharedNodeCatalogue.h"

namespace zelka {

// The catalogue of Templates.
const TSharedNodeCatalogue& TemplatesCatalogue();

// For each of the ticket rule's forms (InOrderForms), the first form equal to it as a function
// of A, B, C and D where both are defined, such as (A＋B)＋C and A＋(B＋C): the ticket rule lists
// each such calculation once (FindInOrderFunctions).
std::span<const std::uint16_t> InOrderFunctionOf();

// The forms the ticket rule's catalogue holds, in order. A form defined for exactly the digit
// strings an earlier form of its calculation is defined for is that form wherever it is
// defined, and is never listed: the program leaves these out (129 of the 320,
// FindInOrderCatalogueForms). The page holds every form: working the list out as it starts
// would take longer than the forms left out save it.
std::span<const std::uint16_t> InOrderCatalogueForms();

// Those forms as a catalogue, to evaluate them all at once: visit v is form
// InOrderCatalogueForms()[count - 1 - v] (InOrderFormOfVisit).
const TSharedNodeCatalogue& InOrderCatalogue();
std::size_t InOrderFormOfVisit(std::size_t visit);

// What catalogue-tables-writer writes into the program at build time, read only by the above.
extern const TCatalogueTablesView TemplatesCatalogueTables;
extern const TCatalogueTablesView InOrderCatalogueTables;
extern const std::span<const std::uint16_t> InOrderFunctionTable;
extern const std::span<const std::uint16_t> InOrderCatalogueFormTable;

}  // namespace zelka
