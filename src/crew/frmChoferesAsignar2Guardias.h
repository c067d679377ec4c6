#pragma once
// "Guardias": the open guard shifts of a staff member that an assignment will
// close, under the crew-assignment dialog's question. The caller sets the
// label's text, calls FormatearGrilla and CargarDatosIniciales (from the
// rows its query left in the application object), may read the hidden
// columns, shows it modally and reads Aceptar.

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmChoferesAsignar2Guardias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Aceptar MEMBER Aceptar)
public:
    explicit frmChoferesAsignar2Guardias(QWidget* padre = nullptr);

    bool Aceptar = false;

    // Nine columns: "id", "Emp", "O.Traf", "Código", "Descripción", "Desde",
    // "Hasta", "FechaSalida", "Servicio"; the first and the last two hidden.
    void FormatearGrilla();
    // One row per buffered row of the application object, from its current row.
    void CargarDatosIniciales();

    QLabel* Label;
    vaSpread* grdEmpleados;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
};
