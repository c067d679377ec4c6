#pragma once
// The second model editor, kept for the models made with it: the current
// editor's calendar, one row of day marks per year, without the fields the
// current one added (Modelos_InsUpd12).

#include "planning/model_editor/frmModelosABM4.h"

class frmModelosABM3 : public frmModelosABM4 {
    Q_OBJECT
public:
    explicit frmModelosABM3(QWidget* padre = nullptr);
};
