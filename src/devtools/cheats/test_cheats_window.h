/*
 * Adds a title and a content node to a window with a close button. Init sets the title, after
 * which the Initialise methods add rows and, for check boxes and labels, hand back what updates
 * them later.
 */
#pragma once

#include <string>

#include "devtools/cheats/cheat_rows.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

// A scrolling page of developer's rows, filled by TestCheatsHelper. Rows are refused before Init.
class TestCheatsWindow : public WindowWithCloseButton {
 public:
  void Init(const std::string& title);
  CheckBoxWithButtonUI::Switch InitialiseCheckBoxAndButton(bool status, const std::string& name,
                                                           CheckBoxWithButtonUI::Switch requestedAction);
  void InitialiseButton(const std::string& name, Action action);
  TextLabelUI* InitialiseTextLabel(const std::string& text);
  // Lets TestCheatsHelper close the page from code, through the inherited handler.
  void CloseWindow() { OnWindowClose(); }

 private:
  void Bind(Binder& bind) override;
  template <class Row>
  Row* AddRow(std::string_view rowTemplate);

  Ref<Text> _header;
  Ref<Node> _contentEntryPoint;
  bool _inited = false;
};

}  // namespace bw
