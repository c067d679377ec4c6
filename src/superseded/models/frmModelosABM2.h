#pragma once
// The first model editor, kept for the models made with it: its calendar
// keeps one string of day marks per month for every year and sends them in
// the save call (Modelos_InsUpd11).

#include "planning/model_editor/frmModelosABM4.h"

class frmModelosABM2 : public frmModelosABM4 {
    Q_OBJECT
public:
    explicit frmModelosABM2(QWidget* padre = nullptr);
};
