#pragma once
// What the template dialog (frmPlantillasEstadosAplicar) uses of the month
// calendar that opened it: its grid, the kind of each day column, the
// colours of days without a state, whether it is editing, and the switch
// into its editing state. The calendar implements it; the dialog writes the
// applied days straight into the grid through it.

#include <QColor>

class vaSpread;

class CalendarioEstados {
public:
    virtual ~CalendarioEstados() = default;

    virtual vaSpread* GrillaFrancos() const = 0;
    virtual bool EsFeriado(int col) const = 0;
    virtual bool EsDomingo(int col) const = 0;
    virtual QColor ColorFeriados() const = 0;
    virtual QColor ColorDomingos() const = 0;
    // Its "&Aceptar" is enabled: it is editing.
    virtual bool EnEdicion() const = 0;
    virtual void HabilitarSeleccion(bool habilitar, bool limpiarGrilla) = 0;
};
