// The platform's classes as a form description names them.
#include "platform/ui/CustomControl.h"
#include "platform/forms/FormClasses.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControl.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/os/Timer.h"

namespace {

// The names that a description may write for Align. This table and those below it are passed to
// Enum when the classes are registered.
const FormEnum<TAlign> kAligns{{"alNone", alNone}, {"alTop", alTop},     {"alBottom", alBottom},
                               {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}};

// Pairs each written name with the value that TForm::SetBorderStyle takes. A style added to the
// enumeration needs a row here before a description can name it.
const FormEnum<TFormBorderStyle> kBorderStyles{{"bsNone", bsNone},         {"bsSingle", bsSingle},
                                               {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog},
                                               {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};

const FormEnum<TFormStyle> kFormStyles{
    {"fsNormal", fsNormal}, {"fsMDIChild", fsMDIChild}, {"fsMDIForm", fsMDIForm}, {"fsStayOnTop", fsStayOnTop}};

const FormEnum<TPosition> kPositions{{"poDesigned", poDesigned},
                                     {"poDefault", poDefault},
                                     {"poDefaultPosOnly", poDefaultPosOnly},
                                     {"poDefaultSizeOnly", poDefaultSizeOnly},
                                     {"poScreenCenter", poScreenCenter},
                                     {"poDesktopCenter", poDesktopCenter},
                                     {"poMainFormCenter", poMainFormCenter},
                                     {"poOwnerFormCenter", poOwnerFormCenter}};

const FormEnum<TTextLayout> kLayouts{{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};

// Serves both BevelOuter and BevelInner of TPanel, so the two accept the same names.
const FormEnum<TBevelCut> kBevelCuts{
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};

// Registers groups of named integers, each under a type name. Properties refer to a group by that
// same string, as Color does with "TColor", so the spelling must agree in both places; the
// compiler cannot check it.
void RegisterConstants(FormClasses& classes) {
  // The literals hold red in the low byte and blue in the high one, the reverse of the usual web
  // order. So clRed is 0x0000FF, clBlue is 0xFF0000, and clCream, 0xF0FBFF, is red 255, green 251,
  // blue 240.
  classes.Constants("TColor", {{"clBlack", clBlack},
                               {"clMaroon", 0x000080},
                               {"clGreen", 0x008000},
                               {"clOlive", 0x008080},
                               {"clNavy", clNavy},
                               {"clPurple", 0x800080},
                               {"clTeal", 0x808000},
                               {"clGray", clGray},
                               {"clSilver", 0xC0C0C0},
                               {"clRed", 0x0000FF},
                               {"clLime", 0x00FF00},
                               {"clYellow", 0x00FFFF},
                               {"clBlue", 0xFF0000},
                               {"clFuchsia", clFuchsia},
                               {"clAqua", 0xFFFF00},
                               {"clWhite", clWhite},
                               {"clMoneyGreen", 0xC0DCC0},
                               {"clSkyBlue", clSkyBlue},
                               {"clCream", 0xF0FBFF},
                               {"clMedGray", 0xA4A0A0},
                               {"clBtnFace", clBtnFace},
                               {"clWindow", clWindow},
                               {"clWindowText", clWindowText},
                               {"clBtnShadow", clBtnShadow},
                               {"clBtnHighlight", clBtnHighlight},
                               {"clInfoBk", clInfoBk},
                               {"clInfoText", clInfoText}});
  classes.Constants("TFontCharset", {{"ANSI_CHARSET", ANSI_CHARSET},
                                     {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                     {"SYMBOL_CHARSET", SYMBOL_CHARSET},
                                     {"RUSSIAN_CHARSET", RUSSIAN_CHARSET}});
  // The members that may stand in the brackets of Font.Style, as in [fsBold, fsItalic].
  classes.Constants("TFontStyles", {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
                                    {"fsStrikeOut", fsStrikeOut}});
  classes.Constants("TCursor", {{"crDefault", crDefault},
                                {"crNone", crNone},
                                {"crArrow", crArrow},
                                {"crCross", crCross},
                                {"crIBeam", crIBeam},
                                {"crHandPoint", crHandPoint}});
}

}  // namespace

// Used for both TLabel and TPanel below, and, unlike the tables above, reachable from other source
// files.
const FormEnum<TAlignment>& AlignmentIdentifiers() {
  // Built on the first call, so a caller that runs during static initialization does not depend on
  // the order in which source files are initialized.
  static const FormEnum<TAlignment> identifiers{
      {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
  return identifiers;
}

// Fills the class table that ReadForm searches. Each class gives the name of its parent, so a
// property stated once on a base serves the classes under it: Left on TControl reaches TLabel
// through TGraphicControl. Creatable is used for the classes that a description nests as children,
// Class for bases, the form and the font.
void RegisterPlatformClasses(FormClasses& classes) {
  RegisterConstants(classes);

  // A font is not a component: it has no parent class here and is reached through the Font object
  // of TControl, with paths such as Font.Size. If a description stores both Height and Size, their
  // setters run in stored order.
  classes.Class<TFont>("TFont", "")
      .Int("Charset", &TFont::SetCharset, "TFontCharset")
      .Int("Color", &TFont::SetColor, "TColor")
      .Int("Height", &TFont::SetHeight)
      .Text("Name", &TFont::SetName)
      .Int("Size", &TFont::SetSize)
      .Set<TFontStyles>("Style", &TFont::SetStyle, "TFontStyles");

  // Stated on the common base, so timers take a Tag as well as controls.
  classes.Class<TComponent>("TComponent", "").Int("Tag", [](TComponent& c, int v) { c.SetTag(v); });

  // What visual controls have in common. Font returns a reference to the control's own font, so
  // Font.Color changes that font in place instead of replacing it. The events take the name of a
  // handler that the form offers.
  classes.Class<TControl>("TControl", "TComponent")
      .Int("Left", &TControl::SetLeft)
      .Int("Top", &TControl::SetTop)
      .Int("Width", &TControl::SetWidth)
      .Int("Height", &TControl::SetHeight)
      .Int("ClientWidth", &TControl::SetClientWidth)
      .Int("ClientHeight", &TControl::SetClientHeight)
      .Enum("Align", &TControl::SetAlign, kAligns)
      .Text("Caption", &TControl::SetCaption)
      .Text("Text", &TControl::SetText)
      .Int("Color", &TControl::SetColor, "TColor")
      .Bool("ParentColor", &TControl::SetParentColor)
      .Object("Font", "TFont", [](TControl& c) -> TObject& { return c.Font(); })
      .Bool("ParentFont", &TControl::SetParentFont)
      .Int("Cursor", &TControl::SetCursor, "TCursor")
      .Text("Hint", &TControl::SetHint)
      .Bool("ShowHint", &TControl::SetShowHint)
      .Bool("ParentShowHint", &TControl::SetParentShowHint)
      .Bool("Visible", &TControl::SetVisible)
      .Bool("Enabled", &TControl::SetEnabled)
      .Event("OnClick", &TControl::OnClick)
      .Event("OnDblClick", &TControl::OnDblClick)
      .Event("OnMouseDown", &TControl::OnMouseDown)
      .Event("OnMouseUp", &TControl::OnMouseUp)
      .Event("OnMouseMove", &TControl::OnMouseMove)
      .Event("OnResize", &TControl::OnResize);

  // Focus and keyboard properties start at this level. A TLabel or TSpeedButton descends from
  // TGraphicControl instead, so giving one a TabOrder or OnKeyDown is a fault, reported as a
  // property that it does not have.
  classes.Class<TWinControl>("TWinControl", "TControl")
      .Int("TabOrder", &TWinControl::SetTabOrder)
      .Bool("TabStop", &TWinControl::SetTabStop)
      .Event("OnEnter", &TWinControl::OnEnter)
      .Event("OnExit", &TWinControl::OnExit)
      .Event("OnKeyDown", &TWinControl::OnKeyDown)
      .Event("OnKeyUp", &TWinControl::OnKeyUp)
      .Event("OnKeyPress", &TWinControl::OnKeyPress);
  // Adds no properties, but it is the link by which labels and speed buttons reach those of
  // TControl; without it their parent name would lead nowhere.
  classes.Class<TGraphicControl>("TGraphicControl", "TControl");
  // The same kind of link, from TPanel to TWinControl.
  classes.Class<TCustomControl>("TCustomControl", "TWinControl");

  // A form is the root, which already exists when reading starts, so the reader needs only its
  // class check and setters. TextHeight is accepted and dropped, so a description that stores it
  // still loads.
  classes.Class<TForm>("TForm", "TWinControl")
      .Enum("BorderStyle", &TForm::SetBorderStyle, kBorderStyles)
      .Enum("FormStyle", &TForm::SetFormStyle, kFormStyles)
      .Enum("Position", &TForm::SetPosition, kPositions)
      .Bool("AutoSize", &TForm::SetAutoSize)
      // The resolution the form was laid out at, and the height of a line in its font there: a
      // form laid out at another resolution would be scaled, which this library does not do.
      .Custom("PixelsPerInch",
              [](TObject&, const FormValue& value, const FormValueContext& context) {
                // The value is only compared, not stored on the form: a match changes nothing, and
                // a mismatch stops the reading at this property.
                if (context.ReadInt(value, {}) != ScreenPixelsPerInch)
                  context.Fail("forms laid out at another resolution than 96 pixels per inch are not scaled");
              })
      .Int("TextHeight", [](TForm&, int) {})
      .Event("OnCreate", &TForm::OnCreate)
      .Event("OnShow", &TForm::OnShow)
      .Event("OnHide", &TForm::OnHide)
      .Event("OnPaint", &TForm::OnPaint)
      .Event("OnClose", &TForm::OnClose)
      .Event("OnCloseQuery", &TForm::OnCloseQuery);

  // Enabled is stated again because a timer descends straight from TComponent and does not get the
  // one on TControl.
  classes.Creatable<TTimer>("TTimer", "TComponent")
      .Bool("Enabled", &TTimer::SetEnabled)
      .Int("Interval", [](TTimer& t, int v) { t.SetInterval(static_cast<unsigned>(v)); })
      .Event("OnTimer", &TTimer::OnTimer);

  // Alignment places the text horizontally and Layout vertically. AutoSize is stated here and on
  // TForm, not on TControl, so a panel does not accept it.
  classes.Creatable<TLabel>("TLabel", "TGraphicControl")
      .Enum("Alignment", &TLabel::SetAlignment, AlignmentIdentifiers())
      .Bool("AutoSize", &TLabel::SetAutoSize)
      .Bool("Transparent", &TLabel::SetTransparent)
      .Enum("Layout", &TLabel::SetLayout, kLayouts)
      .Bool("WordWrap", &TLabel::SetWordWrap)
      .Bool("ShowAccelChar", &TLabel::SetShowAccelChar);

  // The one creatable class here that descends from TWinControl, and so the one in which
  // ReadChildren can place nested controls. A control nested in a label or speed button is
  // refused.
  classes.Creatable<TPanel>("TPanel", "TCustomControl")
      .Enum("BevelOuter", &TPanel::SetBevelOuter, kBevelCuts)
      .Enum("BevelInner", &TPanel::SetBevelInner, kBevelCuts)
      .Int("BevelWidth", &TPanel::SetBevelWidth)
      .Int("BorderWidth", &TPanel::SetBorderWidth)
      .Enum("Alignment", &TPanel::SetAlignment, AlignmentIdentifiers());

  // Caption, Font and OnClick come from TControl, so only what is particular to the button is
  // added.
  classes.Creatable<TSpeedButton>("TSpeedButton", "TGraphicControl")
      .Bool("Flat", &TSpeedButton::SetFlat)
      .Bool("Transparent", &TSpeedButton::SetTransparent);
}
