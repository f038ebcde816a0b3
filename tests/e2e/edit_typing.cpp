// Two edit boxes with the main window's settings on a sky-blue panel, run on the real backend
// for the end-to-end test. Prints "change NAME [TEXT]" (UTF-8) for every OnChange.
#include <cstdio>

#include "controls/XPEdit.h"
#include "platform/ui/Form.h"
#include "platform/widgets/Panel.h"
#include "platform/text/Text1251.h"
#include "tests/e2e/FormProgram.h"
#include "tests/app/MainWindowEditLook.h"

namespace {

class TEditForm : public TForm {
 public:
  explicit TEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetCaption("Zorvik edit e2e");
    SetBounds(200, 180, 130, 41);

    auto* panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetBounds(0, 0, 130, 41);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clSkyBlue);
    AddEdit(panel, "Edit1", 10);
    AddEdit(panel, "Edit2", 70);
  }

 private:
  void AddEdit(TWinControl* parent, const AnsiString& name, int left) {
    auto* edit = new TXPEdit(this);
    edit->SetName(name);
    edit->SetParent(parent);
    edit->SetBounds(left, 10, 50, 19);
    edit->SetCursor(crIBeam);
    SetMainWindowEditLook(*edit);
    edit->SetText("");
    edit->OnChange = [edit](TObject*) {
      std::printf("change %s [%s]\n", edit->Name().c_str(), AnsiToUtf8(edit->Text()).c_str());
      std::fflush(stdout);
    };
  }
};

}  // namespace

int main() { return RunFormProgram<TEditForm>("edit_typing", "Zorvik edit e2e", true); }
