#pragma once
// The manifest header of a dated international service: the bus, the border
// crossing, the consignee and up to three drivers and one auxiliary with
// their identity data; one call loads it with its lists, another stores it,
// the chassis number fills the bus, and the crew's entry/exit cards print.

#include "passengers/international/Tripulacion.h"
#include "passengers/international/CabeceraPasajeros.h"

class QGroupBox;
class fpDateTime;
class fpText;

class frmServiciosPasajeroIntCab : public CabeceraPasajeros {
    Q_OBJECT
public:
    explicit frmServiciosPasajeroIntCab(QWidget* padre = nullptr);


    QGroupBox* fraCabecera;
    QGroupBox* fraDatos;
    // Per crew member: drivers 1 to 3, then the auxiliary (index 3).
    fpText* fpNombre[4];
    fpDateTime* fpNacimiento[4];

    // The one store call; true when the server took it.
    bool GrabarCabecera() override;

    // Crew checks: 1 complete, 0 empty, -1 an item missing (told, its field focused).
    bool HayDatosTripulacion() const;
    int ValidarTripulante(int miembro);
    int ValidarConductor1() { return ValidarTripulante(0); }
    int ValidarConductor2() { return ValidarTripulante(1); }
    int ValidarConductor3() { return ValidarTripulante(2); }
    int ValidarAuxiliar() { return ValidarTripulante(3); }

    // The crew's entry/exit cards.
    void ImprimirTarjetasES() override;
    // One country's crew cards; the number of cards printed.
    int ImprimirTarjetasTripulacion(class TarjetaMigratoria& tarjetas, const QString& formato, bool esUltima);

protected:
    bool Form_Load() override;

private:
    void CargarListas();
    void CargarCabecera();
    void HabilitarControles(bool habilitado);
    QString Item(int miembro, int item) const;
    QWidget* CampoItem(int miembro, int item) const;
    CamposTripulante Tripulante(int miembro) const override;
    Tripulacion::Miembros Miembros() const;
    static QString TextoFecha(const fpDateTime* campo);
    int m_estado[4] = {0, 0, 0, 0};
};
