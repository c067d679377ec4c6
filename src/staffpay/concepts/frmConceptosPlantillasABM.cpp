/*
 * Edits one concept template: a header with company, description and remarks, and a grid of
 * concept types with their values per kilometre and per hour. Loading fills the grid with
 * unflagged rows; adding, removing or editing a value then records the pending work in a hidden
 * flag column, and nothing reaches the server before Grabar. Grabar writes the header first,
 * because the rows need its id and audit revision, and then sends a call for each row flagged I, U
 * or D. TipoOperacion (0 new, 1 modify, 2 view) decides what is loaded, shown and unlocked.
 */
#include "frmConceptosPlantillasABM.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "EdicionConceptos.h"
#include "SeleccionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "frmSeleccionaTipoConcepto.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/TeclasVb.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmConceptosPlantillasABMInterno {
// Keeps the first ten characters, so a time after the date is ignored. Text that is not a
// day/month/year date gives an invalid QDate, which callers must test for.
QDate Dia(const QString& texto) { return QDate::fromString(texto.trimmed().left(10), QStringLiteral("dd/MM/yyyy")); }
} // namespace frmConceptosPlantillasABMInterno
} // namespace

// Builds the controls, lays them out and connects them. No data is read here, since the caller
// sets Id, Empresa and the other input fields only after construction; Form_Load does the reading.
frmConceptosPlantillasABM::frmConceptosPlantillasABM(QWidget* padre) : Ventana(padre, QStringLiteral("Plantilla de Conceptos"))
{
    fraDatos = Control<QGroupBox>("fraDatos", QStringLiteral("Datos de la Plantilla"));
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(26);
    cmdBuscaEmpresa = Control<QPushButton>("cmdBuscaEmpresa");
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(60);
    txtObservaciones = Control<fpText>("txtObservaciones");
    txtObservaciones->setMaxLength(255);
    fmeAnulado = Control<QGroupBox>("fmeAnulado");
    auto* chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    // Fixed as checked and disabled: the box is only a notice. Whether the template is annulled is
    // told by showing or hiding the frame around it.
    chkAnulado->setChecked(true);
    chkAnulado->setEnabled(false);
    auto* fraTipos = Control<QGroupBox>("fraTipos", QStringLiteral("Tipos de Conceptos"));
    grd = Control<vaSpread>("grd");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("Agregar Tipos de Conceptos"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("Eliminar Tipo de Concepto"));
    prg = Control<QProgressBar>("prg");
    prg->setVisible(false);
    fmeBotones = Control<QWidget>("fmeBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    // The template's printout is the list's: the editor has none of its own.
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdImprimir->setVisible(false);

    namespace F = Formulario;
    F::Poner(fmeAnulado, F::Fila({chkAnulado}));
    F::Poner(fraDatos, F::Columna({F::Campos({{"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdBuscaEmpresa})},
                                              {"Descri&pción", txtDescripcion},
                                              {"&Observaciones", txtObservaciones}}),
                                   fmeAnulado}));
    F::Poner(fraTipos, F::Columna({F::Control(grd).Estira(1), F::Fila({cmdAgregar, cmdEliminar, F::Estirar()})}));
    F::Poner(fmeBotones, F::Botones({cmdHistorial, cmdImprimir}, {cmdAceptar, cmdCancelar, cmdSalir}).Margenes(0));
    F::Poner(this, F::Columna({fraDatos, F::Control(fraTipos).Estira(1), prg, fmeBotones}));
    resize(720, 560);

    ComboBusqueda::Unir(cboEmpresa, cmdBuscaEmpresa,
                        {.Titulo = windowTitle(), .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    EdicionConceptos::Mayusculas(cboEmpresa);
    // Fires during loading too, with no test of m_cargando; Form_Load clears the mark once the
    // data is in.
    connect(cboEmpresa, &QComboBox::editTextChanged, this, [this] { MarcarCambio(); });
    // Index -1 means that the text matches no company of the list, so half-typed text does not
    // start a company change. Loading is left out as well, otherwise filling the combo would count
    // as a choice by the user.
    connect(cboEmpresa, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && !m_cargando)
            EmpresaElegida();
    });
    for (QLineEdit* campo : {static_cast<QLineEdit*>(txtDescripcion), static_cast<QLineEdit*>(txtObservaciones)})
        connect(campo, &QLineEdit::textChanged, this, [this] { MarcarCambio(); });
    connect(grd, &vaSpread::Change, this, &frmConceptosPlantillasABM::CeldaCambiada);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmConceptosPlantillasABM::AgregarTipos);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmConceptosPlantillasABM::EliminarSeleccionados);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConceptosPlantillasABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConceptosPlantillasABM::Cancelar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        // Id is read when the button is clicked, not when it is connected, so it is the id set by
        // the caller.
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Conceptos_Plantillas_Audit_Consultar")).Entero(Id), QStringLiteral("Plantillas de Conceptos"));
    });
    Opciones.AlSalirConCambios = DeseaContinuar();
    VigilarCambios({this});
}

// The order matters: the combo needs its companies and the grid its columns before the template is
// put in them, and CambiosGuardados must come last, because filling the fields marks the window as
// changed.
bool frmConceptosPlantillasABM::Form_Load()
{
    CargarDesign();
    CargarDatosIniciales();
    CambiosGuardados();
    return true;
}

void frmConceptosPlantillasABM::CargarDesign()
{
    ClsAplicacion& app = *Aplicacion();
    {
        // Keeps the combo's handlers quiet while the list is filled and the selection is cleared.
        const QSignalBlocker bloqueo(cboEmpresa);
        app.CargarControlesMR(this, Llamada(QStringLiteral("frmConceptosPlantillasABM_Design")).Texto(app.Empresa).Texto(app.Legajo),
                              false);
        // The call itself moves to the next result set, so the empty loop discards what is left
        // before another query uses the connection.
        while (app.HayMasResultados()) {
        }
        cboEmpresa->setCurrentIndex(-1);
    }
    grd->SetMaxCols(8);
    grd->SetMaxRows(0);
    // Name and width per column, in the order of the kCol constants. Width 0 keeps a column out of
    // sight while its cells still hold data: Empresa, Flag and ConceptoTipoID are such columns.
    const std::pair<const char*, double> columnas[] = {{"Empresa", 0},   {"Descripcion", 18}, {"Desde", 9},
                                                       {"Hasta", 9},     {"Valor Kms", 9},    {"Valor Hs", 9},
                                                       {"Flag", 0},      {"ConceptoTipoID", 0}};
    for (int c = 1; c <= 8; ++c) {
        grd->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        // A visible column is never narrower than its heading: a width of 9 grows if the heading
        // needs 11, while a width of 0 stays 0. Columns count from 1 and the array from 0, hence c
        // - 1.
        grd->SetColWidth(c, columnas[c - 1].second > 0 ? std::max(columnas[c - 1].second, grd->MaxTextColWidth(c)) : 0);
    }
    grd->Celdas(kColDesde, -1, kColHasta, -1).SetTypeHAlign(AlineacionH::Centro);
}

void frmConceptosPlantillasABM::CargarDatosIniciales()
{
    // Holds back EmpresaElegida while the combo is set, so opening a template neither asks about a
    // company change nor removes rows.
    m_cargando = true;
    cboEmpresa->setEditText(Empresa);
    FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa);
    // Taken after the validation, so that later comparisons use the text the combo really ended up
    // with.
    m_empresaRecordada = cboEmpresa->currentText();
    if (TipoOperacion != 0) {
        txtDescripcion->setText(Descripcion);
        txtObservaciones->setText(Observaciones);
        ClsAplicacion& app = *Aplicacion();
        grd->SetMaxRows(0);
        // Each loaded row gets an empty flag, which means that it matches the server and Grabar
        // sends nothing for it. Hoy comes with every row and serves only to colour the end date.
        if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("Conceptos_Plantillas_Items_Select")).Texto(QString::number(Id)), false))
            for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext())
                AgregarFila(app.Campo(QStringLiteral("ConceptoTipoId")), app.Campo(QStringLiteral("Empresa")),
                            app.Campo(QStringLiteral("Descripcion")), app.Campo(QStringLiteral("Desde")),
                            app.Campo(QStringLiteral("Hasta")), app.Campo(QStringLiteral("Hoy")),
                            app.Campo(QStringLiteral("PorKms")).trimmed() == QLatin1String("1"), app.Campo(QStringLiteral("ValorKms")),
                            app.Campo(QStringLiteral("PorHs")).trimmed() == QLatin1String("1"), app.Campo(QStringLiteral("ValorHs")),
                            QString());
        while (app.HayMasResultados()) {
        }
    }
    fmeAnulado->setVisible(TipoOperacion != 0 && Anulado);
    // Must follow the loading of the rows, since it locks and unlocks the cells that exist at that
    // moment.
    Bloquear();
    const bool ver = TipoOperacion == 2;
    cmdAceptar->setVisible(!ver);
    cmdCancelar->setVisible(!ver);
    cmdSalir->setVisible(ver);
    // Viewing turns off the header and both row buttons and leaves only the button that closes.
    // Modifying fixes the company, and a new template has no history to show yet.
    if (ver) {
        fraDatos->setEnabled(false);
        cmdAgregar->setEnabled(false);
        cmdEliminar->setEnabled(false);
    } else if (TipoOperacion == 1) {
        cboEmpresa->setEnabled(false);
        cmdBuscaEmpresa->setEnabled(false);
    } else {
        cmdHistorial->setEnabled(false);
    }
    m_cargando = false;
}

// Red means that the end date is before the day given in hoy. A Hasta of yesterday turns red and
// one of today stays black, as the comparison is strict. If either date is blank or unreadable the
// cell is black too.
void frmConceptosPlantillasABM::PintarHasta(int fila, const QString& hasta, const QString& hoy)
{
    namespace I = frmConceptosPlantillasABMInterno;
    const QDate fin = I::Dia(hasta), dia = I::Dia(hoy);
    const bool vencido = fin.isValid() && dia.isValid() && fin < dia;
    grd->Celdas(kColHasta, fila, kColHasta, fila).SetForeColor(vencido ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

void frmConceptosPlantillasABM::AgregarFila(const QString& tipoId, const QString& empresa, const QString& descripcion,
                                            const QString& desde, const QString& hasta, const QString& hoy, bool porKms,
                                            const QString& valorKms, bool porHs, const QString& valorHs, const QString& flag)
{
    const int f = grd->MaxRows() + 1;
    grd->SetMaxRows(f);
    grd->SetText(kColEmpresa, f, empresa);
    grd->SetText(kColDescripcion, f, descripcion);
    grd->SetText(kColDesde, f, desde);
    grd->SetText(kColHasta, f, hasta);
    grd->SetText(kColTipoId, f, tipoId.trimmed());
    grd->SetText(kColFlag, f, flag);
    PintarHasta(f, hasta, hoy);
    SeleccionConceptos::CeldaValor(grd, kColValorKms, f, porKms, valorKms);
    SeleccionConceptos::CeldaValor(grd, kColValorHs, f, porHs, valorHs);
}

// Locks the whole grid and then opens the value cells that may be edited. A value cell holding
// exactly one space stays locked, while an empty one is opened for typing. When viewing, nothing
// is opened. Locks belong to cells, so this has to run again after rows are added.
void frmConceptosPlantillasABM::Bloquear()
{
    if (grd->MaxRows() < 1)
        return;
    grd->Celdas(1, 1, 8, grd->MaxRows()).SetLock(true);
    if (TipoOperacion != 2)
        for (int f = 1; f <= grd->MaxRows(); ++f)
            for (int c : {kColValorKms, kColValorHs})
                if (grd->GetText(c, f) != QLatin1String(" "))
                    grd->Celdas(c, f, c, f).SetLock(false);
}

// Adds the types selected in the picker, at most one row per type. If the grid shows type 7 and
// holds type 9 hidden, selecting 7, 9 and 12 leaves 7 and its values alone, brings 9 back flagged
// U and appends 12 flagged I. A company is required first, because the picker's list is loaded for
// it.
void frmConceptosPlantillasABM::AgregarTipos()
{
    using P = frmSeleccionaTipoConcepto;
    if (cboEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa para continuar."));
        return;
    }
    P* selector = Ventana::Instancia<P>();
    // The filters must be in place before CargarGrilla runs. All of them are set on each use, as
    // the picker comes from Instancia and is not built here.
    selector->Empresa = cboEmpresa->currentText();
    selector->Fecha.clear();
    selector->OmitirVencidos = true;
    selector->CargarGrilla();
    Plataforma::MostrarModal(selector);
    if (P::Acepto()) {
        vaSpread* g = selector->grd;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            if (!g->FilaSeleccionada(f))
                continue;
            const QString id = g->GetText(P::m_lColID, f).trimmed();
            const bool porKms = g->GetText(P::m_lColPorKilometros, f).trimmed() == QLatin1String("1");
            const bool porHs = g->GetText(P::m_lColPorHoras, f).trimmed() == QLatin1String("1");
            int existe = 0;
            // Hidden rows are searched too; otherwise a type removed and chosen again would get a
            // second row. The search ends at the first match, and 0 means none, since rows count
            // from 1.
            for (int r = 1; r <= grd->MaxRows() && !existe; ++r)
                if (grd->GetText(kColTipoId, r).trimmed() == id)
                    existe = r;
            if (!existe) {
                AgregarFila(id, g->GetText(P::m_lColEmpresa, f), g->GetText(P::m_lColDescripcion, f),
                            g->GetText(P::m_lColVigenciaDesde, f), g->GetText(P::m_lColVigenciaHasta, f), g->GetText(P::m_lColHoy, f),
                            porKms, QString(), porHs, QString(), QStringLiteral("I"));
                MarcarCambio();
            } else if (grd->RowHidden(existe)) {
                // Removed in this editing: it comes back with fresh values, to be written again.
                grd->SetRowHidden(existe, false);
                SeleccionConceptos::CeldaValor(grd, kColValorKms, existe, porKms, QString());
                SeleccionConceptos::CeldaValor(grd, kColValorHs, existe, porHs, QString());
                grd->SetText(kColFlag, existe, QStringLiteral("U"));
                MarcarCambio();
            }
        }
        // Comes after the loop because the selected rows are read straight from the picker's own
        // grid.
        selector->Descargar();
    }
    if (grd->MaxRows() > 0)
        grd->SetActiveCell(kColValorKms, grd->MaxRows());
    // Runs even if the picker was cancelled, which does no harm: it only sets the same locks
    // again.
    Bloquear();
}

// Works on the selected block, or on the active row if there is no block. The block may have been
// marked upwards, so its ends are put in order, and its lower end is cut to the last row: rows 2
// to 9 in a grid of 4 are handled as 4, 3, 2. Going from the bottom up keeps the numbers of the
// rows still to visit, whatever happens to the ones below. Rows already hidden are passed over.
void frmConceptosPlantillasABM::EliminarSeleccionados()
{
    int desde = grd->SelBlockRow(), hasta = grd->SelBlockRow2();
    if (desde <= 0 || hasta <= 0)
        desde = hasta = grd->ActiveRow();
    if (desde <= 0 || hasta <= 0 || desde > grd->MaxRows())
        return;
    for (int f = std::min(std::max(desde, hasta), grd->MaxRows()); f >= std::min(desde, hasta); --f)
        if (!grd->RowHidden(f))
            EliminarFila(f);
}

// The one way out for a row, shared by the button and the change of company, so both leave the
// flag column and the changed mark in the same state.
void frmConceptosPlantillasABM::EliminarFila(int fila)
{
    MarcarCambio();
    EdicionConceptos::QuitarFila(grd, kColFlag, fila);
}

// Only the two value columns can make a row need writing; a change elsewhere, or in the heading
// row 0, is ignored.
void frmConceptosPlantillasABM::CeldaCambiada(int col, int fila)
{
    if ((col != kColValorKms && col != kColValorHs) || fila < 1)
        return;
    EdicionConceptos::MarcarCambiada(grd, kColFlag, fila);
    MarcarCambio();
}

// Rows belong to the company they were picked for, so another company means dropping them.
// Choosing the remembered company again does nothing, and a grid without rows takes the new one
// without asking.
void frmConceptosPlantillasABM::EmpresaElegida()
{
    const QString texto = cboEmpresa->currentText();
    if (texto == m_empresaRecordada)
        return;
    if (grd->MaxRows() > 0) {
        if (Plataforma::MsgBox(QStringLiteral("Si cambia de empresa se eliminarán los Tipos de Conceptos asignados a la plantilla.\n"
                                              "¿Desea continuar?"),
                               vb::vbExclamation | vb::vbYesNo, QStringLiteral("Advertencia"), this)
            == vb::vbNo) {
            // Signals are blocked so that putting the old company back does not come into this
            // method again and repeat the question.
            const QSignalBlocker bloqueo(cboEmpresa);
            cboEmpresa->setEditText(m_empresaRecordada);
            FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa);
            return;
        }
        for (int f = grd->MaxRows(); f >= 1; --f)
            if (!grd->RowHidden(f))
                EliminarFila(f);
    }
    // Reached only when the change is accepted or there was nothing to remove; after a No the old
    // company stays as the one to compare with.
    m_empresaRecordada = texto;
}

// Stops at the first problem, in the order of the window: company, description, rows. The company
// must be filled in and also pass the combo's validation.
bool frmConceptosPlantillasABM::ValidarDatos()
{
    using EdicionConceptos::Falla;
    if (cboEmpresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa))
        return Falla(QStringLiteral("Debe ingresar una Empresa para la Plantilla"), cboEmpresa);
    if (txtDescripcion->text().trimmed().isEmpty())
        return Falla(QStringLiteral("Debe ingresar una descripción para la Plantilla"), txtDescripcion);
    // Hidden rows do not count, so a template whose types were all removed in this editing is
    // refused although the grid still has rows.
    bool visible = false;
    for (int f = 1; f <= grd->MaxRows() && !visible; ++f)
        visible = !grd->RowHidden(f);
    if (!visible)
        return Falla(QStringLiteral("La Plantilla debe tener al menos un Tipo de Concepto"), cmdAgregar);
    return true;
}

// Brackets the save. Once Grabar has called it with true, each of its ways out calls it with
// false, or the window would stay in its busy state. The row count is the total for the progress
// bar.
void frmConceptosPlantillasABM::Ocupado(bool ocupado)
{
    EdicionConceptos::Ocupado(this, fmeBotones, prg, ocupado, grd->MaxRows());
}

// Returns true only when the header and every flagged row were written, and then closes the
// window. On a failure it returns false and the window stays open with what was typed. Rows are
// written one call at a time, so those before a failed one have already been sent.
bool frmConceptosPlantillasABM::Grabar()
{
    namespace I = frmConceptosPlantillasABMInterno;
    if (!ValidarDatos())
        return false;
    Ocupado(true);
    ClsAplicacion& app = *Aplicacion();
    const bool respuesta = app.ConsultarSQL(Llamada::ConRetorno(QStringLiteral("Conceptos_Plantillas_ABM"))
                                                .Texto(TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M"))
                                                .Texto(TipoOperacion == 0 ? QStringLiteral("0") : QString::number(Id))
                                                .Texto(cboEmpresa->currentText())
                                                .Texto(txtDescripcion->text())
                                                .Texto(txtObservaciones->text())
                                                .Texto(app.Usuario));
    // 0 is success and -1 stands for a query that failed as a whole. Only error 1 gets a message
    // from this method.
    const int error = respuesta ? app.Campo(QStringLiteral("Error")).trimmed().toInt() : -1;
    if (error != 0) {
        Ocupado(false);
        if (error == 1)
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos."));
        return false;
    }
    if (TipoOperacion == 0) {
        Id = app.Campo(QStringLiteral("id")).trimmed().toLong();
        // The header exists now: a save again after a failed item modifies it.
        TipoOperacion = 1;
    }
    // Copied before the loop, because it belongs to the header's answer and the item calls follow
    // on the same connection object. Each item call passes it on, which ties the rows to the
    // header's revision.
    const QString revision = app.Campo(QStringLiteral("Audit_Revision"));
    for (int f = 1; f <= grd->MaxRows(); ++f) {
        const QString flag = grd->GetText(kColFlag, f);
        const QString tipo = grd->GetText(kColTipoId, f).trimmed();
        int retorno = 0;
        if (flag == QLatin1String("I") || flag == QLatin1String("U"))
            retorno = app.EjecutarSQL(Llamada(QStringLiteral("Conceptos_Plantillas_Items_Ins"))
                                          .Texto(QString::number(Id))
                                          .Texto(tipo)
                                          .Numero(SeleccionConceptos::ValorCelda(grd->GetText(kColValorKms, f)), 2)
                                          .Numero(SeleccionConceptos::ValorCelda(grd->GetText(kColValorHs, f)), 2)
                                          .Texto(revision));
        else if (flag == QLatin1String("D"))
            retorno = app.EjecutarSQL(
                Llamada(QStringLiteral("Conceptos_Plantillas_Items_Del")).Texto(QString::number(Id)).Texto(tipo).Texto(revision));
        // Stops at the first failed row: if row 3 of 5 fails, rows 4 and 5 are not tried and keep
        // their flags for the next save.
        if (retorno == -1) {
            Ocupado(false);
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo grabar el Tipo de Concepto '")
                                            + grd->GetText(kColDescripcion, f).trimmed()
                                            + QStringLiteral("' de la plantilla. Los demás cambios quedan sin grabar."));
            return false;
        }
        // Written: the row is the server's now.
        EdicionConceptos::Asentar(grd, kColFlag, f);
        // Limited to the bar's maximum, because f + 1 goes past the row count on the last row:
        // with 4 rows it would be 5.
        prg->setValue(std::min(f + 1, prg->maximum()));
    }
    Ocupado(false);
    // Has to come before close(), so that closing finds no unsaved changes to ask about.
    CambiosGuardados();
    close();
    return true;
}

// Closes only if PuedeSalir agrees; otherwise the window and its edits stay as they are.
void frmConceptosPlantillasABM::Cancelar()
{
    if (PuedeSalir())
        close();
}

ZOLM_VENTANA(frmConceptosPlantillasABM)

#include "moc_frmConceptosPlantillasABM.cpp"
