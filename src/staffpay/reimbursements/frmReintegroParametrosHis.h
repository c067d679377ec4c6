#pragma once
// The saved versions of a company's expense parameters, to pick one to consult.

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmReintegroParametrosHis : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Selecciono MEMBER Selecciono)
public:
    explicit frmReintegroParametrosHis(QWidget* padre = nullptr);

    QString Empresa;
    // The version chosen; "0" when none.
    QString Selecciono = QStringLiteral("0");

    vaSpread* grdHistorial;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdVolver;

    void SeleccionarVersion(int fila);

protected:
    bool Form_Load() override;
};
