#include "platform/widgets/MessageDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/os/Backend.h"
#include "platform/graphics/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/os/Os.h"
#include "platform/widgets/SpeedButton.h"

namespace {

// The window's own frame (the backend's windows have none): two rings and a line of face.
constexpr int kFrame = 3;
constexpr int kCaptionHeight = 18;
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kMaxTextWidth = 360;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMinWidth = 160;
constexpr TColor kCaptionColor = clNavy;

constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct Shade {
  double R = 0, G = 0, B = 0;
};

// One sample of the error sign at a point of its 32 x 32 square, or nothing outside the disc.
bool ErrorSignSample(double x, double y, Shade& out) {
  const double cx = x - 16, cy = y - 16;
  const double d = std::sqrt(cx * cx + cy * cy);
  if (d > 15) return false;
  // The arms of the cross: two diagonal bars 3.6 units thick, 7 units from the centre.
  const bool cross = std::abs(cx) <= 7 && std::abs(cy) <= 7 &&
                     (std::abs(cx - cy) <= 2.55 || std::abs(cx + cy) <= 2.55);
  if (cross) {
    out = {255, 255, 255};
  } else if (d > 13.8) {
    out = {150, 10, 10};  // the darker rim
  } else {
    // Lit from the top left.
    const double t = std::clamp((x + y) / 56.0, 0.0, 1.0);
    out = {245 - 45 * t, 90 - 70 * t, 70 - 55 * t};
  }
  return true;
}

// The classic round red error sign with a white cross over the background, drawn at the
// scale's own pixels, each smoothed with 4 x 4 samples.
TSurface DrawErrorSign(TColor background, TScale scale) {
  const std::uint32_t bg = ColorToRGB(background);
  const Shade back{static_cast<double>(bg & 0xFF), static_cast<double>((bg >> 8) & 0xFF),
                   static_cast<double>((bg >> 16) & 0xFF)};
  constexpr int kSamples = 4;
  const int side = scale.Map(kIconSize);
  const double unitsPerPixel = 1 / scale.Factor();
  TSurface sign(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      Shade sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Shade s;
          const double ux = (x + (sx + 0.5) / kSamples) * unitsPerPixel;
          const double uy = (y + (sy + 0.5) / kSamples) * unitsPerPixel;
          if (!ErrorSignSample(ux, uy, s)) s = back;
          sum.R += s.R;
          sum.G += s.G;
          sum.B += s.B;
        }
      }
      constexpr double n = kSamples * kSamples;
      sign.SetPixel(x, y,
                    ColorToPixel(Rgb(static_cast<int>(std::lround(sum.R / n)), static_cast<int>(std::lround(sum.G / n)),
                                     static_cast<int>(std::lround(sum.B / n)))));
    }
  }
  return sign;
}

}  // namespace

TMessageDialog::TMessageDialog(TComponent* AOwner, const AnsiString& text, const AnsiString& caption, unsigned flags)
    : TForm(AOwner), errorIcon_((flags & MB_ICONERROR) == MB_ICONERROR) {
  SetBorderStyle(bsDialog);
  // Above the always-on-top main window, as a box owned by it is.
  SetFormStyle(fsStayOnTop);
  SetCaption(caption);
  label_ = new TLabel(this);
  label_->SetParent(this);
  label_->SetAutoSize(false);
  label_->SetWordWrap(true);
  label_->SetShowAccelChar(false);
  label_->SetCaption(text);
  button_ = new TSpeedButton(this);
  button_->SetParent(this);
  button_->SetCaption("OK");
  button_->OnClick = [this](TObject*) { SetModalResult(mrOk); };
  if (errorIcon_) {
    const TColor back = Color();
    errorSign_.Assign(DrawErrorSign(back, TScale()));
    errorSign_.SetScaledDrawing([back](TScale scale) { return DrawErrorSign(back, scale); });
  }
  Layout(text);
  Place();
}

// The point whose screen the box goes on: the main window's centre, or the first screen's before
// there is one. In 64 bits: a saved position may be at either end of the 32-bit range.
void TMessageDialog::Centre(std::int64_t& x, std::int64_t& y) const {
  const std::vector<TRect> screens = CurrentBackend().ScreenRects();
  if (screens.empty()) return;
  TForm* main = Application ? Application->MainForm() : nullptr;
  const TForm& around = main && main != this ? *main : static_cast<const TForm&>(*this);
  x = std::int64_t{around.Left()} + around.Width() / 2;
  y = std::int64_t{around.Top()} + around.Height() / 2;
  if (&around == this && !screens.empty()) {
    x = (std::int64_t{screens[0].Left} + screens[0].Right) / 2;
    y = (std::int64_t{screens[0].Top} + screens[0].Bottom) / 2;
  }
}

// The screen under the centre (else the first one), or the whole int range when none is known.
TRect TMessageDialog::TargetScreen() const {
  const std::vector<TRect> screens = CurrentBackend().ScreenRects();
  if (screens.empty())
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            std::numeric_limits<int>::max()};
  std::int64_t x = 0, y = 0;
  Centre(x, y);
  auto on = std::find_if(screens.begin(), screens.end(),
                         [&](const TRect& r) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; });
  return on != screens.end() ? *on : screens[0];
}

// Centred on the screen, as the system's own boxes are, so that the timer stays in sight: on the
// screen that holds the main window's centre (the first one before there is a main window or
// when none holds it), and wholly on it (Layout has made it fit), so that the button can always
// be reached.
void TMessageDialog::Place() {
  const TRect screen = TargetScreen();
  if (CurrentBackend().ScreenRects().empty()) return;
  const std::int64_t centreX = (std::int64_t{screen.Left} + screen.Right) / 2;
  const std::int64_t centreY = (std::int64_t{screen.Top} + screen.Bottom) / 2;
  std::int64_t x = centreX - Width() / 2;
  std::int64_t y = centreY - Height() / 2;
  x = std::max<std::int64_t>(screen.Left, std::min<std::int64_t>(x, std::int64_t{screen.Right} - Width()));
  y = std::max<std::int64_t>(screen.Top, std::min<std::int64_t>(y, std::int64_t{screen.Bottom} - Height()));
  SetBounds(static_cast<int>(x), static_cast<int>(y), Width(), Height());
}

int TMessageDialog::Execute(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  auto dialog = std::make_unique<TMessageDialog>(nullptr, text, caption, flags);
  return dialog->ShowModal() == mrNone ? 0 : IDOK;
}

void TMessageDialog::Install() { SetMessageBoxFallback(&TMessageDialog::Execute); }

TRect TMessageDialog::IconRect() const {
  if (!errorIcon_) return {};
  const int left = kFrame + kMargin, top = kFrame + kCaptionHeight + kMargin;
  return {left, top, left + kIconSize, top + kIconSize};
}

// As the main window's scale is capped so that it fits the screen, the box fits the screen it
// will lie on (in units, at the screen's scale): the text wraps within the screen's width, and
// on a screen too low for all of it the text is cut and the button stays on the screen.
void TMessageDialog::Layout(const AnsiString& text) {
  const TRect screen = TargetScreen();
  const std::int64_t screenWidth = std::int64_t{screen.Right} - screen.Left;
  const std::int64_t screenHeight = std::int64_t{screen.Bottom} - screen.Top;
  constexpr int kNarrowest = kButtonWidth + 2 * (kMargin + kFrame);
  const int maxWidth = static_cast<int>(std::clamp<std::int64_t>(screenWidth, kNarrowest, kMaxTextWidth + 1000));

  TCanvas& canvas = Canvas();
  canvas.Font().Assign(Font());
  const int bodyTop = kFrame + kCaptionHeight + kMargin;
  const int textLeft = errorIcon_ ? IconRect().Right + kMargin : kFrame + kMargin;
  const int textRoom = std::max(maxWidth - textLeft - kMargin - kFrame, 1);
  TRect measured{0, 0, std::min(kMaxTextWidth, textRoom), 0};
  canvas.DrawText(text.empty() ? AnsiString(" ") : text, measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  // A word longer than the line is not broken: the label cuts it at the box's edge.
  measured.Right = std::min(measured.Right, textRoom);
  int textTop = bodyTop;
  if (errorIcon_ && measured.Height() < kIconSize) textTop += (kIconSize - measured.Height()) / 2;
  const int contentBottom = std::max(textTop + measured.Height(), errorIcon_ ? IconRect().Bottom : 0);

  canvas.Font().SetStyle(fsBold);
  const int captionWidth = canvas.TextWidth(Caption()) + 2 * (kFrame + 4);
  canvas.Font().Assign(Font());
  const int width = std::min(
      std::max({textLeft + measured.Width() + kMargin + kFrame, captionWidth, kMinWidth, kNarrowest}), maxWidth);
  constexpr int kBelowButton = kButtonHeight + kMargin - 1 + kFrame;
  int buttonTop = contentBottom + kMargin + 2;
  if (buttonTop + kBelowButton > screenHeight)
    buttonTop = static_cast<int>(std::max<std::int64_t>(bodyTop, screenHeight - kBelowButton));
  label_->SetBounds(textLeft, textTop, measured.Width(),
                    std::clamp(buttonTop - kMargin - 2 - textTop, 0, measured.Height()));
  button_->SetBounds((width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
  SetBounds(Left(), Top(), width, buttonTop + kBelowButton);
}

void TMessageDialog::WndProc(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN &&
      (Message.WParam == VK_RETURN || Message.WParam == VK_SPACE || Message.WParam == VK_ESCAPE)) {
    SetModalResult(mrOk);
    return;
  }
  TForm::WndProc(Message);
}

void TMessageDialog::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TForm::MouseDown(Button, Shift, X, Y);
  // The caption bar moves the window, as a system box's does.
  if (Button == mbLeft && Y >= kFrame && Y < kFrame + kCaptionHeight) {
    ReleaseCapture();
    Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  }
}

void TMessageDialog::Paint() {
  TCanvas& canvas = Canvas();
  const TRect all = ClientRect();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(all);
  int inset = 0;
  DrawFrame(canvas, all, inset, clBtnFace, clBlack, 1);
  DrawFrame(canvas, all, inset, clBtnHighlight, clBtnShadow, 1);

  const TRect bar{kFrame, kFrame, all.Right - kFrame, kFrame + kCaptionHeight};
  canvas.Brush().SetColor(kCaptionColor);
  canvas.FillRect(bar);
  canvas.Font().Assign(Font());
  canvas.Font().SetStyle(fsBold);
  canvas.Font().SetColor(clWhite);
  canvas.Brush().SetStyle(bsClear);
  TRect title{bar.Left + 4, bar.Top, bar.Right - 2, bar.Bottom};
  canvas.DrawText(Caption(), title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  canvas.Brush().SetStyle(bsSolid);

  if (errorIcon_) canvas.Draw(IconRect().Left, IconRect().Top, errorSign_);
  // The default button's dark outline.
  const TRect b = button_->BoundsRect();
  canvas.Brush().SetColor(clBlack);
  canvas.FrameRect({b.Left - 1, b.Top - 1, b.Right + 1, b.Bottom + 1});
  TForm::Paint();
}
