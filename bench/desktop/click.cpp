// From a player's click on a cell to the repainted window, in the Qt face.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "desktop/Face.h"
#include "desktop/Pixels.h"

namespace {

void ClickToRepaint(benchmark::State& state) {
    desktop::Face face;
    face.show();
    if (!QTest::qWaitForWindowExposed(&face.window())) {
        state.SkipWithError("window not exposed");
        return;
    }
    Form1& form = face.form();
    form.Command1_Click();
    // A given cell: every click is judged, beeps and is recounted.
    const QPoint cell = desktop::toPixels(form.Label19[0].rect()).center();
    for (auto _ : state) {
        form.otetsuki = 0;
        QTest::mouseClick(face.window().windowHandle(), Qt::LeftButton, {}, cell);
        face.window().repaint();  // paints synchronously what the click changed
    }
}
BENCHMARK(ClickToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    desktop::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
