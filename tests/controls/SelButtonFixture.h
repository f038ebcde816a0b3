// A selection button on a shown form, with colours that tell its three looks apart.
#pragma once

#include <string>

#include "controls/ButtonComps.h"
#include "tests/controls/FormFixture.h"
#include "tests/controls/TextCell.h"

class SelButtonFixture : public FormFixture {
 protected:
  static constexpr TColor kColor = 0xE8AA73;
  static constexpr TColor kOver = 0x40C040;
  static constexpr TColor kDown = 0xF0CAA6;
  static constexpr TColor kBorder = clNavy;
  static constexpr TColor kCaption = clWhite;
  static constexpr TColor kOverCaption = 0xFF0006;
  static constexpr int kLeft = 20;
  static constexpr int kTop = 30;

  SelButtonFixture() {
    button = new TSelButton(&Form());
    button->SetName("Button");
    button->SetParent(&Form());
    button->SetBounds(kLeft, kTop, 60, 24);
    button->SetCaption("II");
    button->SetColor(kColor);
    button->SetColorBorder(kBorder);
    button->SetColorOver(kOver);
    button->SetColorDown(kDown);
    button->SetColorOverCaption(kOverCaption);
    button->Font().SetHeight(-16);
    button->Font().SetStyle(fsBold);
    button->Font().SetColor(kCaption);
  }

  // Inside the button and off it, in form coordinates.
  TPoint Over() const { return {kLeft + button->Width() / 2, kTop + button->Height() / 2}; }
  TPoint Off() const { return {kLeft + button->Width() + 40, kTop + button->Height() / 2}; }

  // Which look the screen shows, told by the fill.
  std::string Look() { return LookOf(ScreenPixel(kLeft + 2, kTop + 2)); }
  // The same from the surface, for drawing not yet presented.
  std::string DrawnLook() { return LookOf(SurfacePixel(kLeft + 2, kTop + 2)); }

  // The caption's cell in the button's font with another colour.
  TSurface CaptionCell(TColor ink, TColor fill) {
    TFont font;
    font.Assign(button->Font());
    font.SetColor(ink);
    return TextCell(font, fill, button->Caption());
  }
  int CaptionWidth() {
    TCanvas canvas;
    canvas.Font().Assign(button->Font());
    return canvas.TextWidth(button->Caption());
  }
  int CaptionHeight() {
    TCanvas canvas;
    canvas.Font().Assign(button->Font());
    return canvas.TextHeight(button->Caption());
  }
  // The button's area inside its frames, in form coordinates.
  TRect Inside(int frames) const {
    return {kLeft + frames, kTop + frames, kLeft + button->Width() - frames, kTop + button->Height() - frames};
  }

  TSelButton* button = nullptr;

 private:
  static std::string LookOf(std::uint32_t fill) {
    if (fill == Px(kColor)) return "normal";
    if (fill == Px(kOver)) return "hover";
    if (fill == Px(kDown)) return "pressed";
    return "other";
  }
};
