#pragma once
// "Administrar Personal Preasignado de Servicios": the crew pre-assignments
// of one company in a range of departures (of one service code and state,
// of all the company's services or of one traffic agency's), ticked to
// confirm ("Asignar") or to cancel ("Cancelar"). Each ticked row goes to the
// server on its own, which answers the row's new state and a message; the
// window writes the answer into the row. It also prints the filtered range.
//
//   auto v = RegistroVentanas::Crear("frmServiciosPersonalPreasignado", this);
//   v->Fijar("Empresa", "ZOL Zoltan S.A.").Fijar("CodigoServicio", "1003")
//       .Fijar("PorAgenciaTrafico", false).Fijar("AgenciaTraficoCodigo", "RET Retiro");
//   Plataforma::MostrarModal(v.get());

#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QLabel;
class QPushButton;
class fpDateTime;
class fpText;
class vaSpread;

class frmServiciosPersonalPreasignado : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString AgenciaTraficoCodigo MEMBER AgenciaTraficoCodigo)
    Q_PROPERTY(bool PorAgenciaTrafico MEMBER PorAgenciaTrafico)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
public:
    explicit frmServiciosPersonalPreasignado(QWidget* padre = nullptr);

    QString Empresa, AgenciaTraficoCodigo, CodigoServicio;
    bool PorAgenciaTrafico = false;

    // The grid's columns, found by header at load.
    enum Columna {
        Asignar, Cancelar, Emp, Servicio, Fecha, Categoria, ParadaDesde, ParadaHasta, Legajo, Nombre, Estado,
        EstadoDesc, ServicioId, PreasignadoId, Mensaje, UsrAlta, FAlta, UsrModif, FModif, MensajeModificacion,
        CantidadColumnas
    };
    int Col[CantidadColumnas] = {};

    void BuscarPreasignados();
    void FormatearGrillaPreasignados();
    // A box of the grid changed (the user's tick).
    void MarcaCambiada(int col, int fila);
    void AplicarMarcas();
    void ConfirmarPreasignado(int fila, qint64 id);
    void CancelarPreasignado(int fila, qint64 id);
    void ImprimirPreasignados();

    fpDateTime* dtFechaDesde;
    fpDateTime* dtFechaHasta;
    QPushButton* cmdIgual;
    fpText* txtServicioCodigo;
    QCheckBox* chkTodos;
    CuadroCombo* cmbEstados;
    QLabel* txtEmpresa;
    QLabel* txtAgenciaTrafico;
    QPushButton* cmdBuscar;
    QPushButton* cmdVolver;
    vaSpread* grServiciosPersonalPreasignado;
    QPushButton* cmdImprimir;
    QPushButton* cmdAplicar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    bool Marcada(int col, int fila) const;
    // One row to the server: painted while it goes, then the answer written in.
    void EnviarFila(int fila, qint64 id, const QString& procedimiento, const QString& progreso);
    void EscribirError(int fila, const QString& mensaje);
};
