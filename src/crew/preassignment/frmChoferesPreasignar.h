#pragma once
// "Preasignacion de Conductores": books crew on future services ahead of the
// day. From one service chosen on the services-on-sale board it pre-assigns
// driver 1, driver 2, a fixed pair or the auxiliary to the services of the
// same company and code on the days picked on the calendar, on a range of the
// service's stages (an off-line trip: the whole trip). The server keeps each
// booking until the administration confirms or cancels it.
//
//   auto v = RegistroVentanas::Crear("frmChoferesPreasignar", this);
//   v->Fijar("Empresa", "ZOL").Fijar("LlevaAzafata", true).Fijar("DosConductores", true)
//       .Fijar("CodigoCamino", "101").Fijar("CodigoServicio", "1003").Fijar("EmpresaServicio", "ZOL")
//       .Fijar("FechaSalida", "19/12/2026 07:30").Fijar("FueraLinea", false);
//   Plataforma::MostrarModal(v.get());
//   if (v->Leer("Exito").toBool()) ...   // something was booked

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

#include "ListaCandidatos.h"
#include "crew/DialogoAsignacion.h"
#include "ui/clsGrilla.h"

class CalendarioMensual;
class ComboEmpresaCandidatos;
class Llamada;
class CuadroCombo;
class QFrame;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmChoferesPreasignar : public DialogoAsignacion {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
    Q_PROPERTY(QString FechaSalida MEMBER FechaSalida)
    Q_PROPERTY(QString CodigoCamino MEMBER CodigoCamino)
    Q_PROPERTY(bool LlevaAzafata MEMBER LlevaAzafata)
    Q_PROPERTY(bool DosConductores MEMBER DosConductores)
    Q_PROPERTY(bool FueraLinea MEMBER FueraLinea)
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString EmpresaC1 MEMBER EmpresaC1)
    Q_PROPERTY(QString NombreC1 MEMBER NombreC1)
    Q_PROPERTY(QString LegajoC1 MEMBER LegajoC1)
    Q_PROPERTY(QString EmpresaC2 MEMBER EmpresaC2)
    Q_PROPERTY(QString NombreC2 MEMBER NombreC2)
    Q_PROPERTY(QString LegajoC2 MEMBER LegajoC2)
    Q_PROPERTY(QString EmpresaAz MEMBER EmpresaAz)
    Q_PROPERTY(QString NombreAz MEMBER NombreAz)
    Q_PROPERTY(QString LegajoAz MEMBER LegajoAz)
public:
    explicit frmChoferesPreasignar(QWidget* padre = nullptr);
    ~frmChoferesPreasignar() override;

    QString Empresa, EmpresaServicio, CodigoServicio, FechaSalida, CodigoCamino;
    bool LlevaAzafata = false;
    bool DosConductores = false;
    bool FueraLinea = false;
    bool Exito = false;
    QString EmpresaC1, NombreC1, LegajoC1, EmpresaC2, NombreC2, LegajoC2, EmpresaAz, NombreAz, LegajoAz;

    // ---- window, roles, company (frmChoferesPreasignar.cpp)
    void CambiarTipoAsignacion(int rol);
    void SeleccionarEmpresa();
    void cmdEstados_Click();
    void PrepararFueraLinea();
    void MostrarTripulacionFueraLinea();
    QDateTime Salida() const;

    // ---- stage grid (frmChoferesPreasignar_Tramos.cpp)
    void RecargarTramos();
    void FormatearTramos();
    void SeleccionarTramosRol();
    // A mouse release on the stage grid with its selected block (rows <= 0: none).
    void TramosSoltados(int col, int fila, int col2, int fila2);
    void MostrarAyudaTramo(int col, int fila);
    bool ValidarTramos();
    bool ValidarConductorRepetido(const QString& empresa, const QString& legajo, const QString& columnaRol,
                                  const QString& nombre);

    // ---- candidates and calendar (frmChoferesPreasignar_Candidatos.cpp)
    void CargarCandidatos();
    void CargarCandidatosFueraLinea();
    void PrepararCalendario();
    void CargarFechasServicio();
    void ListarFechasSeleccionadas();
    QDate DiaDesde() const;
    QDate DiaHasta() const;

    // ---- commit (frmChoferesPreasignar_PreAsignar.cpp)
    void PreAsignar();
    bool PreAsignarPersona();
    bool PreAsignarPareja();

    // State shared by the window's parts.
    int TipoAsignacion = Conductor1;
    int MaxDiasPreasignado = 0;
    QString EstadoDefecto;
    bool Cargando = false;
    // Stage grid: the columns by header, the role's range, the kept rows and
    // the stage range of a commit.
    int ColOrden = 0, ColOrigen = 0, ColDestino = 0, ColRol1 = 0, ColRol2 = 0, ColRolA = 0;
    int ColDatos1 = 0, ColDatos2 = 0, ColDatosA = 0, ColDescOrigen = 0, ColDescDestino = 0;
    int ColumnaRolDesde = 0, ColumnaRolHasta = 0;
    int FilaDesde = 0, FilaHasta = 0;
    int OrdenDesde = 0, OrdenHasta = 0;
    clsGrilla Busqueda;
    ListaCandidatos Candidatos;

    // Controls.
    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    QFrame* fraPersonal;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    vaSpread* grdConductores;
    QLabel* lblTituloTramos;
    vaSpread* grdRecorrido;
    QFrame* fraCalendario;
    CalendarioMensual* ssCalendario = nullptr;
    QLabel* lblPuestaManual;
    QLabel* lblPuestaAutomatica;
    QLabel* lblDesdoble;
    QLabel* lblEventual;
    QLabel* Label3;
    vaSpread* grdFechasSeleccionadas;
    QLabel* lblDesde;
    QLabel* lblHasta;
    fpDateTime* txtDesde;
    fpDateTime* txtHasta;
    QPushButton* cmdAsignar;
    QPushButton* cmdCancelar;
    QPushButton* cmdQuitarAsignacion;
    QPushButton* cmdEstados;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void CargarDiseno();
    void EmpresaElegida();
    void EmpresaPerdioFoco();
    void EmpresaDesdeSelector();
    void BotonRol(QPushButton* boton, int rol);
    void LlenarCabecera();
    // The candidate list of the role over the days desde..hasta; fueraLinea:
    // the days painted are those the server answers.
    void CargarLista(const QDate& desde, const QDate& hasta, bool fueraLinea);
    void MostrarAyudaCandidato(int col, int fila);
    // The picked days, and the calls of one booking for each of them.
    QList<QDate> DiasElegidos() const;
    // The picked days, as the booking's confirmation names them.
    QString SalidasElegidas() const;
    bool EnviarDias(const std::function<Llamada(const QDate&)>& llamada);
    bool HayDiasElegidos();
    // A person the booking puts in a role (an empty file number: nobody).
    struct Reserva {
        QString Rol, Empresa, Legajo;
    };
    // Lists the open pre-assignments of other people the booking of those
    // roles on the picked days would replace and asks, No by default; true
    // when there are none or on Yes. False too when the server could not say.
    bool ConfirmarReemplazos(const QList<Reserva>& reservas);
    void LimpiarBusqueda();

    ComboEmpresaCandidatos* m_empresa = nullptr;
};
