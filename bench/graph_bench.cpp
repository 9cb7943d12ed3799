// The graph window at 1920 x 1080 with five curves: a repaint with the view
// unchanged, and one zoom step (the visible part sampled again, the layout
// and the repaint). Run headless on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "graph/graph_win.h"

using namespace zym;

namespace {

struct FiveCurves {
    EqnParser parser;
    QImage screen{1920, 1080, QImage::Format_ARGB32_Premultiplied};
    std::vector<std::unique_ptr<Equation>> equations;
    std::unique_ptr<GraphWin> window;

    FiveCurves() {
        const char* texts[] = {"sin(x)", "cos(x)", "x^3/20-x", "exp(-x*x)*3", "sin(3*x)*cos(x/2)"};
        GraphSettings s;
        s.varmin = -5, s.varmax = 5;
        for (const char* t : texts) {
            equations.emplace_back(parser.parse(t));
            SampleResult r = sample_plot(s, *equations.back(), nullptr, 1);
            if (!window)
                window = std::make_unique<GraphWin>(std::move(r.table), s, t, QString(), nullptr, QString(), "bench");
            else
                window->add_plot(std::move(r.table), s, t, QString());
        }
        window->resize(1920, 1080);
        window->navigator().fit(window->scene().tables());
        repaint();
    }

    /// What a repaint of the whole window on the screen does: its paint
    /// events, the cached layout drawn, into an image of the screen's format.
    void repaint() { static_cast<QWidget&>(*window).render(&screen); }
};

void BM_RepaintFiveCurves(benchmark::State& state) {
    FiveCurves g;
    for (auto _ : state) g.repaint();
}
BENCHMARK(BM_RepaintFiveCurves)->Unit(benchmark::kMillisecond);

void BM_ZoomStepFiveCurves(benchmark::State& state) {
    FiveCurves g;
    bool in = true;
    for (auto _ : state) {
        if (in) g.window->navigator().zoom_in();
        else g.window->navigator().zoom_out();
        in = !in;
        g.repaint();
    }
}
BENCHMARK(BM_ZoomStepFiveCurves)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    set_dump_stream(nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
