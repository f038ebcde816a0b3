/*
 * Sets up and takes down a headless application for tests; the backend must be current before the
 * application is created.
 */
#include "tests/support/HeadlessApp.h"

#include <stdexcept>

#include "platform/widgets/MessageDialog.h"

HeadlessApp::HeadlessApp(TScale scale) : backend_(scale) {
  SetCurrentBackend(&backend_);
  TMessageDialog::Install();
  application_ = std::make_unique<TApplication>();
}

// The application goes first, with its forms, while their backend still exists. The current
// backend is cleared before backend_ is destroyed.
HeadlessApp::~HeadlessApp() {
  application_.reset();
  SetCurrentBackend(nullptr);
}

HeadlessWindow& HeadlessApp::WindowOf(const TForm& form) {
  auto* window = dynamic_cast<HeadlessWindow*>(form.Window());
  if (!window) throw std::logic_error("the form has no headless window; show it first");
  return *window;
}

TForm* HeadlessApp::ShowForm(int width, int height, int left, int top) {
  auto* form = new TForm(application_.get());
  form->SetBounds(left, top, width, height);
  form->Show();
  return form;
}
