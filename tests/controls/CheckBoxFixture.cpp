/*
 * Puts one check box on a shown form in a headless application, feeds it input through the backend
 * and builds the pictures it is expected to show. Each input helper runs the message loop before
 * it returns, so a test can read the screen straight after. ExpectedBox composes a box from the
 * compiled bitmaps, and SamePixels compares it with a box cut from the window's screen or from the
 * form's own surface. Events reach the log only from the moment RecordEvents is called.
 */
#include "tests/controls/CheckBoxFixture.h"

#include "platform/graphics/Bitmap.h"
#include "tests/support/SurfacePicture.h"

namespace {

// Surface pixels keep red in the high byte and TColor keeps it in the low one, so 8409119, which
// is 0x80501F, becomes 0x1F5080.
constexpr std::uint32_t kFramePixel = 0x1F5080;      // TColor 8409119
constexpr std::uint32_t kDisabledOutline = 0xCFC8BF;  // TColor 12568783
constexpr std::uint32_t kWhite = 0xFFFFFF;

TSurface LoadPixels(const char* name) {
  TBitmap bitmap;
  bitmap.LoadFromResourceName(HInstance, name);
  return bitmap.Surface();
}

// Copies the pixels that are not the key colour (all of them when there is no key).
void Overlay(TSurface& surface, const TSurface& part, TPoint at, const std::uint32_t* key) {
  for (int y = 0; y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x)
      if (!key || part.Pixel(x, y) != *key) surface.SetPixel(at.X + x, at.Y + y, part.Pixel(x, y));
}

// Fills the six digits from the right, four bits at a time, so leading zeros stay and bits above
// the 24 of the colour are dropped.
std::string Hex(std::uint32_t pixel) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s(6, '0');
  for (int i = 5; i >= 0; --i, pixel >>= 4) s[static_cast<std::size_t>(i)] = digits[pixel & 0xF];
  return s;
}

std::string Name(TMouseButton button) { return button == mbLeft ? "L" : button == mbRight ? "R" : "M"; }

}  // namespace

TSurface ExpectedBox(TXPCheckBoxState state, bool enabled, bool hover, bool pressed) {
  // Reads the same in either byte order, so it matches the key colour both as a pixel and as a
  // TColor.
  const std::uint32_t magenta = 0xFF00FF;
  // The whole square starts in the outline colour. The 11 by 11 face laid at 1,1 then leaves a
  // one-pixel frame of it.
  TSurface box(13, 13, enabled ? kFramePixel : kDisabledOutline);
  TSurface mark;
  if (enabled) {
    Overlay(box, LoadPixels(pressed ? "CB_PRESS" : "CB_UNPRESS"), {1, 1}, nullptr);
    // A pressed box shows no ring even under the pointer. Elsewhere the ring's magenta centre is
    // skipped, so the face shows through.
    if (hover && !pressed) Overlay(box, LoadPixels("CB_BORDER"), {1, 1}, &magenta);
    if (state == cbChecked) mark = LoadPixels("CB_FLAG");
    if (state == cbGrayed) mark = LoadPixels("CB_GRAYED");
  } else {
    // Neither hover nor pressed changes a disabled box.
    Overlay(box, TSurface(11, 11, kWhite), {1, 1}, nullptr);
    if (state == cbChecked) mark = LoadPixels("CB_DISFLAG");
    if (state == cbGrayed) mark = LoadPixels("CB_DISGRAYED");
  }
  // Ticks leave out the colour of their bottom-left pixel; the grayed squares are opaque.
  if (state == cbChecked) {
    std::uint32_t key = mark.Pixel(0, mark.Height() - 1);
    // One pixel of frame and two of ring put the 7 by 7 mark at 3,3, which leaves three pixels on
    // the far side as well: 3 + 7 + 3 = 13.
    Overlay(box, mark, {3, 3}, &key);
  } else if (state == cbGrayed) {
    Overlay(box, mark, {3, 3}, nullptr);
  }
  return box;
}

::testing::AssertionResult SamePixels(const TSurface& actual, const TSurface& expected) {
  // Sizes come first because the loops below use the size of actual to read both surfaces.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height() << ", expected "
                                         << expected.Width() << "x" << expected.Height();
  int differing = 0;
  std::string first;
  // Every differing pixel is counted, but only the first, row by row from the top, is described.
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (actual.Pixel(x, y) != expected.Pixel(x, y) && differing++ == 0)
        first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + Hex(actual.Pixel(x, y)) +
                ", expected " + Hex(expected.Pixel(x, y));
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, first " << first;
}

TSurface Crop(const TSurface& surface, const TRect& area) {
  TSurface part(area.Width(), area.Height(), 0);
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x)
      if (surface.Contains(area.Left + x, area.Top + y)) part.SetPixel(x, y, surface.Pixel(area.Left + x, area.Top + y));
  return part;
}

void Paste(TSurface& surface, const TSurface& part, TPoint at) {
  for (int y = 0; y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x)
      if (surface.Contains(at.X + x, at.Y + y)) surface.SetPixel(at.X + x, at.Y + y, part.Pixel(x, y));
}

CheckBoxFixture::CheckBoxFixture() {
  form = app.ShowForm(200, 60);
  form->SetColor(kFormColor);
  box = new TXPCheckBox(form);
  box->SetLeft(kPlace.X);
  box->SetTop(kPlace.Y);
  box->SetParent(form);
  window = &HeadlessApp::WindowOf(*form);
  // Lets the loop handle what showing the form and adding the box have queued before a test
  // starts.
  Run();
}

void CheckBoxFixture::TearDown() {
  if (window) SaveSurfaceIfFailed(window->Screen());
}

void CheckBoxFixture::MoveTo(int x, int y) {
  // The backend takes form coordinates: MoveTo(3, 4) arrives at 23,14.
  app.Backend().MouseMove(window, kPlace.X + x, kPlace.Y + y);
  Run();
}

void CheckBoxFixture::MoveOff() {
  // These are form coordinates. The check box starts at x = 20, so x = 5 misses it whatever its
  // size.
  app.Backend().MouseMove(window, 5, 50);
  Run();
}

void CheckBoxFixture::Press(int x, int y, TMouseButton button) {
  app.Backend().MouseDown(window, kPlace.X + x, kPlace.Y + y, button);
  Run();
}

void CheckBoxFixture::Release(int x, int y, TMouseButton button) {
  app.Backend().MouseUp(window, kPlace.X + x, kPlace.Y + y, button);
  Run();
}

void CheckBoxFixture::KeyDown(std::uint16_t key, TShiftState shift) {
  app.Backend().KeyDown(window, key, shift);
  Run();
}

void CheckBoxFixture::KeyUp(std::uint16_t key, TShiftState shift) {
  app.Backend().KeyUp(window, key, shift);
  Run();
}

void CheckBoxFixture::Type(char c) {
  app.Backend().Type(window, AnsiString(1, c));
  Run();
}

TPoint CheckBoxFixture::BoxAt() const {
  // 13 / 2 is 6 in whole numbers, so a height of 16 gives 8 - 6 = 2, where (16 - 13) / 2 would
  // give 1. Any alignment but taLeft puts the box at the right edge.
  return {box->Alignment() == taLeft ? 0 : box->Width() - 13, box->Height() / 2 - 13 / 2};
}

TSurface CheckBoxFixture::Shown(const TRect& area) const {
  return Crop(window->Screen(), area.Offset(box->Left(), box->Top()));
}

TSurface CheckBoxFixture::ShownBox() const {
  TPoint at = BoxAt();
  return Shown({at.X, at.Y, at.X + 13, at.Y + 13});
}

TSurface CheckBoxFixture::DrawnBox() const {
  TPoint at = BoxAt();
  // Reads the form's surface without running the loop, unlike ShownBox, which depends on what has
  // reached the screen.
  return Crop(form->Surface(), TRect{at.X, at.Y, at.X + 13, at.Y + 13}.Offset(box->Left(), box->Top()));
}

void CheckBoxFixture::RecordEvents() {
  // Builds the tail of a mouse entry: a double click with the left button at 3,4 is logged as
  // "down(L double 3,4)".
  auto position = [](TMouseButton button, TShiftState shift, int x, int y) {
    return "(" + Name(button) + (shift & ssDouble ? " double " : " ") + std::to_string(x) + "," + std::to_string(y) +
           ")";
  };
  // The state is read while the event runs, so the entry shows what a click handler would see.
  // Assigning here replaces handlers that a test has set before.
  box->OnClick = [this](TObject* sender) {
    auto* b = static_cast<TXPCheckBox*>(sender);
    log.push_back(std::string("click:") + (b->State() == cbChecked ? "checked" : b->State() == cbGrayed ? "grayed" : "unchecked"));
  };
  box->OnMouseDown = [this, position](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    log.push_back("down" + position(b, s, x, y));
  };
  box->OnMouseUp = [this, position](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    log.push_back("up" + position(b, s, x, y));
  };
  // The key arrives by reference and is left unchanged, so recording does not swallow it.
  box->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) { log.push_back("keydown " + std::to_string(key)); };
  box->OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState) { log.push_back("keyup " + std::to_string(key)); };
  box->OnKeyPress = [this](TObject*, char& key) { log.push_back(std::string("keypress '") + key + "'"); };
  box->OnMouseEnter = [this](TObject*) { log.push_back("enter"); };
  box->OnMouseLeave = [this](TObject*) { log.push_back("leave"); };
}
