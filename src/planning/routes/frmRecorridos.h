#pragma once
// The journeys of one company that pass through up to four stops, with the
// points of the selected one: add, modify (limited to the waits while dated
// services run it, after a warning while models use it), delete one nothing
// uses, inactivate with a comment, activate again, and print.

#include <QString>
#include <memory>

#include "CatalogosPlanificacion.h"
#include "ui/Ventana.h"

class CuadroCombo;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class ListaCatalogo;
class vaSpread;

class frmRecorridos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmRecorridos(QWidget* padre = nullptr);
    ~frmRecorridos() override;

    QString Empresa;
    bool Exito = false;
    qint32 ParametroReporte = 0;
    qint32 PermiteTramosNegativos = 0;
    bool ModificacionCancelada = false;

    CuadroCombo* Co_PtoEmb;
    CuadroCombo* Co_PtoEmb1;
    CuadroCombo* Co_PtoDes;
    CuadroCombo* Co_PtoDes1;
    QPushButton* cmdSeleccionarPunto1;
    QPushButton* cmdSeleccionarPunto2;
    QPushButton* cmdSeleccionarPunto3;
    QPushButton* cmdSeleccionarPunto4;
    QCheckBox* chkInActivo;
    QPushButton* B_Buscar;
    vaSpread* Gr_CodReRuK;
    vaSpread* GR_MaeCam;
    QLabel* Label7;
    QLabel* lblBusqueda;
    QPushButton* B_CamAlt;
    QPushButton* B_CamMod;
    QPushButton* cmdEliminar;
    QPushButton* cmdInActivar;
    QPushButton* cmdActivar;
    QPushButton* cmdImprimir;
    QMenu* SSActiveToolBars1;
    QAction* ID_ImprimirTodo;
    QAction* ID_ImprimirSel;
    QAction* ID_ImprimirBusqueda;
    QPushButton* B_CamVol;
    CatalogosPlanificacion::ReporteCatalogo Reporte;

    void Buscar();
    void ImprimirRecorridos(const QString& tipo);

protected:
    bool Form_Load() override;

private:
    // What the in-use check tells the command.
    enum class Uso { Libre, Detener, SoloEsperas };

    CuadroCombo* Punto(int i) const;
    QString CodigoPunto(int i) const;
    void BuscarRecorridos();
    void CargarParadasRecorrido(int fila);
    void MarcarParadasBuscadas();
    bool HayFilaSeleccionada();
    QString Dato(const QString& columna, int fila) const;
    Uso RecorridoEnUso(const QString& codigo, bool paraEliminar);
    bool RecorridoEnCurso(const QString& codigo);
    void Agregar();
    void Modificar();
    void EliminarRecorrido();
    void InactivarRecorrido();
    void ActivarRecorrido();
    void BuscarSiHayPuntos();
    // The list read again after a command, the same journey chosen (or none) and its stops shown.
    void ReleerRecorridos();

    ListaCatalogo* Lista;
};
