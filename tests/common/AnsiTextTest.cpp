#include "common/AnsiText.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiText, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(AnsiText::fromQString(AnsiText::toQString(all)), all);
}

TEST(AnsiText, KnowsWhatTheCodePageHolds) {
    EXPECT_TRUE(AnsiText::canEncode(QString::fromUtf8("Café € – “x” Œuvre")));
    EXPECT_FALSE(AnsiText::canEncode(QString::fromUtf8("Ελλάδα")));
    EXPECT_FALSE(AnsiText::canEncode(QString::fromUtf8("😀")));
    EXPECT_EQ(AnsiText::fromQString(QString::fromUtf8("€")), "\x80");
    EXPECT_EQ(AnsiText::fromQString(QString::fromUtf8("λ")), "?");
}

}  // namespace
