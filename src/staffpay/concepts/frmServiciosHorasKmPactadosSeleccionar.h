#pragma once
// "Seleccionar Horas / Km": right after a service is derived, the agreed
// hours and kilometres its company keeps for the service's ends, of which
// the user picks one of each per service; the choice becomes the service's
// agreed values. Not shown when nothing is offered.

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosHorasKmPactadosSeleccionar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Doble MEMBER Doble)
    Q_PROPERTY(int ServicioID MEMBER ServicioID)
    Q_PROPERTY(int ServicioId2 MEMBER ServicioId2)
public:
    explicit frmServiciosHorasKmPactadosSeleccionar(QWidget* padre = nullptr);

    bool Doble = false;
    int ServicioID = 0;
    int ServicioId2 = -1;

    // The entry of the deriving windows: loads, shows when something is
    // offered, saves when the user accepts, and unloads the window.
    Q_INVOKABLE void ObtenerHorasKmPactados(int servicioId, int servicioId2, bool doble);
    // The panels of one service or two (Doble) and their offers loaded; true when something is offered.
    bool Design() override;

    struct Servicio {
        QLabel *txtEmpresa, *txtServicio, *txtFecha, *txtHorasAntes, *txtKmAntes, *txtHorasDespues, *txtKmDespues;
        vaSpread *grdHoras, *grdKm;
    };
    Servicio Uno, Dos;
    vaSpread *grdHorasPactadas, *grKmPactados, *grHorasPactadas2, *grKmPactados2;
    QWidget *fraServicio2, *fraBotonesDoble, *fraBotonesSimple;
    QPushButton *cmdAceptar, *cmdCancelar, *cmdAceptarSimple, *cmdCancelarSimple;

    // Loads the design answer into the labels and grids; true when a grid has a row.
    bool Cargar2();
    bool HayCambios() const;
    bool HayCambiosSinGuardar() const override { return HayCambios(); }
    void Aceptar();
    void Cancelar();
    // Sends the changed services' values; false when the server refused them.
    bool Grabar();
    void Tildar(vaSpread* grilla, int fila);

    static constexpr int kColSel = 1, kColValor = 2, kColComentario = 3, kColId = 4;

protected:
    bool Form_Load() override;

private:
    Servicio Armar(const char* sufijo, vaSpread* horas, vaSpread* km);
    void Llenar(vaSpread* grilla, const char* valor);
    bool Cambio(const Servicio& s) const;

    bool m_ocupado = false;
};
