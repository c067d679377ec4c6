// The single-seat driver dialog: its inputs, the design call with the state
// legend, the company combo, the candidates with their day states, the state
// calendar and the cancel. Accepting (one person or a pair) is in
// frmChoferesAsignar_Aceptar.cpp.
#include "frmChoferesAsignar.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "ComboEmpresaCandidatos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/Personal.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "platform/TeclasVb.h"
#include "ui/ColorWindows.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmChoferesAsignarInterno {

// Ties the wait cursor to a scope. Qt keeps override cursors on a stack, so each set needs exactly
// one restore, and the destructor gives it on every way out of the block.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace frmChoferesAsignarInterno
} // namespace

// Builds the controls, lays them out and connects them; nothing is read from the database until
// Form_Load. Candidatos starts on a null grid because ListaCandidatos has no default constructor
// and the grid does not exist yet.
frmChoferesAsignar::frmChoferesAsignar(QWidget* padre)
    : DialogoAsignacion(padre, QStringLiteral("Asignación de Conductores"))
    , Candidatos(nullptr)
{
    using namespace frmChoferesAsignarInterno;
    // The window takes no action of its own on Alt+F4, because keyReleaseEvent turns that key into
    // Cancelar.
    Opciones.AltF4 = TeclaAltF4::Nada;

    CrearCabecera(true);

    SSFrame1 = Control<QFrame>("SSFrame1");
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(24);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("&Empresa"));
    lblEmpresa->setBuddy(cmbEmpresa);
    cmdEstados = Control<QPushButton>("cmdEstados", QStringLiteral("&Diag. Est."));
    B_Agregar = Control<QPushButton>("B_Agregar", QStringLiteral("&Aceptar"));
    B_Cancelar = Control<QPushButton>("B_Cancelar", QStringLiteral("&Cancelar"));

    fraPersonal = Control<QFrame>("fraPersonal");
    grdConductores = Control<vaSpread>("grdConductores");
    grdConductores->SetMaxRows(0);
    grdConductores->SetMaxCols(0);
    // Replaces the placeholder from the initialiser list. This must follow the creation of
    // grdConductores and come before any load of candidates.
    Candidatos = ListaCandidatos(grdConductores);
    panBusqueda = Control<QFrame>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdEstados = Control<vaSpread>("grdEstados");
    grdEstados->SetMaxRows(0);
    grdEstados->SetMaxCols(0);
    grdEstados->setMaximumWidth(260);

    CrearSuperposicion(true);

    namespace F = Formulario;
    F::Marco(Frame3D1, F::Campos({{Titulo(Frame3D1, "Servicio"), Titulo(Frame3D1, "Fecha"), Titulo(Frame3D1, "Hora"),
                                   Titulo(Frame3D1, "Interno"), Titulo(Frame3D1, "Kilómetros"), F::Estirar()},
                                  {LblSerCod, LblFecSal, LblHorSal, LblIntNro, LblKms, F::Estirar()}}));
    F::Marco(SSFrame1, F::Fila({lblEmpresa, F::Control(cmbEmpresa).Estira(1), cmdSeleccionarEmpresa, F::Espacio(16),
                                cmdEstados, F::Estirar(), B_Agregar, B_Cancelar})
                           .Margenes(0));
    F::Marco(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Marco(fraPersonal,
             F::Fila({F::Columna({F::Control(grdConductores).Estira(1), panBusqueda}).Estira(1),
                      F::Columna({Titulo(fraPersonal, "Estados del Personal"), F::Control(grdEstados).Estira(1)})})
                 .Margenes(0));
    // The person list and both overlap panels share this column, each with stretch 1. MostrarLista
    // and the VerSolapados methods decide by visibility which one fills the space.
    F::Poner(this, F::Columna({F::Fila({Frame3D1, F::Estirar()}), SSFrame1, F::Control(fraPersonal).Estira(1),
                               F::Control(fraSuperposicion).Estira(1), F::Control(fraSuperposicionParejas).Estira(1)}));

    m_empresa = new ComboEmpresaCandidatos(cmbEmpresa, cmdSeleccionarEmpresa);
    // Connected here, before Form_Load hands over the preselected company, so a signal raised by
    // that call already finds its handler.
    connect(m_empresa, &ComboEmpresaCandidatos::Elegida, this, &frmChoferesAsignar::CargarCandidatos);
    connect(m_empresa, &ComboEmpresaCandidatos::Vaciada, this, [this] {
        grdConductores->SetMaxRows(0);
        Busqueda.SetTextoBusqueda(QString());
        Busqueda.RealizarBusqueda();
    });

    // The list's keys act only while no overlap panel stands in its place.
    Busqueda.Enlazar(grdConductores, {.Teclas = clsGrilla::Enlace::Tecla::Absorbida,
                                      .Elegir = [this] { Aceptar(); },
                                      .Activa = [this] { return fraSuperposicion->isHidden() && fraSuperposicionParejas->isHidden(); }});
    // The button, like a choice in the list, ends in the same Aceptar. While an overlap panel is
    // showing the list's keys are off, so the button carries the second, confirming accept.
    connect(B_Agregar, &QPushButton::clicked, this, &frmChoferesAsignar::Aceptar);
    connect(B_Cancelar, &QPushButton::clicked, this, &frmChoferesAsignar::Cancelar);
    connect(cmdEstados, &QPushButton::clicked, this, &frmChoferesAsignar::cmdEstados_Click);

    resize(980, 600);
    NoSonCambios({this});
}

frmChoferesAsignar::~frmChoferesAsignar() = default;

// Parsed afresh from FechaSalida on each call, so the caller may set the property at any time
// before the window loads. "19/12/2026 07:30" shows as 19/12/2026 and 07:30 in the header labels.
QDateTime frmChoferesAsignar::Salida() const { return Personal::FechaHoraDeTexto(FechaSalida); }

// Runs once the caller has set the properties. The company is put last because CargarDiseno fills
// the combo it is chosen from.
bool frmChoferesAsignar::Form_Load()
{
    Busqueda.SetGrilla(grdConductores);
    Busqueda.SetLabelBusqueda(lblBusqueda);
    for (vaSpread* g : {grdSuperposicionP1, grdSuperposicionP2}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    LblSerCod->setText(CodigoServicio);
    LblFecSal->setText(Salida().toString(QStringLiteral("dd/MM/yyyy")));
    LblHorSal->setText(Salida().toString(QStringLiteral("HH:mm")));
    LblIntNro->setText(Interno);
    Busqueda.SetColumnaBusqueda(1);
    Busqueda.SetearColumnaBusqueda();
    CargarDiseno();
    m_empresa->Poner(EmpresaSeleccionada);
    return true;
}

// Reads one call's result sets strictly in order: the first is only opened, the second fills the
// company combo and the third the state legend. A set that does not arrive leaves its control as
// it was.
void frmChoferesAsignar::CargarDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmChoferesAsignar_Design"))
                               .Texto(app.Empresa)
                               .Texto(app.Legajo)
                               .Texto(EmpresaServicio)
                               .Texto(CodigoCamino);
    app.ConsultarSQLMR(false, diseno, false);
    if (app.HayMasResultados()) {
        {
            // Filling a combo can change its current item. Blocking its signals keeps listeners
            // from starting a query of their own while the legend is still pending on the same
            // application object. The inner braces lift the block straight after the fill.
            const QSignalBlocker bloqueo(cmbEmpresa);
            app.ComboCargarSQLMR(cmbEmpresa, Sentencia::Pendiente());
        }
        if (app.HayMasResultados())
            app.CargarSQLMR(grdEstados, false, true, Sentencia::Pendiente(), false);
    }
    // Uses up whatever sets remain, so that the next call on the shared application object starts
    // with nothing pending.
    while (app.HayMasResultados()) { }
    // The legend: each state beside its colour, read from the last column.
    grdEstados->SetReDraw(false);
    const int ultima = grdEstados->MaxCols();
    // Zero columns means that no legend came, and there is nothing to paint.
    if (ultima > 0) {
        grdEstados->SetColWidth(ultima, 5);
        for (int fila = 1; fila <= grdEstados->MaxRows(); ++fila) {
            // The cell's text is the colour value, so it has to be read before the next line
            // blanks it.
            grdEstados->Celda(ultima, fila).SetBackColor(ColorDeWindows(grdEstados->GetText(ultima, fila)));
            grdEstados->SetText(ultima, fila, QString());
        }
    }
    grdEstados->SetOperationMode(ModoOperacion::SoloLectura);
    grdEstados->SetReDraw(true);
}

// Rebuilds the whole list for the combo's company. The result sets come in a fixed order: the
// candidates, the range of days, then the day states. Each step relies on the one before it:
// states are painted into day columns, which are added to rows already loaded.
void frmChoferesAsignar::CargarCandidatos()
{
    using namespace frmChoferesAsignarInterno;
    // Only seats 0 to 2 are accepted; with any other value, such as 3, the present list stays
    // untouched.
    if (ChoferAzafata < Chofer1 || ChoferAzafata > Azafata)
        return;
    ClsAplicacion& app = *Aplicacion();
    grdConductores->SetMaxRows(0);
    // The columns go too, because AgregarDias adds one for each day and those of the former list
    // must not remain.
    grdConductores->SetMaxCols(0);
    grdConductores->SetReDraw(false);
    {
        // The block ends before the "No se encontraron datos" message, so the user does not answer
        // it under a wait cursor.
        CursorEspera espera;
        Llamada lista(Parejas ? QStringLiteral("Personal_Conductores_AsigGriPar")
                              : QStringLiteral("Personal_Conductores_Asig_Gri3"));
        lista.Texto(cmbEmpresa->currentText());
        // The role, AZ or CH, goes between the company and the departure, and only in the
        // one-person call. Parameters are added in sequence, so this order matters.
        if (!Parejas)
            lista.Texto(ChoferAzafata == Azafata ? QStringLiteral("AZ") : QStringLiteral("CH"));
        lista.FechaHora(Salida()).Texto(CodigoServicio).Texto(EmpresaServicio);
        app.CargarSQLMR(grdConductores, false, true, lista, true);
        // Must run after the load and before the states are read, since it forgets the former
        // list's states and notes the place of each new row.
        Candidatos.Leida(Parejas);
        if (Parejas)
            Candidatos.PintarParejas();
        // The left side moves on to the next set and the right side opens it. If either fails, no
        // day columns are added.
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            Candidatos.AgregarDias(Personal::FechaHoraDeTexto(app.Campo(QStringLiteral("FechaDesde"))).date(),
                                   Personal::FechaHoraDeTexto(app.Campo(QStringLiteral("FechaHasta"))).date());
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            Candidatos.PintarEstados(app, QStringLiteral("Estado"));
        while (app.HayMasResultados()) { }
    }
    grdConductores->SetOperationMode(ModoOperacion::Normal);
    grdConductores->SetSelectBlockOptions(0);
    if (grdConductores->MaxRows() == 0)
        Plataforma::MsgBox(QStringLiteral("No se encontraron datos"), vb::vbCritical, QStringLiteral("Atención"), this);
    Busqueda.SetTextoBusqueda(QString());
    Busqueda.RealizarBusqueda();
    // The grid is not visible before the window is first shown or while an overlap panel replaces
    // the list; the focus then stays where it is.
    if (grdConductores->isVisible() && grdConductores->isEnabled())
        grdConductores->setFocus();
    grdConductores->SetReDraw(true);
}

// The state window needs a company, so a blank combo ends here with a message. Otherwise the list
// is reloaded afterwards whatever happened in that window, since the states shown may have
// changed.
void frmChoferesAsignar::cmdEstados_Click()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    // The pointer lives only for this block, so the state window is destroyed before the
    // candidates are reloaded.
    if (const std::unique_ptr<Ventana> estados = RegistroVentanas::Crear("frmDiagramaFrancos", this)) {
        estados->Fijar("Empresa", cmbEmpresa->currentText());
        Plataforma::MostrarModal(estados.get());
    }
    CargarCandidatos();
}

// With true, both overlap panels go and the list returns. With false, only the list is hidden, and
// the caller must then show the panel it wants. The company controls are disabled meanwhile, so
// the list cannot be reloaded behind a pending question.
void frmChoferesAsignar::MostrarLista(bool lista)
{
    if (lista) {
        fraSuperposicion->hide();
        fraSuperposicionParejas->hide();
    }
    fraPersonal->setVisible(lista);
    cmbEmpresa->setEnabled(lista);
    cmdEstados->setEnabled(lista);
    cmdSeleccionarEmpresa->setEnabled(lista);
}

// Works in two steps: with an overlap panel open it only goes back to the list, without giving an
// answer; from the list it answers false and unloads the window.
void frmChoferesAsignar::Cancelar()
{
    if (!fraSuperposicion->isHidden() || !fraSuperposicionParejas->isHidden()) {
        MostrarLista(true);
        return;
    }
    Responder(false);
    Terminar();
}

// Keeps the answer here and copies it into the caller when FormLlamador is 0 to 4 and a caller
// exists. It may run several times in one session, and the last answer counts.
void frmChoferesAsignar::Responder(bool exito)
{
    Exito = exito;
    if (FormLlamador >= ServiciosEnVenta && FormLlamador <= OtrosServicios)
        if (Ventana* llamador = Llamador())
            llamador->Fijar("Exito", exito);
}

// Called after Responder, so the caller holds the answer before the window unloads.
void frmChoferesAsignar::Terminar()
{
    unsetCursor();
    Descargar();
}

void frmChoferesAsignar::keyReleaseEvent(QKeyEvent* evento)
{
    // 4 is Alt alone in the VB shift mask (Shift 1, Ctrl 2, Alt 4). Alt+Shift+F4 gives 5 and goes
    // to the base class.
    if (evento->key() == Qt::Key_F4 && Plataforma::EstadoShiftVb(evento) == 4) {
        Cancelar();
        return;
    }
    Ventana::keyReleaseEvent(evento);
}

ZOLM_VENTANA(frmChoferesAsignar)

#include "moc_frmChoferesAsignar.cpp"
