// A headless backend with a fresh application object, for tests of forms and controls.
#pragma once

#include <memory>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/backend/headless/HeadlessBackend.h"

class HeadlessApp {
 public:
  // scale: the screen's pixels per unit (see HeadlessBackend).
  explicit HeadlessApp(TScale scale = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  HeadlessBackend& Backend() { return backend_; }
  TApplication& App() { return *application_; }
  // The headless window of a shown form.
  static HeadlessWindow& WindowOf(const TForm& form);
  // A form owned by the application, of the given client size, at (left, top), shown.
  TForm* ShowForm(int width, int height, int left = 100, int top = 100);

 private:
  HeadlessBackend backend_;
  std::unique_ptr<TApplication> application_;
};
