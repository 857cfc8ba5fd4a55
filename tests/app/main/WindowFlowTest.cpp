// The main window's flow: the transitions whose order the window's roads rarely meet together.
#include "WindowFlow.h"

#include <gtest/gtest.h>

// Home and closing both chose Apply during one apply, in either order: Home follows it, and
// nothing is left to follow a later apply (a close still asked for would refuse closes while
// that one runs and would skip the closing question).
TEST(WindowFlow, HomeAndCloseAskedDuringOneApplyGoHomeAndLeaveNothingBehind)
{
    for (const bool closeFirst : {true, false})
    {
        CWindowFlow flow;
        const auto chooseAtClose = [&flow]
        {
            ASSERT_TRUE(flow.AskClose());
            ASSERT_TRUE(flow.ApplyChosenAtClose());
            flow.AskEnded();
        };
        if (closeFirst)
            chooseAtClose();
        ASSERT_TRUE(flow.ApplyChosenAtHome());
        if (!closeFirst)
            chooseAtClose();
        EXPECT_TRUE(flow.ClosesAfterApply()); // a close while it runs is refused
        EXPECT_EQ(flow.TakeAfterApply(), CWindowFlow::EAfterApply::Home);
        EXPECT_FALSE(flow.ClosesAfterApply());
        EXPECT_EQ(flow.TakeAfterApply(), CWindowFlow::EAfterApply::Stay);
        EXPECT_EQ(flow.Refusals(), 0);
    }
}
