// The pulley's radii the method guide states are the ones the lab's slider gives.

#include "mirtel_fixture.h"

#include "shell/core/format.h"
#include "tests/support/guide_text.h"

#include <string>

namespace mirtel_testing {
namespace {

TEST_F(MirtelTest, TheGuideStatesThePulleysTheSliderGives)
{
    // The slider counts millimetres.
    const QSlider* slider = Slider();
    const std::string stated = shell::Printf("от %g до %g см шагом %d мм (вначале %g см)", slider->minimum() / 10.0,
                                             slider->maximum() / 10.0, slider->singleStep(), slider->value() / 10.0);
    EXPECT_NE(testing_support::GuideText("mirtel").find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

}  // namespace
}  // namespace mirtel_testing
