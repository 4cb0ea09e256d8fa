// One animation frame of each lab: a model step and the whole picture drawn off-screen, at
// device pixel ratio 1 and 2. Target: under 1 ms at ratio 2.

#include "dravin/lab/dravin_dlg.h"
#include "shell/qt/canvas_impl.h"
#include "shell/system_services.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void DravinFrame(benchmark::State& state)
{
    const double ratio = static_cast<double>(state.range(0));
    CDravinDlg dlg(shell::SystemServices());
    shell::Canvas surface(shell::Size{800, 579}, ratio);
    dlg.m_pendulum.SetAngle(1.0f);
    dlg.m_pendulum.StartRun(shell::SystemServices().random);
    for (auto _ : state) {
        dlg.m_pendulum.StepPendulum(shell::SystemServices().clock);
        dlg.DrawFrame(surface);
        benchmark::DoNotOptimize(surface.Internal().Pixels().constBits());
    }
}
BENCHMARK(DravinFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
