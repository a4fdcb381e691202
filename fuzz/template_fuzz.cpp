// Fuzzes template evaluation and rendering on arbitrary text and digits: each gives a value
// or raises one of the system's own errors, never crashes, and both reject the same texts
// for not being one complete expression.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "arith/ZelkaErrors.h"
#include "catalogue/TemplateEvaluation.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const zelka::TDigitSet digits{data[0], data[1], data[2], data[3]};
    const std::string_view t(reinterpret_cast<const char*>(data + 4), size - 4);

    // Errors other than the system's own escape and are reported as crashes.
    bool evaluated = false, evaluationRangeError = false;
    zelka::TFraction value{77, 78};
    try {
        zelka::EvaluateTemplate(t, digits, value);
        evaluated = true;
        Require(value.Den > 0 && value.Num >= 0);
    } catch (const zelka::TRangeError&) {
        evaluationRangeError = true;
    } catch (const zelka::TZelkaError&) {
        // An overflow, possible with digits above 9.
    }
    if (!evaluated)
        Require(value == (zelka::TFraction{77, 78}));

    std::string text = "old";
    bool rendered = false;
    try {
        zelka::RenderTemplate(t, digits, text);
        rendered = true;
    } catch (const zelka::TRangeError&) {
        Require(text == "old");
    }
    // What renders is one complete expression, so evaluation takes it too.
    if (rendered)
        Require(!evaluationRangeError);
    return 0;
}
