#pragma once
// The earlier stop-closing screen of a dated service: the sections closed
// for sale (for every agency) as a list of origin/destination pairs picked
// from the journey, one release time for the whole save and its scope, and
// the history of the closures. "Aplicar" saves the list for the departures
// of the service code in the date range, writes the board's Exito and loads
// the screen again. No window opens it.
//
//   auto v = RegistroVentanas::Crear("frmServiciosInhabilitarP", tablero);
//   v->Fijar("Empresa", empresa).Fijar("Servicio", codigo).Fijar("Fecha", "dd/mm/yyyy hh:nn");
//   Plataforma::MostrarModal(v.get());

#include <QDateTime>

#include "services/tools/InhabilitacionParadas.h"

class CuadroCombo;
class QPushButton;
class vaSpread;

class frmServiciosInhabilitarP : public InhabilitacionParadas {
    Q_OBJECT
public:
    explicit frmServiciosInhabilitarP(QWidget* padre = nullptr);

    // Columns of the pairs list.
    enum ColumnaTramo { kOrigen = 1, kDestino, kOrdenOrigen, kCodOrigen, kCodDestino };

    CuadroCombo* cmbSeleccion;
    vaSpread* grdRecorrido;
    vaSpread* grdInhabilitados;
    vaSpread* grdHistorico;
    vaSpread* grdNuevaCargar;
    QPushButton* cmdAgregar;
    QPushButton* cmdAgregarCombinaciones;
    QPushButton* cmdQuitar;
    QPushButton* cmdQuitarCombinaciones;
    QPushButton* cmdBuscar;
    QPushButton* cmdAplicar;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void VaciarGrillas();
    void CargarPantalla();
    void CargarRecorrido();
    void CargarInhabilitados();
    void CargarNuevaCargar();
    void ColorearNuevaCargar(int col, int fila);
    int OrdenDeParada(const QString& parada) const;
    bool YaIngresado(const QString& origen, const QString& destino) const;
    void AgregarFila(const QString& origen, const QString& destino, int ordenOrigen, const QString& codOrigen,
                     const QString& codDestino);
    void AgregarTramo();
    void AgregarCombinaciones();
    // The removal mark of a row: a new row is deleted, a stored one toggles.
    void QuitarFila(int fila);
    void QuitarTramo();
    void QuitarCombinaciones();
    void BuscarHistorico();
    void GrabarTramos();

    QDateTime m_salida;
};
