// The drawing code of one animation frame of Kessor, Dravin and Mirtel: a model step and
// the whole picture drawn on an off-screen surface, at device pixel ratio 1 and 2. What it
// leaves out is most of what a real frame costs, so it is no measure of one: the toolkit's
// paint of the window and its child controls, the copy to the X server, a frame that
// repaints only what moved, the scale at which a view fills its frame, and Varnok and
// Pellim, which draw in parts. bench/measure_motion.sh measures real frames.

#include "dravin/lab/dravin_dlg.h"
#include "kessor/lab/kessor_view.h"
#include "mirtel/lab/mirtel_dlg.h"
#include "shell/qt/canvas_impl.h"
#include "shell/system_services.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

shell::Services& Services()
{
    return shell::SystemServices();
}

// Draws frames of a lab onto a surface of its size, taking one model step before each.
template <typename Lab, typename Step>
void Frames(benchmark::State& state, Lab& lab, shell::Size size, Step step)
{
    shell::Canvas surface(size, static_cast<double>(state.range(0)));
    for (auto _ : state) {
        step();
        lab.DrawFrame(surface);
        benchmark::DoNotOptimize(surface.Internal().Pixels().constBits());
    }
}

void DravinFrame(benchmark::State& state)
{
    CDravinDlg dlg(Services());
    dlg.m_pendulum.SetAngle(1.0f);
    dlg.m_pendulum.StartRun(Services().random);
    Frames(state, dlg, {800, 579}, [&] { dlg.m_pendulum.StepPendulum(Services().clock); });
}

void KessorFrame(benchmark::State& state)
{
    CKessorView view(Services());
    Frames(state, view, CKessorView::kLayout, [&] {
        if (!view.m_apparatus.m_bRunning) {
            view.m_apparatus.ChooseImpact(true);  // a new series: every run is the first
            view.m_apparatus.PrepareRun(Services().random);
            view.m_apparatus.Release();
        }
        view.m_apparatus.StepSwing();
    });
}

void MirtelFrame(benchmark::State& state)
{
    CMirtelDlg dlg(Services());
    Frames(state, dlg, {797, 596}, [&] {
        if (!dlg.m_model.Moving()) {
            dlg.m_model.Reset();  // every run is the first of a series
            dlg.m_model.Prepare();
            dlg.m_model.Arm();
        }
        dlg.m_model.Step(Services().random);
    });
}

BENCHMARK(DravinFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(KessorFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(MirtelFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
