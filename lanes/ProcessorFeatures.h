// Whether the processor has the instructions the search's fast paths use.
#pragma once

namespace zelka {

// True on an x86-64 processor whose AVX2 instructions the system lets programs use.
bool ProcessorHasAvx2();

}  // namespace zelka
