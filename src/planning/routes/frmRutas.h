#pragma once
// The routes of one company with the stops of the route in the active row:
// add (starting from the highlighted route), modify, delete a route no
// journey runs on, and print one route or all of them.

#include <QString>
#include <memory>

#include "CatalogosPlanificacion.h"
#include "ui/Ventana.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class ListaCatalogo;
class vaSpread;

class frmRutas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmRutas(QWidget* padre = nullptr);
    ~frmRutas() override;

    QString Empresa;

    vaSpread* GR_MaeRut;
    vaSpread* GR_PunRut;
    QLabel* Label7;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdEliminar;
    QPushButton* cmdImprimir;
    QMenu* SSActiveToolBars1;
    QAction* ID_ImprimirTodo;
    QAction* ID_ImprimirSel;
    QPushButton* B_RutVol;
    CatalogosPlanificacion::ReporteCatalogo Reporte;

    // Prints every route of the company or the one in the active row.
    void ImprimirRutas(bool todas);

protected:
    bool Form_Load() override;

private:
    void CargarRutas();
    void CargarGrillaParadas(const QString& ruta);
    void FormatearGrillaParadas();
    QString RutaDeFila(int fila) const;
    void ParadasDeLaFilaActiva();
    // The list read again after a command, the same route chosen.
    void ReleerRutas();
    void Agregar();
    void Modificar();
    void EliminarRuta();

    ListaCatalogo* Lista;
};
