// Tests of the hints in steps, for the hard sets 1158 and 3478 and for 0000, which has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/Limits.h"
#include "play/Hints.h"
#include "texts/PlayTexts.h"

namespace zelka {
namespace {

// Runs Hints for one digit set and range and returns only the texts, in step order, so a test can
// compare the whole sequence with one vector; captions are checked on the way.
std::vector<std::string> HintTexts(const TDigitSet& digits, std::int32_t min, std::int32_t max,
                                   TSearchRule rule = TSearchRule::Catalogue)
{
    std::vector<std::string> texts;
    const std::vector<THint> hints = Hints({digits, min, max, rule});
    for (std::size_t step = 0; step < hints.size(); ++step) {
        // Captions go by position, so a list that stops early must still use the first ones.
        EXPECT_EQ(hints[step].Caption, HintCaptions[step]);
        texts.push_back(hints[step].Text);
    }
    return texts;
}

TEST(HintsTest, FiveStepsAboutTheFirstLine)
{
    // In the first case 1÷5 less 1 is -4/5, and 8 divided by that is -10, which the bars make 10.
    // Without a solution the steps end after the count.
    const struct {
        TDigitSet digits;
        std::int32_t min, max;
        TSearchRule rule;
        std::vector<std::string> texts;
    } cases[] = {
        {{1, 1, 5, 8}, 10, 10, TSearchRule::Catalogue, {"解あり", "1 個", "|□÷((□÷□)－□)|", "1÷5", "|8÷((1÷5)－1)|"}},
        {{3, 4, 7, 8}, 10, 10, TSearchRule::Catalogue, {"解あり", "1 個", "|((□÷□)－□)×□|", "7÷4", "|((7÷4)－3)×8|"}},
        {{0, 0, 0, 0}, 10, 10, TSearchRule::Catalogue, {"解なし", "0 個"}},
        {{0, 0, 0, 0}, 0, 0, TSearchRule::Catalogue, {"解あり", "23 個", "|(□×□)－(□×□)|", "0×0", "|(0×0)－(0×0)|"}},
        {{1, 3, 5, 7}, 10, 10, TSearchRule::InOrder, {"解あり", "1 個", "((□－□)＋□)＋□", "1－3", "((1－3)＋5)＋7"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HintTexts(c.digits, c.min, c.max, c.rule), c.texts);
}

TEST(HintsTest, HiddenDigitsAndFirstSteps)
{
    EXPECT_EQ(HiddenDigits("|((1－7)×5)÷3|"), "|((□－□)×□)÷□|");
    EXPECT_EQ(FirstStep("AB-C*D/", {1, 7, 5, 3}), "1－7");
    // The first operator takes the two letters just before it, B and C, hence 7＋5.
    EXPECT_EQ(FirstStep("ABC+/D+", {1, 7, 5, 3}), "7＋5");
    EXPECT_EQ(FirstStep("AB*CD*+", {2, 3, 4, 5}), "2×3");
    // A lone letter has no operator, so there is no first step.
    EXPECT_THROW(FirstStep("A", {1, 2, 3, 4}), TRangeError);
    EXPECT_THROW(Hints({{1, 2, 3, 4}, 0, 7000}), TBoundRangeError);
}

}  // namespace
}  // namespace zelka
