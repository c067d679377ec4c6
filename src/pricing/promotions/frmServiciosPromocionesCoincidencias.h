#pragma once
// "Promociones coincidentes o solapadas": the templates of the company that
// coincide with or overlap the one whose services are being searched, as the
// search's first result set lists them. Shown only when there is one; the
// search stops after it.

#include <optional>

#include "app/Llamada.h"
#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosPromocionesCoincidencias : public Ventana {
    Q_OBJECT
public:
    explicit frmServiciosPromocionesCoincidencias(QWidget* padre = nullptr);

    // The whole search call, or Sentencia::Pendiente() for one already run.
    std::optional<Sentencia> sql;
    // Lists the first result set of the call, its statement left open for
    // the caller's further reads, and shows the window when it has rows.
    void Verificar();

    // Runs the search through the window: true when templates overlap (the
    // user has seen them), false when the caller may go on reading.
    static bool HayPromocionesCoincidentes(const Llamada& busqueda, QWidget* padre);

    QLabel* lblCoinciden;
    QLabel* lblSolapar;
    vaSpread* grdPromociones;
    QPushButton* cmdVolver;
};
