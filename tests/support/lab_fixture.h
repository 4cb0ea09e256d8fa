#pragma once

#include "fake_platform.h"
#include "manual_time.h"
#include "scripted_random.h"

namespace testing_support {

// Services for a lab under test: a hand-moved clock, scripted random numbers, a recording
// platform whose journal folder is a fresh temporary one.
struct TestServices {
    TestServices() { platform.fizikaDir = folder.Path() / "fizika"; }

    TemporaryFolder folder;
    ManualTime time;
    ScriptedRandom random;
    FakePlatform platform;
    shell::Services services{time, time, random, platform};
};

}  // namespace testing_support
