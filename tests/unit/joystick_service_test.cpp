#include "launch/joystick_service.h"
#include "platform/joysticks.h"

#include <gtest/gtest.h>

namespace {

class JoystickServiceTest : public ::testing::Test {
  protected:
    ~JoystickServiceTest() override { ReleaseDirectInput(); }
};

TEST_F(JoystickServiceTest, ListsAttachedJoysticksInOrder) {
    ASSERT_TRUE(InitDirectInput());
    const size_t before = AttachedJoysticks().size(); // real devices, if the machine has any
    ASSERT_TRUE(platform::AttachVirtualJoystick("Zarn Pad"));
    ASSERT_TRUE(platform::AttachVirtualJoystick("Flight Stick X"));
    ASSERT_TRUE(platform::AttachVirtualJoystick("Zarn Pad"));
    const std::vector<std::string> names = AttachedJoysticks();
    ASSERT_EQ(names.size(), before + 3);
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"Zarn Pad", "Flight Stick X", "Zarn Pad"}));
}

TEST_F(JoystickServiceTest, CreatedOnceUntilReleased) {
    ASSERT_TRUE(InitDirectInput());
    ASSERT_TRUE(platform::AttachVirtualJoystick("Zarn Pad"));
    ASSERT_TRUE(InitDirectInput()); // reuses the service: the attached device is still there
    EXPECT_EQ(AttachedJoysticks().back(), "Zarn Pad");

    ReleaseDirectInput(); // one release undoes however many inits
    EXPECT_FALSE(platform::JoystickSubsystemRunning());
    EXPECT_TRUE(AttachedJoysticks().empty());
    ReleaseDirectInput(); // releasing twice is harmless

    ASSERT_TRUE(InitDirectInput()); // a later opening creates it again
    EXPECT_TRUE(platform::JoystickSubsystemRunning());
}

} // namespace
