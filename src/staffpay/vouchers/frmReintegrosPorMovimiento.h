#pragma once
// The vouchers one cash movement paid out, with their view, their person's
// current account and the settlement of what they have pending.

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmReintegrosPorMovimiento : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int Orden MEMBER Orden)
public:
    explicit frmReintegrosPorMovimiento(QWidget* padre = nullptr);

    int Orden = 0;

    vaSpread* grdReintegros;
    QPushButton* cmdRendir;
    QPushButton* cmdCuentaCorriente;
    QPushButton* cmdConsultar;
    QPushButton* cmdVolver;

    void CargarLista();
    void FijarRendir();
    void Consultar();
    void CuentaCorriente();
    void Rendir();

protected:
    bool Form_Load() override;

private:
    QString Dato(const char* encabezado) const;
    bool m_puedeRendir = false;
};
