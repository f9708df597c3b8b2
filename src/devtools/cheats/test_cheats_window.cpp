/*
 * Fills a developer's page with rows made from templates under its content node. Init sets the
 * title and opens the page to rows; the Initialise methods then go through AddRow, which answers
 * null before that, so each checks its row before using it.
 */
#include "devtools/cheats/test_cheats_window.h"

#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"

namespace bw {

void TestCheatsWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_header, "Header");
  bind.Child(_contentEntryPoint, "Content");
}

void TestCheatsWindow::Init(const std::string& title) {
  _header->SetText(title);
  _inited = true;
}

// Defined here and not in the header because only the methods below use it.
template <class Row>
Row* TestCheatsWindow::AddRow(std::string_view rowTemplate) {
  if (_inited) return &Instantiate<Row>(rowTemplate, *_contentEntryPoint);
  Log::Info("Init window first!");
  return nullptr;
}

CheckBoxWithButtonUI::Switch TestCheatsWindow::InitialiseCheckBoxAndButton(
    bool status, const std::string& name, CheckBoxWithButtonUI::Switch requestedAction) {
  auto* row = AddRow<CheckBoxWithButtonUI>("devtools/check_box_row");
  // A refused row gives an empty Switch, which the caller must not call.
  return row ? row->Initialise(status, name, std::move(requestedAction)) : nullptr;
}

void TestCheatsWindow::InitialiseButton(const std::string& name, Action action) {
  if (auto* row = AddRow<ButtonUI>("devtools/button_row")) row->Initialise(name, std::move(action));
}

TextLabelUI* TestCheatsWindow::InitialiseTextLabel(const std::string& text) {
  auto* row = AddRow<TextLabelUI>("devtools/label_row");
  if (row) row->UpdateText(text);
  return row;
}

}  // namespace bw
