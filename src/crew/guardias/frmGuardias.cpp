/*
 * Runs the shift list: the fields at the top give a company, an office and a date-and-time range,
 * BuscarGuardias sends them to the server, and the rows fill griGuardias. The buttons then work on
 * the selected row, read through Dato after ValidarFila has accepted it. Other windows get their
 * data by property name before they are shown modally, and are unloaded afterwards. Form_Load sets
 * the order: Design brings the switches, PrepararGrilla the columns, Iniciar starts the filter,
 * and only then does the first search run.
 */
#include "frmGuardias.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "FiltroGuardias.h"
#include "ListaGuardias.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/guardias/frmPlantillasGuardias.h"
#include "platform/CuadroCombo.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmGuardiasInterno {

// Both ends are inclusive and serve twice: as the range of the date fields and in FechaEnRango,
// which checks again before a search. With these values 6 June 2079 still passes and 7 June does
// not.
const QDate kMinimo(1900, 1, 1);
const QDate kMaximo(2079, 6, 6);

// A date field's date with a time field's time, as the procedures take it.
QString TextoFechaHora(const fpDateTime* fecha, const fpDateTime* hora)
{
    // Month first, whatever the field displays, and an empty time field becomes midnight. So 5
    // March with no time goes out as 03/05, the year, and 00:00.
    return fecha->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ')
         + (hora->Vacio() ? QTime(0, 0) : hora->Hora()).toString(QStringLiteral("HH:mm"));
}

// The empty test comes first, so the date is only read from a field that holds something. The
// limits themselves are accepted.
bool FechaEnRango(const fpDateTime* campo)
{
    return !campo->Vacio() && campo->Fecha().isValid() && campo->Fecha() >= kMinimo && campo->Fecha() <= kMaximo;
}

} // namespace frmGuardiasInterno
} // namespace

// The order matters here: the controls are created first, then Filtro and Lista receive their
// pointers, and the layout comes last because it places Lista->Capa(). No data is asked for at
// this point; that waits for Form_Load.
frmGuardias::frmGuardias(QWidget* padre) : Ventana(padre, QStringLiteral("Guardias"), QString())
{
    using namespace frmGuardiasInterno;
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(22);
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cboOfiTrafico = Control<CuadroCombo>("cboOfiTrafico");
    cboOfiTrafico->setMinimumContentsLength(22);
    lblOfiTrafico = Control<QLabel>("lblOfiTrafico");
    lblOfiTrafico->setMinimumWidth(160);
    chkTodasAgencias = Control<QCheckBox>("chkTodasAgencias", QStringLiteral("T&odas"));
    cmdSeleccionarOficinaTrafico = Control<QPushButton>("cmdSeleccionarOficinaTrafico");
    txtFechaDesde = Control<fpDateTime>("txtFechaDesde");
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtFechaHasta = Control<fpDateTime>("txtFechaHasta");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    // Only the two date fields get the allowed range. The time fields below carry a time alone, so
    // their SetFecha calls pass a null date.
    for (fpDateTime* fecha : {txtFechaDesde, txtFechaHasta}) {
        FuncionesVarias::ConfigurarFecha(fecha);
        fecha->SetRango(kMinimo, kMaximo);
    }
    for (fpDateTime* hora : {txtHoraDesde, txtHoraHasta}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        hora->setMaximumWidth(60);
    }
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(28);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    griGuardias = Control<vaSpread>("griGuardias");
    griGuardias->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("&Anular"));
    cmdAnular->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    cmdPlantillasGuardias = Control<QPushButton>("cmdPlantillasGuardias", QStringLiteral("&Plantillas Guard."));
    cmdPlantillasGuardias->setToolTip(QStringLiteral("Plantillas de Guardias"));
    cmdAsistGuardias = Control<QPushButton>("cmdAsistGuardias", QStringLiteral("A&sistencia"));
    cmdAsistGuardias->setToolTip(QStringLiteral("Asistencia a Guardias"));
    cmdAsistDiferida = Control<QPushButton>("cmdAsistDiferida", QStringLiteral("Asist. D&iferida"));
    cmdAsistDiferida->setToolTip(QStringLiteral("Asistencias Diferidas"));
    cmdCierreGuardias = Control<QPushButton>("cmdCierreGuardias", QStringLiteral("Cierre G&uardias"));
    cmdCierreGuardias->setToolTip(QStringLiteral("Cierre de Guardias"));
    cmdAsignaReintegros = Control<QPushButton>("cmdAsignaReintegros", QStringLiteral("Reint. &Guardias"));
    cmdAsignaReintegros->setToolTip(QStringLiteral("Asignar Reintegros a Guardia"));
    cmdConsultaReintegros = Control<QPushButton>("cmdConsultaReintegros", QStringLiteral("C&onsulta Reint."));
    cmdConsultaReintegros->setToolTip(QStringLiteral("Consulta de Reintegros de Guardias"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));

    // Filtro takes charge of the company and office controls, both "all" boxes included. From here
    // on this window asks it for the office through Oficina() and does not read the office combo
    // itself.
    Filtro = new FiltroGuardias(this, {cboEmpresa, chkTodasEmpresas, cmdSeleccionarEmpresa, cboOfiTrafico, chkTodasAgencias,
                                       cmdSeleccionarOficinaTrafico, lblOfiTrafico, QStringLiteral("Guardias")});
    // Lista gets the grid, the search label and the command buttons together. A new command button
    // has to be added to Comandos as well, since Capa() is what the layout below places for all of
    // them.
    Lista = new ListaCatalogo(this, {.Grilla = griGuardias,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdAgregar, cmdModificar, cmdConsultar, cmdAnular, cmdPlantillasGuardias,
                                                  cmdAsistGuardias, cmdAsistDiferida, cmdCierreGuardias, cmdAsignaReintegros,
                                                  cmdConsultaReintegros},
                                     .Volver = cmdCancelar});
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({
                           {"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdSeleccionarEmpresa, chkTodasEmpresas}),
                            "&Desde", F::Fila({txtFechaDesde, txtHoraDesde, cmdIgual})},
                           {"O&ficina de Trafico",
                            F::Fila({F::Control(cboOfiTrafico).Estira(1), lblOfiTrafico, cmdSeleccionarOficinaTrafico,
                                     chkTodasAgencias}),
                            "&Hasta", F::Fila({txtFechaHasta, txtHoraHasta, F::Estirar(), cmdBuscar})},
                       }),
                       Lista->Capa().Estira(1),
                   }));
    resize(1180, 600);

    // The void button must follow the row being entered, so the new row is passed on explicitly.
    // Going from row 3 to row 5 updates it for 5; moving between columns of row 3, or to no row at
    // all, changes nothing.
    connect(griGuardias, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            ActualizarBotonAnular(nuevaFila);
    });
    // A double click does the same as "Consultar", so it obeys that button's enabled state. The
    // test on the row leaves out clicks that fall on the headings.
    connect(griGuardias, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0 && cmdConsultar->isEnabled())
            AbrirEditor(2);
    });
    // A search typed into the list can change which row is selected without a click on the grid,
    // so the void button is brought up to date after it too.
    Lista->DespuesDeBuscar([this] { ActualizarBotonAnular(0); });
    // Copies the date only. The closing time stays as it was, so equal dates still cover 00:00 to
    // 23:59 with the times set on loading.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { txtFechaHasta->SetFecha(txtFechaDesde->Fecha()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmGuardias::BuscarGuardias);
    connect(cmdAgregar, &QPushButton::clicked, this, [this] { AbrirEditor(0); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] { AbrirEditor(1); });
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { AbrirEditor(2); });
    connect(cmdAnular, &QPushButton::clicked, this, &frmGuardias::Anular);
    connect(cmdPlantillasGuardias, &QPushButton::clicked, this, &frmGuardias::Plantillas);
    connect(cmdAsistGuardias, &QPushButton::clicked, this, [this] { AbrirSinPropiedades("frmAsistenciaGuardias"); });
    connect(cmdAsistDiferida, &QPushButton::clicked, this, &frmGuardias::AsistenciaDiferida);
    connect(cmdCierreGuardias, &QPushButton::clicked, this, [this] { AbrirSinPropiedades("frmCierreGuardias"); });
    connect(cmdAsignaReintegros, &QPushButton::clicked, this, &frmGuardias::AsignarReintegros);
    connect(cmdConsultaReintegros, &QPushButton::clicked, this, &frmGuardias::ConsultarReintegros);
}

frmGuardias::~frmGuardias() = default;

bool frmGuardias::Form_Load()
{
    Lista->PrepararBusqueda(1);
    // Locked before Design runs: if the answer brings no PermiteCambiarOfiTrafico switch, the
    // office stays locked instead of open.
    Filtro->PermitirCambiarOficina(false);
    Design();
    PrepararGrilla();
    // Has to follow Design, which loads the company combo with its signals blocked. The filter
    // reacts to that content only now, once the server's answer has been read to its end.
    Filtro->Iniciar();
    const QDate hoy = RelojSistema::Hoy();
    const QDate primero(hoy.year(), hoy.month(), 1);
    txtFechaDesde->SetFecha(primero);
    txtHoraDesde->SetFecha(QDate(), QTime(0, 0));
    // One month on and one day back gives the last day of the current month whatever its length:
    // from 1 February it goes to 1 March and back to 28 or 29 February. With the times 00:00 and
    // 23:59 the range covers the whole month.
    txtFechaHasta->SetFecha(primero.addMonths(1).addDays(-1));
    txtHoraHasta->SetFecha(QDate(), QTime(23, 59));
    // Last, because the search reads the filter, the four date and time fields and the prepared
    // grid.
    BuscarGuardias();
    return true;
}

bool frmGuardias::Design()
{
    if (m_disenioAplicado)
        return true;
    // Raised before the server is asked, so the procedure runs at most once per window. A later
    // call returns true without repeating it, even if the first answer came back incomplete.
    m_disenioAplicado = true;
    ClsAplicacion& app = *Aplicacion();
    {
        // The company combo answers its loading only later (Iniciar): its
        // office query would otherwise drop the switches still pending.
        const QSignalBlocker silencio(cboEmpresa);
        app.CargarControlesMR(this, Llamada(QStringLiteral("frmGuardias_Design")).Texto(app.Empresa).Texto(app.Legajo), false);
    }
    // The switches are read one after another from the same answer, so the order of these calls is
    // part of the agreement with the procedure. The first one that is absent ends the reading, and
    // the buttons not reached keep the state they had.
    const auto siguiente = [&app](const char* columna, bool* valor) { return ListaGuardias::SiguientePermiso(app, columna, valor); };
    bool v = false;
    if (siguiente("PermiteCambiarOfiTrafico", &v)) {
        Filtro->PermitirCambiarOficina(v);
        if (siguiente("PermiteModificar", &v)) {
            // One switch governs adding, modifying and voiding together. ActualizarBotonAnular
            // also works on cmdAnular later, row by row.
            for (QPushButton* b : {cmdAgregar, cmdModificar, cmdAnular})
                b->setEnabled(v);
            // Kept in reading order: moving an entry would ask for a switch at the wrong place in
            // the answer. A new switch goes where the procedure returns it.
            const std::pair<const char*, QPushButton*> resto[] = {{"PermiteAsistencia", cmdAsistGuardias},
                                                                   {"AsistenciasDiferidas", cmdAsistDiferida},
                                                                   {"CierreGuardias", cmdCierreGuardias},
                                                                   {"AsignaReintegros", cmdAsignaReintegros},
                                                                   {"ConsultarImprimirReintegros", cmdConsultaReintegros}};
            for (const auto& [columna, boton] : resto) {
                if (!siguiente(columna, &v))
                    break;
                boton->setEnabled(v);
            }
        }
    }
    // The condition does the work: each call moves on to the next result, and the empty body
    // discards it. Nothing of this answer is left pending when the next query is sent.
    while (app.HayMasResultados()) {
    }
    return true;
}

bool frmGuardias::PermiteCambiarOfiTrafico() const { return Filtro->PermiteCambiarOficina(); }

void frmGuardias::PrepararGrilla()
{
    vaSpread* g = griGuardias;
    g->SetMaxCols(12);
    g->SetMaxRows(1);
    // The titles must follow the enum Columna, because the rest of the window addresses cells by
    // those numbers. The three columns of width 0 (the id and the two descriptions) are not for
    // the user; they hold what the other windows are given.
    ListaGuardias::PrepararGrilla(g,
                                  {{"Empresa", 4}, {"O.Trf.", 4}, {"ID", 0}, {"Codigo", 6}, {"Descripcion", 28}, {"Desde", 12},
                                   {"Hasta", 12}, {"Anulado", 7}, {"AltaUsuario", 8}, {"AltaFecha", 12}, {"EmpresaDesc", 0},
                                   {"OficinaDeTraficoDesc", 0}},
                                  {ColId, ColEmpresaDesc, ColOficinaDesc}, ColAnulado,
                                  {ColEmpresa, ColOfiTrafico, ColCodigo, ColDesde, ColHasta, ColAnulado, ColAltaUsuario,
                                   ColAltaFecha});
}

// Checks the range, sends it and refills the grid. A refused range leaves the rows of the previous
// search in place and puts the focus on the field to correct. Every operation that may change the
// list ends here.
void frmGuardias::BuscarGuardias()
{
    using namespace frmGuardiasInterno;
    const QString oficina = Filtro->Oficina();
    if (!FechaEnRango(txtFechaDesde)) {
        Plataforma::MsgBox(QStringLiteral("Ingrese una Fecha Desde válida."), vb::vbExclamation, QString(), this);
        txtFechaDesde->setFocus();
        return;
    }
    if (!FechaEnRango(txtFechaHasta)) {
        Plataforma::MsgBox(QStringLiteral("Ingrese una Fecha Hasta válida."), vb::vbExclamation, QString(), this);
        txtFechaHasta->setFocus();
        return;
    }
    // An empty time counts as 00:00 at both ends, the same reading TextoFechaHora sends. From the
    // 10th at 08:00 to the 10th with no time is therefore refused, since the end falls at
    // midnight, before the start. Equal ends are accepted.
    const QTime horaDesde = txtHoraDesde->Vacio() ? QTime(0, 0) : txtHoraDesde->Hora();
    const QTime horaHasta = txtHoraHasta->Vacio() ? QTime(0, 0) : txtHoraHasta->Hora();
    if (QDateTime(txtFechaDesde->Fecha(), horaDesde) > QDateTime(txtFechaHasta->Fecha(), horaHasta)) {
        Plataforma::MsgBox(QStringLiteral("Fecha Desde no puede ser mayor a Fecha Hasta."), vb::vbExclamation, QString(), this);
        // With equal dates only the times can be out of order, so the focus goes to the closing
        // time; otherwise the closing date is the one to change.
        if (txtFechaDesde->Fecha() == txtFechaHasta->Fecha())
            txtHoraHasta->setFocus();
        else
            txtFechaHasta->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    // The filter's company and office go first, then the range, and last the user's own legajo and
    // company. The arguments carry no names here, so their order has to stay the one the procedure
    // expects.
    const bool hay = app.ConsultarSQLMR(true,
                                        Llamada(QStringLiteral("Guardias_Grilla"))
                                            .Texto(cboEmpresa->currentText())
                                            .Texto(oficina)
                                            .Texto(TextoFechaHora(txtFechaDesde, txtHoraDesde))
                                            .Texto(TextoFechaHora(txtFechaHasta, txtHoraHasta))
                                            .Texto(app.Legajo)
                                            .Texto(app.Empresa),
                                        false);
    // These result columns are listed in the order of the enum Columna; both lists must change
    // together or values would land under the wrong heading.
    ListaGuardias::Llenar(app, hay, griGuardias,
                          {"Emp", "O.Trf.", "HD_id", "Codigo", "Descripcion", "Desde", "Hasta", "CB_Anulado", "AltaUsuario",
                           "AltaFecha", "HD_EmpresaDesc", "HD_OficinaDeTraficoDesc"},
                          ColAltaUsuario, Lista->Buscador());
    // The rows are new, so the void button is worked out again for the first one.
    ActualizarBotonAnular(1);
}

QString frmGuardias::Dato(int columna) const { return ListaGuardias::Dato(griGuardias, columna); }

void frmGuardias::ActualizarBotonAnular(int fila) { ListaGuardias::ActualizarBotonAnular(griGuardias, cmdAnular, ColAnulado, fila); }

// Guards the operations on a row. It wants rows in the grid, an active one, and at least one left
// visible by the list's search. With rechazarAnulada it also refuses a voided shift, recognised by
// the exact text "1".
bool frmGuardias::ValidarFila(bool rechazarAnulada)
{
    if (griGuardias->MaxRows() < 1 || griGuardias->ActiveRow() < 1 || !Lista->HayFilaVisible()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return false;
    }
    if (rechazarAnulada && Dato(ColAnulado).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La guardia se encuentra Anulada."));
        return false;
    }
    return true;
}

// Takes 0 for a new shift, 1 to modify and 2 to consult. Only 1 refuses voided shifts; 2 still
// shows them, and 0 needs no row because it starts from the filter's company and office.
void frmGuardias::AbrirEditor(int tipoOperacion)
{
    if (tipoOperacion > 0 && !ValidarFila(tipoOperacion == 1))
        return;
    Ventana* editor = RegistroVentanas::Instancia("frmGuardiasABM");
    editor->Fijar("TipoOperacion", tipoOperacion);
    if (tipoOperacion == 0) {
        editor->Fijar("PermiteCambiarOfiTrafico", PermiteCambiarOfiTrafico())
            .Fijar("OficinaDeTrafico", Filtro->Oficina())
            .Fijar("Empresa", cboEmpresa->currentText());
    } else {
        // These cells hold date and time in one text, and the editor wants them apart. From
        // "05/03/2024 08:30" left(10) gives "05/03/2024" and right(5) gives "08:30", the
        // dd/MM/yyyy and HH:mm that the editor parses. A different cell format would break both
        // cuts.
        const QString desde = Dato(ColDesde), hasta = Dato(ColHasta);
        editor->Fijar("GuardiaId", Dato(ColId).trimmed().toInt())
            .Fijar("Empresa", Dato(ColEmpresaDesc))
            .Fijar("OficinaDeTrafico", Dato(ColOficinaDesc))
            .Fijar("Codigo", Dato(ColCodigo))
            .Fijar("Descripcion", Dato(ColDescripcion))
            .Fijar("HoraDesde", desde.right(5))
            .Fijar("HoraHasta", hasta.right(5))
            .Fijar("FechaDesde", desde.left(10))
            .Fijar("FechaHasta", hasta.left(10))
            .Fijar("PermiteCambiarOfiTrafico", PermiteCambiarOfiTrafico());
    }
    Plataforma::MostrarModal(editor);
    editor->Descargar();
    // Adding and modifying search again even if the editor was cancelled; consulting changes
    // nothing, so the list and its selection stay.
    if (tipoOperacion != 2)
        BuscarGuardias();
}

void frmGuardias::Anular()
{
    // Voided rows are let through because this same command reactivates them. The current mark is
    // handed on with the id, and the list is only searched again when the operation reports
    // success.
    if (!ValidarFila(false))
        return;
    const QString id = Dato(ColId).trimmed();
    const QString anulado = Dato(ColAnulado).trimmed();
    if (!ListaGuardias::Anular(this, *Aplicacion(), QStringLiteral("Guardias_Anular"), QStringLiteral("guardia"), id, anulado))
        return;
    BuscarGuardias();
    ActualizarBotonAnular(0);
}

void frmGuardias::Plantillas()
{
    frmPlantillasGuardias* plantillas = Ventana::Instancia<frmPlantillasGuardias>();
    Plataforma::MostrarModal(plantillas);
    plantillas->Descargar();
    BuscarGuardias();
}

// For windows that need no shift selected, since the driver is chosen inside them. The list is not
// searched again afterwards: none of its twelve columns shows attendance or closing.
void frmGuardias::AbrirSinPropiedades(const char* clase)
{
    Ventana* ventana = RegistroVentanas::Instancia(clase);
    Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}

// Shared by the windows that work on one shift. The names must match the properties those windows
// declare, as nothing checks the texts when compiling. Unlike the editor, they take Desde and
// Hasta whole, date and time together.
void frmGuardias::FijarDatosGuardia(Ventana* ventana) const
{
    ventana->Fijar("GuardiaId", Dato(ColId).trimmed().toInt())
        .Fijar("Empresa", Dato(ColEmpresaDesc))
        .Fijar("OficinaDeTrafico", Dato(ColOficinaDesc))
        .Fijar("Codigo", Dato(ColCodigo))
        .Fijar("Descripcion", Dato(ColDescripcion))
        .Fijar("Desde", Dato(ColDesde))
        .Fijar("Hasta", Dato(ColHasta));
}

void frmGuardias::AsistenciaDiferida()
{
    if (!ValidarFila(true))
        return;
    Ventana* ventana = RegistroVentanas::Instancia("frmAsistenciaGuardiasDiferidas");
    FijarDatosGuardia(ventana);
    Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}

void frmGuardias::AsignarReintegros()
{
    if (!ValidarFila(true))
        return;
    Ventana* ventana = RegistroVentanas::Instancia("frmGuardiasReintegros");
    FijarDatosGuardia(ventana);
    // Loaded before being shown, because Conductores can only be read once the window has its
    // data. With 0 drivers a message takes its place, and the window is unloaded on both paths.
    ventana->Cargar();
    if (ventana->Leer("Conductores").toInt() > 0) {
        Plataforma::MostrarModal(ventana);
    } else {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ningún conductor de la guardia seleccionada tiene su guardia cerrada"));
    }
    ventana->Descargar();
}

// Starts from the company in the filter and not from a row, so ValidarFila is not called and it
// works on an empty list.
void frmGuardias::ConsultarReintegros()
{
    Ventana* ventana = RegistroVentanas::Instancia("frmGuardiasReintegrosGrilla");
    ventana->Fijar("TipoConsulta", 2)
        .Fijar("ServicioEmpresa", cboEmpresa->currentText())
        .Fijar("Agencia", Aplicacion()->Agencia)
        .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(FuncionesVarias::ControlReportePrincipal()));
    // Design runs ahead of the display here, and a false answer means the window is not shown. It
    // is unloaded in either case.
    if (ventana->Design())
        Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}

ZOLM_VENTANA(frmGuardias)

#include "moc_frmGuardias.cpp"
