// Paint costs of the main window on the headless backend (Google Benchmark): a full repaint of
// the compact and of the expanded window (also at the scales 1, 1.25, 1.5, 2 and 3, the argument
// counting quarters), one tick with four tiles counting down, and the hover
// redraw of a button. Each runs the platform's own paint cycle and presents what it drew.
//   bench_paint [--benchmark_filter=REGEX] [--benchmark_repetitions=N] ...
// It runs in a fresh temporary working directory, so no settings file changes what it draws.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "platform/ui/Application.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

// The real main window, created as the program creates it and shown, on a fake clock.
class MainWindow {
 public:
  explicit MainWindow(TScale scale = {}) : backend_(scale) {
    SetCurrentBackend(&backend_);
    application_ = std::make_unique<TApplication>();
    application_->SetTitle("Zorvik");
    // As the program does: the logic's MainForm is set before the window's OnCreate runs.
    application_->CreateForm<TMainForm>(MainForm);
    form_ = static_cast<TMainForm*>(MainForm);
    form_->Show();
    Settle();
  }
  ~MainWindow() {
    application_.reset();
    MainForm = nullptr;
    SetCurrentBackend(nullptr);
  }
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  TMainForm& Form() { return *form_; }
  HeadlessBackend& Backend() { return backend_; }
  TApplication& App() { return *application_; }
  HeadlessWindow& Window() { return *static_cast<HeadlessWindow*>(form_->Window()); }

  // Handles what is pending without letting time pass, and forgets what was presented.
  void Settle() {
    application_->ProcessMessages();
    Window().ClearPresented();
  }

  void FullRepaint() {
    form_->Invalidate();
    form_->UpdateWindow();
    Window().ClearPresented();
  }

 private:
  HeadlessBackend backend_;
  std::unique_ptr<TApplication> application_;
  TMainForm* form_ = nullptr;
};

void FullRepaintCompact(benchmark::State& state) {
  MainWindow w;
  for (auto _ : state) w.FullRepaint();
  state.counters["width"] = w.Form().Width();
}
BENCHMARK(FullRepaintCompact)->Unit(benchmark::kMicrosecond);

void FullRepaintExpanded(benchmark::State& state) {
  MainWindow w;
  w.Form().SetupButtonClick(nullptr);
  w.Settle();
  for (auto _ : state) w.FullRepaint();
  state.counters["width"] = w.Form().Width();
}
BENCHMARK(FullRepaintExpanded)->Unit(benchmark::kMicrosecond);

// The whole surface at the screen's resolution: text from the larger fonts, pictures drawn for
// the scale.
void FullRepaintCompactAtScale(benchmark::State& state) {
  MainWindow w(TScale::FromQuarters(static_cast<int>(state.range(0))));
  for (auto _ : state) w.FullRepaint();
  state.counters["pixels"] = static_cast<double>(w.Window().Screen().Width()) * w.Window().Screen().Height();
}
BENCHMARK(FullRepaintCompactAtScale)->Arg(4)->Arg(5)->Arg(6)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

// One second on the fake clock: the tick's handler counts the four slots down, then the loop's
// idle work repaints and presents what changed.
void TickFourTiles(benchmark::State& state) {
  MainWindow w;
  w.Form().SetText(ViewItem::TimerMinEdit, "99999");  // years of ticks: no tile runs out
  w.Form().SpeedButton1Click(nullptr);
  w.Form().SpeedButton2Click(nullptr);
  w.Form().SpeedButton3Click(nullptr);
  w.Form().SpeedButton4Click(nullptr);
  w.Settle();
  std::size_t presented = 0;
  for (auto _ : state) {
    w.App().RunFor(1000);
    presented += w.Window().Presented().size();
    w.Window().ClearPresented();
  }
  state.counters["rects"] = benchmark::Counter(static_cast<double>(presented), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TickFourTiles)->Unit(benchmark::kMicrosecond);

// The pointer moves onto the pause button and off it to a free spot of the panel, in turns: each
// iteration is one move and the look it draws (hover, then normal).
void HoverRedrawPauseButton(benchmark::State& state) {
  MainWindow w;
  NativeWindow* window = w.Form().Window();
  const int onX = 98, onY = 67;    // the middle of PauseButton
  const int offX = 81, offY = 25;  // the panel between the tiles and the buttons
  w.Backend().MouseMove(window, offX, offY);
  w.Settle();
  bool on = false;
  for (auto _ : state) {
    on = !on;
    w.Backend().MouseMove(window, on ? onX : offX, on ? onY : offY);
    w.App().ProcessMessages();
    w.Window().ClearPresented();
  }
}
BENCHMARK(HoverRedrawPauseButton)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string name = (fs::temp_directory_path() / "bench_paint.XXXXXX").string();
  if (!mkdtemp(name.data())) return 1;
  fs::path dir = name;
  fs::current_path(dir);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);
  return 0;
}
