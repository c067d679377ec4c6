#pragma once
// The board of the guard-shift vouchers of a company: searched by voucher
// date, guard-shift date and number range (mode 2), or those of one staff
// member, given (mode 1) or chosen on the board (mode 3); their printed,
// annulled and paid marks, the authorised total of the selection, and the
// commands that view, annul, print and pay them.

#include <QList>
#include <QVariant>

#include "app/Llamada.h"
#include "platform/Importe.h"
#include "ui/Ventana.h"

namespace Plataforma {
class ControlReporte;
}
class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class fpDateTime;
class fpLongInteger;
class vaSpread;

class frmGuardiasReintegrosGrilla : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int TipoConsulta MEMBER TipoConsulta)
    Q_PROPERTY(QString ServicioEmpresa MEMBER ServicioEmpresa)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QVariant ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString EmpresaC1 MEMBER EmpresaC1)
    Q_PROPERTY(QString LegajoC1 MEMBER LegajoC1)
    Q_PROPERTY(QString NombrePersonal MEMBER NombrePersonal)
    Q_PROPERTY(int Rendicion MEMBER Rendicion)
    Q_PROPERTY(bool Aceptar MEMBER Aceptar)
public:
    explicit frmGuardiasReintegrosGrilla(QWidget* padre = nullptr);

    enum Modo { PorLegajoDado = 1, PorFiltros = 2, PorLegajoElegido = 3 };

    int TipoConsulta = PorFiltros;
    QString ServicioEmpresa;
    // The agency code: the first choice of the agency filter and the paying agency.
    QString Agencia;
    QVariant ObjetoCrystal;
    QString EmpresaC1, LegajoC1, NombrePersonal;
    int Rendicion = 0;
    bool Aceptar = false;

    QGroupBox* fraFechaServicio;
    fpDateTime* fpFechaServicioDesde;
    fpDateTime* fpFechaServicioHasta;
    QPushButton* cmdIgualFechaServicio;
    QGroupBox* fraNumeroReintegro;
    fpLongInteger* fpReintegroDesde;
    fpLongInteger* fpReintegroHasta;
    QGroupBox* fraFechaReintegros;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QWidget* picBusquedaxLegajo;
    CuadroCombo* cmbLegajo;
    QPushButton* cmdSeleccionarLegajo;
    QWidget* picBusquedaPersonal;
    QLabel* lblPersonal;
    QCheckBox* chkMostrarAnulados;
    QCheckBox* chkMostrarPagados;
    QLabel* lblAgencia;
    CuadroCombo* cmbAgencia;
    QPushButton* cmdAgenciasSeleccionar;
    QCheckBox* chkVencidos;
    fpLongInteger* fpHorasVencido;
    QPushButton* cmdBuscar;
    vaSpread* grdReintegros;
    QLabel* lblTotal;
    QPushButton* cmdConsultar;
    QPushButton* cmdImprimir;
    QPushButton* cmdAnular;
    QPushButton* cmdConsultaLegajo;
    QPushButton* cmdPagar;
    QPushButton* cmdVolver;
    QPushButton* cmdPagarExtraordinario;

    // The board's state: the paying agency as received, the pay right and
    // the pending-settlement switch read at load.
    QString AgenciaPago;
    bool DerechoPagar = false;
    bool VerificaRendiciones = false;

    struct Columnas {
        int Empresa = -1, Numero = -1, Personal = -1, EmpLegajo = -1, Legajo = -1, Total = -1, NoAutorizado = -1;
        int Autorizado = -1, Impreso = -1, ImpFecha = -1, Reimp = -1, Anul = -1, AnulFecha = -1, Pagado = -1, PagoFecha = -1;
        int Id = -1, ContVto = -1;
    } Col;

    // ---- search (the first message stops it; false then)
    void Buscar();
    bool BuscarReintegros();
    // The same after a command, the vouchers marked and the one chosen kept.
    void Releer();
    bool BuscarPorFiltros();
    bool BuscarPorLegajo();
    void ActualizarSeleccion();
    void ConsultarPorLegajo();
    QList<int> FilasSeleccionadas() const;
    QString Celda(int col, int fila) const;
    bool Marcado(int col, int fila) const { return Celda(col, fila).trimmed() == QLatin1String("1"); }
    Importe TotalSeleccion() const;

    // ---- commands on the vouchers
    void ConsultarReintegro();
    void AnularReintegro();
    void ImprimirReintegros();
    void PagarReintegros();
    bool ValidarSeteosImpresion(const QList<int>& filas);
    bool VerificarRendicionesPendientes(const QList<int>& filas);
    LoteLlamadas ArmarLoteImpresion(const QList<int>& filas) const;
    LoteLlamadas ArmarLotePago(const QList<int>& filas, const QString& origen, int rendicion) const;
    // Sends the print batch and reads every answer: the refusals shown, the key of the last print taken.
    bool EnviarImpresion(const LoteLlamadas& lote, QString& conexion);
    bool EmitirReporte(const QString& conexion, const QString& empresa);
    Plataforma::ControlReporte* Reporte() const;

protected:
    bool Form_Load() override;

private:
    void DisenarSegunConsulta();
    void CargarListas();
    void UbicarColumnas();
    void FormatearGrilla();
    void MostrarAgencia();
    QString CodigoAgencia();
    QString Horas() const;
    bool Confirmar(const QString& pregunta);
};
