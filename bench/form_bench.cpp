// Speed of the window: from a press on Calculate to the lines painted in the text area, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "ui/PressButton.h"
#include "ui/ZelkaPuzzleU.h"

namespace {

// Times a press on ButtonRun up to the repainted window, while the release and the count of lines
// run with the timer paused. Both benchmarks share this loop and differ in the mouse button and
// the number of lines they expect.
void PressCalculate(benchmark::State& state, Qt::MouseButton button, int expectedLines)
{
    zelka::TFormZelka form;
    form.show();
    // The press is sent to the top-level window, so the button's centre is needed in the form's
    // coordinates.
    const QPoint centre = form.ButtonRun->mapTo(&form, form.ButtonRun->rect().center());
    for (auto _ : state) {
        QTest::mousePress(form.windowHandle(), button, {}, centre);
        form.repaint();  // until the lines are on the screen
        state.PauseTiming();
        QTest::mouseRelease(form.windowHandle(), button, {}, centre);
        if (form.MemoKaitou->document()->blockCount() != expectedLines)
            state.SkipWithError("unexpected number of lines");
        state.ResumeTiming();
    }
}

void RightPressSurvey(benchmark::State& state)
{
    PressCalculate(state, Qt::RightButton, 715);
}
BENCHMARK(RightPressSurvey)->Unit(benchmark::kMillisecond)->UseRealTime();

void LeftPressInitialValues(benchmark::State& state)
{
    PressCalculate(state, Qt::LeftButton, 2);
}
BENCHMARK(LeftPressInitialValues)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // QApplication picks its platform when constructed, so the default must be set before; a value
    // already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
