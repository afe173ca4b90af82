// Format, number conversions and FloatToStr.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/SysUtils.h"

using namespace morvane;

// Checks the text conversions in both directions: Format and its specifiers, integers and doubles
// to text, and text back to numbers. Most tests are tables of input and expected result walked by
// one loop, so a new case is usually one new row. Bad input is followed along two paths: the plain
// calls raise EConvertError, in places with the exact message checked, while the Try and Def
// variants report failure or hand back a fallback. The tests share no state and can run in any
// order.
TEST(Format, Table) {
    const std::string Name = "Tahoma";
    // Got is computed while the array is being built, so a Format call that throws ends the test
    // before a single row is compared.
    struct Case {
        std::string Got, Want;
    };
    // Precision on %d counts digits and leaves out the sign, so -5 with %.3d gives -005. 0.125 is
    // an exact tie and rounds away from zero to 0.13, but the double nearest to 2.675 lies just
    // below it and gives 2.67. An explicit index also moves the running position: after %0:s a
    // plain %s takes argument 1, hence "b a b".
    const Case Cases[] = {
        {Format("plain"), "plain"},
        {Format("%d%%", 40), "40%"},
        {Format("%d|%5d|%-5d|%.3d|%.3d", 7, 42, 42, 5, -5), "7|   42|42   |005|-005"},
        {Format("%d", std::int64_t(-9223372036854775807LL - 1)), "-9223372036854775808"},
        {Format("%d", std::uint64_t(18446744073709551615ULL)), "18446744073709551615"},
        {Format("%u|%u", -1, std::int64_t(-1)), "4294967295|18446744073709551615"},
        {Format("%x|%X|%.4x|%x", 255, 255, 26, -1), "FF|FF|001A|FFFFFFFF"},
        {Format("%s|%8s|%-8s|%.3s", Name, Name, Name, Name), "Tahoma|  Tahoma|Tahoma  |Tah"},
        {Format("%s %s %s", "lit", std::string_view("view"), 'c'), "lit view c"},
        {Format("[%s]", static_cast<const char*>(nullptr)), "[]"},
        // Width and precision count code points.
        {Format("%4s|%.2s", "\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"),
         "   \xC3\xA9|\xC3\xA9\xC3\xA9"},
        {Format("%f|%.0f|%.3f|%8.2f|%-8.1f|", 1.5, 2.5, -0.0005, 3.14159, 2.0),
         "1.50|3|-0.001|    3.14|2.0     |"},
        {Format("%.2f|%.2f|%.2f", 0.125, 2.675, -0.001), "0.13|2.67|0.00"},
        {Format("%n|%.0n", 1234567.891, -1234.0), "1,234,567.89|-1,234"},
        {Format("%e|%.3e|%e", 1234.5, -0.000123456, 0.0),
         "1.23450000000000E+003|-1.23E-004|0.00000000000000E+000"},
        {Format("%g|%g|%g|%.3g", 1234.5, 1e20, 0.00001, 3.14159), "1234.5|1E20|1E-5|3.14"},
        {Format("%*d|%-*d|%.*f", 4, 1, 3, 2, 1, 9.99), "   1|2  |10.0"},
        {Format("%1:s %0:s %s", "a", "b"), "b a b"},
        {Format("%D %S %F", 1, "x", 1.0), "1 x 1.00"},
        {Format("%p", reinterpret_cast<void*>(std::uintptr_t(0xBEEF))), "000000000000BEEF"},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Got, C.Want);
}

TEST(Format, MismatchedOrMissingArgumentsRaise) {
    const std::string Long = "x";
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%d", 1.5), EConvertError);
    // Numbers are not converted between kinds: an integer is refused by %f just as 1.5 is refused
    // by %d.
    EXPECT_THROW(Format("%f", 1), EConvertError);
    EXPECT_THROW(Format("%s", 12), EConvertError);
    // A pointer to a std::string is a plain pointer, not text, so %s refuses it.
    EXPECT_THROW(Format("%s", &Long), EConvertError);
    EXPECT_THROW(Format("%p", "text"), EConvertError);
    // The star takes its width from the argument list, so "w" stands where an integer is needed.
    EXPECT_THROW(Format("%*d", "w", 1), EConvertError);
    EXPECT_THROW(Format("%q", 1), EConvertError);
    EXPECT_THROW(Format("trailing %", 1), EConvertError);
    EXPECT_THROW(Format("%5"), EConvertError);
    EXPECT_THROW(Format("%d %d", 1), EConvertError);
    // The index counts from 0, so 3 points past the single argument.
    EXPECT_THROW(Format("%3:d", 1), EConvertError);
    // The 1 satisfies %d and nothing is left for %s. The message quotes the whole format string,
    // not just the specifier that failed.
    try {
        Format("%d and %s", 1);
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "No argument for format '%d and %s'");
    }
    try {
        Format("%d", "x");
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "Format '%d' invalid or incompatible with argument");
    }
}

TEST(IntToStr, IntegersAndHex) {
    EXPECT_EQ(IntToStr(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int, and negating that literal
    // would give a wider type.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(std::int64_t(1) << 40), "1099511627776");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    // The second argument is a minimum: 0x1234 keeps its four digits although two were asked for.
    EXPECT_EQ(IntToHex(0x1234, 2), "1234");
    // Without a digit count the width of the argument's type decides: -1 gives eight digits as
    // int, sixteen as int64_t and two as int8_t.
    EXPECT_EQ(IntToHex(-1), "FFFFFFFF");
    EXPECT_EQ(IntToHex(std::int64_t(-1)), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(std::int8_t(-1)), "FF");
}

TEST(StrToInt, Table) {
    struct Case {
        const char* Text;
        bool Ok;
        // Compared only when Ok is true; the 0 in rejected rows is filler.
        int Value;
    };
    // Leading spaces are skipped, but a leading tab or a trailing space is an error. Hex may fill
    // all 32 bits, so $FFFFFFFF wraps to -1, while decimal 2147483648 is out of range and
    // $100000000 needs a 33rd bit.
    const Case Cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  -17", true, -17},
        {"+5", true, 5},
        {"$FF", true, 255},
        {"0x1f", true, 31},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"abc", false, 0},
        {"\t1", false, 0},
    };
    for (const Case& C : Cases) {
        // No row expects -999, so a call that reports success without storing a value is caught.
        int V = -999;
        EXPECT_EQ(TryStrToInt(C.Text, V), C.Ok) << '"' << C.Text << '"';
        if (C.Ok) {
            EXPECT_EQ(V, C.Value) << C.Text;
        }
        // No row expects -7 either, which keeps the fallback distinct from a parsed number.
        EXPECT_EQ(StrToIntDef(C.Text, -7), C.Ok ? C.Value : -7) << C.Text;
    }
    try {
        StrToInt("abc");
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "'abc' is not a valid integer value");
    }
}

TEST(StrToInt, SixtyFourBit) {
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(StrToInt64("4294967296"), std::int64_t(1) << 32);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_EQ(StrToInt64Def("x", 3), 3);
}

TEST(FloatToStr, Table) {
    struct Case {
        double Value;
        const char* Want;
    };
    // At most 15 significant digits are kept: 2/3 ends in a rounded 7, and 99.99999999999999, with
    // sixteen, becomes 100. Fixed notation reaches up to 15 integer digits and down to 0.0001;
    // 1e15 and 0.00001 switch to an exponent.
    const Case Cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-10, "1.5E-10"},
        {99.99999999999999, "100"},
        {std::nan(""), "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const Case& C : Cases) EXPECT_EQ(FloatToStr(C.Value), C.Want) << C.Value;
    EXPECT_EQ(FloatToStrF(1234.5678, ffFixed, 15, 2), "1234.57");
    // Three significant digits cannot hold the four integer digits of 1234, so ffFixed falls back
    // to exponent form.
    EXPECT_EQ(FloatToStrF(1234.5678, ffFixed, 3, 2), "1.23E+3");
    EXPECT_EQ(FloatToStrF(-1234567.5, ffNumber, 15, 1), "-1,234,567.5");
    // 9.96 rounded to two digits is 10, so the mantissa carries over to 1.0 and the exponent rises
    // to 01.
    EXPECT_EQ(FloatToStrF(9.96, ffExponent, 2, 2), "1.0E+01");
}

TEST(StrToFloat, AcceptsPlainDecimalsOnly) {
    // Spaces are accepted at both ends here, whereas StrToInt refuses a trailing one.
    EXPECT_DOUBLE_EQ(StrToFloat(" 1.5 "), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-.25"), -0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("+1e3"), 1000.0);
    // A comma is no decimal separator, the names of special values are refused, and 1e999 is too
    // large for a double.
    for (const char* Bad : {"", "1,5", "inf", "nan", "--1", "1.5x", "1e999"})
        EXPECT_EQ(StrToFloatDef(Bad, -1.0), -1.0) << Bad;
    EXPECT_THROW(StrToFloat("abc"), EConvertError);
}
