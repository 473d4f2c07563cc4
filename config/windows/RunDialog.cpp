#include "RunDialog.h"

#include "InMemoryTemplate.h"
#include "Resources.h"

INT_PTR RunDialog(HWND owner, int templateId, DLGPROC procedure, void* param) {
    const DialogTemplate* table = DialogResource(templateId);
    if (table == nullptr) return -1;
    const InMemoryTemplate dialog(*table);
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), owner, procedure,
                                   reinterpret_cast<LPARAM>(param));
}
