// The main window's panel with its three buttons, read with their stored properties from the
// compiled-in main window description (the other controls of the window are left out).
#pragma once

#include <string>
#include <vector>

#include "controls/ButtonComps.h"
#include "controls/XPPanel.h"
#include "platform/forms/FormReader.h"
#include "tests/support/HeadlessApp.h"

// Stands in for the main window: it offers the handlers that the description names.
class TButtonsForm : public TForm {
 public:
  using TForm::TForm;
  void SelButton1Click(TObject* Sender) { Log("SelButton1Click", Sender); }
  void SetupButtonClick(TObject* Sender) { Log("SetupButtonClick", Sender); }
  void PauseButtonClick(TObject* Sender) { Log("PauseButtonClick", Sender); }
  void XPPanelMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) { Log("XPPanelMouseDown", Sender); }

  std::vector<std::string> calls;

 private:
  void Log(const char* handler, TObject* sender) {
    auto* component = dynamic_cast<TComponent*>(sender);
    calls.push_back(std::string(handler) + "(" + (component ? component->Name() : std::string("?")) + ")");
  }
};

// Reads XPPanel and its TSelButton children from the description into form.
inline void ReadMainWindowButtons(TButtonsForm& form) {
  FormNode root = ParseFormDescription(FormResourceText("TMainForm"));
  FormNode description{root.Name, "TForm", {}, {}, root.Line};
  for (const FormNode& child : root.Children) {
    if (child.Name != "XPPanel") continue;
    FormNode panel = child;
    std::erase_if(panel.Children, [](const FormNode& c) { return c.ClassName != "TSelButton"; });
    description.Children.push_back(panel);
  }
  FormClasses classes;
  RegisterPlatformClasses(classes);
  RegisterXPPanel(classes);
  RegisterButtonComps(classes);
  FormHandlers handlers;
  handlers.Add("SelButton1Click", &form, &TButtonsForm::SelButton1Click);
  handlers.Add("SetupButtonClick", &form, &TButtonsForm::SetupButtonClick);
  handlers.Add("PauseButtonClick", &form, &TButtonsForm::PauseButtonClick);
  handlers.Add("XPPanelMouseDown", &form, &TButtonsForm::XPPanelMouseDown);
  ReadForm(form, description, classes, handlers);
}
