#pragma once
// "Viajes Especiales - Registro de Eventos": the day's sheet of special-trip
// contract services of one company (generated service, legs, bus and
// drivers) on which the traffic office records the real times, coach and
// order numbers, observations, a traffic reference and a deleted mark; the
// rows are saved as one batch and the sheet prints in a reduced (control)
// or a complete format.

#include <QHash>
#include <QPointer>
#include <QStringList>

#include "ui/Ventana.h"

class CuadroCombo;
class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class fpDateTime;
class fpDoubleSingle;
class vaSpread;

class frmViajesEspecialesContratoServiciosEventos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString EmpresaCodigo MEMBER EmpresaCodigo)
    Q_PROPERTY(QString EmpresaNombre MEMBER EmpresaNombre)
public:
    explicit frmViajesEspecialesContratoServiciosEventos(QWidget* padre = nullptr);

    QPointer<QObject> ObjetoCrystal;
    QString EmpresaCodigo, EmpresaNombre;

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cmbCliente;
    QPushButton* cmdSeleccionarCliente;
    CuadroCombo* cmbContratoTipo;
    QPushButton* cmdSeleccionarContratoTipo;
    fpDoubleSingle* fpContratoNro;
    fpDateTime* fpFecha;
    QPushButton* cmdBuscar;
    QGroupBox* fraColumnas;
    QCheckBox* chkOcultarCliente;
    QCheckBox* chkOcultarEmpServicio;
    QCheckBox* chkOcultarDestino;
    QCheckBox* chkOcultarIdaLlegada;
    QCheckBox* chkOcultarConductor2;
    QCheckBox* chkOcultarEmpInterno;
    QPushButton* cmdMostrarTodas;
    vaSpread* grServicios;
    QPushButton* cmdAceptar;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;
    QMenu* mnuInforme;
    QAction* mnuFormatoReducido;
    QAction* mnuFormatoCompleto;
    QMenu* mnuColumnas;
    QAction* mnuOcultarCol;

    // The 29 headers the grid is designed with, in order, and the seven the
    // user edits.
    static const QStringList& Encabezados();
    static const QStringList& Editables();
    int Columna(const QString& encabezado) const { return m_columnas.value(encabezado, -1); }

    void Consultar();
    // Sends the batch; true when the database took it. Silent: no message
    // on success. A refused save keeps the edits on the grid.
    bool Grabar(bool silencioso);
    void ImprimirInforme(bool reducido);
    // "Formato Completo": confirms, saves silently and prints once saved.
    void ImprimirCompleto();
    void MostrarColumna(bool ocultar, int col);
    void MostrarTodas();
    // A mouse press at a point of the grid: remembers the column and, on
    // the header of a column that can be hidden, opens the column menu.
    void PresionGrilla(const QPoint& punto);
    int ColumnaRecordada() const { return m_columnaRecordada; }
    void OcultarColumnaRecordada();
    bool FilaCerrada(int fila) const;

protected:
    bool Form_Load() override;

private:
    // Whether a company and a day are given; says which one is missing.
    bool FiltrosCompletos();
    void BuscarColumnas();
    void FormatearGrilla();
    void CambioCelda(int col, int fila);
    QStringList ColumnasDe(const QCheckBox* interruptor) const;
    QList<QCheckBox*> Interruptores() const;

    QHash<QString, int> m_columnas;
    QHash<qint64, QString> m_horas;   // the last accepted text of each time cell
    int m_columnaRecordada = 0;
    bool m_cargando = false;
};
