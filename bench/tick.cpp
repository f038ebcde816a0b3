// How exactly TTimer ticks on the real SDL2 backend: a 117 x 83 window whose label shows the tick
// count, a 100 ms timer for COUNT100 ticks, then a 1000 ms timer for COUNT1000 ticks, driven by
// the application's message loop. For each it prints the largest lateness of a tick and the drift
// of the last tick against its ideal time (start + n x interval), in milliseconds.
//   bench_tick [COUNT100 [COUNT1000]]     (defaults 600 and 60)
// Run it through bench/tick.sh, which gives it a private X server.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "platform/text/IntText.h"
#include "platform/widgets/Label.h"
#include "platform/os/Timer.h"
#include "platform/backend/sdl/SdlBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One run of a timer: started on a fresh millisecond of the backend's clock, so that the timer's
// first deadline and the ideal times measured here share their origin to a few microseconds.
class Run {
 public:
  Run(TComponent* owner, unsigned interval, int count, TLabel& label)
      : timer_(new TTimer(owner)), interval_(interval), count_(count), label_(label) {
    timer_->SetEnabled(false);
    timer_->SetInterval(interval);
    timer_->OnTimer = [this](TObject*) { Tick(); };
    late_.reserve(static_cast<std::size_t>(count));
  }

  void Start(std::function<void()> done) {
    done_ = std::move(done);
    Backend& backend = CurrentBackend();
    std::int64_t ms = backend.NowMs();
    while (backend.NowMs() == ms) {
    }
    start_ = Clock::now();
    timer_->SetEnabled(true);
  }

  void Report() const {
    std::vector<double> sorted(late_);
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))]; };
    std::printf("%5u ms x %4d: largest lateness %7.3f ms, last tick drift %7.3f ms (median %.3f, 99%% %.3f)\n",
                interval_, count_, sorted.back(), late_.back(), at(0.5), at(0.99));
  }

 private:
  void Tick() {
    auto now = Clock::now();
    ++ticks_;
    late_.push_back(Ms(now - start_) - static_cast<double>(ticks_) * interval_);
    label_.SetCaption(IntToStr(ticks_));
    if (ticks_ < count_) return;
    timer_->SetEnabled(false);
    done_();
  }

  TTimer* timer_;
  unsigned interval_;
  int count_;
  TLabel& label_;
  std::function<void()> done_;
  Clock::time_point start_;
  int ticks_ = 0;
  std::vector<double> late_;
};

int Count(int argc, char** argv, int index, int fallback) {
  if (argc <= index) return fallback;
  int value = 0;
  if (!TryStrToInt(argv[index], value) || value < 1) throw Exception(AnsiString("not a tick count: ") + argv[index]);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    int count100 = Count(argc, argv, 1, 600);
    int count1000 = Count(argc, argv, 2, 60);
    SdlBackend backend;
    SetCurrentBackend(&backend);
    TApplication application;
    application.SetTitle("bench_tick");
    TForm* form = nullptr;
    application.CreateForm<TForm>(form);
    form->SetBorderStyle(bsNone);
    form->SetFormStyle(fsStayOnTop);
    form->SetCaption("bench_tick");
    form->SetBounds(189, 170, 117, 83);
    form->SetColor(0xF0CAA6);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(8, 8, 40, 13);
    label->SetCaption("0");

    Run fast(form, 100, count100, *label);
    Run slow(form, 1000, count1000, *label);
    // The window shows first; the runs start once the loop is idle.
    auto* kickoff = new TTimer(form);
    kickoff->SetInterval(300);
    kickoff->OnTimer = [&](TObject*) {
      kickoff->SetEnabled(false);
      fast.Start([&] { slow.Start([&] { application.Terminate(); }); });
    };
    application.Run();
    fast.Report();
    slow.Report();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "bench_tick: %s\n", e.what());
    return 1;
  }
}
