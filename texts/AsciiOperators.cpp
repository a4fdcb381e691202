// Replaces the full-width operator symbols of a rendering by their ASCII characters.
#include "texts/AsciiOperators.h"

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

std::string AsciiOperators(std::string_view rendering)
{
    std::string ascii;
    ascii.reserve(rendering.size());
    // Each symbol begins with a UTF-8 lead byte, so none is ever found inside another character.
    while (!rendering.empty()) {
        bool replaced = false;
        for (const char op : {'+', '-', '*', '/'}) {
            const std::string_view symbol = OperatorSymbolText(op);
            if (rendering.starts_with(symbol)) {
                ascii += op;
                rendering.remove_prefix(symbol.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            ascii += rendering.front();
            rendering.remove_prefix(1);
        }
    }
    return ascii;
}

}  // namespace zelka
