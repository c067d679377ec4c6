#pragma once
// "Asignación de Conductores": puts drivers and an auxiliary (hostess) on the
// stages of one dated service, of both legs of an outbound/return pair, or on
// a whole off-line trip. The caller (the services-on-sale board, the three
// assignment diagrams, the off-line trip editor) sets the properties and shows
// it modally; no Design, no lock. Afterwards it reads Exito and, off-line, the
// crew properties, and reloads when Exito is True.
//
//   auto crew = RegistroVentanas::Crear("frmChoferesAsignar2", this);
//   crew->Fijar("Empresa", "ZOL").Fijar("EmpresaServicio", "ZOL").Fijar("CodigoServicio", "1001")
//       .Fijar("FechaSalida", "19/12/2026 07:30").Fijar("LlevaAzafata", true) ...;
//   Plataforma::MostrarModal(crew.get());
//   if (crew->Leer("Exito").toBool()) ...

#include <QPixmap>
#include <QString>
#include <QVector>

#include "DialogoAsignacion.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class LoteLlamadas;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class frmChoferesAsignar2 : public DialogoAsignacion {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
    Q_PROPERTY(QString FechaSalida MEMBER FechaSalida)
    Q_PROPERTY(QString CodigoCamino MEMBER CodigoCamino)
    Q_PROPERTY(QString Interno MEMBER Interno)
    Q_PROPERTY(bool LlevaAzafata MEMBER LlevaAzafata)
    Q_PROPERTY(bool DosConductores MEMBER DosConductores)
    Q_PROPERTY(bool EsIdaVuelta MEMBER EsIdaVuelta)
    Q_PROPERTY(bool EsIda MEMBER EsIda)
    Q_PROPERTY(QString CodigoServicioVinculado MEMBER CodigoServicioVinculado)
    Q_PROPERTY(QString FechaSalidaVinculado MEMBER FechaSalidaVinculado)
    Q_PROPERTY(QString AgenciaTrafico MEMBER AgenciaTrafico)
    Q_PROPERTY(bool FueraLinea MEMBER FueraLinea)
    Q_PROPERTY(QString FechaHastaFL MEMBER FechaHastaFL)
    Q_PROPERTY(QString LegajoC1FL READ LegajoC1FLTexto WRITE SetLegajoC1FL)
    Q_PROPERTY(QString LegajoC2FL READ LegajoC2FLTexto WRITE SetLegajoC2FL)
    Q_PROPERTY(QString LegajoAZFL READ LegajoAZFLTexto WRITE SetLegajoAZFL)
    Q_PROPERTY(QString NombreC1 MEMBER NombreC1)
    Q_PROPERTY(QString NombreC2 MEMBER NombreC2)
    Q_PROPERTY(QString NombreAz MEMBER NombreAz)
    Q_PROPERTY(QString EmpresaC1 MEMBER EmpresaC1)
    Q_PROPERTY(QString EmpresaC2 MEMBER EmpresaC2)
    Q_PROPERTY(QString EmpresaAz MEMBER EmpresaAz)
    Q_PROPERTY(QString LegajoC1 MEMBER LegajoC1)
    Q_PROPERTY(QString LegajoC2 MEMBER LegajoC2)
    Q_PROPERTY(QString LegajoAz MEMBER LegajoAz)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmChoferesAsignar2(QWidget* padre = nullptr);
    ~frmChoferesAsignar2() override;

    QString Empresa, EmpresaServicio, CodigoServicio, FechaSalida, CodigoCamino, Interno;
    bool LlevaAzafata = false;
    bool DosConductores = false;
    bool EsIdaVuelta = false;
    bool EsIda = false;
    QString CodigoServicioVinculado, FechaSalidaVinculado, AgenciaTrafico;
    bool FueraLinea = false;
    QString FechaHastaFL;
    QString NombreC1, NombreC2, NombreAz, EmpresaC1, EmpresaC2, EmpresaAz;
    QString LegajoC1, LegajoC2, LegajoAz;
    bool Exito = false;

    QString LegajoC1FLTexto() const { return LegajoC1; }
    QString LegajoC2FLTexto() const { return LegajoC2; }
    QString LegajoAZFLTexto() const { return LegajoAz; }
    void SetLegajoC1FL(const QString& t) { LegajoC1 = t; }
    void SetLegajoC2FL(const QString& t) { LegajoC2 = t; }
    void SetLegajoAZFL(const QString& t) { LegajoAz = t; }

    // The chosen candidate.
    struct DatosPersonal {
        QString Empresa, Legajo, Nombre;
        int Fila = 0;
        int Pareja = 0;
    };
    // One open guard shift to close after the assignment; an empty Id is none.
    struct GuardiaAbierta {
        QString Id, Servicio, FechaSalida;
    };

    // What one single role (driver 1, driver 2, auxiliary) works with: its
    // column on the stage grids, its codes for removal and for assignment, its
    // labels on the off-line panel, the crew properties that hold its person
    // and the fields of the stored off-line trip they are read from.
    struct DatosRol {
        int Columna = 0;
        QString CodigoQuitar, CodigoAsignar;
        QLabel* Etiqueta = nullptr;
        QLabel* EtiquetaEmpresa = nullptr;
        QString* EmpresaPersona = nullptr;
        QString* NombrePersona = nullptr;
        QString* LegajoPersona = nullptr;
        QString CampoEmpresa, CampoNombre, CampoLegajo;
    };
    DatosRol DatosDeRol(int rol);
    // The single roles an assignment covers (the pair: both drivers), and the
    // ones it leaves to others.
    static QVector<int> RolesDe(int tipo);
    static QVector<int> OtrosRoles(int tipo);

    // ---- design, layout, filters (frmChoferesAsignar2.cpp)
    void LeerDiseno();
    void AcomodarDiseno();
    void PrepararFueraLinea();
    void MostrarPersonalFueraLinea();
    void cmdEstados_Click();

    // ---- stage grids and roles
    void CargarTramos(vaSpread* grilla);
    void FormatearGrillaTramos(vaSpread* grilla);
    void SeleccionarTipoAsignacion(int rol, vaSpread* grilla);
    void MarcarTramosSeleccionados(vaSpread* grilla);
    void BotonRol(int rol);
    // The mouse release on a stage grid, with its selected block;
    // columnaEntera when a column header was clicked.
    void SeleccionarTramos(vaSpread* grilla, int col, int fila, int col2, int fila2, bool columnaEntera);
    void ActivarGrilla(vaSpread* grilla);
    bool GrillaActiva(const vaSpread* grilla) const;
    void MostrarDescripcionTramo(vaSpread* grilla, int col, int fila);
    DatosPersonal LeerPersonalGrilla(int fila) const;
    void cmdQuitarAsignacion_Click();

    // ---- candidates (frmChoferesAsignar2_Candidatos.cpp)
    void CargarGrillaConductores();
    void CargarGrillaConductoresFueraLinea();
    bool TieneEstadosNoDefecto(int fila) const;
    bool HayCandidatosVisibles() const;
    void MostrarToolTipCandidato(int col, int fila);
    // The month of the departure the lists are asked for.
    QDate MesDesde() const;
    QDate MesHasta() const;

    // ---- removal, commit, assignment, overlaps, guards (frmChoferesAsignar2_Asignar.cpp)
    bool ValidarSeleccionTramos(vaSpread* grilla);
    // The removal calls of the current role on the grid's chosen stages (none
    // when nobody holds it there).
    void ArmarQuitarAsignacionTramos(vaSpread* grilla, LoteLlamadas& lote);
    void QuitarAsignacionTramos(vaSpread* grilla, bool preguntar);
    void ArmarQuitarAsignacionFueraLinea(LoteLlamadas& lote, bool preguntar, bool* hayAlguien);
    void QuitarAsignacionFueraLinea(bool preguntar);
    void AsignarPersonalSeleccionado();
    void AsignarPersonalFueraLinea();
    void Cancelar();
    bool AsignarConductor(vaSpread* grilla, bool verificarSolapamiento);
    bool AsignarPareja(vaSpread* grilla, bool verificarSolapamiento);
    void LeerPareja(DatosPersonal& primero, DatosPersonal& segundo) const;
    bool VerificarMismaPersona(vaSpread* grilla, const QString& empresa, const QString& legajo, int columna,
                               const QString& nombre);
    bool VerificarMismaPersonaFueraLinea(const QString& empresa, const QString& legajo, const QString& nombre);
    bool ValidarDistintaCabecera(const QString& empresaServicio, const QString& servicio, const QString& salida,
                                 const QString& empresa, const QString& legajo, int orden);
    bool VerificarSolapamiento(const QString& servicio, const QString& salida);
    bool VerificarSolapamientoPareja(int fila1, int fila2, const QString& servicio, const QString& salida);
    bool PuedeForzarSolapado() const;
    bool VerificarGuardiasAbiertas(const DatosPersonal& persona, const QString& servicio1, const QString& salida1,
                                   const QString& servicio2, const QString& salida2, QVector<GuardiaAbierta>& lista);
    void CerrarGuardiasPersonal();
    // The candidates give way to an overlap panel (of one person or of a
    // pair) with the company and the states locked; and back.
    void MostrarSuperposicion(QFrame* panel);
    void OcultarSuperposicion(QFrame* panel);
    // A person who will not be at the head stop when the service leaves
    // (persona: "El conductor '<legajo> - <nombre>"): refused without the
    // right, else asked.
    bool AceptarOtraCabecera(const QString& persona, const QString& antesDeImposible);
    // The start of the question that confirms an assignment.
    static QString TextoConfirmacion(const QString& salida, const QString& servicio);
    // An assignment's batch: first the removal of the role's holders, then the
    // new ones; sent (the stages read again), and what follows a done one.
    void ArmarQuitarAnteriores(vaSpread* grilla, LoteLlamadas& lote);
    bool GrabarAsignacion(const LoteLlamadas& lote, vaSpread* grilla);
    bool TerminarAsignacion();

    // Form state shared by the dialog's parts.
    int TipoAsignacion = Conductor1;
    int TipoAsignacionCargada = -1;
    bool Cargando = false;
    int FilaDesde = 0, FilaHasta = 0;
    int ColumnaRolDesde = 4, ColumnaRolHasta = 4;
    int OrdenDesde = 0, OrdenHasta = 0;
    int ColOrden = 1, ColOrigen = 2, ColDestino = 3, ColConductor1 = 4, ColConductor2 = 5, ColAuxiliar = 6;
    int ColDatosConductor1 = 7, ColDatosConductor2 = 8, ColDatosAuxiliar = 9;
    QString PermisoAsignarSolapado;
    bool PermisoAsignarDistCabeceras = false;
    bool ResaltarGuardias = false;
    clsGrilla BusquedaConductores;
    int ColEmp = -1, ColLegajo = -1, ColGuardia = -1, ColHoras = -1, ColKms = -1;
    QString EstadoDefecto;
    bool ResaltarCabeceras = false;
    QVector<GuardiaAbierta> GuardiasPersona1, GuardiasPersona2;
    bool DialogoGuardiasMostrado = false;

    // Controls.
    QLabel* lblSerCodVinculado;
    QLabel* lblFecSalVinculado;
    QLabel* lblHorSalVinculado;
    QLabel* lblIntNroVinculado;
    QLabel* lblKmsVinculado;
    QLabel* lblIda;
    QLabel* lblVuelta;
    QFrame* Line1;
    QFrame* fraTipoAsignacion;
    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cmbCabeceraTrafico;
    QPushButton* cmdSeleccionarCabTrafico;
    QCheckBox* chkCabeceraTraficoTodas;
    QFrame* fraPersonal;
    vaSpread* grdConductores;
    QLabel* lblBusqueda;
    QLabel* lblNotaDistintaCabecera;
    QFrame* SSFrame1;
    QLabel* lblTituloTramos;
    vaSpread* grdRecorrido;
    QLabel* lblTituloTramosVinculado;
    vaSpread* grdRecorridoVinculado;
    QPushButton* cmdAsignar;
    QPushButton* cmdCancelar;
    QPushButton* cmdQuitarAsignacion;
    QPushButton* cmdEstados;
    QPushButton* cmdVolver;
    QPixmap imgVacio, imgRegistro, imgRegistroVencido;

protected:
    bool Form_Load() override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    void EmpresaElegida();
    void EmpresaPerdioFoco();
    void EmpresaSeleccionada();   // after the picker
    void CabeceraElegida();
    void CabeceraPerdioFoco();
    void TodasCambiada(bool marcada);
    void HabilitarRoles(bool habilitar);
    void MostrarEstadoRegistro();
    // The licence column ("Reg") as pictures: none, valid, expired; hidden
    // (and left empty) when the list does not check it.
    void PintarRegistro(int colReg, bool ocultar);
    void ResaltarPersonalGuardia();
    void FormatearGrillaParejas();
    void CargarEstadosDias();
    void PintarLimites(int hsMensuales, int kmMensuales);
    void PintarOtraCabecera();
    void CargarLista(bool fueraLinea);
    void ServicioDeGrilla(const vaSpread* grilla, QString& servicio, QString& salida) const;
    // The stage grid of the service (the dialog's own, else the linked one).
    vaSpread* GrillaDeServicio(const QString& servicio, const QString& salida) const;
    // The text of a cell of the candidate grid under that header.
    QString DatoCandidato(const QString& columna, int fila) const;
    void PrepararBotonAsignar();
};
