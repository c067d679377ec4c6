/*
 * Assigns a set of concepts to several services of one driver in a single save. BuscarConductor
 * sets the driver, BuscarServicios lists the driver's services between two dates, and the
 * conceptos object manages the second grid. GrabarAsignacion copies the ticked services and the
 * listed concepts to temporary tables under IdTemporales, the batch number Design read from the
 * server, has the server check them twice and only then records them. Both grids belong to the
 * company in EmpresaActual, so CambioEmpresa empties them when it changes.
 */
#include "frmConceptosAsignacionRapida.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include "SeleccionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "frmConceptosAsignacionRapidaDialogos.h"
#include "grdConceptos.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmConceptosAsignacionRapidaInterno {
// Writes a point and two decimals whatever the regional settings: 7.5 gives "7.50".
QString Numero(double v) { return QString::number(v, 'f', 2); }
// ConsultarSQL returns false both for an answer without rows and for a failed call; this tells the
// two apart, which Validar depends on.
bool Fallo(const ClsAplicacion& app) { return app.RetornoEjecucion() == Db::SQL_ERROR || !app.UltimoErrorDriver().isEmpty(); }
} // namespace frmConceptosAsignacionRapidaInterno
} // namespace

frmConceptosAsignacionRapida::frmConceptosAsignacionRapida(QWidget* padre) : Ventana(padre, QStringLiteral("Asignación Rápida"))
{
    namespace F = Formulario;
    auto* fmeEmpleado = Control<QGroupBox>("fmeEmpleado", QStringLiteral("Seleccionar Personal"));
    cboEmpresaLegajo = Control<CuadroCombo>("cboEmpresaLegajo");
    cboEmpresaLegajo->setMinimumContentsLength(24);
    cmdEmpresas = Control<QPushButton>("cmdEmpresas");
    txtLegajo = Control<fpText>("txtLegajo");
    txtLegajo->setMaxLength(10);
    lblLegajo = Control<QLabel>("lblLegajo");
    lblLegajo->setFrameShape(QFrame::StyledPanel);
    F::Poner(fmeEmpleado, F::Campos({{"E&mpresa", F::Fila({F::Control(cboEmpresaLegajo).Estira(1), cmdEmpresas})},
                                     {"&Legajo", F::Fila({txtLegajo, F::Control(lblLegajo).Estira(1)})}}));

    auto* fmeServicios = Control<QGroupBox>("fmeServicios", QStringLiteral("Seleccionar Servicios"));
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(24);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    txtFechaDesde = Control<fpDateTime>("txtFechaDesde");
    txtFechaHasta = Control<fpDateTime>("txtFechaHasta");
    FuncionesVarias::ConfigurarFecha(txtFechaDesde);
    FuncionesVarias::ConfigurarFecha(txtFechaHasta);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdServicios = Control<vaSpread>("grdServicios");
    F::Poner(fmeServicios,
             F::Columna({F::Campos({{"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdSeleccionarEmpresa})},
                                    {"&Desde", F::Fila({txtFechaDesde, "&Hasta", txtFechaHasta, cmdBuscar, F::Estirar()})}}),
                         F::Control(grdServicios).Estira(1)}));

    auto* fmeConductor1 = Control<QGroupBox>("fmeConductor1", QStringLiteral("Conceptos a Asignar"));
    auto* grd = Control<vaSpread>("grdConceptos");
    auto* cmdAgregarConcepto = Control<QPushButton>("cmdAgregarConcepto");
    auto* cmdAgregarPlantilla = Control<QPushButton>("cmdAgregarPlantilla");
    auto* cmdEliminar = Control<QPushButton>("cmdEliminar");
    cmdAgregarConcepto->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    cmdAgregarPlantilla->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdEliminar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    // The object receives the grid, the company combo and the three buttons, and from here on this
    // window reaches the concepts through it.
    conceptos = new grdConceptos(grd, cboEmpresa, cmdAgregarConcepto, cmdAgregarPlantilla, cmdEliminar, this);
    // These buttons show only an icon, so the tooltip also serves as the name a screen reader
    // gives. The loop has to come after whatever sets the tooltips.
    for (QPushButton* b : {cmdAgregarConcepto, cmdAgregarPlantilla, cmdEliminar})
        b->setAccessibleName(b->toolTip());
    F::Poner(fmeConductor1, F::Columna({F::Control(grd).Estira(1),
                                        F::Fila({cmdAgregarConcepto, cmdAgregarPlantilla, cmdEliminar, F::Estirar()})}));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    F::Poner(this, F::Columna({F::Fila({F::Columna({fmeEmpleado, F::Control(fmeServicios).Estira(1)}).Estira(3),
                                        F::Control(fmeConductor1).Estira(2)})
                                   .Estira(1),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(1000, 560);

    ComboBusqueda::Unir(cboEmpresaLegajo, cmdEmpresas,
                        {.Titulo = windowTitle(), .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                         .AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo, .Enter = ComboBusqueda::ConEnter::Valida,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    auto* servicios = ComboBusqueda::Unir(cboEmpresa, cmdSeleccionarEmpresa,
                                          {.Titulo = windowTitle(), .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                                           .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                                           .AlEscribir = ComboBusqueda::Validar::Codigo, .Enter = ComboBusqueda::ConEnter::Valida,
                                           .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // A driver belongs to the company in which the file number was looked up, so editing that
    // company drops the driver. Until Form_Load has finished, m_disenado is false and changes of
    // text are ignored.
    connect(cboEmpresaLegajo, &QComboBox::editTextChanged, this, [this] {
        if (m_disenado)
            LimpiarConductor();
    });
    // Picking the item that is already current does not change the text, but it does emit this
    // signal, so the driver is dropped then too.
    connect(cboEmpresaLegajo, &QComboBox::activated, this, [this] { LimpiarConductor(); });
    // A company change can arrive by the list, the search or the loss of focus, and one change may
    // arrive by several. CambioEmpresa returns when the text is the one it already knows, so the
    // repeats do nothing.
    connect(cboEmpresa, &QComboBox::activated, this, [this] { CambioEmpresa(); });
    connect(servicios, &ComboBusqueda::Elegido, this, [this] { CambioEmpresa(); });
    // The focus inside an editable combo is held by its line edit, hence the ancestor test. The
    // call is put off to the next turn of the event loop because CambioEmpresa may open a
    // question, which should not happen in the middle of a focus change.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget*) {
        if (antes && (antes == cboEmpresa || cboEmpresa->isAncestorOf(antes)) && m_disenado)
            QTimer::singleShot(0, this, [this] { CambioEmpresa(); });
    });
    connect(txtLegajo, &QLineEdit::returnPressed, this, &frmConceptosAsignacionRapida::BuscarConductor);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmConceptosAsignacionRapida::BuscarServicios);
    // Only the column with the "Ver" buttons is answered; a click reported for another column,
    // such as the ticks, does nothing here.
    connect(grdServicios, &vaSpread::ButtonClicked, this, [this](int col, int fila, int) {
        if (col == kColConceptos)
            VerConceptos(fila);
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConceptosAsignacionRapida::GrabarAsignacion);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConceptosAsignacionRapida::Salir);
    Opciones.AlSalirConCambios = {QStringLiteral("Se perderán los cambios que no haya guardado.\n\n"
                                                 "¿Está seguro de que desea salir de la Asignación Rápida de Conceptos?"),
                                  vb::vbExclamation | vb::vbYesNo, QStringLiteral("Advertencia")};
    // The driver and the days choose the services; ticking them and listing concepts is the work.
    NoSonCambios({this});
}

frmConceptosAsignacionRapida::~frmConceptosAsignacionRapida() = default;

// Design comes first because it fills the combos from which the user's company is then chosen.
// m_disenado is set last, so that none of these starting values is treated as a change by the
// user.
bool frmConceptosAsignacionRapida::Form_Load()
{
    Design();
    const QDate hoy = RelojSistema::Hoy();
    // The search starts with the last month. Qt shortens the day when the month lacks it: from 31
    // March the start is the last day of February.
    txtFechaDesde->SetFecha(hoy.addMonths(-1));
    txtFechaHasta->SetFecha(hoy);
    ClsAplicacion& app = *Aplicacion();
    for (CuadroCombo* c : {cboEmpresaLegajo, cboEmpresa}) {
        const QSignalBlocker bloqueo(c);
        c->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, c);
    }
    // EmpresaActual is still empty here, so nothing is asked; the call only records the starting
    // company for later comparisons.
    CambioEmpresa();
    m_disenado = true;
    return true;
}

// Reads the results of one procedure in a fixed order: the controls, whether template concepts may
// be changed, and the batch number. Reading them in another order would put one value in the place
// of the other.
bool frmConceptosAsignacionRapida::Design()
{
    ClsAplicacion& app = *Aplicacion();
    {
        const QSignalBlocker b1(cboEmpresaLegajo), b2(cboEmpresa);
        app.CargarControlesMR(this, Llamada(QStringLiteral("frmConceptosAsignacionRapidaServ_Design")).Texto(app.Empresa).Texto(app.Legajo),
                              false);
    }
    if (!app.HayMasResultados())
        return true;
    if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        PermiteModificarConceptosPlantilla = app.Campo(1).trimmed().toInt() != 0;
    // Without this result IdTemporales stays empty, and GrabarAsignacion refuses to save.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        IdTemporales = QString::number(app.Campo(1).trimmed().toLongLong());
    // Discards the results that remain, so that the connection is free for the next query.
    while (app.HayMasResultados()) {
    }
    // The permission is handed over before Disenar lays out the concept grid.
    conceptos->PermiteModificarConceptosPlantilla = PermiteModificarConceptosPlantilla;

    vaSpread* g = grdServicios;
    g->SetMaxCols(7);
    g->SetMaxRows(0);
    const std::pair<const char*, double> columnas[] = {{"ID", 0},       {" ", 3},         {"Serv.", 6.5},    {"Fecha", 12},
                                                       {"Origen", 6.5}, {"Destino", 6.5}, {"Conceptos", 8}};
    // Grid columns count from 1 and the array from 0, so column 1 takes columnas[0]. That column,
    // the ID, has width 0: it is out of sight but can still be read.
    for (int c = 1; c <= 7; ++c) {
        g->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        g->SetColWidth(c, columnas[c - 1].second);
    }
    g->Celdas(1, 0, 7, 0).SetFontBold(true);
    conceptos->Disenar();
    return true;
}

// ConductorId keeps its old value. The empty label is what means "no driver", and BuscarServicios
// and ValidarDatos test the label before the id is used. The services go too, as they were those
// of that driver.
void frmConceptosAsignacionRapida::LimpiarConductor()
{
    lblLegajo->clear();
    grdServicios->SetMaxRows(0);
}

void frmConceptosAsignacionRapida::Advertir(const QString& texto, QWidget* foco)
{
    Plataforma::MsgBox(texto, vb::vbExclamation, QString(), this);
    if (foco && foco->isVisible())
        foco->setFocus();
}

// Looks the file number up within the chosen company. One match is taken directly, several open
// the staff grid, and none gives a warning. Only a driver found reaches the last lines, which
// prepare the window for the services search.
void frmConceptosAsignacionRapida::BuscarConductor()
{
    const QString legajo = txtLegajo->text().trimmed();
    if (legajo.isEmpty())
        return Advertir(QStringLiteral("Debe seleccionar un valor Valido"), txtLegajo);
    // The first three characters of the combo are the company code that the lookup takes.
    const QString empresa = cboEmpresaLegajo->currentText().left(3).trimmed();
    if (empresa.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    const bool hay = app.ConsultarSQL(Llamada(QStringLiteral("Conductores_Get_Empresa")).Texto(empresa).Texto(legajo));
    // The count is read only when the query gave an answer; otherwise it is taken as 0, the same
    // as an unknown file number.
    const int filas = hay ? app.cantidad() : 0;
    // This database keys its staff by file number: a lookup without an Id column gives it.
    const auto id = [&app] {
        const QString v = app.Campo(QStringLiteral("Id")).trimmed();
        return v.isEmpty() ? app.Campo(QStringLiteral("Legajo")).trimmed() : v;
    };
    if (filas > 1) {
        // The staff grid lists the rows of this lookup, still the current answer.
        Ventana* picker = RegistroVentanas::Instancia("frmSeleccionaPersonalGrilla");
        // No other query may be placed between the lookup and this point, since the picker works
        // on the current answer. Its window is shown only if Design accepts.
        picker->Fijar("Empresa", empresa).Fijar("TextoBuscar", legajo);
        if (picker->Design())
            Plataforma::MostrarModal(picker);
        // The choice has to be read before Descargar, which unloads the picker.
        const QString elegido = picker->Leer("Descripcion").toString().trimmed();
        const QString elegidoId = picker->Leer("Id").toString().trimmed();
        picker->Descargar();
        // An empty description means that nobody was chosen; the driver shown before, if there was
        // one, stays.
        if (elegido.isEmpty()) {
            txtLegajo->clear();
            return;
        }
        lblLegajo->setText(elegido);
        ConductorId = elegidoId;
    } else if (filas == 1) {
        lblLegajo->setText(app.Campo(QStringLiteral("Descripcion")).trimmed());
        ConductorId = id();
    } else {
        // The number stays in the box so that it can be corrected, while the label is emptied so
        // that no driver counts as chosen.
        Advertir(QStringLiteral("No existe el legajo '") + txtLegajo->text() + QStringLiteral("'"), txtLegajo);
        lblLegajo->clear();
        return;
    }
    if (cboEmpresa->isVisible())
        cboEmpresa->setFocus();
    txtLegajo->clear();
    // The rows listed until now belong to the previous driver and must not be saved for the new
    // one.
    grdServicios->SetMaxRows(0);
}

// Rows count from 1, since row 0 is the header. A ticked cell reads "1"; one that was never
// touched may be empty and does not count.
bool frmConceptosAsignacionRapida::HayServiciosMarcados() const
{
    for (int f = 1; f <= grdServicios->MaxRows(); ++f)
        if (grdServicios->GetText(kColMarca, f).trimmed() == QLatin1String("1"))
            return true;
    return false;
}

// Compares the combo with the last accepted company. If either grid holds work, the user is asked
// before both are emptied: with "001" accepted, "002" written and two concepts listed, a no brings
// "001" back and keeps everything.
void frmConceptosAsignacionRapida::CambioEmpresa()
{
    const QString texto = cboEmpresa->currentText();
    if (!EmpresaActual.isEmpty()) {
        if (texto == EmpresaActual)
            return;
        if (conceptos->grd->MaxRows() > 0 || HayServiciosMarcados()) {
            if (Plataforma::MsgBox(QStringLiteral("Si cambia de empresa se limpiarán las grillas de Servicios y Conceptos.\n¿Desea continuar?"),
                                   vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"), this)
                == vb::vbNo) {
                // The old text is put back with the signals blocked, so that the return is not
                // taken for another change.
                const QSignalBlocker bloqueo(cboEmpresa);
                cboEmpresa->setEditText(EmpresaActual);
                FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa);
                return;
            }
        }
    }
    // The concept grid keeps its own copy of the company, so both have to be set together.
    EmpresaActual = texto;
    conceptos->EmpresaActual = texto;
    grdServicios->SetMaxRows(0);
    conceptos->Vaciar();
}

// Returns false only when a check fails. A search that finds nothing tells the user and still
// returns true.
bool frmConceptosAsignacionRapida::BuscarServicios()
{
    if (lblLegajo->text().trimmed().isEmpty()) {
        Advertir(QStringLiteral("Seleccione un conductor."),
                 cboEmpresaLegajo->currentText().isEmpty() ? static_cast<QWidget*>(cboEmpresaLegajo) : txtLegajo);
        return false;
    }
    if (cboEmpresa->currentText().trimmed().isEmpty()) {
        Advertir(QStringLiteral("Seleccione una empresa."), cboEmpresa);
        return false;
    }
    // An empty date box becomes a null date, which the validity tests below reject with the same
    // message as a wrong one.
    const QDate desde = txtFechaDesde->Vacio() ? QDate() : txtFechaDesde->Fecha();
    const QDate hasta = txtFechaHasta->Vacio() ? QDate() : txtFechaHasta->Fecha();
    if (!desde.isValid()) {
        Advertir(QStringLiteral("Ingrese una Fecha Desde válida."), txtFechaDesde);
        return false;
    }
    if (!hasta.isValid()) {
        Advertir(QStringLiteral("Ingrese una Fecha Hasta válida."), txtFechaHasta);
        return false;
    }
    if (hasta < desde) {
        Advertir(QStringLiteral("Fecha Desde no puede ser mayor a Fecha Hasta."), txtFechaHasta);
        return false;
    }
    // The limit counts calendar months and includes its last day: from 15/01 the search may run to
    // 15/04, and 16/04 is refused.
    if (hasta > desde.addMonths(3)) {
        Advertir(QStringLiteral("El rango de fechas a buscar no puede superar los 3 meses."), txtFechaHasta);
        return false;
    }
    ClsAplicacion& app = *Aplicacion();
    const bool hay = app.ConsultarSQL(Llamada(QStringLiteral("ConceptosAsignacionRapida_Servicios_Grilla"))
                                          .Texto(cboEmpresa->currentText())
                                          .Texto(ConductorId)
                                          .Fecha(desde)
                                          .Fecha(hasta));
    vaSpread* g = grdServicios;
    // Emptied before looking at the answer, so that a search without rows does not leave the
    // previous services on view.
    g->SetMaxRows(0);
    // The grid grows by one row for each record, and MoveNext goes along with f, so row f always
    // holds record f.
    for (int n = hay ? app.cantidad() : 0, f = 1; f <= n; ++f, app.MoveNext()) {
        g->SetMaxRows(f);
        g->SetText(kColId, f, app.Campo(QStringLiteral("id")).trimmed());
        g->SetText(kColServicio, f, app.Campo(QStringLiteral("servicio")).trimmed());
        g->SetText(kColFecha, f, app.Campo(QStringLiteral("fecha")).trimmed());
        g->SetText(kColOrigen, f, app.Campo(QStringLiteral("origen")).trimmed());
        g->SetText(kColDestino, f, app.Campo(QStringLiteral("destino")).trimmed());
        if (app.Campo(QStringLiteral("Consulta")).trimmed().toInt() != 0) {
            g->Celdas(kColConceptos, f, kColConceptos, f).SetCellType(TipoCelda::Boton).SetTypeButtonText(QStringLiteral("Ver"));
        } else {
            // A service with no concepts to show gets a grey static cell holding one blank.
            // VerConceptos recognises exactly that blank, so the two have to agree.
            g->Celdas(kColConceptos, f, kColConceptos, f)
                .SetCellType(TipoCelda::TextoFijo)
                .SetBackColor(SeleccionConceptos::ColorNoAplica(g));
            g->SetText(kColConceptos, f, QStringLiteral(" "));
        }
    }
    if (g->MaxRows() > 0) {
        // The tick and text columns are set up in one go after the rows exist. Only the tick can
        // be changed; the text columns are locked.
        g->Celdas(kColMarca, 1, kColMarca, g->MaxRows()).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetLock(false);
        g->Celdas(kColServicio, 1, kColDestino, g->MaxRows()).SetTypeHAlign(AlineacionH::Centro).SetLock(true);
    } else {
        Plataforma::MsgBox(QStringLiteral("No se encontraron servicios"), vb::vbExclamation, QStringLiteral("Atención"), this);
    }
    return true;
}

// Checks in the order in which the user works: driver, services, concepts. It stops at the first
// one lacking and moves the focus there. The dates are not checked again, as the services listed
// already come from a valid search.
bool frmConceptosAsignacionRapida::ValidarDatos()
{
    if (lblLegajo->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un conductor."));
        QWidget* foco = cboEmpresaLegajo->currentText().isEmpty() ? static_cast<QWidget*>(cboEmpresaLegajo) : txtLegajo;
        if (foco->isVisible())
            foco->setFocus();
        return false;
    }
    if (!HayServiciosMarcados()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar al menos un servicio."));
        if (grdServicios->isVisible())
            grdServicios->setFocus();
        return false;
    }
    if (conceptos->grd->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe indicar al menos un concepto a asignar"));
        if (conceptos->grd->isVisible())
            conceptos->grd->setFocus();
        return false;
    }
    return true;
}

// Deletes only the rows of this window's batch number. The result is not looked at because
// CargarTemporales deletes again, and checks it, before it stages anything.
void frmConceptosAsignacionRapida::BorrarTemporales()
{
    Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("ConceptosAsignacionRapida_BorrarTMPs")).Texto(IdTemporales));
}

// Copies the work to the temporary tables, where the checks and the save read it by batch number.
// It is all or nothing: the first insert that fails deletes what was already staged and names the
// service or concept that caused it.
bool frmConceptosAsignacionRapida::CargarTemporales()
{
    ClsAplicacion& app = *Aplicacion();
    const auto fallo = [this](const QString& que) {
        BorrarTemporales();
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo preparar ") + que
                                        + QStringLiteral(" para la asignación. No se asignó ningún concepto."));
        return false;
    };
    // The batch number stays the same while the window is open, so rows left by an earlier attempt
    // would be recorded along with the new ones. If they cannot be deleted, nothing is staged.
    // This exit does not use fallo, which would only try the same deletion again.
    if (app.EjecutarSQL(Llamada(QStringLiteral("ConceptosAsignacionRapida_BorrarTMPs")).Texto(IdTemporales)) == -1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo preparar la asignación. No se asignó ningún concepto."));
        return false;
    }
    vaSpread* g = grdServicios;
    // Services without a tick are skipped; the hidden id, not the visible service text, identifies
    // each one.
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->GetText(kColMarca, f).trimmed() == QLatin1String("1")
            && app.EjecutarSQL(Llamada(QStringLiteral("ConceptosAsignacionRapida_Conceptos_Servicios_TMP_Ins_V30"))
                                   .Texto(g->GetText(kColId, f).trimmed())
                                   .Texto(IdTemporales))
                   == -1)
            return fallo(QStringLiteral("el servicio ") + g->GetText(kColServicio, f).trimmed() + QStringLiteral(" del ")
                         + g->GetText(kColFecha, f).trimmed());
    namespace I = frmConceptosAsignacionRapidaInterno;
    // Every listed concept is staged, as this grid has no ticks. Values pass through ValorCelda
    // and Numero: "1,250.5" is sent as "1250.50", and the blank of a value that does not apply as
    // "0.00".
    const vaSpread* c = conceptos->grd;
    for (int f = 1; f <= c->MaxRows(); ++f)
        if (app.EjecutarSQL(Llamada(QStringLiteral("ConceptosAsignacionRapida_Conceptos_Tipos_TMP_Ins_V30"))
                                .Texto(c->GetText(grdConceptos::kColTipoId, f).trimmed())
                                .Texto(c->GetText(grdConceptos::kColPlantilla, f).trimmed())
                                .Texto(I::Numero(SeleccionConceptos::ValorCelda(c->GetText(grdConceptos::kColValorHs, f))))
                                .Texto(I::Numero(SeleccionConceptos::ValorCelda(c->GetText(grdConceptos::kColValorKms, f))))
                                .Texto(IdTemporales))
            == -1)
            return fallo(QStringLiteral("el concepto '") + c->GetText(grdConceptos::kColDescripcion, f).trimmed() + QStringLiteral("'"));
    return true;
}

// Runs a check procedure that returns the services in conflict, so no rows means success. The
// batch is kept when the check passes, because the next step needs it, and deleted on each of the
// two ways of failing.
bool frmConceptosAsignacionRapida::Validar(const QString& procedimiento, const QString& titulo, const QString& mensaje)
{
    ClsAplicacion& app = *Aplicacion();
    const bool hay = app.ConsultarSQL(Llamada(procedimiento).Texto(IdTemporales));
    // A query that failed also gives no rows. Without this test a lost connection would look like
    // a passed check and the save would go ahead.
    if (!hay && frmConceptosAsignacionRapidaInterno::Fallo(app)) {
        BorrarTemporales();
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudieron verificar los servicios y conceptos a asignar. "
                                                       "No se asignó ningún concepto."));
        return false;
    }
    if (!hay)
        return true;
    frmConceptosAsignacionRapida_Errores errores(this);
    errores.SetMensaje(mensaje);
    errores.SetTitulo(titulo);
    errores.CargarGrilla();
    Plataforma::MostrarModal(&errores);
    // Deleted only after the dialog has closed, so the staged rows still exist while the conflicts
    // are loaded and shown.
    BorrarTemporales();
    return false;
}

// The order matters: staging, both checks, then the save, each step relying on the rows the one
// before left. False means that nothing was confirmed as saved and the grids keep their content.
bool frmConceptosAsignacionRapida::GrabarAsignacion()
{
    if (!ValidarDatos())
        return false;
    if (IdTemporales.trimmed().isEmpty()) {
        // Without its own batch number the window would stage under a key others may use.
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede grabar la asignación: el servidor no dio el número de la asignación. "
                                                       "Cierre la ventana y vuelva a abrirla."));
        return false;
    }
    if (!CargarTemporales())
        return false;
    // Duplicates are checked before validity dates, so when both are wrong the user sees only the
    // duplicates on this attempt.
    if (!Validar(QStringLiteral("ConceptosAsignacionRapida_Validar_Solapados"), QStringLiteral("Conceptos Duplicados"),
                 QStringLiteral("Los siguientes servicios ya cuentan con al menos uno de los conceptos que se está intentando asignar.")))
        return false;
    if (!Validar(QStringLiteral("ConceptosAsignacionRapida_Validar_Vigencia"), QStringLiteral("Fechas de Vigencia"),
                 QStringLiteral("La fechas de vigencia de alguno de los conceptos que se está intentando asignar no incluye la fecha "
                                "de los siguientes servicios.")))
        return false;
    ClsAplicacion& app = *Aplicacion();
    // Override cursors stack up in Qt, so the restore comes straight after the call and before the
    // return on failure.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int retorno = app.EjecutarSQL(
        Llamada(QStringLiteral("ConceptosAsignacionRapida_Grabar")).Texto(app.Usuario).Texto(ConductorId).Texto(IdTemporales));
    QApplication::restoreOverrideCursor();
    // The grids are left as they were, so the user can try again; a new attempt starts by deleting
    // the batch.
    if (retorno == -1)
        return false;
    // The dialog is created on the first save and reused, which is why its two boxes are set again
    // each time from the choices remembered.
    if (!m_msg)
        m_msg = std::make_unique<frmConceptosAsignacionRapida_msg>(this);
    m_msg->chkCondServ->setChecked(ConservarConductorServicios);
    m_msg->chkConceptos->setChecked(ConservarConceptos);
    Plataforma::MostrarModal(m_msg.get());
    // The result and both boxes are read before the dialog is hidden and the window acts on them.
    const short resultado = m_msg->Result;
    const bool condServ = m_msg->chkCondServ->isChecked(), conservar = m_msg->chkConceptos->isChecked();
    m_msg->hide();
    // Only a result of 6 goes on with another assignment. Any other closes the window as saved,
    // and the state of the two boxes is not remembered.
    if (resultado != 6) {
        CerrarGuardado();
        return true;
    }
    ConservarConductorServicios = condServ;
    ConservarConceptos = conservar;
    // The services are read again instead of kept as they are, so the ticks disappear and the
    // "Ver" buttons take the new assignments into account. Otherwise the driver is dropped and the
    // focus goes to the file number.
    if (ConservarConductorServicios) {
        BuscarServicios();
    } else {
        LimpiarConductor();
        if (txtLegajo->isVisible())
            txtLegajo->setFocus();
    }
    // Concepts that are kept stay listed for the next services, and HayCambiosSinGuardar goes on
    // counting them as unsaved work. With the services kept and the concepts not, the window is
    // left with nothing pending.
    if (!ConservarConceptos)
        conceptos->Vaciar();
    return true;
}

// The row comes from the grid event, so the header and rows out of range are refused, as are the
// cells holding the single blank that BuscarServicios writes when there is nothing to show.
void frmConceptosAsignacionRapida::VerConceptos(int fila)
{
    if (fila < 1 || fila > grdServicios->MaxRows() || grdServicios->GetText(kColConceptos, fila) == QLatin1String(" "))
        return;
    frmConceptosAsignacionRapida_Consulta consulta(this);
    consulta.Servicio = grdServicios->GetText(kColServicio, fila).trimmed();
    consulta.ServicioID = grdServicios->GetText(kColId, fila).trimmed();
    consulta.Fecha = grdServicios->GetText(kColFecha, fila).trimmed();
    // The services listed are those of the current driver, since each change of driver empties the
    // grid, so ConductorId matches the row.
    consulta.PersonalId = ConductorId;
    consulta.CargarGrilla();
    Plataforma::MostrarModal(&consulta);
}

void frmConceptosAsignacionRapida::Salir() { close(); }

// Only ticked services or listed concepts are work that leaving would lose.
bool frmConceptosAsignacionRapida::HayCambiosSinGuardar() const { return conceptos->grd->MaxRows() > 0 || HayServiciosMarcados(); }

ZOLM_VENTANA(frmConceptosAsignacionRapida)

#include "moc_frmConceptosAsignacionRapida.cpp"
