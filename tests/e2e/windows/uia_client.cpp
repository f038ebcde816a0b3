// A UI Automation client for the tests under Wine, from another process as a screen reader is,
// with the client functions that Wine 8 implements (it registers no IUIAutomation object):
//   uia_client tree TITLE    the tree of the top-level window named TITLE, one element a line:
//                            depth, control type, automation id, name, "= value" (UTF-8)
//   uia_client check TITLE   the tree, and again once the settings are shown; an edit box held
//                            while they are hidden, what it answers then, and the tree again;
//                            what the window's element answers after the window closed.
//                            The test does each step with the pointer when the client says so.
// Wine 8 answers no bounding rectangle (E_NOTIMPL), no pattern's property such as a value, and no
// pattern (UiaGetPatternProvider is missing), and its COM deadlocks the program now and then
// where the last reference of an element goes while another is handed out, or after a few client
// processes have come and gone: a test asks everything from one process, which keeps every
// element it got until it ends, and the patterns are tested in-process.
#include <windows.h>
#include <ole2.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

DECLARE_HANDLE(HUIANODE);

enum NavigateDirection { kParent = 0, kNextSibling = 1, kFirstChild = 3 };
struct UiaCondition {
  int ConditionType;  // 0: true
};
struct UiaCacheRequest {
  UiaCondition* ViewCondition;
  int Scope;  // 1: the element
  int* Properties;
  int PropertyCount;
  int* Patterns;
  int PatternCount;
  int ElementMode;  // 1: full
};

using NodeFromHandleFn = HRESULT(WINAPI*)(HWND, HUIANODE*);
using GetPropertyValueFn = HRESULT(WINAPI*)(HUIANODE, int, VARIANT*);
using NavigateFn = HRESULT(WINAPI*)(HUIANODE, int, UiaCondition*, UiaCacheRequest*, SAFEARRAY**, BSTR*);
using NodeFromVariantFn = HRESULT(WINAPI*)(VARIANT*, HUIANODE*);

constexpr int kControlType = 30003;
constexpr int kName = 30005;
constexpr int kAutomationId = 30011;
constexpr int kValue = 30045;

NodeFromHandleFn nodeFromHandle;
GetPropertyValueFn getPropertyValue;
NavigateFn navigate;
NodeFromVariantFn nodeFromVariant;

template <class Function>
void Load(HMODULE module, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  if (!function) {
    std::fprintf(stderr, "uia_client: no %s\n", name);
    std::exit(3);
  }
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring Text(HUIANODE node, int property, HRESULT* result = nullptr) {
  VARIANT value;
  VariantInit(&value);
  HRESULT hr = getPropertyValue(node, property, &value);
  if (result) *result = hr;
  std::wstring text = SUCCEEDED(hr) && value.vt == VT_BSTR && value.bstrVal ? value.bstrVal : L"";
  VariantClear(&value);
  return text;
}

int Number(HUIANODE node, int property) {
  VARIANT value;
  VariantInit(&value);
  int number = SUCCEEDED(getPropertyValue(node, property, &value)) && value.vt == VT_I4 ? value.lVal : -1;
  VariantClear(&value);
  return number;
}

// The element next to node in a direction, or nullptr.
HUIANODE Step(HUIANODE node, int direction) {
  UiaCondition all{0};
  UiaCacheRequest request{&all, 1, nullptr, 0, nullptr, 0, 1};
  SAFEARRAY* data = nullptr;
  BSTR structure = nullptr;
  if (FAILED(navigate(node, direction, &all, &request, &data, &structure)) || !data) return nullptr;
  SysFreeString(structure);
  LONG at[2] = {0, 0};
  VARIANT element;
  VariantInit(&element);
  HUIANODE next = nullptr;
  // Neither the copy nor the array is freed: no element's last reference goes (see above).
  if (SUCCEEDED(SafeArrayGetElement(data, at, &element))) nodeFromVariant(&element, &next);
  return next;
}

void Walk(HUIANODE node, int depth, std::vector<std::pair<int, HUIANODE>>& out) {
  out.push_back({depth, node});
  for (HUIANODE child = Step(node, kFirstChild); child; child = Step(child, kNextSibling)) Walk(child, depth + 1, out);
}

std::string Line(HUIANODE node, int depth) {
  std::string line = std::to_string(depth) + " " + std::to_string(Number(node, kControlType)) + " " +
                     Utf8(Text(node, kAutomationId)) + " " + Utf8(Text(node, kName));
  std::wstring value = Text(node, kValue);
  if (!value.empty()) line += " = " + Utf8(value);
  return line;
}

std::string Tree(HUIANODE root) {
  std::vector<std::pair<int, HUIANODE>> all;
  Walk(root, 0, all);
  std::string tree;
  for (auto& [depth, node] : all) tree += Line(node, depth) + "\n";
  return tree;
}

// Asks again every 100 ms, for up to 20 s, until the answer is another than before.
template <class Ask>
auto Changed(const decltype(std::declval<Ask>()())& before, Ask ask) {
  auto now = ask();
  for (int i = 0; i < 200 && now == before; ++i) {
    Sleep(100);
    now = ask();
  }
  return now;
}

void Say(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

std::string Hex(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

// Each step says what it waits for, on a line of its own, and the test does it with the X
// server's pointer: the client sees the program as a screen reader would while a person uses it.
int Check(HWND window, HUIANODE root) {
  const std::string compact = Tree(root);
  Say("compact:\n" + compact + "waiting for the settings to show\n");
  const std::string wide = Changed(compact, [&] { return Tree(root); });
  Say("widened:\n" + wide);

  HUIANODE edit = nullptr;
  std::vector<std::pair<int, HUIANODE>> all;
  Walk(root, 0, all);
  for (auto& [depth, node] : all)
    if (!edit && Number(node, kControlType) == 50004) edit = node;
  if (!edit) return Say("no edit box\n"), 1;
  Say("held " + Utf8(Text(edit, kName)) + "\nwaiting for the settings to hide\n");
  // Wine passes the provider's UIA_E_ELEMENTNOTAVAILABLE on as an empty answer, Windows as the
  // error: either way the box no longer gives its name.
  HRESULT gone = S_OK;
  for (int i = 0; i < 200 && SUCCEEDED(gone) && !Text(edit, kName, &gone).empty(); ++i) Sleep(100);
  Say("the held box answers " + (FAILED(gone) ? Hex(gone) : "\"" + Utf8(Text(edit, kName)) + "\"") + "\n");
  // The box has gone, so the settings are hidden: one look at the tree, as few calls as can be.
  Say("compact again:\n" + Tree(root));

  Say("waiting for the close\n");
  for (int i = 0; i < 300 && IsWindow(window); ++i) Sleep(100);
  if (IsWindow(window)) return Say("the window stays\n"), 1;
  HRESULT closed = S_OK;
  const std::wstring name = Text(root, kName, &closed);
  Say("after the close the window answers " + (FAILED(closed) ? std::string("an error") : "\"" + Utf8(name) + "\"") + "\n");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: uia_client tree|check TITLE\n");
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
  if (!core) return 3;
  Load(core, "UiaNodeFromHandle", nodeFromHandle);
  Load(core, "UiaGetPropertyValue", getPropertyValue);
  Load(core, "UiaNavigate", navigate);
  Load(core, "UiaHUiaNodeFromVariant", nodeFromVariant);
  const std::wstring command = argv[1];
  HWND window = FindWindowW(nullptr, argv[2]);
  HUIANODE root = nullptr;
  if (!window || FAILED(nodeFromHandle(window, &root)) || !root) {
    std::fprintf(stderr, "uia_client: no window of that name, or no element for it\n");
    return 1;
  }
  if (command == L"tree") {
    Say(Tree(root));
    return 0;
  }
  if (command == L"check") return Check(window, root);
  std::fprintf(stderr, "uia_client: unknown command\n");
  return 2;
}
