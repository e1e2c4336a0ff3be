// The main window with a million rows: how long the handlers that walk or reorder all rows
// hold the user interface (every one of them is one frame the window cannot draw), and the
// window's creation with the data. Run headless:
//     QT_QPA_PLATFORM=offscreen window_bench --benchmark_repetitions=7
//         --benchmark_report_aggregates_only=true

#include "generatedrows.h"
#include "mainwindow/application.h"
#include "mainwindow/errorbox.h"
#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

QString millionRowFolder() {
    static QTemporaryDir folder;
    static const bool written = [] {
        kalvoro::writeGeneratedFile(folder.path().toStdString());
        return true;
    }();
    (void)written;
    return folder.path();
}

template <typename F> double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The window that the benchmarks of one window share, made by the first of them. main()
// destroys it before the application: no window may outlive QApplication.
std::unique_ptr<kalvoro::MainWindow> sharedWindow;

kalvoro::MainWindow& shownWindow() {
    if (!sharedWindow) {
        sharedWindow = std::make_unique<kalvoro::MainWindow>(millionRowFolder());
        sharedWindow->show();
        QCoreApplication::processEvents();
    }
    return *sharedWindow;
}

// Enter in the search box, as the user presses it, and everything it does before the window
// can draw again.
double pressEnter(kalvoro::MainWindow& window, const QString& text) {
    auto* searchBox = window.findChild<QLineEdit*>(QStringLiteral("searchBox"));
    searchBox->setText(text);
    return secondsOf([&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(searchBox, &press);
        QCoreApplication::processEvents();
    });
}

void BM_WindowCreateAndShow(benchmark::State& state) {
    millionRowFolder();
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([] {
            kalvoro::MainWindow window(millionRowFolder());
            window.show();
            QCoreApplication::processEvents();
        }));
    }
}

void BM_SearchMissInWindow(benchmark::State& state) {
    kalvoro::MainWindow& window = shownWindow();
    pressEnter(window, QStringLiteral("zzzq0")); // name order
    for (auto _ : state) {
        state.SetIterationTime(pressEnter(window, QStringLiteral("zzzq0")));
    }
}

void BM_SwitchToPostcodeOrderInWindow(benchmark::State& state) {
    kalvoro::MainWindow& window = shownWindow();
    for (auto _ : state) {
        pressEnter(window, QStringLiteral("zzzq0"));
        state.SetIterationTime(pressEnter(window, QStringLiteral("1000")));
    }
}

void BM_SwitchToNameOrderInWindow(benchmark::State& state) {
    kalvoro::MainWindow& window = shownWindow();
    for (auto _ : state) {
        pressEnter(window, QStringLiteral("1000"));
        state.SetIterationTime(pressEnter(window, QStringLiteral("zzzq0")));
    }
}

} // namespace

BENCHMARK(BM_WindowCreateAndShow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SearchMissInWindow)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SwitchToPostcodeOrderInWindow)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SwitchToNameOrderInWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
    kalvoro::Application app(argc, argv);
    kalvoro::errorbox::setPresenter(
        [](const QString& text) { qFatal("error box: %s", qPrintable(text)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sharedWindow.reset();
    return 0;
}
