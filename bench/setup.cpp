// One press of the set-problem button (all 19 fills and the lay-out), and
// one cell click, on the model.
#include <benchmark/benchmark.h>

#include "board/Form1.h"

namespace {

struct QuietSystem : forms::System {
    void beep() override {}
    float rnd() override { return 0.5f; }
};

void SetProblemPress(benchmark::State& state) {
    QuietSystem sys;
    Form1 f(sys);
    f.Form_Load();
    f.Text1.setText(u"57");
    for (auto _ : state) {
        f.Command1_Click();
        benchmark::DoNotOptimize(f.Label19[40].caption().data());
    }
}
BENCHMARK(SetProblemPress);

void CellClick(benchmark::State& state) {
    QuietSystem sys;
    Form1 f(sys);
    f.Form_Load();
    f.Command1_Click();
    f.Label16_MouseDown(0);
    f.Label16_Click(0);
    for (auto _ : state) {
        f.otetsuki = 0;  // stay in play: a miss on a given cell each time
        f.Label19_Click(0);
        benchmark::DoNotOptimize(f.nokori);
    }
}
BENCHMARK(CellClick);

}  // namespace
