#include "app/TApplication.h"

#include "app/MessageBox.h"
#include "ini/VezuError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ErrorReport, FullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(TApplication::reportText(u"Unable to write to /tmp/x.qqq"_s),
              u"Unable to write to /tmp/x.qqq."_s);
    EXPECT_EQ(TApplication::reportText(u"Failed to set data for ''"_s),
              u"Failed to set data for ''"_s);
    EXPECT_EQ(TApplication::reportText(u"Done."_s), u"Done."_s);
    EXPECT_EQ(TApplication::reportText(u"Why?"_s), u"Why?."_s);
    EXPECT_EQ(TApplication::reportText(u""_s), u""_s);
}

TEST(ErrorReport, GuardedHandlerShowsTheErrorAndGoesOn) {
    TApplication::setTitle(u"Vezu Reader"_s);
    MessageBox::startRecording();
    bool after = false;
    TApplication::guard([] { throw EIniFileException("Unable to write to /x/y.qqq"); });
    after = true;
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Unable to write to /x/y.qqq."_s);
    EXPECT_EQ(MessageBox::recorded()[0].caption, u"Vezu Reader"_s);
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
    EXPECT_TRUE(after);
    MessageBox::stopRecording();
}

}  // namespace
