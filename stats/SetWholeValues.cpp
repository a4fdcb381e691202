// The whole numbers of a digit set from the values of its pairs and triples: every expression
// over four digits joins, at its last operation, either one digit to an expression over the
// other three, or two pairs. Only absolute values are kept: joined to a value u, |u ± v| for
// u and for −u are the same two numbers, and a product's or quotient's absolute value is that
// of |u|'s.
//
// Why no number is missed. Take an expression over the four digits whose absolute value is a
// whole number n, and its last operation.
//   - A digit e and an expression T over the other three, either way round. |T| is one of the
//     triple's values, which are all the absolute values over its three digits: each of them
//     joined (+, −, ×, ÷ either way) to each absolute value of the other two, a pair's being
//     all of a + b, b − a, a × b and a ÷ b, b ÷ a where defined. A whole |T| = m makes
//     m + e, |m − e| and m × e, and m ÷ e and e ÷ m where whole: the shifted bits, group 0 and
//     the join through k = m. A fraction |T| = p / q in lowest terms (q ≥ 2) makes a whole
//     number only as e × p / q, where q divides e, or as e ÷ (p / q) = e × q / p, where p
//     divides e: the joins through k = q and k = p; p / q ± e and p / (q × e) are never whole.
//     For e = 0 it is m, or 0. So JoinDigit sets n.
//   - Two pairs, P = x ∘ y and Q = z ∘ w. Where the last operation is of the kind of ∘ in Q
//     (or in P), one of its digits joins a triple instead: P ± (z ± w) is (P ± z) ± w, and
//     P × (z × w), P × (z ÷ w), P ÷ (z × w), P ÷ (z ÷ w) are (P × z) × w, (P × z) ÷ w,
//     (P ÷ z) ÷ w, (P ÷ z) × w, each defined wherever the first is; with Q first,
//     (z × w) ÷ P is z × (w ÷ P) and (z ÷ w) ÷ P is z ÷ (w × P). Left are the sums and
//     differences of the pairs' products and quotients, and the products and quotients of
//     their sums and differences: JoinPairs, which passes over only what is never whole (a
//     whole number ± a fraction, and two fractions over different denominators, as p / q ±
//     r / s in lowest terms is whole only where q = s).
//   - Every digit is joined to the other three and every pairing taken: those skipped repeat
//     one taken, as the digits are equal.
#include "stats/SetWholeValues.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <span>

namespace zelka {

namespace {

// An absolute value in lowest terms.
struct TMagnitude {
    std::uint16_t Num;
    std::uint16_t Den;
};

// The values of two digits a ≤ b: the sums' a + b and b − a; and the products' a × b, a ÷ b
// and b ÷ a where defined, the whole ones apart from the fractions (up to 9 over up to 9).
struct TPairValues {
    std::array<std::uint16_t, 2> Sums;
    // At most two are whole, a × b and 1 or b ÷ a; where one is, it is there twice.
    std::array<std::uint16_t, 2> WholeProducts;
    std::array<TMagnitude, 2> Fractions;
    std::uint8_t FractionCount;
    std::uint16_t FractionDens;  // bit q for each fraction's denominator q
};

// By 10a + b, for a ≤ b.
constexpr std::array<TPairValues, 100> Pairs = [] {
    std::array<TPairValues, 100> pairs{};
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) {
            TPairValues& pair = pairs[static_cast<std::size_t>(10 * a + b)];
            pair.Sums = {static_cast<std::uint16_t>(a + b), static_cast<std::uint16_t>(b - a)};
            pair.WholeProducts = {static_cast<std::uint16_t>(a * b), static_cast<std::uint16_t>(a * b)};
            const auto quotient = [&](int num, int den) {
                const int gcd = std::gcd(num, den);
                if (den / gcd == 1) {
                    if (num / gcd != a * b)
                        pair.WholeProducts[1] = static_cast<std::uint16_t>(num / gcd);
                } else {
                    pair.Fractions[pair.FractionCount++] = {static_cast<std::uint16_t>(num / gcd), static_cast<std::uint16_t>(den / gcd)};
                    pair.FractionDens = static_cast<std::uint16_t>(pair.FractionDens | 1 << (den / gcd));
                }
            };
            if (b != 0)
                quotient(a, b);
            if (a != 0)
                quotient(b, a);
        }
    return pairs;
}();

constexpr const TPairValues& PairOf(std::uint8_t a, std::uint8_t b)
{
    return Pairs[10u * a + b];
}

// A triple's values that a digit e can make whole, in groups of a pool. Its whole values m,
// ascending. And for each divisor k from 1 to 9, the factors v of its joins through k: a
// whole value m from 1 to 9 gives e ÷ m (k = m, v = 1), a fraction p / q gives p × e ÷ q
// where q divides e (k = q, v = p) and e ÷ (p / q) = e × q ÷ p where p divides e (k = p,
// v = q). Each is (e ÷ k) × v where k divides e, and nothing elsewhere.
constexpr std::size_t WholeGroup = 0;
constexpr std::size_t JoinGroup(std::size_t divisor)
{
    return divisor;
}
constexpr std::size_t GroupCount = 10;

// A triple's absolute values go up to 9 × 9 × 9 over denominators up to 9 × 9.
constexpr std::size_t TripleWholeWords = 729 / 64 + 1;

// How the tables lie, with the triple 1 3 5 (joined to 7 for the set 1357):
//
//   Triples[TripleIndex[135]]       Pool (every triple's groups end to end, ascending in each)
//     Groups[0]  ---------------->  1 2 3 7 8 9 10 12 14 15 16 18 20   group 0: the whole m
//     Groups[1]  ---------------->  1 2 8 15                           factors v through k = 1
//     Groups[2]  ---------------->  1 3 5                              through k = 2
//     ...                           ...
//     Groups[6] = Groups[7] ----->  (none)                             through k = 6
//     Groups[7]  ---------------->  1                                  through k = 7
//     ...                           ...
//     Groups[10] ---------------->  the next triple's group 0, where group 9 ends
//     FirstWord, WholeWords = 1 ->  Words (every triple's words end to end): the whole m
//                                   again as bits, m in bit m % 64 of word FirstWord + m / 64
//
// Group 1's factors are 1 from m = 1 (7 ÷ 1) and 2, 8, 15 from 1 / 2, 1 / 8, 1 / 15 (as
// 7 ÷ (1 ÷ (3 × 5)) = 7 × 15); group 7's 1 is from m = 7 (7 ÷ 7).

struct TTripleValues {
    // The whole values as bits too, WholeWords words of the word pool from FirstWord, up to
    // the last that holds any, for the sums and differences with a digit, which shift them
    // all at once.
    std::uint16_t FirstWord;
    std::uint8_t WholeWords;
    // Group g is the pool's entries from Groups[g] up to Groups[g + 1].
    std::array<std::uint16_t, GroupCount + 1> Groups;
};

constexpr std::size_t TripleCount = 220;

template <std::size_t PoolSize, std::size_t WordPoolSize>
struct TTripleTables {
    std::array<TTripleValues, TripleCount> Triples;  // in ascending order of the digits
    std::array<std::uint16_t, PoolSize> Pool;
    std::array<std::uint64_t, WordPoolSize> Words;
    std::size_t Used;
    std::size_t WordsUsed;
};

template <std::size_t PoolSize, std::size_t WordPoolSize>
constexpr TTripleTables<PoolSize, WordPoolSize> MakeTripleTables()
{
    TTripleTables<PoolSize, WordPoolSize> tables{};
    std::size_t triple = 0;
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            for (int c = b; c <= 9; ++c) {
                // The groups first as bits, so that each value is kept once, in ascending order:
                // joins[k] holds the factors of divisor k.
                std::array<std::uint64_t, TripleWholeWords> whole{};
                std::array<std::array<std::uint64_t, TripleWholeWords>, 10> joins{};
                const auto add = [&](int num, int den) {
                    const int gcd = std::gcd(num, den);
                    num /= gcd;
                    den /= gcd;
                    if (den == 1) {
                        whole[num / 64] |= std::uint64_t{1} << (num % 64);
                        if (num >= 1 && num <= 9)
                            joins[num][0] |= 2;  // e ÷ num
                    }
                    if (den >= 2 && den <= 9)
                        joins[den][num / 64] |= std::uint64_t{1} << (num % 64);  // (num ÷ den) × e
                    if (den >= 2 && num <= 9)
                        joins[num][den / 64] |= std::uint64_t{1} << (den % 64);  // e ÷ (num ÷ den)
                };
                const auto join = [&](int x, TMagnitude u) {  // x with u = p / q
                    const int p = u.Num, q = u.Den;
                    add(x * q + p, q);
                    add(x * q > p ? x * q - p : p - x * q, q);
                    add(x * p, q);
                    if (p != 0)
                        add(x * q, p);
                    if (x != 0)
                        add(p, q * x);
                };
                const std::array<int, 3> digits{a, b, c};
                for (std::size_t k = 0; k < 3; ++k) {
                    if (k > 0 && digits[k] == digits[k - 1])
                        continue;  // the same digit with the same pair
                    const TPairValues& pair = Pairs[static_cast<std::size_t>(10 * digits[k == 0 ? 1 : 0] + digits[k == 2 ? 1 : 2])];
                    for (const std::uint16_t sum : pair.Sums)
                        join(digits[k], {sum, 1});
                    for (const std::uint16_t product : pair.WholeProducts)
                        join(digits[k], {product, 1});
                    for (std::size_t i = 0; i < pair.FractionCount; ++i)
                        join(digits[k], pair.Fractions[i]);
                }
                TTripleValues& values = tables.Triples[triple++];
                const auto emit = [&](std::size_t group, std::span<const std::uint64_t> bits) {
                    values.Groups[group] = static_cast<std::uint16_t>(tables.Used);
                    for (std::size_t w = 0; w < bits.size(); ++w)
                        for (std::uint64_t word = bits[w]; word != 0; word &= word - 1)
                            tables.Pool[tables.Used++] = static_cast<std::uint16_t>(64 * w + static_cast<std::size_t>(std::countr_zero(word)));
                };
                emit(WholeGroup, whole);
                for (std::size_t divisor = 1; divisor <= 9; ++divisor)
                    emit(JoinGroup(divisor), joins[divisor]);
                values.Groups[GroupCount] = static_cast<std::uint16_t>(tables.Used);
                values.WholeWords = static_cast<std::uint8_t>(TripleWholeWords);
                while (values.WholeWords > 1 && whole[values.WholeWords - 1u] == 0)
                    --values.WholeWords;
                values.FirstWord = static_cast<std::uint16_t>(tables.WordsUsed);
                for (std::size_t w = 0; w < values.WholeWords; ++w)
                    tables.Words[tables.WordsUsed++] = whole[w];
            }
    return tables;
}

// Sized by a first pass, which counts what the pools take.
constexpr auto TriplePoolsCounted = MakeTripleTables<8192, 2048>();
constexpr TTripleTables<TriplePoolsCounted.Used, TriplePoolsCounted.WordsUsed> TripleTables =
    MakeTripleTables<TriplePoolsCounted.Used, TriplePoolsCounted.WordsUsed>();

// The position of each triple a ≤ b ≤ c, by 100a + 10b + c, in the order the tables hold them.
constexpr std::array<std::uint8_t, 1000> TripleIndex = [] {
    std::array<std::uint8_t, 1000> index{};
    std::size_t count = 0;
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            for (int c = b; c <= 9; ++c)
                index[static_cast<std::size_t>(100 * a + 10 * b + c)] = static_cast<std::uint8_t>(count++);
    return index;
}();

// The divisors k of each digit 1 to 9, ascending, and the digit ÷ k of each.
struct TDivisors {
    std::array<std::uint8_t, 4> Of;
    std::array<std::uint8_t, 4> Quotients;
    std::uint8_t Count;
};
constexpr std::array<TDivisors, 10> DivisorsOfDigit = [] {
    std::array<TDivisors, 10> divisors{};
    for (std::uint8_t digit = 1; digit <= 9; ++digit)
        for (std::uint8_t k = 1; k <= digit; ++k)
            if (digit % k == 0) {
                TDivisors& of = divisors[digit];
                of.Quotients[of.Count] = static_cast<std::uint8_t>(digit / k);
                of.Of[of.Count++] = k;
            }
    return divisors;
}();

// A number past every bound in the words of TWholeValues: where a quotient that is not whole
// is set, so that setting it takes no branch.
constexpr std::uint32_t Nowhere = WholeValueWords * 64 - 1;
static_assert(Nowhere > BoundMax);

// Most quotients divide a triple's whole value (up to 729) by a digit, or a pair's sum or
// difference (up to 18) by another: looked up, num ÷ den where it is whole and Nowhere
// elsewhere (a division by a variable takes dozens of cycles), in tables as small as they
// can be, as the first-level cache holds little more than them and the triples'.
// By (NumMax + 1) × (den - DenMin) + num.
template <std::uint32_t NumMax, std::uint32_t DenMin, std::uint32_t DenMax>
constexpr std::array<std::uint16_t, (NumMax + 1) * (DenMax - DenMin + 1)> WholeQuotientsOf()
{
    std::array<std::uint16_t, (NumMax + 1) * (DenMax - DenMin + 1)> quotients{};
    for (std::uint32_t den = DenMin; den <= DenMax; ++den)
        for (std::uint32_t num = 0; num <= NumMax; ++num)
            quotients[(NumMax + 1) * (den - DenMin) + num] = static_cast<std::uint16_t>(den != 0 && num % den == 0 ? num / den : Nowhere);
    return quotients;
}
constexpr std::uint32_t TripleWholeMax = 729, PairSumMax = 18;
constexpr auto WholeQuotientsByDigit = WholeQuotientsOf<TripleWholeMax, 2, 9>();  // 0 and 1 are joined apart
constexpr auto WholeQuotientsOfSums = WholeQuotientsOf<PairSumMax, 0, PairSumMax>();

// The other quotients, of two fractions' sums, are a multiplication by the denominator's
// reciprocal rounded up in 24 bits: their numerators are at most 2 × 81 × 9 and their
// denominators at most 81, and for n × d < 2^24 the rounding error, under n / 2^24, never
// carries the quotient past the next whole number.
constexpr std::uint32_t FractionNumMax = 2 * 81 * 9, FractionDenMax = 81;
static_assert(std::uint64_t{FractionNumMax} * FractionDenMax < (std::uint64_t{1} << 24));
constexpr std::array<std::uint32_t, FractionDenMax + 1> Reciprocals = [] {
    std::array<std::uint32_t, FractionDenMax + 1> reciprocals{};
    for (std::uint32_t den = 1; den <= FractionDenMax; ++den)
        reciprocals[den] = (std::uint32_t{1} << 24) / den + 1;
    return reciprocals;
}();

// Each number below 2^9 (the bits m below a digit e) with its bits in reverse order in ten
// bits: bit m becomes bit 9 - m, so that shifted down by 9 - e the bits m become the bits e - m.
constexpr std::array<std::uint16_t, 512> ReversedBits = [] {
    std::array<std::uint16_t, 512> reversed{};
    for (std::size_t bits = 0; bits < reversed.size(); ++bits)
        for (std::size_t m = 0; m < 10; ++m)
            reversed[bits] = static_cast<std::uint16_t>(reversed[bits] | ((bits >> m) & 1) << (9 - m));
    return reversed;
}();

// The number k in values.
void Set(std::uint32_t k, TWholeValues& values)
{
    values[k >> 6] |= std::uint64_t{1} << (k & 63);
}

// The number num ÷ den in values when it is whole, without a branch: most are not, at random.
void SetIfWhole(std::uint32_t num, std::uint32_t den, TWholeValues& values)
{
    const auto quotient = static_cast<std::uint32_t>((std::uint64_t{num} * Reciprocals[den]) >> 24);
    values[quotient >> 6] |= std::uint64_t{quotient * den == num} << (quotient & 63);
}

// The whole numbers of the triple's values joined to the digit e.
void JoinDigit(const TTripleValues& triple, std::uint32_t e, TWholeValues& values)
{
    const auto group = [&](std::size_t g) {
        return std::span(TripleTables.Pool.data() + triple.Groups[g], TripleTables.Pool.data() + triple.Groups[g + 1]);
    };
    const std::uint64_t* const whole = TripleTables.Words.data() + triple.FirstWord;
    const std::size_t words = triple.WholeWords;
    if (e == 0) {  // m ± 0 = m; m × 0 = 0 ÷ m = 0 (every triple has a value); m ÷ 0 is undefined
        for (std::size_t w = 0; w < words; ++w)
            values[w] |= whole[w];
        values[0] |= 1;
        return;
    }
    // m + e and |m − e| for every whole m at once, a word at a time: the bits shifted up and
    // down by e, then e − m for each m below e, from the reversed bits.
    for (std::size_t w = 0; w < words; ++w) {
        const std::uint64_t below = w > 0 ? whole[w - 1] : 0, above = w + 1 < words ? whole[w + 1] : 0;
        values[w] |= whole[w] << e | below >> (64 - e) | whole[w] >> e | above << (64 - e);
    }
    values[words] |= whole[words - 1] >> (64 - e);
    values[0] |= std::uint64_t{ReversedBits[whole[0] & ((1u << e) - 1)]} >> (9 - e);
    // m × e and m ÷ e for each whole m: for e = 1 both are m, all at once.
    if (e == 1) {
        for (std::size_t w = 0; w < words; ++w)
            values[w] |= whole[w];
    } else {
        for (const std::uint32_t m : group(WholeGroup)) {
            Set(m * e, values);
            Set(WholeQuotientsByDigit[(TripleWholeMax + 1) * (e - 2) + m], values);
        }
    }
    // The joins through each divisor k of e.
    const TDivisors& divisors = DivisorsOfDigit[e];
    for (std::size_t i = 0; i < divisors.Count; ++i) {
        const std::uint32_t multiplier = divisors.Quotients[i];
        for (const std::uint32_t factor : group(JoinGroup(divisors.Of[i])))
            Set(multiplier * factor, values);
    }
}

// The whole numbers of two pairs joined. Where the last operation is of the kind of the
// operation in one of the pairs, an expression joining a digit to three others has its value
// (P ± (z ± w) is (P ± z) ± w, P ÷ (z ÷ w) is (P ÷ z) × w, each defined wherever the first
// is): what is left is the sums and differences of the pairs' products and quotients, and the
// products and quotients of their sums and differences.
void JoinPairs(const TPairValues& left, const TPairValues& right, TWholeValues& values)
{
    for (const std::uint32_t u : left.WholeProducts)
        for (const std::uint32_t v : right.WholeProducts) {
            Set(u + v, values);
            Set(u > v ? u - v : v - u, values);
        }
    // A whole number and a fraction never add up to a whole number; two fractions only over
    // the same denominator, which few pairs of pairs have.
    if ((left.FractionDens & right.FractionDens) != 0)
        for (std::size_t i = 0; i < left.FractionCount; ++i)
            for (std::size_t j = 0; j < right.FractionCount; ++j) {
                const TMagnitude& u = left.Fractions[i];
                const TMagnitude& v = right.Fractions[j];
                const std::uint32_t uv = std::uint32_t{u.Num} * v.Den, vu = std::uint32_t{v.Num} * u.Den;
                const std::uint32_t den = std::uint32_t{u.Den} * v.Den;
                SetIfWhole(uv + vu, den, values);
                SetIfWhole(uv > vu ? uv - vu : vu - uv, den, values);
            }
    for (const std::uint32_t u : left.Sums)
        for (const std::uint32_t v : right.Sums) {
            Set(u * v, values);
            Set(WholeQuotientsOfSums[(PairSumMax + 1) * v + u], values);  // Nowhere for v = 0
            Set(WholeQuotientsOfSums[(PairSumMax + 1) * u + v], values);
        }
}

const TTripleValues& TripleOf(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    return TripleTables.Triples[TripleIndex[100u * a + 10u * b + c]];
}

}  // namespace

// For 1357: its numbers are below 2 × 4 × 6 × 8 = 384, in 6 words. The digits joined to the
// triples are 1 to 357, 3 to 157, 5 to 137 and 7 to 135; of the last, with 135's whole m
// 1 2 3 7 8 9 10 12 14 15 16 18 20:
//   m + 7 and |m − 7|:        8 9 10 14 15 16 17 19 21 22 23 25 27 and 0 1 2 3 4 5 6 7 8 9 11 13
//   m × 7, and m ÷ 7:         7 14 21 49 56 63 70 84 98 105 112 126 140, and 1 2 (of 7 and 14)
//   through k = 1 and k = 7:  7 × (1 2 8 15) = 7 14 56 105, and 1 × (1) = 1.
// The pairings are 13|57, 15|37 and 17|35; of the first, the products 3 and 35 make 38 and 32,
// the fractions 1 / 3 and 5 / 7, 7 / 5 share no denominator, and the sums and differences 4, 2
// and 12, 2 make 48, 8, 24, 4 by products and 3, 2, 6, 1 by whole quotients. In all 1357 makes
// 64 numbers, the largest 140.
std::size_t MakeSetWholeValues(const TDigitSet& digits, TWholeValues& values)
{
    const auto [a, b, c, d] = digits;
    const std::size_t largest = (a + 1u) * (b + 1u) * (c + 1u) * (d + 1u) - 1;
    const std::size_t words = std::min(WholeValueWords, largest / 64 + 1);
    std::fill_n(values.begin(), words, 0);
    // One digit joined to the other three, each digit once.
    JoinDigit(TripleOf(b, c, d), a, values);
    if (b != a)
        JoinDigit(TripleOf(a, c, d), b, values);
    if (c != b)
        JoinDigit(TripleOf(a, b, d), c, values);
    if (d != c)
        JoinDigit(TripleOf(a, b, c), d, values);
    // Two pairs, each way of pairing once: ab|cd, ac|bd (the first again when b = c) and
    // ad|bc (ac|bd again when c = d or a = b).
    JoinPairs(PairOf(a, b), PairOf(c, d), values);
    if (b != c)
        JoinPairs(PairOf(a, c), PairOf(b, d), values);
    if (c != d && a != b)
        JoinPairs(PairOf(a, d), PairOf(b, c), values);
    values[Nowhere / 64] &= ~(std::uint64_t{1} << (Nowhere % 64));
    return words;
}

}  // namespace zelka
