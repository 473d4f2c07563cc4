#pragma once

#include <windows.h>

#include <vector>

#include "DialogTemplate.h"

// A DLGTEMPLATE with its DLGITEMTEMPLATEs, made from one of the shared dialog tables, for
// DialogBoxIndirectParamW. Windows itself then converts the dialog units with the table's font.
// The controls that take the focus come first, in the table's tab order, since a template's
// order is its tab order; the others follow in the table's order.
class InMemoryTemplate {
  public:
    explicit InMemoryTemplate(const DialogTemplate& dialog);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words.data()); }

  private:
    void AppendText(const char* utf8);
    void AlignToDword();
    void AppendControl(const ControlTemplate& control, bool takesFocus);

    std::vector<WORD> words;
};
