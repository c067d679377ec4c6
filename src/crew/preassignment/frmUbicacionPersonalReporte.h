#pragma once
// "Ubicación de Personal por Agencias de Tráfico": prints where the crews are
// on one day: the staff who arrive at (by destination) or leave from (by
// origin) the stops of one traffic agency, for the services of one company
// or of all. Opened modally by the services-on-sale board with
// AgenciaTrafico (its traffic-agency combo text); it returns nothing.

#include "ui/ReporteUbicacionAgencias.h"

class frmUbicacionPersonalReporte : public ReporteUbicacionAgencias {
    Q_OBJECT
public:
    explicit frmUbicacionPersonalReporte(QWidget* padre = nullptr);
};
