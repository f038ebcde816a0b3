// A shown form on the headless backend, with the application object, a scripted mouse and
// keyboard, and the pixels that the screen shows. The form's surface is saved as a PNG when a
// test fails.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessApp.h"
#include "tests/support/PngWriter.h"

class FormFixture : public ::testing::Test {
 protected:
  // A colour that no control uses, so that what a control leaves alone shows.
  static constexpr TColor kFormColor = 0x405060;

  FormFixture() {
    form_ = new TForm(&app_.App());
    form_->SetColor(kFormColor);
    form_->SetBounds(300, 200, 200, 120);
  }

  void TearDown() override {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + ".png";
    for (char& c : name)
      if (c == '/') c = '_';
    WritePng(form_->Surface(), TestOutputPath(name));
  }

  TForm& Form() { return *form_; }
  HeadlessBackend& Backend() { return app_.Backend(); }

  // Shows the form and runs its first paint cycle.
  void ShowForm() {
    form_->Show();
    Idle();
  }

  // Handles what is pending: events, idle work (enter and leave), the paint cycle, presenting.
  void Idle() { Application->ProcessMessages(); }

  HeadlessWindow& Window() { return HeadlessApp::WindowOf(*form_); }

  // Pixels in form coordinates: what the surface holds now, and what the screen shows.
  std::uint32_t SurfacePixel(int x, int y) { return form_->Surface().Pixel(x, y); }
  std::uint32_t ScreenPixel(int x, int y) { return Window().Screen().Pixel(x, y); }

  // Mouse input at a point in form coordinates, each followed by the loop's idle work.
  void MoveTo(TPoint p) {
    Backend().MouseMove(form_->Window(), p.X, p.Y);
    Idle();
  }
  void Press(TPoint p, TMouseButton button = mbLeft) {
    Backend().MouseDown(form_->Window(), p.X, p.Y, button);
    Idle();
  }
  void Release(TPoint p, TMouseButton button = mbLeft) {
    Backend().MouseUp(form_->Window(), p.X, p.Y, button);
    Idle();
  }
  // Typed text, in 1251.
  void Type(const AnsiString& text) {
    Backend().Type(form_->Window(), text);
    Idle();
  }

 private:
  HeadlessApp app_;
  TForm* form_ = nullptr;
};

// The colour a TColor shows as on a surface.
inline std::uint32_t Px(TColor color) { return ColorToPixel(color); }
