// The test program's side of bench/backend.sh: a form with a panel, a tile with a label and a
// flat speed button, and a 1000 ms timer that writes the label, run by the application loop on
// the SDL backend. Prints "first-frame NS" (wall clock) when the form is first presented.
#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/ui/Application.h"
#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "platform/text/IntText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/os/Timer.h"
#include "platform/backend/sdl/SdlBackend.h"

namespace {

// Passes every call to the real window and notes the first presentation.
class FirstFrameWindow : public NativeWindow {
 public:
  explicit FirstFrameWindow(std::unique_ptr<NativeWindow> window) : window_(std::move(window)) {}
  void SetBounds(const TRect& b) override { window_->SetBounds(b); }
  TRect Bounds() const override { return window_->Bounds(); }
  void SetVisible(bool visible) override { window_->SetVisible(visible); }
  void SetTitle(const AnsiString& title) override { window_->SetTitle(title); }
  void SetIcon(const TSurface& icon) override { window_->SetIcon(icon); }
  TScale Scale() const override { return window_->Scale(); }
  void BeginSystemMove() override { window_->BeginSystemMove(); }
  void Present(const TSurface& surface, const TRect& rect) override {
    // Forwarding comes first, so the time is taken after the real window has handled the frame.
    // The flag lets the line be printed once; later frames only pass through.
    window_->Present(surface, rect);
    if (presented_) return;
    presented_ = true;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::printf("first-frame %lld\n", static_cast<long long>(ns.count()));
    // The loop runs on after this, and stdout to a pipe or file is buffered, so without the flush
    // a reader could wait long for the line.
    std::fflush(stdout);
  }

 private:
  std::unique_ptr<NativeWindow> window_;
  bool presented_ = false;
};

// Wraps windows at their creation, so the form and the loop run unchanged while being measured.
// The call must stay qualified with SdlBackend: unqualified, it would call this override again
// without end.
class BenchBackend : public SdlBackend {
 public:
  std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowOptions& options) override {
    return std::make_unique<FirstFrameWindow>(SdlBackend::CreateNativeWindow(options));
  }
};

class TBenchForm : public TForm {
 public:
  explicit TBenchForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetCaption("Zorvik");
    SetBounds(189, 170, 117, 83);
    // The form owns each child, while SetParent decides where it is shown and what its bounds
    // count from: the tile's 4, 4 is measured in the panel and the label's 4, 4 in the tile, which
    // puts the label at 8, 8 in the form.
    auto* panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetBounds(0, 0, 117, 83);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clSkyBlue);
    auto* tile = new TPanel(this);
    tile->SetParent(panel);
    tile->SetBounds(4, 4, 37, 37);
    tile->SetBevelOuter(bvNone);
    tile->SetColor(0xE8AA73);
    auto* label = new TLabel(this);
    label->SetParent(tile);
    label->SetBounds(4, 4, 15, 13);
    label->Font().SetHeight(-12);
    label->Font().SetStyle(fsBold);
    label->Font().SetColor(clNavy);
    label->SetCaption("10");
    auto* button = new TSpeedButton(this);
    button->SetParent(tile);
    button->SetBounds(0, 0, 37, 37);
    button->SetFlat(true);
    auto* timer = new TTimer(this);
    timer->SetInterval(1000);
    // The count goes up before it is written, so the first tick replaces 10 with 1, the 59th
    // writes 59 and the 60th writes 0.
    timer->OnTimer = [this, label](TObject*) { label->SetCaption(IntToStr(++ticks_ % 60)); };
  }

 private:
  int ticks_ = 0;
};

}  // namespace

int main() {
  std::unique_ptr<BenchBackend> backend;
  try {
    backend = std::make_unique<BenchBackend>();
  } catch (const Exception& e) {
    std::fprintf(stderr, "bench_form_window: %s\n", e.what());
    return 1;
  }
  SetCurrentBackend(backend.get());
  // Declared after the backend, so it is destroyed before it. The backend is made current first,
  // so that the form's window comes from BenchBackend.
  TApplication application;
  Application->Initialize();
  Application->SetTitle("Zorvik");
  TBenchForm* form = nullptr;
  Application->CreateForm<TBenchForm>(form);
  Application->Run();
  return 0;
}
