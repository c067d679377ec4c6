// The crew pre-assignment window: its inputs, the design call, the layout,
// the four roles, the company combo, the states diagram and the off-line
// crew summary. The stage grid is in frmChoferesPreasignar_Tramos.cpp, the
// candidates and the calendar in frmChoferesPreasignar_Candidatos.cpp and
// the bookings in frmChoferesPreasignar_PreAsignar.cpp.
#include "frmChoferesPreasignar.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ComboEmpresaCandidatos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/Personal.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmChoferesPreasignarInterno {

// Light yellow handed to CrearFueraLinea. The Eventual legend below uses the same RGB values, but
// the two are separate constants, so changing one leaves the other as it was.
const QColor kFondoTripulacion(255, 255, 192);

} // namespace frmChoferesPreasignarInterno
} // namespace

// Builds the whole window but reads nothing from the server. The departure, the company and the
// other inputs are set on the object after construction, so whatever depends on them waits for
// Form_Load.
frmChoferesPreasignar::frmChoferesPreasignar(QWidget* padre)
    : DialogoAsignacion(padre, QStringLiteral("Preasignacion de Conductores"))
    , Candidatos(nullptr)
{
    using namespace frmChoferesPreasignarInterno;
    AnchoValores = 80;
    CrearCabecera(false);

    CrearRoles();
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(24);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("&Empresa"));
    lblEmpresa->setBuddy(cmbEmpresa);

    fraPersonal = Control<QFrame>("fraPersonal");
    panBusqueda = Control<QFrame>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdConductores = Control<vaSpread>("grdConductores");
    // The grid starts with neither rows nor columns, because CargarLista sets both from each
    // answer of the server.
    grdConductores->SetMaxRows(0);
    grdConductores->SetMaxCols(0);
    grdConductores->setMouseTracking(true);
    // The member was initialised with nullptr because the grid did not exist yet. From here on
    // Candidatos works on grdConductores, so this must come after the control is created and
    // before a list is loaded.
    Candidatos = ListaCandidatos(grdConductores);

    lblTituloTramos = EstiloNegrita::Titulo(this, QStringLiteral("Tramos"));
    lblTituloTramos->setObjectName(QStringLiteral("lblTituloTramos"));
    grdRecorrido = Control<vaSpread>("grdRecorrido");
    grdRecorrido->SetMaxRows(0);
    grdRecorrido->SetMaxCols(0);
    // Columns and free blocks can be selected on the stage grid. The mouse handlers below turn
    // that selection into a role and a range of stages.
    grdRecorrido->SetSelectBlockOptions(OpcionBloque::Columnas | OpcionBloque::Bloques);
    grdRecorrido->setMouseTracking(true);

    CrearFueraLinea(kFondoTripulacion);

    fraCalendario = Control<QFrame>("fraCalendario");
    // The colours of these four legends must stay equal to those in kEstilosDia, in the candidates
    // file, which paint the calendar: P is Puesta Manual, U is Puesta Automática, D is Desdoble
    // and E is Eventual. Nothing links the two places, so a colour changed in one has to be
    // changed in the other.
    lblPuestaManual = Leyenda(Control<QLabel>("lblPuestaManual", QStringLiteral("Puesta Manual")), QColor(255, 192, 192));
    lblPuestaAutomatica =
        Leyenda(Control<QLabel>("lblPuestaAutomatica", QStringLiteral("Puesta Automática")), QColor(192, 255, 255));
    lblDesdoble = Leyenda(Control<QLabel>("lblDesdoble", QStringLiteral("Desdoble")), QColor(192, 255, 192));
    lblEventual = Leyenda(Control<QLabel>("lblEventual", QStringLiteral("Eventual")), QColor(255, 255, 192));
    // Explains the "___" mark that CargarFechasServicio puts on the days with an additional
    // service. The label created next shows the same three characters, so the mark and its legend
    // must change together.
    Label3 = Control<QLabel>("Label3", QStringLiteral("Existe Adicional"));
    auto* lblLineaAdicional = Control<QLabel>("lblLineaAdicional", QStringLiteral("___"));

    // What the calendar and the commit share without showing it.
    grdFechasSeleccionadas = Control<vaSpread>("grdFechasSeleccionadas");
    // One column, one row for each picked day. ListarFechasSeleccionadas writes the rows as
    // dd/MM/yyyy text and DiasElegidos parses them back for the booking.
    grdFechasSeleccionadas->SetMaxCols(1);
    grdFechasSeleccionadas->SetMaxRows(0);
    lblDesde = Control<QLabel>("lblDesde", QStringLiteral(" Desde"));
    lblHasta = Control<QLabel>("lblHasta", QStringLiteral(" Hasta"));
    txtDesde = Control<fpDateTime>("txtDesde");
    txtHasta = Control<fpDateTime>("txtHasta");
    // The casts give the braced list a single element type. Without them the compiler could not
    // deduce one from pointers to different widget classes.
    for (QWidget* oculto : {static_cast<QWidget*>(grdFechasSeleccionadas), static_cast<QWidget*>(lblDesde),
                            static_cast<QWidget*>(lblHasta), static_cast<QWidget*>(txtDesde),
                            static_cast<QWidget*>(txtHasta)})
        oculto->hide();

    cmdAsignar = Control<QPushButton>("cmdAsignar", QStringLiteral("Pre&Asignar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdQuitarAsignacion = Control<QPushButton>("cmdQuitarAsignacion", QStringLiteral("&Desasignar"));
    cmdEstados = Control<QPushButton>("cmdEstados", QStringLiteral("Diag. E&st."));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdCancelar->hide();
    cmdQuitarAsignacion->hide();

    namespace F = Formulario;
    F::Marco(Frame3D1, F::Campos({{Titulo(Frame3D1, "Servicio"), Titulo(Frame3D1, "Fecha"), Titulo(Frame3D1, "Hora"),
                                   F::Estirar()},
                                  {LblSerCod, LblFecSal, LblHorSal, F::Estirar()}}));
    F::Marco(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Marco(fraPersonal, F::Columna({F::Control(grdConductores).Estira(1), panBusqueda}).Margenes(0));
    // The frame gets an empty layout now because PrepararCalendario adds the calendar later
    // through fraCalendario->layout(), and may replace it when the number of months changes.
    auto* calendario = new QVBoxLayout;
    calendario->setContentsMargins(0, 0, 0, 0);
    fraCalendario->setLayout(calendario);
    F::Poner(this, F::Columna({
        F::Fila({Frame3D1, F::Estirar()}),
        F::Fila({cmdTipoAsigC1, cmdTipoAsigC2, cmdTipoAsigAza, cmdTipoAsigPar, F::Espacio(24), lblEmpresa,
                 F::Control(cmbEmpresa).Estira(1), cmdSeleccionarEmpresa, F::Estirar(1)}),
        F::Fila({F::Columna({lblTituloTramos, F::Control(grdRecorrido).Estira(1), F::Control(fraFueraLinea).Estira(1)})
                     .Estira(1),
                 fraCalendario,
                 F::Columna({lblPuestaManual, lblPuestaAutomatica, lblDesdoble, lblEventual,
                             F::Fila({lblLineaAdicional, Label3}), F::Estirar()})}),
        F::Control(fraPersonal).Estira(1),
        F::Botones({}, {cmdAsignar, cmdCancelar, cmdQuitarAsignacion, cmdEstados, cmdVolver}),
    }));

    BotonRol(cmdTipoAsigC1, Conductor1);
    BotonRol(cmdTipoAsigC2, Conductor2);
    BotonRol(cmdTipoAsigAza, Auxiliar);
    BotonRol(cmdTipoAsigPar, Pareja);

    // The helper drives the combo and its button together. A chosen company reloads the
    // candidates, while an emptied one only removes the rows and resets the search, without asking
    // the server.
    m_empresa = new ComboEmpresaCandidatos(cmbEmpresa, cmdSeleccionarEmpresa);
    connect(m_empresa, &ComboEmpresaCandidatos::Elegida, this, [this] { CargarCandidatos(); });
    connect(m_empresa, &ComboEmpresaCandidatos::Vaciada, this, [this] {
        grdConductores->SetMaxRows(0);
        LimpiarBusqueda();
    });

    // Remembers whether the last press fell on the header row. It is a shared pointer because both
    // lambdas outlive the constructor and must see the same value.
    auto presionadaEnCabecera = std::make_shared<bool>(false);
    connect(grdRecorrido, &vaSpread::MouseDown, this, [this, presionadaEnCabecera](int, int, int x, int y) {
        int col = -1, fila = -1;
        grdRecorrido->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        *presionadaEnCabecera = fila == 0;
    });
    // Only a release of button 1 counts, and only when the press began below the header. A header
    // press is left to the Click handler, otherwise the same gesture would reach TramosSoltados
    // twice.
    connect(grdRecorrido, &vaSpread::MouseUp, this, [this, presionadaEnCabecera](int boton, int, int, int) {
        if (boton == 1 && !*presionadaEnCabecera && grdRecorrido->MaxRows() > 0)
            TramosSoltados(grdRecorrido->SelBlockCol(), grdRecorrido->SelBlockRow(), grdRecorrido->SelBlockCol2(),
                           grdRecorrido->SelBlockRow2());
    });
    // A header click selects the whole column: a block with no rows.
    connect(grdRecorrido, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0 && grdRecorrido->MaxRows() > 0)
            TramosSoltados(col, -1, col, -1);
    });
    // The event brings pixels, so they are converted to a cell first. Column and row start at -1
    // in case the conversion does not set them.
    connect(grdRecorrido, &vaSpread::MouseMove, this, [this](int, int, int x, int y) {
        int col = -1, fila = -1;
        grdRecorrido->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        MostrarAyudaTramo(col, fila);
    });

    // Choosing a row from the search runs the same PreAsignar as the button, so both ways go
    // through the same checks and confirmations.
    Busqueda.Enlazar(grdConductores, {.Teclas = clsGrilla::Enlace::Tecla::Absorbida, .Elegir = [this] { PreAsignar(); }});
    connect(grdConductores, &vaSpread::MouseMove, this, [this](int, int, int x, int y) {
        int col = -1, fila = -1;
        grdConductores->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        MostrarAyudaCandidato(col, fila);
    });

    connect(cmdAsignar, &QPushButton::clicked, this, &frmChoferesPreasignar::PreAsignar);
    connect(cmdQuitarAsignacion, &QPushButton::clicked, this, [this] { cmdVolver->setFocus(); });
    connect(cmdEstados, &QPushButton::clicked, this, &frmChoferesPreasignar::cmdEstados_Click);
    // Hides the window without destroying it, so the caller can still read Exito and the crew
    // properties after the modal call ends.
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::hide);

    // Without a screen a size of 1366 x 740 is assumed. The window is then at most 1340 x 720 and
    // shrinks to the available area: on 1280 x 700 it opens at 1280 x 700.
    const QSize pantalla = screen() ? screen()->availableSize() : QSize(1366, 740);
    resize(std::min(1340, pantalla.width()), std::min(720, pantalla.height()));
    NoSonCambios({this});
}

frmChoferesPreasignar::~frmChoferesPreasignar() = default;

// Ties a role button to its role. Both are captured by value, since the lambda runs long after
// this call has returned.
void frmChoferesPreasignar::BotonRol(QPushButton* boton, int rol)
{
    connect(boton, &QPushButton::clicked, this, [this, boton, rol] {
        CambiarTipoAsignacion(rol);
        boton->setCursor(Qt::ArrowCursor);
    });
}

// Parses the FechaSalida text on each call, so it follows whatever the caller has set. Text that
// cannot be read gives an invalid date, which Form_Load turns into a refusal to open.
QDateTime frmChoferesPreasignar::Salida() const { return Personal::FechaHoraDeTexto(FechaSalida); }

bool frmChoferesPreasignar::Form_Load()
{
    // Its caller names the departure; without one there is no range of days.
    if (!Salida().isValid())
        return false;
    // The search needs its grid and label before PrepararFueraLinea, because that call ends up
    // loading a list, and each load finishes by resetting the search.
    Busqueda.SetGrilla(grdConductores);
    Busqueda.SetLabelBusqueda(lblBusqueda);
    FuncionesVarias::ConfigurarFecha(txtDesde);
    FuncionesVarias::ConfigurarFecha(txtHasta);
    if (FueraLinea)
        PrepararFueraLinea();
    // While this is set CargarCandidatos returns at once, so filling the controls does not trigger
    // a query for each change.
    Cargando = true;
    CargarDiseno();

    const QDate salida = Salida().date();
    // The last day that can be booked. With a departure on 19/12/2026 and a limit of 30 days it is
    // 18/01/2027; a negative limit counts as 0 and leaves only the departure day.
    const QDate ultimo = salida.addDays(std::max(0, MaxDiasPreasignado));
    txtDesde->SetRango(salida, ultimo);
    txtHasta->SetRango(salida, ultimo);
    txtDesde->SetFecha(salida);
    txtHasta->SetFecha(ultimo);

    // Has to follow both the design call, which brings MaxDiasPreasignado, and the two date
    // fields, from which DiaDesde and DiaHasta read the range.
    PrepararCalendario();
    cmdTipoAsigAza->setEnabled(LlevaAzafata);
    if (FueraLinea) {
        // CargarDiseno has refilled the combo, so the company is put in again. Cargando is still
        // on, so a choice signalled here does not reload the list that PrepararFueraLinea has
        // loaded.
        m_empresa->Poner(Empresa);
        Cargando = false;
        return true;
    }
    // With Cargando on, this sets the title, the role and its stages but loads no candidates. The
    // flag is cleared before the company is put in, so that a choice signalled by the combo can
    // load the list.
    CambiarTipoAsignacion(Conductor1);
    Cargando = false;
    m_empresa->Poner(Empresa);
    LlenarCabecera();
    Busqueda.SetColumnaBusqueda(1);
    Busqueda.SetearColumnaBusqueda();
    return true;
}

// Reads one answer with several result sets in a fixed order: the day limit, the companies for the
// combo and the stages for the grid. Each HayMasResultados moves on to the next set, so the reads
// cannot be reordered or skipped.
void frmChoferesPreasignar::CargarDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmChoferesPreAsignar_Design"))
                               .Texto(app.Empresa)
                               .Texto(app.Legajo)
                               .Texto(EmpresaServicio)
                               .Texto(CodigoCamino)
                               .Texto(CodigoServicio)
                               .FechaHora(Salida());
    if (app.ConsultarSQLMR(false, diseno, false))
        MaxDiasPreasignado = app.Campo(QStringLiteral("MaxDiasPreasignado")).trimmed().toInt();
    if (!app.HayMasResultados())
        return;
    {
        // Filling a combo changes its current item. With the signals blocked for this scope, that
        // is not taken for a company chosen by the user.
        const QSignalBlocker bloqueo(cmbEmpresa);
        app.ComboCargarSQLMR(cmbEmpresa, Sentencia::Pendiente());
    }
    if (app.HayMasResultados()) {
        app.CargarSQLMR(grdRecorrido, false, true, Sentencia::Pendiente(), true);
        // Must run after the load, since it works on the rows and columns that the grid has just
        // received.
        FormatearTramos();
    }
    // Reads off whatever result sets remain, so that none is still pending on the connection when
    // the next query starts. The call in the condition does the work, hence the empty body.
    while (app.HayMasResultados()) { }
}

void frmChoferesPreasignar::LlenarCabecera()
{
    LblSerCod->setText(CodigoServicio);
    LblFecSal->setText(Salida().toString(QStringLiteral("dd/MM/yyyy")));
    LblHorSal->setText(Salida().toString(QStringLiteral("HH:mm")));
}

// Switches the window to another role and reloads its candidates. An off-line trip goes straight
// to its own list; other services first mark the stages of the role, because the range depends on
// which driver or auxiliary is being booked.
void frmChoferesPreasignar::CambiarTipoAsignacion(int rol)
{
    // Indexed by the role, so the order must match the values Conductor1, Conductor2, Auxiliar and
    // Pareja. The range check that follows keeps the index inside the array.
    static const char* const titulos[] = {"PreAsignación de Conductor 1", "PreAsignacion de Conductor 2",
                                          "Asignación de Auxiliar", "PreAsignacion de Pareja de Conductores"};
    if (rol < Conductor1 || rol > Pareja)
        return;
    setWindowTitle(QString::fromUtf8(titulos[rol]));
    TipoAsignacion = rol;
    if (FueraLinea) {
        CargarCandidatosFueraLinea();
        return;
    }
    SeleccionarTramosRol();
    CargarCandidatos();
}

void frmChoferesPreasignar::cmdEstados_Click()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    // Crear may give no window, in which case the diagram is skipped and only the list is
    // reloaded. The diagram opens with EsConsulta set and for the company shown in the combo, not
    // the one the caller passed.
    if (const std::unique_ptr<Ventana> estados = RegistroVentanas::Crear("frmDiagramaFrancos", this)) {
        estados->Fijar("EsConsulta", true).Fijar("Empresa", cmbEmpresa->currentText());
        Plataforma::MostrarModal(estados.get());
    }
    // The candidates are read again once the diagram closes, so the day states in the list are
    // those the server holds now.
    if (FueraLinea)
        CargarCandidatosFueraLinea();
    else
        CargarCandidatos();
}

void frmChoferesPreasignar::LimpiarBusqueda()
{
    // The empty text has to be set before the search runs, so that the run drops the previous
    // search and not the reverse.
    Busqueda.SetTextoBusqueda(QString());
    Busqueda.RealizarBusqueda();
}

// ---- off-line trips

void frmChoferesPreasignar::PrepararFueraLinea()
{
    // The company comes first because CargarLista sends the text of the combo as its first
    // parameter, and the role change below already loads the list.
    m_empresa->Poner(Empresa);
    LlenarCabecera();
    grdRecorrido->hide();
    fraFueraLinea->show();
    lblTituloTramos->setText(QStringLiteral("Personal asignado a servicio fuera de linea"));
    Busqueda.SetColumnaBusqueda(1);
    CambiarTipoAsignacion(Conductor1);
    MostrarTripulacionFueraLinea();
}

void frmChoferesPreasignar::MostrarTripulacionFueraLinea()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada tripulacion = Llamada(QStringLiteral("Servicios_FueraLinea_PersonalPreasignado"))
                                    .Texto(Empresa)
                                    .Texto(CodigoServicio)
                                    .FechaHora(Salida());
    // With no row or a failed query the nine fields keep what they had, either from the caller or
    // from a booking just made, and the labels below show those values.
    if (app.ConsultarSQL(tripulacion) && app.cantidad() > 0) {
        EmpresaC1 = app.Campo(QStringLiteral("EmpresaC1")).trimmed();
        NombreC1 = app.Campo(QStringLiteral("Conductor1")).trimmed();
        LegajoC1 = app.Campo(QStringLiteral("LegajoC1")).trimmed();
        EmpresaC2 = app.Campo(QStringLiteral("EmpresaC2")).trimmed();
        NombreC2 = app.Campo(QStringLiteral("Conductor2")).trimmed();
        LegajoC2 = app.Campo(QStringLiteral("LegajoC2")).trimmed();
        EmpresaAz = app.Campo(QStringLiteral("EmpresaAZ")).trimmed();
        NombreAz = app.Campo(QStringLiteral("Azafata")).trimmed();
        LegajoAz = app.Campo(QStringLiteral("LegajoAz")).trimmed();
    }
    lblEmpresaConductor1->setText(EmpresaC1);
    lblConductor1->setText(NombreC1);
    lblEmpresaConductor2->setText(EmpresaC2);
    lblConductor2->setText(NombreC2);
    lblEmpresaAzafata->setText(EmpresaAz);
    lblAzafata->setText(NombreAz);
}

ZOLM_VENTANA(frmChoferesPreasignar)

#include "moc_frmChoferesPreasignar.cpp"
