#pragma once
// The first fixed-seat dialog of a model (the model editors open the
// current one, frmModelosButacasFijas2): that dialog with the older save
// calls (Agencias_Stock_Tmp_Alta3 rows and Agencias_Stock_Alta), where a
// removal that clears the mass-selection box leaves the seats as they are
// and a failed clearing of the session's rows stops the save.

#include "planning/model_options/frmModelosButacasFijas2.h"

class frmModelosButacasFijas : public frmModelosButacasFijas2 {
    Q_OBJECT
public:
    explicit frmModelosButacasFijas(QWidget* padre = nullptr);

private:
    static Variante Primera();
};
