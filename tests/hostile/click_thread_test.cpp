// The click when its thread cannot be started, as under a process or thread
// limit: silence, never an abort, and nothing waits for a thread that is not
// there.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <system_error>
#include <thread>

#include "tests/support/deadline.h"
#include "ui/sound/click.h"

namespace tandora::testing {
namespace {

int starts = 0;

std::thread NoThread(std::function<void()>) {
    ++starts;
    throw std::system_error(EAGAIN, std::generic_category(), "Resource temporarily unavailable");
}

struct OpeningCase {
    const char* name;
    SdlClick::Opening when;
};

class NoThreadForTheClick : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(NoThreadForTheClick, StaysSilent) {
    starts = 0;
    const Deadline deadline(10);
    SdlClick click(TANDORA_PIX_DIR "/sound7.wav", GetParam().when, 0, &NoThread);
    click.StartOpening();
    click.WaitUntilSettled();
    EXPECT_TRUE(click.Settled());
    EXPECT_FALSE(click.Ready());
    click.PlayClick();
    EXPECT_FALSE(click.Playing());
    // Tried once; a click that could not start is not retried at every call.
    EXPECT_EQ(starts, 1);
}

INSTANTIATE_TEST_SUITE_P(Click, NoThreadForTheClick,
                         ::testing::Values(OpeningCase{"AtOnce", SdlClick::Opening::Now},
                                           OpeningCase{"Later", SdlClick::Opening::Later}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tandora::testing
