/*
 * Keeps one window for several ways of listing vouchers, with TipoConsulta deciding which search
 * runs and which key fields matter. Whoever opens it fills the public inputs first, directly or by
 * property name, and afterwards can ask Cambio() whether the service's vouchers were altered. The
 * commands work on grid rows through Seleccionadas and Dato, which depend on the column positions
 * found after a load. Commands that change vouchers read the list again through Releer, so row
 * numbers taken before that no longer hold.
 */
#pragma once
// The working list of reimbursement vouchers: of a dated service, of one
// staff member, of one picked here, or of a free search; from it the office
// prints, pays, annuls, settles and closes them.

#include <QPointer>
#include <QDateTime>
#include <functional>

#include "platform/Importe.h"
#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class fpDateTime;
class fpLongInteger;
class vaSpread;

// Other windows reach these members by their property names, as the payment confirmation does with
// the caller handed to it. Renaming one still compiles but breaks that access at run time.
class frmReintegrosServicio : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int Rendicion MEMBER Rendicion)
    Q_PROPERTY(bool Aceptar MEMBER Aceptar)
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(bool PersonalTramos MEMBER PersonalTramos)
    Q_PROPERTY(int TipoConsulta MEMBER TipoConsulta)
    Q_PROPERTY(QString NombrePersonal MEMBER NombrePersonal)
    Q_PROPERTY(QString EmpresaAz MEMBER EmpresaAz)
    Q_PROPERTY(QString EmpresaC1 MEMBER EmpresaC1)
    Q_PROPERTY(QString EmpresaC2 MEMBER EmpresaC2)
    Q_PROPERTY(QString LegajoAz MEMBER LegajoAz)
    Q_PROPERTY(QString LegajoC1 MEMBER LegajoC1)
    Q_PROPERTY(QString LegajoC2 MEMBER LegajoC2)
    Q_PROPERTY(QString ServicioEmpresa MEMBER ServicioEmpresa)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QString ServicioFecha MEMBER ServicioFecha)
public:
    explicit frmReintegrosServicio(QWidget* padre = nullptr);

    // The values are fixed because the mode travels as a plain int in TipoConsulta. PorLegajo
    // expects the person in EmpresaC1 and LegajoC1; LegajoElegido starts without one.
    enum Modo { PorServicio = 0, PorLegajo = 1, Busqueda = 2, LegajoElegido = 3 };

    int Rendicion = 0;
    bool Aceptar = false;
    // Not owned here: it is only passed on to the windows opened from the list. The QPointer turns
    // null by itself if the object is destroyed.
    QPointer<QObject> ObjetoCrystal;
    QString Agencia;
    bool PersonalTramos = false;
    int TipoConsulta = PorServicio;
    QString NombrePersonal;
    // Company and staff number belong together in pairs with the same suffix, so change both or
    // neither.
    QString EmpresaAz, EmpresaC1, EmpresaC2, LegajoAz, LegajoC1, LegajoC2;
    // ServicioFecha is text in the form dd/MM/yyyy HH:mm; Agregar parses it with exactly that
    // pattern.
    QString ServicioEmpresa, ServicioCodigo, ServicioFecha;

    // Runs the service search (loading the window first); true when it brought a voucher.
    Q_INVOKABLE bool HayReintegros();
    // The search of the current mode, then the pending total.
    void BuscarReintegros();
    // The selection's totals and the commands it enables.
    void ActualizarSeleccion();
    // Finds the columns after a load and formats the grid.
    void FormatearGrilla();

    bool CierraVuelta() const { return m_cierraVuelta; }
    bool Cambio() const { return m_cambio; }
    const QString& AgenciaPago() const { return m_agenciaPago; }

    QGroupBox* fraBusqueda;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    fpDateTime* fpFechaServicioDesde;
    fpDateTime* fpFechaServicioHasta;
    QPushButton* cmdIgualFechaServicio;
    fpLongInteger* fpReintegroDesde;
    fpLongInteger* fpReintegroHasta;
    QLabel* lblAgencia;
    CuadroCombo* cmbAgencia;
    QPushButton* cmdAgenciasSeleccionar;
    QCheckBox* chkMostrarPagados;
    QCheckBox* chkMostrarAnulados;
    QCheckBox* chkVencidos;
    fpLongInteger* fpHorasVencido;
    QLabel* lblPersonal;
    QLabel* lblLegajo;
    CuadroCombo* cmbLegajo;
    QPushButton* cmdSeleccionarLegajo;
    QPushButton* cmdBuscar;
    QPushButton* cmdCopiarAlPortapapeles;
    vaSpread* grdReintegros;
    QLabel* lblTotal;
    QLabel* lblTotalPendienteRendicion;
    QPushButton* cmdAgregar;
    QPushButton* cmdConsultar;
    QPushButton* cmdImprimir;
    QPushButton* cmdPagar;
    QPushButton* cmdAnular;
    QPushButton* cmdRendir;
    QPushButton* cmdCierreVuelta;
    QPushButton* cmdCuentaCorriente;
    QPushButton* cmdConsultaLegajo;
    QPushButton* cmdConsultaReintegros;
    QPushButton* cmdVolver;
    QPushButton* cmdPagarExtraordinario;

    // The commands.
    void Agregar();
    void Consultar();
    void Imprimir();
    void Pagar();
    void Anular();
    void Rendir();
    void CerrarVuelta();
    void CuentaCorriente();
    void ConsultaLegajo();
    void ConsultaReintegros();

protected:
    bool Form_Load() override;

private:
    // Positions are held by name instead of fixed numbers in the commands; -1 means the column has
    // not been located.
    struct Columnas {
        int Empresa = -1, Numero = -1, Personal = -1, EmpLegajo = -1, Legajo = -1, Total = -1, NoAutorizado = -1,
            Autorizado = -1, ARendir = -1, Impreso = -1, Reimp = -1, ImpFecha = -1, Anul = -1, AnulFecha = -1,
            Pagado = -1, PagoFecha = -1, CerroVuelta = -1, UsuarioCierre = -1, FechaCierre = -1, AjusteDe = -1,
            RendAnt = -1, ContVto = -1;
    };
    struct Filtros {
        QString Anulados, Pagados, Agencia, Horas;
    };
    Filtros ValoresBusqueda();
    void CargarGrilla(const class Llamada& llamada);
    void BuscarPorLegajo();
    void BuscarLibre();
    void MostrarAgencia();
    void Volver();
    QList<int> Seleccionadas() const;
    QString Dato(int col, int fila) const;
    // This check and ValidarCierreVuelta read the first row before looping, so the list must not
    // be empty. They show their own message, and the caller just returns on false.
    bool ValidarPago(const QList<int>& filas);
    bool ValidarCierreVuelta(const QList<int>& filas);
    bool VerificarCierre(const QList<int>& filas);
    bool DescontarPendientes(const QList<int>& filas);
    void RecargarTrasCambio();
    // The list read again through leer, the vouchers marked and the one chosen kept.
    void Releer(const std::function<void()>& leer);
    frmReintegrosServicio* NuevaLista(int modo);

    Columnas c;
    QString m_agenciaPago;
    bool m_cierraVuelta = false;
    bool m_cambio = false;
    bool m_puedePagar = false, m_puedeRendir = false, m_puedeCerrar = false;
    Importe m_totalAutorizado;
};
