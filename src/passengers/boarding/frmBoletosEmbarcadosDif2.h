#pragma once
// "Diferencias de importes con boletos embarcados": the tickets and pass
// coupons of a boarding save whose boarded amount differs from the amount
// accounted for, as the save's answer lists them. The save loads them from
// the answer's pending result set and shows the dialog only when there are
// any; "&Volver" closes it.

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmBoletosEmbarcadosDif2 : public Ventana {
    Q_OBJECT
public:
    explicit frmBoletosEmbarcadosDif2(QWidget* padre = nullptr);

    // Loads the result set pending on the session's statement; true when it had rows.
    bool HayDiferencias();

    vaSpread* grdDiferencias;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void CargarDiferencias();
    void FormatearGrilla();
};
