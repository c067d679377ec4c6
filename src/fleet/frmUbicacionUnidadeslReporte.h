#pragma once
// "Ubicación de Unidades por Agencias de Tráfico": prints where the buses are
// on one day, seen from the stops of a traffic agency: those arriving there
// (by destination) or leaving from there (by origin), for the services of one
// company or of all. Opened modally by the services-on-sale board with
// AgenciaTrafico (its traffic-agency combo text); it returns nothing.

#include <QVariant>

#include "ui/ReporteUbicacionAgencias.h"

class frmUbicacionUnidadeslReporte : public ReporteUbicacionAgencias {
    Q_OBJECT
    Q_PROPERTY(QVariant ObjetoCrystal MEMBER ObjetoCrystal)
public:
    explicit frmUbicacionUnidadeslReporte(QWidget* padre = nullptr);

    // Kept; the report runs on the main window's control.
    QVariant ObjetoCrystal;
};
